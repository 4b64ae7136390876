#include "capture/processingthread.h"

#include "capture/fragmentedmp4.h"
#include "capture/imagebuffer.h"
#include "capture/iplimagetoqimage.h"

#include <QDateTime>
#include <QDebug>

#include <opencv2/imgproc.hpp>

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

        loopTime = loopTimer.isValid() ? int(loopTimer.restart()) : 0;
        if (!loopTimer.isValid())
            loopTimer.start();

        const cv::Mat incoming = frameBuffer->getFrame();
        if (incoming.empty()) {
            // An empty frame is also how a stop request ends the wait for a frame.
            QMutexLocker stopLocker(&stopMutex);
            if (!stopRequested)
                qDebug() << "ERROR: Processing thread received a NULL image.";
            continue;
        }
        if (incoming.cols == 0) {
            QThread::msleep(16);
            continue;
        }
        if (incoming.cols != frameWidth || incoming.rows != frameHeight) {
            frameWidth = incoming.cols;
            frameHeight = incoming.rows;
            workImage.create(incoming.rows, incoming.cols, CV_8UC3);
        }
        incoming.copyTo(workImage);

        settingsMutex.lock();
        if (flags.dateTime)
            stampDateTime();
        IplImageToQImage(workImage, frame);
        updateFPS(loopTime);
        emit newFrame(frame);
        if (videoWriter.isOpened()) {
            videoWriter.write(workImage);
            const QString problem = recording ? outputGuard.check(videoWriter.framesWritten()) : QString();
            if (!problem.isEmpty()) {
                qDebug().noquote() << QString("ERROR: Recording \"%1\" stopped: %2").arg(videoFileName, problem);
                recording = false;
                writeFailed = true;
                emit recordingInterrupted(videoFileName, problem);
            }
            if (!recording)
                finishRecording();
        }
        settingsMutex.unlock();
        QThread::msleep(16);
    }
    stopRequested = false;
    frameBuffer->cancelConsumerWake();
    stopMutex.unlock();

    // A recording still open when the pipeline stops is finished, so its file plays.
    settingsMutex.lock();
    if (videoWriter.isOpened()) {
        recording = false;
        finishRecording();
    }
    settingsMutex.unlock();
    qDebug() << "Stopping processing thread...";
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

void ProcessingThread::finishRecording()
{
    finished.fileName = videoFileName;
    finished.frameSize = QSize(videoWriter.frameSize().width, videoWriter.frameSize().height);
    finished.frames = videoWriter.framesWritten();
    finished.distinctFrames = videoWriter.distinctFrames();
    finished.skippedFrames = videoWriter.skippedFrames();
    finished.seconds = videoWriter.duration();
    finished.writer = VideoRecorder::writerName(videoWriter.writer());
    outputGuard.stop();
    videoWriter.release();
    if (writeFailed) {
        // A failed write may have cut the last fragment short, and some players
        // refuse a file that ends inside a box.
        writeFailed = false;
        const qint64 cut = FragmentedMp4::trimUnfinishedTail(videoFileName);
        if (cut > 0)
            qDebug().noquote() << QString("Cut %1 bytes of an unfinished fragment off \"%2\"").arg(cut).arg(videoFileName);
    }
    qDebug().noquote() << QString("Video finished: \"%1\", %2 frames, %3 s")
                              .arg(finished.fileName)
                              .arg(finished.frames)
                              .arg(finished.seconds, 0, 'f', 2);
    emit captureStatus(videoFileName, RecordingFinished);
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&stopMutex);
    stopRequested = true;
    frameBuffer->wakeConsumer();
}

void ProcessingThread::updateFPS(int loopTime)
{
    if (loopTime > 0) {
        fpsSamples.append(1000 / loopTime);
        ++sampleCount;
    }
    if (fpsSamples.size() > 16)
        fpsSamples.removeFirst();
    if (fpsSamples.size() == 16 && sampleCount == 16) {
        while (!fpsSamples.isEmpty())
            fpsSum += fpsSamples.takeFirst();
        averageFps = fpsSum / 16;
        ++renewals;
        fpsSum = 0;
        sampleCount = 0;
    }
}

int ProcessingThread::getAverageFps() const
{
    return averageFps;
}

int ProcessingThread::averageRenewals() const
{
    return renewals;
}

double ProcessingThread::recordingFrameRate() const
{
    if (averageFps > 0)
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
    return videoWriter.isOpened();
}

QString ProcessingThread::recordingError() const
{
    QMutexLocker locker(&settingsMutex);
    return startError;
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
}

void ProcessingThread::startAvi(QString fname)
{
    startVideoCapture(fname);
}

void ProcessingThread::stopAvi()
{
    recording = false;
}

void ProcessingThread::startVideoCapture(const QString &fileName)
{
    QMutexLocker locker(&settingsMutex);
    if (videoWriter.isOpened()) {
        outputGuard.stop();
        videoWriter.release();
    }
    const double fps = recordingFrameRate();
    const bool opened = videoWriter.open(fileName, cv::Size(frameWidth, frameHeight), fps);
    if (opened)
        outputGuard.start(fileName, videoWriter.writer() == VideoRecorder::Writer::GStreamer);
    startError = opened ? QString() : videoWriter.errorString();
    if (opened)
        videoFileName = fileName;
    recording = opened;
    locker.unlock();
    emit captureStatus(fileName, opened ? RecordingStarted : RecordingFailed);
}
