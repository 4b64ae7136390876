#include "capture/headlesscapture.h"

#include "capture/cameradetection.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/processingthread.h"
#include "common/globalsettings.h"
#include "platform/deviceregistry.h"
#include "platform/unixsignalwatcher.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImageWriter>
#include <QTimer>

#include <cstdio>

namespace {

// After the recording's last second, how long the last frame may take to come.
constexpr int finishTimeoutMs = 5000;
// Averages to wait for at most before recording, when the rate does not settle.
constexpr int maxRenewalsBeforeRecording = 4;

} // namespace

HeadlessCapture::HeadlessCapture(const CommandLineOptions &options, const CameraSource &source, QObject *parent)
    : QObject(parent)
    , options(options)
    , source(source)
{
}

HeadlessCapture::~HeadlessCapture()
{
    tearDown();
}

QString HeadlessCapture::summary() const
{
    return result;
}

QString HeadlessCapture::errorString() const
{
    return error;
}

int HeadlessCapture::run()
{
    result.clear();
    error.clear();
    const int cameraIndex = openCamera();
    if (cameraIndex < 0 || !controller->captureThread->isCameraConnected()) {
        error = "no camera found: connect a microscope camera, or use --demo or --camera-source";
    } else {
        QEventLoop eventLoop;
        loop = &eventLoop;
        ProcessingThread *processing = controller->processingThread;
        connect(processing, &ProcessingThread::newFrame, this, &HeadlessCapture::onFrame, Qt::QueuedConnection);
        connect(processing, &ProcessingThread::captureStatus, this, &HeadlessCapture::onCaptureStatus,
                Qt::QueuedConnection);
        ProcessingFlags flags;
        flags.dateTime = options.dateTime;
        processing->updateProcessingFlags(flags);

        // Ctrl+C or a termination request ends a recording early with a finished file.
        UnixSignalWatcher signalWatcher;
        connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, this, [this] {
            interrupted = true;
            if (recordingRequested)
                stopRecording();
            else
                finish("interrupted before anything was saved");
        });
        QTimer firstFrameTimer;
        firstFrameTimer.setSingleShot(true);
        connect(&firstFrameTimer, &QTimer::timeout, this, [this] {
            if (frameSize.isEmpty())
                finish("the camera delivered no frame");
            else if (!options.recordFile.isEmpty())
                startRecording();
        });
        firstFrameTimer.start(firstFrameTimeoutMs);

        // Not at idle priority as in the window: on Linux that is SCHED_IDLE, which
        // starves the camera while the encoder keeps both cores busy.
        controller->captureThread->start(QThread::InheritPriority);
        processing->start(QThread::InheritPriority);
        if (error.isEmpty())
            eventLoop.exec();
        loop = nullptr;
    }
    tearDown();

    if (!error.isEmpty()) {
        std::fprintf(stderr, "brennic: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(result));
    std::fflush(stdout);
    return 0;
}

int HeadlessCapture::openCamera()
{
    // A stream stands in for any camera; only real and virtual cameras are looked for.
    int cameraIndex = 0;
    if (source.kind() != CameraSource::Kind::Stream)
        cameraIndex = detectCamera(*source.createRegistry()).cameraIndex;
    if (cameraIndex < 0)
        return -1;
    QSize size = options.resolution;
    if (!size.isValid())
        size = GlobalSettings::instance()->videoSize;
    controller = std::make_unique<Controller>(source, cameraIndex, 5, size.width(), size.height());
    return cameraIndex;
}

void HeadlessCapture::onFrame(const QImage &frame)
{
    if (frame.isNull() || !error.isEmpty() || !result.isEmpty())
        return;
    frameSize = frame.size();
    if (!options.photoFile.isEmpty()) {
        QImageWriter writer(options.photoFile, "jpeg");
        writer.setQuality(95);
        if (!writer.write(frame)) {
            finish(QString("cannot write \"%1\": %2").arg(options.photoFile, writer.errorString()));
            return;
        }
        result = QString("Photo \"%1\": %2x%3, 1 frame, 0.00 s")
                     .arg(options.photoFile)
                     .arg(frame.width())
                     .arg(frame.height());
        finish(QString());
        return;
    }
    // Recording starts once the loop's measured frame rate has settled, so the
    // file gets the camera's steady rate rather than the estimate from the frame
    // width or the first average, which the frames queued at start-up inflate.
    const ProcessingThread *processing = controller->processingThread;
    const int renewals = processing->averageRenewals();
    if (renewals == seenRenewals)
        return;
    seenRenewals = renewals;
    const int average = processing->getAverageFps();
    if (frameRateSettled(renewals, average, lastAverage))
        startRecording();
    lastAverage = average;
}

bool HeadlessCapture::frameRateSettled(int renewals, int average, int previousAverage)
{
    return (renewals >= 2 && qAbs(average - previousAverage) <= 1) || renewals >= maxRenewalsBeforeRecording;
}

void HeadlessCapture::startRecording()
{
    if (recordingRequested)
        return;
    recordingRequested = true;
    controller->processingThread->startAvi(options.recordFile);
}

void HeadlessCapture::onCaptureStatus(const QString &fileName, int status)
{
    switch (status) {
    case ProcessingThread::RecordingStarted:
        // A coarse timer may fire up to 5% early, which would shorten the recording.
        QTimer::singleShot(qRound(options.recordSeconds * 1000.0), Qt::PreciseTimer, this,
                           &HeadlessCapture::stopRecording);
        break;
    case ProcessingThread::RecordingFailed:
        finish(controller->processingThread->recordingError());
        break;
    case ProcessingThread::RecordingFinished: {
        const ProcessingThread::RecordingSummary recorded = controller->processingThread->lastRecording();
        const QString figures = QString("\"%1\": %2x%3, %4 frames, %5 s")
                                    .arg(fileName)
                                    .arg(recorded.frameSize.width())
                                    .arg(recorded.frameSize.height())
                                    .arg(recorded.frames)
                                    .arg(recorded.seconds, 0, 'f', 2);
        if (recorded.frames == 0)
            finish("the camera stopped delivering frames; nothing was recorded");
        else if (recorded.seconds < 0.95 * options.recordSeconds)
            finish(QString("%1 after %2 of %3 s; the file holds what was recorded: %4")
                       .arg(interrupted ? "interrupted" : "the camera stopped delivering frames")
                       .arg(recorded.seconds, 0, 'f', 2)
                       .arg(options.recordSeconds)
                       .arg(figures));
        else
            result = "Video " + figures;
        finish(QString());
        break;
    }
    default:
        break;
    }
}

void HeadlessCapture::stopRecording()
{
    if (stopRequested || !controller)
        return;
    stopRequested = true;
    controller->processingThread->stopAvi();
    // The file is finished with the next frame; a camera that has stopped
    // delivering is handled by stopping the pipeline, which finishes it too.
    QTimer::singleShot(finishTimeoutMs, this, [this] {
        if (result.isEmpty() && error.isEmpty() && controller)
            controller->stopProcessingThread();
    });
}

void HeadlessCapture::finish(const QString &failure)
{
    if (error.isEmpty())
        error = failure;
    if (loop)
        loop->quit();
}

void HeadlessCapture::tearDown()
{
    if (!controller)
        return;
    if (controller->processingThread->isRunning())
        controller->stopProcessingThread();
    if (controller->captureThread->isRunning())
        controller->stopCaptureThread();
    controller->clearImageBuffer();
    controller->disconnectCamera();
    controller->deleteProcessingThread();
    controller->deleteCaptureThread();
    controller.reset();
}
