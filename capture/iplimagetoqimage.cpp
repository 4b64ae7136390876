/*
 * Converts 8-bit OpenCV frames to QImage. Three channels go through cvtColor into the picture's
 * own rows; one channel is wrapped without copying, kept alive by a heap-held cv::Mat that Qt
 * deletes through releaseSharedMat once the picture's data is freed.
 */
#include "capture/iplimagetoqimage.h"

#include "common/logcategories.h"

#include <QVector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

void releaseSharedMat(void *mat)
{
    delete static_cast<cv::Mat *>(mat);
}

const QVector<QRgb> &greyTable()
{
    // Built once on first use; entry i maps index i to the grey of level i.
    static const QVector<QRgb> table = [] {
        QVector<QRgb> entries(256);
        for (int i = 0; i < 256; ++i)
            entries[i] = qRgb(i, i, i);
        return entries;
    }();
    return table;
}

void bgrToRgb(const cv::Mat &bgr, QImage &picture)
{
    // Wraps the picture's rows with its own bytesPerLine as stride, since QImage pads each row to
    // four bytes, so cvtColor writes straight into them.
    cv::Mat target(bgr.rows, bgr.cols, CV_8UC3, picture.bits(), size_t(picture.bytesPerLine()));
    cv::cvtColor(bgr, target, cv::COLOR_BGR2RGB);
}

} // namespace

QImage IplImageToQImage(const cv::Mat &iplImage)
{
    if (!iplImage.empty() && iplImage.depth() == CV_8U) {
        if (iplImage.channels() == 3) {
            QImage picture(iplImage.cols, iplImage.rows, QImage::Format_RGB888);
            bgrToRgb(iplImage, picture);
            return picture;
        }
        if (iplImage.channels() == 1) {
            // The picture shares the frame's pixels; its own reference keeps them alive.
            auto *shared = new cv::Mat(iplImage);
            QImage picture(shared->data, shared->cols, shared->rows, int(shared->step), QImage::Format_Indexed8,
                           releaseSharedMat, shared);
            picture.setColorTable(greyTable());
            return picture;
        }
    }
    qCDebug(logCamera) << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}

void IplImageToQImage(const cv::Mat &iplImage, QImage &picture)
{
    // isDetached() is false for a null picture and for one another thread still holds.
    if (!iplImage.empty() && iplImage.depth() == CV_8U && iplImage.channels() == 3 && picture.isDetached()
        && picture.format() == QImage::Format_RGB888 && picture.size() == QSize(iplImage.cols, iplImage.rows)) {
        bgrToRgb(iplImage, picture);
        return;
    }
    // Any other case gets a freshly allocated conversion, or a null picture.
    picture = IplImageToQImage(iplImage);
}
