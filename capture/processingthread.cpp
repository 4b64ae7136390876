#include "capture/processingthread.h"

#include "capture/fragmentedmp4.h"
#include "capture/imagebuffer.h"
#include "capture/iplimagetoqimage.h"
#include "common/logcategories.h"

#include <QDateTime>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

ProcessingThread::ProcessingThread(ImageBuffer *buffer, int width, int height, QObject *parent)
    : QThread(parent)
    , frameBuffer(buffer)
    , frameWidth(width)
    , frameHeight(height)
{
    if (width > 0 && height > 0)
        workImage.create(height, width, CV_8UC3);
}

ProcessingThread::~ProcessingThread() = default;

void ProcessingThread::run()
{
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        // Timed to the microsecond: whole milliseconds would lose up to one in
        // every pass and make a 30 fps camera read as 31.
        const double loopTime = loopTimer.isValid() ? loopTimer.nsecsElapsed() / 1e6 : 0.0;
        loopTimer.start();

        qint64 capturedAtMs = -1;
        const cv::Mat incoming = frameBuffer->getFrame(&capturedAtMs);
        if (incoming.empty()) {
            // An empty frame is also how a stop request ends the wait for a frame.
            QMutexLocker stopLocker(&stopMutex);
            if (!stopRequested)
                qCDebug(logRecording) << "ERROR: Processing thread received a NULL image.";
            continue;
        }
        if (incoming.cols == 0) {
            QThread::msleep(16);
            continue;
        }
        if (incoming.cols != frameWidth || incoming.rows != frameHeight) {
            frameWidth = incoming.cols;
            frameHeight = incoming.rows;
        }
        // The buffer hands over a copy of its own, so it becomes the working image.
        workImage = incoming;

        settingsMutex.lock();
        const ProcessingFlags current = flags;
        // Another calibration (or none) is laid out afresh.
        if (std::exchange(flagsChanged, false))
            scaleBarFrame = QSize();
        settingsMutex.unlock();
        if (current.dateTime)
            stampDateTime();
        if (current.scaleBar)
            drawScaleBar(*current.scaleBar);
        IplImageToQImage(workImage, frame);
        updateFPS(loopTime);
        emit newFrame(frame);

        // Requests that came up to now are carried out with this frame; the writer
        // works outside the lock, so a slow write never holds up a slot.
        settingsMutex.lock();
        const QList<Command> requested = std::exchange(commands, {});
        settingsMutex.unlock();
        const QList<Command> waiting = carryOut(requested, capturedAtMs);
        if (!waiting.isEmpty()) {
            settingsMutex.lock();
            commands = waiting + commands;
            settingsMutex.unlock();
        }
        // The pause leaves the window's thread time for the pictures; frames that
        // already wait are taken at once, or the camera would be kept waiting and
        // drop frames once its few buffers are full.
        if (frameBuffer->getSizeOfImageBuffer() == 0)
            QThread::msleep(16);
    }
    stopRequested = false;
    frameBuffer->cancelConsumerWake();
    stopMutex.unlock();

    // A recording still open when the pipeline stops is finished, so its file plays;
    // one that never got a frame has no file, and says so.
    if (videoWriter.isOpened())
        finishRecording();
    settingsMutex.lock();
    const QList<Command> unserved = std::exchange(commands, {});
    settingsMutex.unlock();
    for (const Command &command : unserved) {
        if (command.start)
            failRecording(command.fileName,
                          QString("nothing was recorded into \"%1\": no frame came from the camera")
                              .arg(command.fileName));
    }
    publishRecordingState();
    qCDebug(logRecording) << "Stopping processing thread...";
}

