/*
 * Turns a list of photo files into one focus-stacked picture through the FocusStacker the job
 * holds. check() looks only at headers, so a missing, unreadable or differently sized file is
 * reported before any decoding. run() repeats that check, then decodes the files in order into one
 * reused picture, compares each decoded size with the first file's, and hands the picture to the
 * stacker. Cancellation is looked at before each file is read and through add()'s outcome. On
 * success, the stacker's picture, depth map and counts are copied into the outcome.
 */
#include "capture/focusstackjob.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>

#include <opencv2/imgcodecs.hpp>

namespace {

// The size a reader delivers its picture in, once turned as its metadata asks.
QSize orientedSize(QImageReader &reader)
{
    // A 90-degree turn swaps width and height, so a 4000x3000 header read with Rotate90 becomes
    // 3000x4000, the size run() will see after decoding.
    QSize size = reader.size();
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

// Reads the photo at file into frame as 8-bit BGR, turned as its metadata asks.
// OpenCV decodes JPEG, PNG and TIFF straight into frame, without the 32-bit copy
// Qt's reader makes; Qt's reader takes the formats OpenCV does not know.
bool read(const QString &file, cv::Mat &frame, QString *reason)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    // Wraps the file's bytes without copying them, so bytes must stay alive until imdecode is
    // done.
    const cv::Mat encoded(1, int(bytes.size()), CV_8U, const_cast<char *>(bytes.constData()));
    try {
        // Decoding into frame lets OpenCV reuse its buffer when the size and type match the
        // previous photo's.
        cv::imdecode(encoded, cv::IMREAD_COLOR, &frame);
    } catch (const cv::Exception &) {
        // A failed decode leaves frame empty, which sends the file on to Qt's reader below.
        frame.release();
    }
    if (!frame.empty())
        return true;
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage photo = reader.read();
    if (photo.isNull()) {
        *reason = reader.errorString();
        return false;
    }
    photo = photo.convertToFormat(QImage::Format_BGR888);
    // A QImage's rows may be padded, so the stride is passed explicitly; copyTo then gives frame
    // its own bytes, since photo's are freed on return.
    cv::Mat(photo.height(), photo.width(), CV_8UC3, photo.bits(), size_t(photo.bytesPerLine())).copyTo(frame);
    return true;
}

FocusStackJob::Outcome failure(FocusStackJob::Problem problem, const QString &file, const QString &reason = QString())
{
    FocusStackJob::Outcome outcome;
    outcome.problem = problem;
    outcome.file = file;
    outcome.reason = reason;
    return outcome;
}

FocusStackJob::Outcome differentSize(const QString &file, const QSize &size, const QString &firstFile,
                                     const QSize &firstSize)
{
    FocusStackJob::Outcome outcome = failure(FocusStackJob::Problem::DifferentSize, file);
    outcome.size = size;
    outcome.firstFile = firstFile;
    outcome.firstSize = firstSize;
    return outcome;
}

} // namespace

FocusStackJob::FocusStackJob(const QStringList &files)
    : m_files(files)
{
}

void FocusStackJob::cancel()
{
    m_stacker.cancel();
}

FocusStackJob::Outcome FocusStackJob::check() const
{
    if (m_files.size() < 2)
        return failure(Problem::TooFew, QString());
    QSize firstSize;
    QString firstFile;
    for (const QString &file : m_files) {
        const QFileInfo info(file);
        if (!info.exists())
            return failure(Problem::Missing, file);
        if (info.isDir())
            return failure(Problem::Unreadable, file, "it is a folder");
        QImageReader reader(file);
        reader.setAutoTransform(true);
        if (!reader.canRead())
            return failure(Problem::Unreadable, file, reader.errorString());
        // A format that does not tell its size without decoding is checked when read.
        const QSize size = orientedSize(reader);
        // Such a file has its size compared only in run(), after decoding.
        if (!size.isValid())
            continue;
        if (firstSize.isValid() && size != firstSize)
            return differentSize(file, size, firstFile, firstSize);
        // The reference is the first file whose header gives a size, which need not be the first
        // file.
        if (!firstSize.isValid()) {
            firstSize = size;
            firstFile = file;
        }
    }
    return Outcome();
}

FocusStackJob::Outcome FocusStackJob::run(const std::function<void(int, int)> &progress)
{
    Outcome outcome = check();
    if (outcome.problem != Problem::None)
        return outcome;
    QSize firstSize;
    // One picture for all photos: a fresh one for each would cost page faults.
    cv::Mat frame;
    for (int i = 0; i < m_files.size(); ++i) {
        const QString &file = m_files[i];
        // Checking before reading spares decoding another photo once cancel() was called.
        if (m_stacker.isCancelled())
            return failure(Problem::Cancelled, file);
        QString reason;
        if (!read(file, frame, &reason))
            return failure(Problem::Unreadable, file, reason);
        const QSize size(frame.cols, frame.rows);
        // In run() the reference is always the first file's decoded size.
        if (i == 0)
            firstSize = size;
        else if (size != firstSize)
            return differentSize(file, size, m_files[0], firstSize);
        // Any other outcome, NotAligned or AddedNothing included, counts as a photo read; the
        // stacker's own counters tell them apart.
        if (m_stacker.add(frame) == FocusStacker::Outcome::Cancelled)
            return failure(Problem::Cancelled, file);
        ++outcome.photos;
        if (progress)
            progress(i + 1, int(m_files.size()));
    }
    outcome.picture = m_stacker.result();
    outcome.depthMap = m_stacker.depthMap();
    outcome.merged = m_stacker.framesMerged();
    outcome.addedNothing = m_stacker.framesAddedNothing();
    outcome.notAligned = m_stacker.framesNotAligned();
    return outcome;
}

QString FocusStackJob::describe(const Outcome &outcome)
{
    switch (outcome.problem) {
    case Problem::None:
        return QString();
    case Problem::TooFew:
        return "a focus stack needs at least two photos";
    case Problem::Missing:
        return QString("cannot read \"%1\": no such file").arg(outcome.file);
    case Problem::Unreadable:
        return QString("cannot read \"%1\": %2").arg(outcome.file, outcome.reason);
    case Problem::DifferentSize:
        return QString("\"%1\" is %2x%3 but \"%4\" is %5x%6: the photos of a stack must all have one size")
            .arg(outcome.file)
            .arg(outcome.size.width())
            .arg(outcome.size.height())
            .arg(outcome.firstFile)
            .arg(outcome.firstSize.width())
            .arg(outcome.firstSize.height());
    case Problem::Cancelled:
        return "cancelled";
    }
    return QString();
}
