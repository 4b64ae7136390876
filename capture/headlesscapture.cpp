#include "capture/headlesscapture.h"

#include "capture/camerasession.h"
#include "capture/captureservice.h"
#include "capture/timelapsesink.h"
#include "capture/videorecorder.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "platform/monotonicclock.h"
#include "platform/unixsignalwatcher.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <opencv2/core/utils/logger.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <future>

namespace {

// After the recording's last second, how long the last frame may take to come.
constexpr int finishTimeoutMs = 5000;
// Averages to wait for at most before recording, when the rate does not settle.
constexpr int maxRenewalsBeforeRecording = 4;

} // namespace

HeadlessCapture::HeadlessCapture(const CommandLineOptions &options, const CameraSource &source, QObject *parent)
    : QObject(parent)
    , options(options)
    , session(new CameraSession(source, this))
    , service(new CaptureService(session, this))
{
    connect(session, &CameraSession::newFrame, this, &HeadlessCapture::onFrame);
    connect(service, &CaptureService::captureStatus, this, &HeadlessCapture::onCaptureStatus);
    connect(session, &CameraSession::recordingInterrupted, this,
            [this](const QString &, const QString &reason) { writeFailure = reason; });
}

HeadlessCapture::~HeadlessCapture() = default;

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
    const qint64 startedAtMs = MonotonicClock::nowMs();
    // OpenCV's own account of the camera (GStreamer warnings, exceptions it caught)
    // belongs with the diagnostics: the run's reason for a failure is its own line.
    if (!options.verbose)
        cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    // The encoder is made ready while the camera opens, so that the recording's
    // first frames do not wait for it.
    std::future<bool> encoderPrepared;
    if (!options.recordFile.isEmpty())
        encoderPrepared = std::async(std::launch::async, &VideoRecorder::prepare);
    if (!openCamera()) {
        error = cameraFound ? service->cameraOpenFailureLine()
                            : "no camera found: connect a microscope camera, or use --demo or --camera-source";
    } else {
        QEventLoop eventLoop;
        loop = &eventLoop;
        connect(session, &CameraSession::sourceEnded, this, &HeadlessCapture::onSourceEnded);
        ProcessingFlags flags;
        flags.dateTime = options.dateTime;
        // Given before the threads start, so that the first picture has them too.
        session->setProcessingFlags(flags);

        // A source that states its rate is recorded at that rate from its first
        // frame; only one that states none has its rate measured first.
        const double statedRate = session->statedFrameRate();
        rateMeasured = statedRate <= 0.0;
        if (!options.recordFile.isEmpty() && !rateMeasured) {
            session->setStatedFrameRate(statedRate);
            startRecording();
        }

        // Ctrl+C or a termination request ends a recording early with a finished file.
        UnixSignalWatcher signalWatcher;
        connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, this, [this] {
            interrupted = true;
            if (timeLapse)
                endTimeLapse("interrupted");
            else if (recordingRequested)
                stopRecording();
            else
                finish("interrupted before anything was saved");
        });
        // By the time the first frame may take at most, a rate not measured yet is
        // taken as it is.
        const int firstFrameLeftMs =
            int(std::max<qint64>(0, firstFrameTimeoutMs - (MonotonicClock::nowMs() - startedAtMs)));
        QTimer firstFrameTimer;
        firstFrameTimer.setSingleShot(true);
        connect(&firstFrameTimer, &QTimer::timeout, this, [this] {
            if (!frameSize.isEmpty() && !options.recordFile.isEmpty())
                startRecording();
        });
        firstFrameTimer.start(firstFrameLeftMs);
        connect(session, &CameraSession::cameraLost, this, &HeadlessCapture::onCameraLost);

        if (encoderPrepared.valid())
            encoderPrepared.wait();
        // Not at idle priority as in the window: on Linux that is SCHED_IDLE, which
        // starves the camera while the encoder keeps both cores busy.
        // Attached before the frames flow, so the series starts with the first one.
        if (!options.timeLapseFile.isEmpty())
            startTimeLapse();
        // The session's watchdog gives up a camera silent for too long, or without a
        // first frame by the time left for it.
        session->start(QThread::InheritPriority, true, firstFrameLeftMs);
        if (error.isEmpty())
            eventLoop.exec();
        loop = nullptr;
    }
    session->close();

    if (!error.isEmpty()) {
        std::fprintf(stderr, "brennic: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(result));
    std::fflush(stdout);
    return 0;
}

bool HeadlessCapture::openCamera()
{
    const CameraSession::Choice choice = session->choose();
    if (choice.cameraIndex < 0)
        return false;
    // The stored size is that of the models of the tables; other cameras start at their own.
    QSize size = options.resolution;
    if (!size.isValid())
        size = choice.generic.index >= 0 ? choice.genericSize : GlobalSettings::instance()->videoSize;
    cameraFound = true;
    return session->open(choice.cameraIndex, size);
}

void HeadlessCapture::onCameraLost()
{
    // A source at its end is drained instead; the run may have ended already.
    if (sourceEnded || !result.isEmpty() || !error.isEmpty())
        return;
    // Said before the reports of a recording or series that got nothing come in.
    if (frameSize.isEmpty()) {
        finish("the camera delivered no frame");
        return;
    }
    if (timeLapse) {
        endTimeLapse("the camera stopped delivering frames");
        return;
    }
    // What has come is all there is: the session finished a running recording with
    // it, and its report is on its way.
    concludeAfterReports();
}

void HeadlessCapture::onFrame(const QImage &frame)
{
    if (frame.isNull() || !error.isEmpty() || !result.isEmpty() || !session->isOpen())
        return;
    frameSize = frame.size();
    if (timeLapse)
        return;
    if (!options.photoFile.isEmpty()) {
        // The photo is the camera's frame as a window takes it: written through a
        // temporary file (a full disk leaves no empty photo, and says so), with its
        // calibration.
        const CaptureService::Photo photo = service->takePhoto(options.photoFile);
        if (!photo.error.isEmpty()) {
            finish(CaptureService::writeFailureLine(options.photoFile, photo.error));
            return;
        }
        // The still picture may come a moment after the live one.
        if (photo.fileName.isEmpty())
            return;
        result = QString("Photo \"%1\": %2x%3, 1 frame, 0.00 s")
                     .arg(photo.fileName)
                     .arg(photo.size.width())
                     .arg(photo.size.height());
        finish(QString());
        return;
    }
    // Without a stated rate, recording starts once the loop's measured frame rate
    // has settled, so the file gets the camera's steady rate rather than the
    // estimate from the frame width or the first average, which the frames queued
    // at start-up inflate.
    if (recordingRequested)
        return;
    const int renewals = session->measuredFrameRateRenewals();
    if (renewals == seenRenewals)
        return;
    seenRenewals = renewals;
    const double average = session->measuredFrameRate();
    if (frameRateSettled(renewals, average, lastAverage))
        startRecording();
    lastAverage = average;
}

bool HeadlessCapture::frameRateSettled(int renewals, double average, double previousAverage)
{
    return (renewals >= 2 && qAbs(average - previousAverage) <= 1) || renewals >= maxRenewalsBeforeRecording;
}

void HeadlessCapture::startRecording()
{
    if (recordingRequested)
        return;
    recordingRequested = true;
    service->startRecording(options.recordFile);
}

void HeadlessCapture::onCaptureStatus(const QString &fileName, int status)
{
    switch (status) {
    case RecorderSink::RecordingStarted: {
        if (!session->isOpen())
            break;
        // The file ends with the frame taken when the time asked for has passed since
        // its first frame, which came before the file had opened.
        const qint64 endsAtMs = session->recordingStartedAtMs() + qRound64(options.recordSeconds * 1000.0);
        session->stopRecordingAt(endsAtMs);
        finishPipelineAfter(endsAtMs - MonotonicClock::nowMs());
        break;
    }
    case RecorderSink::RecordingFailed:
        finish(frameSize.isEmpty() && sourceEnded ? QString("the camera delivered no frame")
                                                  : session->recordingError());
        break;
    case RecorderSink::RecordingFinished: {
        const RecorderSink::RecordingSummary recorded = session->lastRecording();
        const QString figures = QString("\"%1\": %2x%3, %4 frames, %5 s, %6 fps%7")
                                    .arg(fileName)
                                    .arg(recorded.frameSize.width())
                                    .arg(recorded.frameSize.height())
                                    .arg(recorded.frames)
                                    .arg(recorded.seconds, 0, 'f', 2)
                                    .arg(recorded.framesPerSecond)
                                    .arg(rateMeasured ? " (measured)" : "");
        // A file the disk took nothing of is gone; one it filled up holds what came before.
        if (!writeFailure.isEmpty() && !QFile::exists(fileName))
            finish(CaptureService::writeFailureLine(fileName, writeFailure));
        else if (!writeFailure.isEmpty())
            finish(QString("cannot write \"%1\" further after %2 of %3 s: %4; the file holds what was recorded: %5")
                       .arg(fileName)
                       .arg(recorded.seconds, 0, 'f', 2)
                       .arg(options.recordSeconds)
                       .arg(writeFailure, figures));
        else if (recorded.frames == 0)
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
    if (stopRequested || !session->isOpen())
        return;
    stopRequested = true;
    session->stopRecording();
    finishPipelineAfter(0);
}

void HeadlessCapture::finishPipelineAfter(qint64 delayMs)
{
    // The file is finished with the frame that ends it; a camera that has stopped
    // delivering is handled by stopping the pipeline, which finishes the file too.
    QTimer::singleShot(int(qBound<qint64>(0, delayMs, INT_MAX - finishTimeoutMs)) + finishTimeoutMs, this, [this] {
        if (result.isEmpty() && error.isEmpty() && session->isOpen())
            session->stopProcessing();
    });
}

void HeadlessCapture::onSourceEnded()
{
    sourceEnded = true;
    stopOnceDrained();
}

void HeadlessCapture::stopOnceDrained()
{
    if (!session->isOpen() || !result.isEmpty() || !error.isEmpty())
        return;
    if (timeLapse) {
        endTimeLapse("the camera stopped delivering frames");
        return;
    }
    // The frames still queued are the source's last ones; they go into the file first.
    if (session->bufferedFrames() > 0) {
        QTimer::singleShot(10, this, &HeadlessCapture::stopOnceDrained);
        return;
    }
    // Stopping lets the loop finish the frame in hand and the recorder the frames
    // queued for it, then finishes an open recording; what it reports is queued
    // ahead of the conclusion.
    session->stopProcessing();
    concludeAfterReports();
}

void HeadlessCapture::concludeAfterReports()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!result.isEmpty() || !error.isEmpty())
                return;
            if (frameSize.isEmpty())
                finish("the camera delivered no frame");
            else
                finish("the camera stopped delivering frames; nothing was recorded");
        },
        Qt::QueuedConnection);
}