QList<ProcessingThread::Command> ProcessingThread::carryOut(const QList<Command> &requested, qint64 capturedAtMs)
{
    frameAppended = false;
    for (int i = 0; i < requested.size(); ++i) {
        const Command &command = requested.at(i);
        // A stop at a later frame waits for it, unless a request came after it.
        const bool waits = !command.start && command.stopAtMs >= 0 && capturedAtMs < command.stopAtMs
                           && i == requested.size() - 1;
        if (waits && videoWriter.isOpened()) {
            if (!frameAppended)
                appendFrame(capturedAtMs);
            if (videoWriter.isOpened())
                return requested.mid(i);
            continue;
        }
        // A recording ends with one more frame, this one, so that even one ended
        // before its first frame came holds a frame; it is finished and reported
        // like any other, also when the next one's start is what ends it.
        if (videoWriter.isOpened()) {
            if (!frameAppended)
                appendFrame(capturedAtMs);
            if (videoWriter.isOpened())
                finishRecording();
        }
        if (command.start)
            openRecording(command.fileName, capturedAtMs);
    }
    if (videoWriter.isOpened() && !frameAppended)
        appendFrame(capturedAtMs);
    return {};
}

void ProcessingThread::openRecording(const QString &fileName, qint64 capturedAtMs)
{
    frameAppended = false;
    const bool opened =
        videoWriter.open(fileName, cv::Size(workImage.cols, workImage.rows), recordingFrameRate());
    if (!opened) {
        failRecording(fileName, videoWriter.errorString());
        return;
    }
    outputGuard.start(fileName, videoWriter.writer() == VideoRecorder::Writer::GStreamer);
    videoFileName = fileName;
    settingsMutex.lock();
    startError.clear();
    startedAtMs = capturedAtMs;
    settingsMutex.unlock();
    publishRecordingState();
    emit captureStatus(fileName, RecordingStarted);
}

void ProcessingThread::appendFrame(qint64 capturedAtMs)
{
    videoWriter.write(workImage, capturedAtMs);
    frameAppended = true;
    const QString problem = outputGuard.check(videoWriter.framesWritten());
    if (problem.isEmpty())
        return;
    qCDebug(logRecording).noquote() << QString("ERROR: Recording \"%1\" stopped: %2").arg(videoFileName, problem);
    writeFailed = true;
    emit recordingInterrupted(videoFileName, problem);
    finishRecording();
}

void ProcessingThread::failRecording(const QString &fileName, const QString &reason)
{
    settingsMutex.lock();
    startError = reason;
    settingsMutex.unlock();
    publishRecordingState();
    emit captureStatus(fileName, RecordingFailed);
}

void ProcessingThread::publishRecordingState()
{
    QMutexLocker locker(&settingsMutex);
    recordingActive = videoWriter.isOpened()
                      || std::any_of(commands.cbegin(), commands.cend(),
                                     [](const Command &command) { return command.start; });
}

void ProcessingThread::stampDateTime()
{
    drawStamp(workImage, QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toLatin1());
}

void ProcessingThread::drawStamp(cv::Mat &image, const QByteArray &text)
{
    cv::putText(image, text.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(0, 0, 255, 0),
                1, cv::LINE_8);
}

void ProcessingThread::drawScaleBar(const Calibration &calibration)
{
    const QSize size(workImage.cols, workImage.rows);
    if (size != scaleBarFrame) {
        // Laid out once per frame size: the label's font metrics are the costly part.
        const std::optional<MeasureScale> scale = calibration.scaleFor(size);
        scaleBar = scale ? ScaleBar::forPicture(size, *scale) : std::nullopt;
        scaleBarFrame = size;
    }
    if (!scaleBar)
        return;
    // Drawn straight into the frame's pixels, which are in blue-green-red order.
    QImage pixels(workImage.data, workImage.cols, workImage.rows, int(workImage.step), QImage::Format_BGR888);
    scaleBar->paintOnto(pixels);
}

