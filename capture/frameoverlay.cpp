/*
 * Draws the switched-on overlays into each processed frame: a local date-time stamp and a
 * calibration scale bar. The bar's layout is cached per frame size until the flags change.
 */
#include "capture/frameoverlay.h"

#include <QDateTime>
#include <QImage>

#include <opencv2/imgproc.hpp>

void FrameOverlay::setFlags(const ProcessingFlags &flags)
{
    m_flags = flags;
    // Clearing the cached size makes the next drawScaleBar lay out the bar afresh from the new
    // calibration.
    m_scaleBarFrame = QSize();
}

bool FrameOverlay::isActive() const
{
    return m_flags.dateTime || m_flags.scaleBar.has_value();
}

void FrameOverlay::draw(cv::Mat &picture)
{
    if (m_flags.dateTime)
        drawStamp(picture, QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toLatin1());
    if (m_flags.scaleBar)
        drawScaleBar(picture, *m_flags.scaleBar);
}

void FrameOverlay::drawStamp(cv::Mat &image, const QByteArray &text)
{
    cv::putText(image, text.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(0, 0, 255, 0),
                1, cv::LINE_8);
}

void FrameOverlay::drawScaleBar(cv::Mat &picture, const Calibration &calibration)
{
    const QSize size(picture.cols, picture.rows);
    if (size != m_scaleBarFrame) {
        // Laid out once per frame size: the label's font metrics are the costly part.
        const std::optional<MeasureScale> scale = calibration.scaleFor(size);
        // A calibration with no scale for this size leaves no bar. That absence is cached too, so
        // nothing is retried until the size changes.
        m_scaleBar = scale ? ScaleBar::forPicture(size, *scale) : std::nullopt;
        m_scaleBarFrame = size;
    }
    if (!m_scaleBar)
        return;
    // Drawn straight into the frame's pixels, which are in blue-green-red order.
    QImage pixels(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_BGR888);
    m_scaleBar->paintOnto(pixels);
}
