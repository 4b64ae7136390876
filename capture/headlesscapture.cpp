#include "capture/headlesscapture.h"

#include "capture/camerasession.h"
#include "capture/timelapsesink.h"
#include "capture/videorecorder.h"
#include "common/atomicfile.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "platform/monotonicclock.h"
#include "platform/unixsignalwatcher.h"
#include "platform/v4l2cameradevice.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <opencv2/core/utils/logger.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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
{
    connect(session, &CameraSession::newFrame, this, &HeadlessCapture::onFrame);
    connect(session, &CameraSession::captureStatus, this, &HeadlessCapture::onCaptureStatus);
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
        error = cameraFound ? openFailure(session->cameraIndex(), session->openError())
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
        QTimer firstFrameTimer;
        firstFrameTimer.setSingleShot(true);
        connect(&firstFrameTimer, &QTimer::timeout, this, [this] {
            if (frameSize.isEmpty())
                finish("the camera delivered no frame");
            else if (!options.recordFile.isEmpty())
                startRecording();
        });
        firstFrameTimer.start(int(std::max<qint64>(0, firstFrameTimeoutMs - (MonotonicClock::nowMs() - startedAtMs))));
        QTimer silenceWatch;
        connect(&silenceWatch, &QTimer::timeout, this, &HeadlessCapture::checkCameraSilence);
        silenceWatch.start(CameraSession::frameWatchdogIntervalMs);

        if (encoderPrepared.valid())
            encoderPrepared.wait();
        // Not at idle priority as in the window: on Linux that is SCHED_IDLE, which
        // starves the camera while the encoder keeps both cores busy.
        // Attached before the frames flow, so the series starts with the first one.
        if (!options.timeLapseFile.isEmpty())
            startTimeLapse();
        session->start(QThread::InheritPriority, false);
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

QString HeadlessCapture::openFailure(int cameraIndex, int openError) const
{
    const int openSeconds = CameraSource::setupWaitMs / 1000;
    const CameraSource &source = session->source();
    if (source.kind() == CameraSource::Kind::Stream) {
        QString why;
        switch (source.streamFailure(openError)) {
        case CameraSource::StreamFailure::TimedOut:
            why = QString("it did not answer within %1 s").arg(openSeconds);
            break;
        case CameraSource::StreamFailure::SystemError:
            why = QString::fromLocal8Bit(std::strerror(openError));
            break;
        case CameraSource::StreamFailure::PipelineNotStarted:
            why = "GStreamer could not start the pipeline (GST_DEBUG=3 shows why)";
            break;
        case CameraSource::StreamFailure::Unreadable:
            why = "no video reader could read it";
            break;
        }
        return QString("cannot open the camera source \"%1\": %2").arg(source.streamSource(), why);
    }
    const QString node = V4l2CameraDevice::nodePath(cameraIndex);
    switch (openError) {
    case EACCES:
        return QString("cannot open %1: permission denied. Add your user to the \"video\" group "
                       "(sudo usermod -aG video $USER) and log in again; the camera needs read and write access.")
            .arg(node);
    case EBUSY:
        return QString("cannot open %1: the camera is in use by another program").arg(node);
    case ETIMEDOUT:
        return QString("cannot open %1: the camera did not answer within %2 s").arg(node).arg(openSeconds);
    case 0:
        return QString("cannot open %1: the camera was found but could not be opened").arg(node);
    default:
        return QString("cannot open %1: %2").arg(node, QString::fromLocal8Bit(std::strerror(openError)));
    }
}

void HeadlessCapture::checkCameraSilence()
{
    // Before the first frame the first-frame timer decides; a source at its end is
    // drained instead.
    if (cameraGivenUp || !session->isOpen() || sourceEnded || session->framesCaptured() == 0
        || session->msSinceLastFrame() <= CameraSession::cameraSilenceLimitMs)
        return;
    cameraGivenUp = true;
    qCWarning(logCamera).noquote() << QString("Camera lost: no frame for %1 ms.").arg(session->msSinceLastFrame());
    // What has come is all there is: a running recording is finished with it.
    stopOnceDrained();
}

void HeadlessCapture::onFrame(const QImage &frame)
{
    if (frame.isNull() || !error.isEmpty() || !result.isEmpty() || !session->isOpen())
        return;
    frameSize = frame.size();
    if (timeLapse)
        return;
    if (!options.photoFile.isEmpty()) {
        // Through a temporary file: a full disk leaves no empty photo, and says so.
        QString reason;
        if (!AtomicFile::writeImage(frame, options.photoFile, 95, &reason, "jpeg")) {
            finish(QString("cannot write \"%1\": %2").arg(options.photoFile, reason));
            return;
        }
        result = QString("Photo \"%1\": %2x%3, 1 frame, 0.00 s")
                     .arg(options.photoFile)
                     .arg(frame.width())
                     .arg(frame.height());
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
    session->startRecording(options.recordFile);
}

void HeadlessCapture::onCaptureStatus(const QString &fileName, int status)
{
    // A report that comes after the teardown has no pipeline to ask for figures.
    if (!session->isOpen())
        return;
    switch (status) {
    case RecorderSink::RecordingStarted: {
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
            finish(QString("cannot write \"%1\": %2").arg(fileName, writeFailure));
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
    // ahead of the check below.
    session->stopProcessing();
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
