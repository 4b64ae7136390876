#include "capture/capturethread.h"

#include "capture/camerasource.h"
#include "capture/imagebuffer.h"
#include "common/logcategories.h"
#include "platform/cameradevice.h"
#include "platform/monotonicclock.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace {

// The shortest pass of the loop: the camera is not asked more often than this.
constexpr qint64 minimumPassMs = 30;
// How long isCamSize waits for the camera's first frame, which may take seconds
// (a camera starting to stream, the virtual camera drawing its slide).
constexpr qint64 firstFrameWaitMs = 5000;

} // namespace

CaptureThread::CaptureThread(ImageBuffer *buffer, const CameraSource &source, int deviceIndex, int width,
                             int height, QObject *parent)
    : CaptureThread(buffer, openCamera(source, deviceIndex, width, height), deviceIndex, parent)
{
}

CaptureThread::CaptureThread(ImageBuffer *buffer, std::unique_ptr<CameraDevice> camera, int deviceIndex,
                             QObject *parent)
    : QThread(parent)
    , frameBuffer(buffer)
    , captureHandle(std::move(camera))
    , cameraIndex(deviceIndex)
{
    if (captureHandle)
        statedRate = captureHandle->framesPerSecond();
}

std::unique_ptr<CameraDevice> CaptureThread::openCamera(const CameraSource &source, int deviceIndex, int width,
                                                        int height, int *openError)
{
    std::unique_ptr<CameraDevice> camera = source.open(deviceIndex);
    if (openError)
        *openError = camera->isOpened() ? 0 : camera->openError();
    if (!camera->isOpened())
        return nullptr;
    camera->requestFrameSize(width, height);
    return camera;
}

CaptureThread::~CaptureThread() = default;

void CaptureThread::run()
{
    cv::Mat frame;
    frameCount = 0;
    lastFrameAt = MonotonicClock::nowMs();
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        const qint64 passStart = MonotonicClock::nowMs();
        bool behind = false;
        if (captureHandle && captureHandle->read(frame)) {
            const qint64 taken = captureHandle->lastFrameTimeMs();
            // A frame taken before the pass began had waited in the camera's queue.
            behind = taken >= 0 && taken < passStart;
            ++frameCount;
            waitingForPlace = true;
            // A camera that does not say when its frame was taken (-1) gets the buffer's now.
            frameBuffer->addFrame(frame, taken);
            lastFrameAt = MonotonicClock::nowMs();
            waitingForPlace = false;
        } else if (captureHandle && captureHandle->hasEnded() && !ended.exchange(true)) {
            emit sourceEnded();
        }
        // The pause keeps the loop from polling a camera that has nothing to give;
        // counted from the start of the pass, it leaves a 30 fps camera the time
        // its frames take to read and queue. Behind the camera, the loop goes
        // straight on: a camera's queue holds a few frames, and at one pass every
        // 30 ms a 30 fps camera's queue would empty too slowly to survive the
        // next delay.
        const qint64 passMs = MonotonicClock::nowMs() - passStart;
        if (!behind && passMs < minimumPassMs)
            QThread::msleep(static_cast<unsigned long>(minimumPassMs - passMs));
    }
    lastFrameAt = -1;
    stopRequested = false;
    frameBuffer->cancelProducerWake();
    stopMutex.unlock();
    qCDebug(logCamera) << "Stopping capture thread...";
}

void CaptureThread::stopCaptureThread()
{
    QMutexLocker locker(&stopMutex);
    stopRequested = true;
    frameBuffer->wakeProducer();
}

void CaptureThread::disconnectCamera()
{
    if (!captureHandle)
        return;
    captureHandle.reset();
    qCDebug(logCamera) << "Camera successfully disconnected.";
}

bool CaptureThread::isCameraConnected() const
{
    return captureHandle != nullptr;
}

int CaptureThread::getInputSourceWidth() const
{
    return captureHandle ? captureHandle->frameWidth() : 0;
}

int CaptureThread::getInputSourceHeight() const
{
    return captureHandle ? captureHandle->frameHeight() : 0;
}

void CaptureThread::changeSize(int width, int height)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        stopCaptureThread();
        forever {
            QThread::msleep(100);
            QMutexLocker locker(&stopMutex);
            if (!stopRequested)
                break;
        }
        // The loop has ended, but start() does nothing until run() has returned.
        wait();
        frameBuffer->clearBuffer();
    }
    if (captureHandle) {
        captureHandle->requestFrameSize(width, height);
        statedRate = captureHandle->framesPerSecond();
        const int fourcc = captureHandle->fourcc();
        if (fourcc != 0)
            qCDebug(logCamera) << "fourcc =" << char(fourcc >> 24) << char(fourcc >> 16) << char(fourcc >> 8) << char(fourcc);
    }
    if (wasRunning)
        start(QThread::InheritPriority);
}

int CaptureThread::deviceIndex() const
{
    return cameraIndex;
}

qint64 CaptureThread::msSinceLastFrame() const
{
    // The flag is read first: the loop updates the time before it clears the flag.
    if (waitingForPlace)
        return 0;
    const qint64 last = lastFrameAt;
    if (last < 0)
        return 0;
    return std::max<qint64>(0, MonotonicClock::nowMs() - last);
}

qint64 CaptureThread::framesCaptured() const
{
    return frameCount;
}

double CaptureThread::statedFrameRate() const
{
    return statedRate;
}

bool isCamSize(const CameraSource &source, int deviceIndex, int width, int height)
{
    std::unique_ptr<CameraDevice> camera = source.open(deviceIndex);
    if (!camera->isOpened())
        return false;
    camera->requestFrameSize(width, height);
    // The first frame may take longer than one read waits: the camera starts
    // streaming first.
    const qint64 start = MonotonicClock::nowMs();
    cv::Mat frame;
    while (!camera->read(frame)) {
        if (camera->hasEnded() || MonotonicClock::nowMs() - start > firstFrameWaitMs)
            return false;
        QThread::msleep(static_cast<unsigned long>(minimumPassMs));
    }
    return frame.cols == width && frame.rows == height;
}
