/*
 * Runs one camera connection at a time: detect() or choose() find the camera and remember its
 * index, settings key and name; open() or openInBackground() build a FramePipeline through
 * adopt(); start() sets it going; close() tears it down. The remembered key decides which kept
 * control values and video size apply, so detection comes before opening. Sinks and stages live in
 * the session's lists and are attached again to each new pipeline, and a null m_pipeline is what
 * every query checks before answering zero. Background opens carry an attempt number so that only
 * the newest wanted one is adopted.
 */
#include "capture/camerasession.h"

#include "capture/camerasettingsstore.h"
#include "capture/capturethread.h"
#include "capture/framepipeline.h"
#include "capture/imagebuffer.h"
#include "capture/liveviewsink.h"
#include "capture/processingthread.h"
#include "capture/stillsink.h"
#include "common/logcategories.h"
#include "platform/cameradevice.h"
#include "platform/cameracontrols.h"
#include "platform/deviceregistry.h"

#include <QTimer>

CameraSession::CameraSession(const CameraSource &source, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_registry(source.createRegistry())
    , m_liveView(std::make_shared<LiveViewSink>())
    , m_still(std::make_shared<StillSink>())
    , m_recorder(std::make_shared<RecorderSink>())
    , m_retryTimer(new QTimer(this))
    , m_frameWatchdog(new QTimer(this))
{
    // Registered by name so the flags can travel through queued calls between threads.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    m_frameWatchdog->setInterval(frameWatchdogIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &CameraSession::retryDue);
    connect(m_frameWatchdog, &QTimer::timeout, this, &CameraSession::checkFrames);
    // Pictures still on their way when the camera was closed are dropped.
    connect(m_liveView.get(), &LiveViewSink::newFrame, this, [this](const QImage &frame) {
        if (m_pipeline)
            emit newFrame(frame);
    });
    // Why a start failed is read as it is reported, on the recorder's thread: by the
    // time the report is delivered, another recording may have failed.
    RecorderSink *recorder = m_recorder.get();
    // The direct connection reads recordingError() at once on the emitting thread; the queued call
    // then writes m_recordingError and re-emits on the session's thread, so that member is only
    // written there.
    connect(
        recorder, &RecorderSink::captureStatus, this,
        [this, recorder](const QString &fileName, int status) {
            const QString reason = status == RecorderSink::RecordingFailed ? recorder->recordingError() : QString();
            QMetaObject::invokeMethod(
                this,
                [this, fileName, status, reason] {
                    // Any other status leaves the last failure's reason in place.
                    if (status == RecorderSink::RecordingFailed)
                        m_recordingError = reason;
                    emit captureStatus(fileName, status);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // Queued, so owners hear interruptions on the session's thread like the other recording
    // reports.
    connect(recorder, &RecorderSink::recordingInterrupted, this, &CameraSession::recordingInterrupted,
            Qt::QueuedConnection);
}

CameraSession::~CameraSession()
{
    // Clears m_opening and stops a running pipeline before the opener thread is joined.
    close();
    // An open under way is waited for; its camera, arriving too late, is dropped.
    if (m_openThread) {
        // wait() blocks until an open in progress has returned, so the opener thread no longer
        // runs once the session is gone.
        m_openThread->quit();
        m_openThread->wait();
    }
}

const CameraSource &CameraSession::source() const
{
    return m_source;
}

CameraDetection CameraSession::detect()
{
    // A stream given on the command line is the camera itself, whatever is attached.
    CameraDetection detection;
    // A stream keeps the other defaults: unknown device type, identifiers 0:0 for the settings key
    // and an empty name.
    if (m_source.kind() == CameraSource::Kind::Stream)
        detection.cameraIndex = 0;
    else
        detection = detectCamera(*m_registry);
    // Remembered here because applyKeptControls() later reads the values kept under this key.
    m_cameraIndex = detection.cameraIndex;
    m_cameraKey = CameraSettingsStore::cameraKey(detection.camera.vendorId, detection.camera.productId);
    m_cameraName = detection.deviceName;
    return detection;
}

CameraSession::Choice CameraSession::choose()
{
    Choice choice;
    choice.detection = detect();
    choice.cameraIndex = choice.detection.cameraIndex;
    // A model of the tables keeps its own behaviour, whatever else is attached.
    if (choice.detection.deviceType != unknownDeviceType || choice.cameraIndex != -1)
        return choice;
    choice.genericCameras = ::genericCameras(*m_registry);
    // With no generic camera either, the choice keeps cameraIndex -1 and an invalid genericSize,
    // and the remembered values stay those of the failed detection.
    if (choice.genericCameras.isEmpty())
        return choice;
    choice.generic = chooseGenericCamera(choice.genericCameras, CameraSettingsStore::chosenCamera());
    choice.cameraIndex = choice.generic.index;
    // Overwrites what detect() remembered, so the key, and with it the kept controls and video
    // size, belong to this generic camera.
    m_cameraIndex = choice.cameraIndex;
    m_cameraKey = CameraSettingsStore::cameraKey(choice.generic.id.vendorId, choice.generic.id.productId);
    m_cameraName = choice.generic.name;
    qCDebug(logCamera).noquote() << "Camera of no known model:" << m_cameraName << m_cameraKey;

    const QList<CameraModes::Mode> modes = m_source.modes(choice.generic.index);
    for (const CameraModes::Mode &mode : modes)
        choice.genericSizes << mode.size;
    // With no listed modes the camera is asked for 1280 x 720; otherwise CameraModes::startSize()
    // picks among the listed modes, guided by the size kept under the camera's key.
    choice.genericSize = modes.isEmpty() ? unlistedGenericSize
                                         : CameraModes::startSize(modes, CameraSettingsStore::videoSize(m_cameraKey));
    return choice;
}

bool CameraSession::open(int cameraIndex, const QSize &size)
{
    // The old pipeline releases its camera before the new one is opened.
    close();
    // Runs on the caller's thread and may block; openCamera() writes its failure reason straight
    // into m_openError.
    return adopt(CaptureThread::openCamera(m_source, cameraIndex, size.width(), size.height(), &m_openError),
                 cameraIndex);
}

void CameraSession::openInBackground(int cameraIndex, const QSize &size)
{
    close();
    // Set at once so cameraIndex() names the pending camera while it opens.
    m_cameraIndex = cameraIndex;
    // The opener thread and object are made once and reused by every later background open; the
    // destructor joins the thread.
    if (!m_openThread) {
        m_openThread = new QThread(this);
        m_openThread->setObjectName(QStringLiteral("CameraOpener"));
        m_opener = std::make_unique<QObject>();
        m_opener->moveToThread(m_openThread);
        m_openThread->start();
    }
    m_opening = true;
    const quint64 attempt = ++m_openAttempt;
    // Captured by value so the lambda holds its own copy of the source.
    const CameraSource source = m_source;
    // Runs on the opener thread, because m_opener lives there.
    QMetaObject::invokeMethod(m_opener.get(), [this, source, cameraIndex, size, attempt] {
        // Moved through a shared holder, as a queued call's function must be copyable.
        int openError = 0;
        auto camera = std::make_shared<std::unique_ptr<CameraDevice>>(
            CaptureThread::openCamera(source, cameraIndex, size.width(), size.height(), &openError));
        // Queued back to the session's thread, where m_openError, m_pipeline and the signal are
        // touched.
        QMetaObject::invokeMethod(this, [this, camera, cameraIndex, attempt, openError] {
            // Example: open A (attempt 1), then open B (attempt 2) before A returns; A's camera
            // arrives with 1 != 2 and is dropped with the shared holder. A close() in between
            // clears m_opening and drops B's camera the same way.
            if (attempt != m_openAttempt || !m_opening)
                return;
            m_opening = false;
            m_openError = openError;
            emit openFinished(adopt(std::move(*camera), cameraIndex));
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

bool CameraSession::adopt(std::unique_ptr<CameraDevice> camera, int cameraIndex)
{
    // The index is remembered even when the open failed.
    m_cameraIndex = cameraIndex;
    if (!camera)
        return false;
    // The pipeline takes the camera over; its buffer between the capture and processing threads
    // holds bufferCapacity (5) frames.
    m_pipeline = std::make_unique<FramePipeline>(std::move(camera), cameraIndex, bufferCapacity);
    // Runs before the threads start, reading the m_cameraIndex just set and the key left by the
    // last detection.
    applyKeptControls();
    ProcessingThread &processing = m_pipeline->processing();
    // Flags, stages, then sinks are attached before start(), so the first frame already passes
    // every stage and reaches every sink; the session's own three sinks come ahead of those added
    // from outside.
    processing.updateProcessingFlags(m_flags);
    for (const std::shared_ptr<FrameStage> &stage : qAsConst(m_stages))
        processing.addStage(stage);
    processing.addSink(m_liveView);
    processing.addSink(m_still);
    processing.addSink(m_recorder);
    for (const std::shared_ptr<FrameSink> &sink : qAsConst(m_sinks))
        processing.addSink(sink);
    connect(&m_pipeline->capture(), &CaptureThread::sourceEnded, this, &CameraSession::sourceEnded,
            Qt::QueuedConnection);
    return true;
}

void CameraSession::start(QThread::Priority capturePriority, bool watchFrames, int firstFrameWaitMs)
{
    if (!m_pipeline)
        return;
    // Stored before the watchdog starts, as checkFrames() reads it until the first frame arrives.
    m_firstFrameWaitMs = firstFrameWaitMs;
    m_pipeline->start(capturePriority);
    if (watchFrames)
        m_frameWatchdog->start();
}

void CameraSession::close()
{
    // Cleared even when nothing is open, so a background open in flight is dropped when it
    // returns.
    m_opening = false;
    if (!m_pipeline)
        return;
    m_frameWatchdog->stop();
    // The recording reports still come, so that a recording the teardown finishes
    // is reported and listed as usual; the pictures are cut off by the live view's
    // relay once the pipeline is gone.
    std::unique_ptr<FramePipeline> closing = std::move(m_pipeline);
    // m_pipeline is already null while stop() runs, so isOpen() and every query answer as closed
    // during the teardown.
    closing->stop();
}

void CameraSession::stopProcessing()
{
    if (m_pipeline)
        m_pipeline->stopProcessing();
}

bool CameraSession::isOpen() const
{
    return m_pipeline != nullptr;
}

bool CameraSession::hasControls() const
{
    // m_hasControls keeps the last camera's answer after close(), hence the check for an open
    // pipeline.
    return m_pipeline && m_hasControls;
}

bool CameraSession::isOpening() const
{
    return m_opening;
}

int CameraSession::openError() const
{
    return m_openError;
}

int CameraSession::cameraIndex() const
{
    return m_cameraIndex;
}

QString CameraSession::cameraKey() const
{
    return m_cameraKey;
}

QString CameraSession::cameraName() const
{
    return m_cameraName;
}

void CameraSession::applyKeptControls()
{
    // Opened afresh here and released when this method returns.
    const std::unique_ptr<CameraControls> controls = m_source.openControls(m_cameraIndex);
    m_hasControls = controls != nullptr;
    if (!controls)
        return;
    // A value the camera no longer takes is left as the camera holds it; the live view goes on.
    for (const CameraControls::Failure &failure : controls->apply(CameraSettingsStore::controlValues(m_cameraKey)))
        qCWarning(logCamera).noquote() << QString("Camera setting \"%1\" not applied: %2")
                                              .arg(failure.name, qt_error_string(failure.error));
}

QSize CameraSession::inputSize() const
{
    if (!m_pipeline)
        return QSize(0, 0);
    return m_pipeline->inputSize();
}

void CameraSession::changeSize(const QSize &size)
{
    if (m_pipeline)
        m_pipeline->changeSize(size);
}

double CameraSession::statedFrameRate() const
{
    return m_pipeline ? m_pipeline->capture().statedFrameRate() : 0.0;
}

void CameraSession::setStatedFrameRate(double framesPerSecond)
{
    if (m_pipeline)
        m_pipeline->processing().setStatedFrameRate(framesPerSecond);
}

double CameraSession::frameRate() const
{
    return m_pipeline ? m_pipeline->processing().recordingFrameRate() : 0.0;
}

qint64 CameraSession::framesProcessed() const
{
    return m_pipeline ? m_pipeline->processing().framesProcessed() : 0;
}

double CameraSession::measuredFrameRate() const
{
    return m_pipeline ? m_pipeline->processing().getAverageFps() : 0.0;
}

int CameraSession::measuredFrameRateRenewals() const
{
    return m_pipeline ? m_pipeline->processing().averageRenewals() : 0;
}

qint64 CameraSession::msSinceLastFrame() const
{
    return m_pipeline ? m_pipeline->capture().msSinceLastFrame() : 0;
}

qint64 CameraSession::framesCaptured() const
{
    return m_pipeline ? m_pipeline->capture().framesCaptured() : 0;
}

int CameraSession::bufferedFrames() const
{
    return m_pipeline ? m_pipeline->buffer().getSizeOfImageBuffer() : 0;
}

void CameraSession::addSink(std::shared_ptr<FrameSink> sink)
{
    // Null and already attached sinks are ignored, so no pipeline gets the same sink twice through
    // this path.
    if (!sink || m_sinks.contains(sink))
        return;
    m_sinks.append(sink);
    // Attached to the running pipeline now; adopt() attaches it to later ones.
    if (m_pipeline)
        m_pipeline->processing().addSink(std::move(sink));
}

void CameraSession::removeSink(FrameSink *sink)
{
    // Found by address; a sink never added is ignored.
    for (int i = 0; i < m_sinks.size(); ++i) {
        if (m_sinks.at(i).get() == sink) {
            // Kept alive until the pipeline is done with it.
            const std::shared_ptr<FrameSink> removed = m_sinks.takeAt(i);
            if (m_pipeline)
                m_pipeline->processing().removeSink(sink);
            return;
        }
    }
}

qint64 CameraSession::missedFrames(const FrameSink *sink) const
{
    return m_pipeline ? m_pipeline->processing().missedFrames(sink) : 0;
}

void CameraSession::addStage(std::shared_ptr<FrameStage> stage)
{
    if (!stage || m_stages.contains(stage))
        return;
    m_stages.append(stage);
    if (m_pipeline)
        m_pipeline->processing().addStage(std::move(stage));
}

void CameraSession::removeStage(FrameStage *stage)
{
    for (int i = 0; i < m_stages.size(); ++i) {
        if (m_stages.at(i).get() == stage) {
            // Held until this method returns, so the stage outlives the processing thread's last
            // use of it.
            const std::shared_ptr<FrameStage> removed = m_stages.takeAt(i);
            if (m_pipeline)
                m_pipeline->processing().removeStage(stage);
            return;
        }
    }
}

FramePtr CameraSession::stillFrame() const
{
    // m_still outlives pipelines, so its newest frame is hidden once none is open.
    return m_pipeline ? m_still->newest() : FramePtr();
}

bool CameraSession::isRecording() const
{
    // The recorder belongs to the session, so these answers remain after close(), about the last
    // recording.
    return m_recorder->isRecording();
}

qint64 CameraSession::recordingStartedAtMs() const
{
    return m_recorder->recordingStartedAtMs();
}

RecorderSink::RecordingSummary CameraSession::lastRecording() const
{
    return m_recorder->lastRecording();
}

QString CameraSession::recordingError() const
{
    return m_recordingError;
}

void CameraSession::retryLater()
{
    // The session never stops this timer itself; the owner reaches it through retryTimer().
    if (!m_pipeline)
        m_retryTimer->start(retryIntervalMs);
}

void CameraSession::startRecording(const QString &fileName)
{
    // Straight to the recorder's own queue, which keeps the order asked and answers
    // every start with an end report, also when the pipeline is torn down first.
    if (m_pipeline)
        m_recorder->startRecording(fileName, m_pipeline->processing().framesProcessed());
}

void CameraSession::stopRecording()
{
    if (m_pipeline)
        m_recorder->stopRecording(m_pipeline->processing().framesProcessed());
}

void CameraSession::stopRecordingAt(qint64 capturedAtMs)
{
    if (m_pipeline)
        m_recorder->stopRecordingAt(capturedAtMs);
}

void CameraSession::setProcessingFlags(ProcessingFlags flags)
{
    // Kept so adopt() hands the same flags to every later pipeline.
    m_flags = flags;
    if (m_pipeline)
        m_pipeline->processing().updateProcessingFlags(flags);
}

void CameraSession::checkFrames()
{
    // A pipeline whose capture thread is not running is left alone.
    if (!m_pipeline || !m_pipeline->capture().isRunning())
        return;
    const CaptureThread *capture = &m_pipeline->capture();
    const qint64 silent = capture->msSinceLastFrame();
    // Example: 2400 ms silent after 300 frames exceeds 2000 and the camera counts as lost; the
    // same 2400 ms before any frame is still within the default 5000. Ticks come every 500 ms, so
    // a loss is noticed up to that much later.
    const int limit = capture->framesCaptured() > 0 ? cameraSilenceLimitMs : m_firstFrameWaitMs;
    if (silent <= limit)
        return;
    qCWarning(logCamera).noquote() << QString("Camera lost: no frame for %1 ms.").arg(silent);
    // Stopping the processing thread finishes a running recording; its end report
    // arrives afterwards and lists the video as usual.
    close();
    // Reported after close(), so the owner already sees isOpen() false; retrying then starts
    // without a call to retryLater().
    emit cameraLost(silent);
    m_retryTimer->start(retryIntervalMs);
}