void HeadlessCapture::startTimeLapse()
{
    TimeLapseSink::Plan plan;
    plan.fileName = options.timeLapseFile;
    plan.intervalMs = std::max<qint64>(1, qRound64(options.timeLapseInterval * 1000.0));
    plan.durationMs = qRound64(options.timeLapseSeconds * 1000.0);
    timeLapse = std::make_shared<TimeLapseSink>(plan);
    // The sink lives on this thread, so its reports come here queued.
    connect(timeLapse.get(), &TimeLapseSink::completed, this, [this] { endTimeLapse(QString()); });
    connect(timeLapse.get(), &TimeLapseSink::failed, this, [this](const QString &why) { endTimeLapse(why); });
    connect(timeLapse.get(), &TimeLapseSink::streamLost, this,
            [this] { endTimeLapse("the camera stopped delivering frames"); });
    session->addSink(timeLapse);
}

void HeadlessCapture::endTimeLapse(const QString &why)
{
    if (!timeLapse || !result.isEmpty() || !error.isEmpty())
        return;
    // Removed first, so the sink writes nothing more while its file is finished.
    session->removeSink(timeLapse.get());
    const bool finished = timeLapse->finish();
    const qint64 frames = timeLapse->framesTaken();
    const TimeLapseSink::Plan &plan = timeLapse->plan();
    const cv::Size size = timeLapse->frameSize();
    const QString figures = QString("\"%1\": %2x%3, %4 frames, %5 s at %6 fps")
                                .arg(plan.fileName)
                                .arg(size.width)
                                .arg(size.height)
                                .arg(frames)
                                .arg(frames / plan.playbackRate, 0, 'f', 2)
                                .arg(plan.playbackRate);
    const qint64 planned = TimeLapseSink::plannedFrames(plan.intervalMs, plan.durationMs);
    // A series until stopped ends when it is interrupted; that is its end, not a failure.
    const bool complete = why.isEmpty() || (planned == 0 && interrupted);
    if (!finished)
        finish(timeLapse->errorString());
    else if (frames == 0)
        finish(why.isEmpty() || interrupted ? QString("interrupted before anything was saved") : why);
    else if (!complete)
        finish(QString("%1 after %2%3 frames; the file holds what was taken: %4")
                   .arg(why)
                   .arg(frames)
                   .arg(planned > 0 ? QString(" of %1").arg(planned) : QString())
                   .arg(figures));
    else
        result = "Time-lapse " + figures;
    finish(QString());
}

void HeadlessCapture::finish(const QString &failure)
{
    if (error.isEmpty())
        error = failure;
    if (loop)
        loop->quit();
}
