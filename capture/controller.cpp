/*
 * Builds one camera pipeline around a frame buffer that both threads get a pointer to: the capture
 * thread fills it and the processing thread reads it, and both threads are children of this
 * object. The processing thread takes its frame size from the capture thread, so the camera has to
 * be handed over before it is made. Teardown stops processing first, then capture, and deletes
 * both threads before the buffer is freed with the object.
 */
#include "capture/controller.h"

#include "capture/capturethread.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "common/logcategories.h"
#include "platform/cameradevice.h"

// When openCamera() fails, the null camera still goes to the other constructor, which builds both
// threads; the reported size is then 0 x 0.
Controller::Controller(const CameraSource &source, int deviceIndex, int bufferCapacity, int width, int height)
    : Controller(CaptureThread::openCamera(source, deviceIndex, width, height), deviceIndex, bufferCapacity)
{
}

Controller::Controller(std::unique_ptr<CameraDevice> camera, int deviceIndex, int bufferCapacity)
    : QObject(nullptr)
    , imageBuffer(std::make_unique<ImageBuffer>(bufferCapacity))
    , bufferCapacity(bufferCapacity)
{
    // The capture thread has to exist before the processing thread, because that thread's frame
    // size is read from it.
    captureThread = new CaptureThread(imageBuffer.get(), std::move(camera), deviceIndex, this);
    const int reportedWidth = captureThread->getInputSourceWidth();
    const int reportedHeight = captureThread->getInputSourceHeight();
    qCDebug(logCamera) << "width=" << reportedWidth << ",height=" << reportedHeight;
    processingThread = new ProcessingThread(imageBuffer.get(), reportedWidth, reportedHeight, this);
}

Controller::~Controller()
{
    // Each stop is skipped when its thread has already been deleted or is not running, so the
    // owner may stop and delete the threads beforehand.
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
    qCDebug(logCamera) << "About to stop capture thread...";
    // Stopping also wakes a producer that waits for a free place in a full buffer,
    // so no frame has to be taken out for it to reach its stop check.
    captureThread->stopCaptureThread();
    // wait() blocks until run() has returned, so the capture thread no longer touches the camera
    // or the buffer after this.
    captureThread->wait();
    qCDebug(logCamera) << "Capture thread successfully stopped.";
}

void Controller::stopProcessingThread()
{
    qCDebug(logCamera) << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    processingThread->wait();
    qCDebug(logCamera) << "Processing thread successfully stopped.";
}

void Controller::deleteCaptureThread()
{
    // The null lets the size getters return 0, and lets the destructor and disconnectCamera() skip
    // the thread; delete it only once it has finished.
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
    // The capture thread may already have been deleted, so it is checked first.
    if (captureThread)
        captureThread->disconnectCamera();
}
