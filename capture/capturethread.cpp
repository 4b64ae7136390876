#include "capture/capturethread.h"

#include "capture/camerasource.h"
#include "capture/imagebuffer.h"
#include "platform/cameradevice.h"

#include <QDebug>

#include <opencv2/core.hpp>

#include <algorithm>
#include <chrono>

namespace {

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CaptureThread::CaptureThread(ImageBuffer *buffer, const CameraSource &source, int deviceIndex, int width,
                             int height, QObject *parent)
    : QThread(parent)
    , frameBuffer(buffer)
    , captureHandle(source.open(deviceIndex))
    , cameraIndex(deviceIndex)
{
    if (!captureHandle->isOpened()) {
        captureHandle.reset();
        return;
    }
    captureHandle->requestFrameSize(width, height);
}

CaptureThread::~CaptureThread() = default;

void CaptureThread::run()
{
    cv::Mat frame;
    frameCount = 0;
    lastFrameAt = monotonicMs();
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        if (captureHandle && captureHandle->read(frame)) {
            ++frameCount;
            waitingForPlace = true;
            frameBuffer->addFrame(frame);
            lastFrameAt = monotonicMs();
            waitingForPlace = false;
        }
        QThread::msleep(30);
    }
    lastFrameAt = -1;
    stopRequested = false;
    frameBuffer->cancelProducerWake();
    stopMutex.unlock();
    qDebug() << "Stopping capture thread...";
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
    qDebug() << "Camera successfully disconnected.";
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
        const int fourcc = captureHandle->fourcc();
        if (fourcc != 0)
            qDebug() << "fourcc =" << char(fourcc >> 24) << char(fourcc >> 16) << char(fourcc >> 8) << char(fourcc);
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
    return std::max<qint64>(0, monotonicMs() - last);
}

qint64 CaptureThread::framesCaptured() const
{
    return frameCount;
}

bool isCamSize(const CameraSource &source, int deviceIndex, int width, int height)
{
    std::unique_ptr<CameraDevice> camera = source.open(deviceIndex);
    if (!camera->isOpened())
        return false;
    camera->requestFrameSize(width, height);
    cv::Mat frame;
    if (!camera->read(frame))
        return false;
    return frame.cols == width && frame.rows == height;
}
