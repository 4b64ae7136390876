#include "capture/capturethread.h"

#include "capture/cameradevice.h"
#include "capture/imagebuffer.h"

#include <QDebug>

#include <opencv2/core.hpp>

CaptureThread::CaptureThread(ImageBuffer *buffer, int deviceIndex, int width, int height, QObject *parent)
    : QThread(parent)
    , frameBuffer(buffer)
    , captureHandle(CameraDevice::open(deviceIndex))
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
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        if (captureHandle && captureHandle->read(frame))
            frameBuffer->addFrame(frame);
        QThread::msleep(30);
    }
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

bool isCamSize(int deviceIndex, int width, int height)
{
    std::unique_ptr<CameraDevice> camera = CameraDevice::open(deviceIndex);
    if (!camera->isOpened())
        return false;
    camera->requestFrameSize(width, height);
    cv::Mat frame;
    if (!camera->read(frame))
        return false;
    return frame.cols == width && frame.rows == height;
}
