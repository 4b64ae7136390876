#include "capture/camerasession.h"

#include "capture/camerasettingsstore.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/processingthread.h"
#include "common/logcategories.h"
#include "platform/cameradevice.h"
#include "platform/cameracontrols.h"
#include "platform/deviceregistry.h"

#include <QTimer>

CameraSession::CameraSession(const CameraSource &source, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_registry(source.createRegistry())
    , m_retryTimer(new QTimer(this))
    , m_frameWatchdog(new QTimer(this))
{
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    m_frameWatchdog->setInterval(frameWatchdogIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &CameraSession::retryDue);
    connect(m_frameWatchdog, &QTimer::timeout, this, &CameraSession::checkFrames);
}

CameraSession::~CameraSession()
{
    close();
    // An open under way is waited for; its camera, arriving too late, is dropped.
    if (m_openThread) {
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
    if (m_source.kind() == CameraSource::Kind::Stream)
        detection.cameraIndex = 0;
    else
        detection = detectCamera(*m_registry);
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
    if (choice.genericCameras.isEmpty())
        return choice;
    choice.generic = chooseGenericCamera(choice.genericCameras, CameraSettingsStore::chosenCamera());
    choice.cameraIndex = choice.generic.index;
    m_cameraIndex = choice.cameraIndex;
    m_cameraKey = CameraSettingsStore::cameraKey(choice.generic.id.vendorId, choice.generic.id.productId);
    m_cameraName = choice.generic.name;
    qCDebug(logCamera).noquote() << "Camera of no known model:" << m_cameraName << m_cameraKey;

    const QList<CameraModes::Mode> modes = m_source.modes(choice.generic.index);
    for (const CameraModes::Mode &mode : modes)
        choice.genericSizes << mode.size;
    choice.genericSize = modes.isEmpty() ? unlistedGenericSize
                                         : CameraModes::startSize(modes, CameraSettingsStore::videoSize(m_cameraKey));
    return choice;
}

bool CameraSession::open(int cameraIndex, const QSize &size)
{
    close();
    return adopt(CaptureThread::openCamera(m_source, cameraIndex, size.width(), size.height(), &m_openError),
                 cameraIndex);
}

void CameraSession::openInBackground(int cameraIndex, const QSize &size)
{
    close();
    m_cameraIndex = cameraIndex;
    if (!m_openThread) {
        m_openThread = new QThread(this);
        m_openThread->setObjectName(QStringLiteral("CameraOpener"));
        m_opener = std::make_unique<QObject>();
        m_opener->moveToThread(m_openThread);
        m_openThread->start();
    }
    m_opening = true;
    const quint64 attempt = ++m_openAttempt;
    const CameraSource source = m_source;
    QMetaObject::invokeMethod(m_opener.get(), [this, source, cameraIndex, size, attempt] {
        // Moved through a shared holder, as a queued call's function must be copyable.
        int openError = 0;
        auto camera = std::make_shared<std::unique_ptr<CameraDevice>>(
            CaptureThread::openCamera(source, cameraIndex, size.width(), size.height(), &openError));
        QMetaObject::invokeMethod(this, [this, camera, cameraIndex, attempt, openError] {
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
    m_cameraIndex = cameraIndex;
    if (!camera)
        return false;
    m_controller = std::make_unique<Controller>(std::move(camera), cameraIndex, bufferCapacity);
    applyKeptControls();
    ProcessingThread *processing = m_controller->processingThread;
    connect(processing, &ProcessingThread::newFrame, this, &CameraSession::newFrame, Qt::QueuedConnection);
    // Why a start failed is read as it is reported, on the loop's thread: by the time
    // the report is delivered, the pipeline may have been torn down with its thread.
    connect(
        processing, &ProcessingThread::captureStatus, this,
        [this, processing](const QString &fileName, int status) {
            const QString reason =
                status == ProcessingThread::RecordingFailed ? processing->recordingError() : QString();
            QMetaObject::invokeMethod(
                this,
                [this, fileName, status, reason] {
                    if (status == ProcessingThread::RecordingFailed)
                        m_recordingError = reason;
                    emit captureStatus(fileName, status);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(processing, &ProcessingThread::recordingInterrupted, this, &CameraSession::recordingInterrupted,
            Qt::QueuedConnection);
    return true;
}

void CameraSession::start(QThread::Priority capturePriority, bool watchFrames)
{
    if (!m_controller)
        return;
    m_controller->captureThread->start(capturePriority);
    m_controller->processingThread->start(QThread::InheritPriority);
    if (watchFrames)
        m_frameWatchdog->start();
}

void CameraSession::close()
{
    m_opening = false;
    if (!m_controller)
        return;
    m_frameWatchdog->stop();
    ProcessingThread *processing = m_controller->processingThread;
    // Pictures still on their way are dropped; the recording reports still come, so
    // that a recording the teardown finishes is reported and listed as usual.
    disconnect(processing, &ProcessingThread::newFrame, this, &CameraSession::newFrame);

    if (processing->isRunning())
        m_controller->stopProcessingThread();
    if (m_controller->captureThread->isRunning())
        m_controller->stopCaptureThread();
    m_controller->clearImageBuffer();
    if (!m_controller->processingThread->isRunning() && !m_controller->captureThread->isRunning()) {
        if (m_controller->captureThread->isCameraConnected())
            m_controller->disconnectCamera();
        m_controller->deleteProcessingThread();
        m_controller->deleteCaptureThread();
    }
    m_controller.reset();
}

bool CameraSession::isOpen() const
{
    return m_controller != nullptr;
}

bool CameraSession::hasControls() const
{
    return m_controller && m_hasControls;
}

bool CameraSession::isOpening() const
{
    return m_opening;
}

Controller *CameraSession::controller() const
{
    return m_controller.get();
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
    if (!m_controller)
        return QSize(0, 0);
    return QSize(m_controller->getInputSourceWidth(), m_controller->getInputSourceHeight());
}

void CameraSession::changeSize(const QSize &size)
{
    if (m_controller)
        m_controller->captureThread->changeSize(size.width(), size.height());
}

QString CameraSession::recordingError() const
{
    return m_recordingError;
}

void CameraSession::retryLater()
{
    if (!m_controller)
        m_retryTimer->start(retryIntervalMs);
}

void CameraSession::startRecording(const QString &fileName)
{
    // Straight to the thread's own queue, which keeps the order asked and answers
    // every start with an end report, also when the pipeline is torn down first.
    if (m_controller)
        m_controller->processingThread->startAvi(fileName);
}

void CameraSession::stopRecording()
{
    if (m_controller)
        m_controller->processingThread->stopAvi();
}

void CameraSession::setProcessingFlags(ProcessingFlags flags)
{
    if (!m_controller)
        return;
    // The pipeline's slots run on this thread; the call is queued, as a connection
    // to the slot would be, so that it never waits for the processing loop's lock
    // within the caller's own step, and a pipeline torn down meanwhile drops it.
    ProcessingThread *processing = m_controller->processingThread;
    QMetaObject::invokeMethod(
        processing, [processing, flags] { processing->updateProcessingFlags(flags); }, Qt::QueuedConnection);
}

void CameraSession::checkFrames()
{
    if (!m_controller || !m_controller->captureThread || !m_controller->captureThread->isRunning())
        return;
    const CaptureThread *capture = m_controller->captureThread;
    const qint64 silent = capture->msSinceLastFrame();
    const int limit = capture->framesCaptured() > 0 ? cameraSilenceLimitMs : firstFrameLimitMs;
    if (silent <= limit)
        return;
    qCWarning(logCamera).noquote() << QString("Camera lost: no frame for %1 ms.").arg(silent);
    // Stopping the processing thread finishes a running recording; its end report
    // arrives afterwards and lists the video as usual.
    close();
    emit cameraLost(silent);
    m_retryTimer->start(retryIntervalMs);
}