void ProcessingThread::finishRecording()
{
    RecordingSummary summary;
    summary.fileName = videoFileName;
    summary.frameSize = QSize(videoWriter.frameSize().width, videoWriter.frameSize().height);
    summary.frames = videoWriter.framesWritten();
    summary.distinctFrames = videoWriter.distinctFrames();
    summary.skippedFrames = videoWriter.skippedFrames();
    summary.framesPerSecond = videoWriter.framesPerSecond();
    summary.seconds = videoWriter.duration();
    summary.writer = VideoRecorder::writerName(videoWriter.writer());
    outputGuard.stop();
    videoWriter.release();
    if (writeFailed) {
        // A failed write may have cut the last fragment short, and some players
        // refuse a file that ends inside a box.
        writeFailed = false;
        const qint64 cut = FragmentedMp4::trimUnfinishedTail(videoFileName);
        if (cut > 0)
            qCDebug(logRecording).noquote() << QString("Cut %1 bytes of an unfinished fragment off \"%2\"").arg(cut).arg(videoFileName);
    }
    qCDebug(logRecording).noquote() << QString("Video finished: \"%1\", %2 frames, %3 s")
                                       .arg(summary.fileName)
                                       .arg(summary.frames)
                                       .arg(summary.seconds, 0, 'f', 2);
    settingsMutex.lock();
    finished = summary;
    settingsMutex.unlock();
    publishRecordingState();
    emit captureStatus(summary.fileName, RecordingFinished);
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&stopMutex);
    stopRequested = true;
    frameBuffer->wakeConsumer();
}

void ProcessingThread::updateFPS(double loopTime)
{
    if (loopTime > 0.0) {
        fpsSamples.append(loopTime);
        ++sampleCount;
    }
    if (fpsSamples.size() > 16)
        fpsSamples.removeFirst();
    if (fpsSamples.size() == 16 && sampleCount == 16) {
        // The rate of the average pass, not the average of per-pass rates, which
        // leans toward the faster passes.
        double sum = 0.0;
        while (!fpsSamples.isEmpty())
            sum += fpsSamples.takeFirst();
        averageFps = roundFrameRate(16000.0 / sum);
        ++renewals;
        sampleCount = 0;
    }
}

double ProcessingThread::roundFrameRate(double framesPerSecond)
{
    if (!(framesPerSecond > 0.0))
        return 0.0;
    if (framesPerSecond >= 15.0)
        return std::round(framesPerSecond);
    return std::max(0.5, std::round(framesPerSecond * 2.0) / 2.0);
}

double ProcessingThread::getAverageFps() const
{
    return averageFps;
}

int ProcessingThread::averageRenewals() const
{
    return renewals;
}

void ProcessingThread::setStatedFrameRate(double framesPerSecond)
{
    statedFps = framesPerSecond > 0.0 ? framesPerSecond : 0.0;
}

double ProcessingThread::recordingFrameRate() const
{
    if (statedFps > 0.0)
        return statedFps;
    if (averageFps > 0.0)
        return averageFps;
    return frameWidth > 0 ? 19200.0 / frameWidth : 0.0;
}

QSize ProcessingThread::frameSize() const
{
    return QSize(frameWidth, frameHeight);
}

bool ProcessingThread::isRecording() const
{
    QMutexLocker locker(&settingsMutex);
    return recordingActive;
}

QString ProcessingThread::recordingError() const
{
    QMutexLocker locker(&settingsMutex);
    return startError;
}

qint64 ProcessingThread::recordingStartedAtMs() const
{
    QMutexLocker locker(&settingsMutex);
    return startedAtMs;
}

ProcessingThread::RecordingSummary ProcessingThread::lastRecording() const
{
    QMutexLocker locker(&settingsMutex);
    return finished;
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags newFlags)
{
    QMutexLocker locker(&settingsMutex);
    flags = newFlags;
    flagsChanged = true;
}

void ProcessingThread::startAvi(QString fname)
{
    startVideoCapture(fname);
}

void ProcessingThread::stopAvi()
{
    QMutexLocker locker(&settingsMutex);
    commands.append(Command());
}

void ProcessingThread::stopAviAt(qint64 capturedAtMs)
{
    QMutexLocker locker(&settingsMutex);
    commands.append(Command{false, QString(), capturedAtMs});
}

void ProcessingThread::startVideoCapture(const QString &fileName)
{
    QMutexLocker locker(&settingsMutex);
    commands.append(Command{true, fileName});
    recordingActive = true;
}
