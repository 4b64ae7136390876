#include "capture/controller.h"

#include "capture/capturethread.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"

#include <QDebug>

Controller::Controller(const CameraSource &source, int deviceIndex, int bufferCapacity, int width, int height)
    : QObject(nullptr)
    , imageBuffer(std::make_unique<ImageBuffer>(bufferCapacity))
    , bufferCapacity(bufferCapacity)
{
    captureThread = new CaptureThread(imageBuffer.get(), source, deviceIndex, width, height, this);
    const int reportedWidth = captureThread->getInputSourceWidth();
    const int reportedHeight = captureThread->getInputSourceHeight();
    qDebug() << "width=" << reportedWidth << ",height=" << reportedHeight;
    processingThread = new ProcessingThread(imageBuffer.get(), reportedWidth, reportedHeight, this);
}

Controller::~Controller()
{
    if (processingThread && processingThread->isRunning())
        stopProcessingThread();
    if (captureThread && captureThread->isRunning())
        stopCaptureThread();
    deleteProcessingThread();
    deleteCaptureThread();
}

int Controller::getInputSourceWidth() const
{
    return captureThread ? captureThread->getInputSourceWidth() : 0;
}

int Controller::getInputSourceHeight() const
{
    return captureThread ? captureThread->getInputSourceHeight() : 0;
}

void Controller::stopCaptureThread()
{
    qDebug() << "About to stop capture thread...";
    // Stopping also wakes a producer that waits for a free place in a full buffer,
    // so no frame has to be taken out for it to reach its stop check.
    captureThread->stopCaptureThread();
    captureThread->wait();
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::stopProcessingThread()
{
    qDebug() << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    processingThread->wait();
    qDebug() << "Processing thread successfully stopped.";
}

void Controller::deleteCaptureThread()
{
    delete captureThread;
    captureThread = nullptr;
}

void Controller::deleteProcessingThread()
{
    delete processingThread;
    processingThread = nullptr;
}

void Controller::clearImageBuffer()
{
    imageBuffer->clearBuffer();
}

void Controller::disconnectCamera()
{
    if (captureThread)
        captureThread->disconnectCamera();
}
