/*
 * Runs a headless focus stack: it checks that the output names end in a writable picture format,
 * hands the input photos to FocusStackJob, writes the picture and the optional depth map through
 * AtomicFile, and prints one line. run() and the two helpers share m_error and m_summary. Whatever
 * m_error holds at the end decides the exit code.
 */
#include "capture/focusstackcommand.h"

#include "capture/focusstackjob.h"
#include "common/atomicfile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <opencv2/core.hpp>

#include <cstdio>

namespace {

// Photos are written at the quality the window's photos get.
constexpr int jpegQuality = 95;

} // namespace

FocusStackCommand::FocusStackCommand(const CommandLineOptions &options)
    : m_options(options)
{
}

QString FocusStackCommand::summary() const
{
    return m_summary;
}

QString FocusStackCommand::errorString() const
{
    return m_error;
}

bool FocusStackCommand::checkFormat(const QString &file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    // A name without a suffix gives an empty suffix and is refused.
    if (QImageWriter::supportedImageFormats().contains(suffix) && !suffix.isEmpty())
        return true;
    m_error = QString("cannot write \"%1\": its name ends in no picture format that can be written "
                      "(.jpg, .png, .tif)")
                  .arg(file);
    return false;
}

bool FocusStackCommand::write(const cv::Mat &picture, const QString &file)
{
    // The QImage wraps picture's pixels without copying, using its row step, so picture must stay
    // alive through the write; anything not 3 channels is taken as 8-bit grey.
    const QImage image(picture.data, picture.cols, picture.rows, int(picture.step),
                       picture.channels() == 3 ? QImage::Format_BGR888 : QImage::Format_Grayscale8);
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    const bool jpeg = suffix == "jpg" || suffix == "jpeg";
    QString reason;
    // Only .jpg and .jpeg get jpegQuality; other formats are passed -1.
    if (AtomicFile::writeImage(image, file, jpeg ? jpegQuality : -1, &reason))
        return true;
    m_error = QString("cannot write \"%1\": %2").arg(file, reason);
    return false;
}

int FocusStackCommand::run()
{
    m_summary.clear();
    m_error.clear();
    QElapsedTimer timer;
    timer.start();
    // Both names are checked before the job runs, so a bad depth-map name fails before any
    // stacking work.
    if (checkFormat(m_options.focusStackFile)
        && (m_options.depthMapFile.isEmpty() || checkFormat(m_options.depthMapFile))) {
        FocusStackJob job(m_options.focusStackInputs);
        const FocusStackJob::Outcome outcome = job.run();
        if (outcome.problem != FocusStackJob::Problem::None) {
            m_error = FocusStackJob::describe(outcome);
        } else if (write(outcome.picture, m_options.focusStackFile)) {
            // If the depth map fails, the stack has already been written; the note appended to the
            // error says so, and run() still returns 1 without a summary.
            if (!m_options.depthMapFile.isEmpty() && !write(outcome.depthMap, m_options.depthMapFile))
                m_error += QString(" (the stack \"%1\" was written)").arg(m_options.focusStackFile);
            QStringList leftOut;
            if (outcome.addedNothing > 0)
                leftOut << QString("%1 added nothing").arg(outcome.addedNothing);
            if (outcome.notAligned > 0)
                leftOut << QString("%1 could not be aligned").arg(outcome.notAligned);
            // For example, with 12 photos, 2 adding nothing and 1 not aligned: "Focus stack
            // "out.jpg": 4000x3000, 9 of 12 photos merged (2 added nothing, 1 could not be
            // aligned), 3.41 s".
            m_summary = QString("Focus stack \"%1\": %2x%3, %4 of %5 photos merged%6, %7 s")
                            .arg(m_options.focusStackFile)
                            .arg(outcome.picture.cols)
                            .arg(outcome.picture.rows)
                            .arg(outcome.merged)
                            .arg(outcome.photos)
                            .arg(leftOut.isEmpty() ? QString() : " (" + leftOut.join(", ") + ")")
                            .arg(timer.elapsed() / 1000.0, 0, 'f', 2);
            if (!m_options.depthMapFile.isEmpty())
                m_summary += QString(", depth map \"%1\"").arg(m_options.depthMapFile);
        }
    }
    if (!m_error.isEmpty()) {
        std::fprintf(stderr, "brennic: %s\n", qPrintable(m_error));
        return 1;
    }
    std::printf("%s\n", qPrintable(m_summary));
    // The flush sends the line to a pipe before the process exits.
    std::fflush(stdout);
    return 0;
}
