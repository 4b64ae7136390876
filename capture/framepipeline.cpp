/*
 * Owns one camera's buffer, capture thread and processing thread, and orders their start and
 * teardown. Members are built in declaration order: the buffer, then the capture thread filling
 * it, then the processing thread sized from the capture thread's input. Teardown runs in reverse:
 * processing, capture, then buffer and camera.
 */
#include "capture/framepipeline.h"

#include "capture/capturethread.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "common/logcategories.h"
#include "platform/cameradevice.h"

namespace {

std::unique_ptr<CaptureThread> makeCaptureThread(ImageBuffer *buffer, std::unique_ptr<CameraDevice> camera,
                                                 int deviceIndex)
{
    auto thread = std::make_unique<CaptureThread>(buffer, std::move(camera), deviceIndex);
    qCDebug(logCamera) << "width=" << thread->getInputSourceWidth() << ",height=" << thread->getInputSourceHeight();
    return thread;
}

} // namespace

FramePipeline::FramePipeline(std::unique_ptr<CameraDevice> camera, int deviceIndex, int bufferCapacity)
    : imageBuffer(std::make_unique<ImageBuffer>(bufferCapacity))
    , captureThread(makeCaptureThread(imageBuffer.get(), std::move(camera), deviceIndex))
    , processingThread(std::make_unique<ProcessingThread>(imageBuffer.get(), captureThread->getInputSourceWidth(),
                                                          captureThread->getInputSourceHeight()))
{
}

FramePipeline::~FramePipeline()
{
    stop();
}

void FramePipeline::start(QThread::Priority capturePriority)
{
    captureThread->start(capturePriority);
    // The processing thread inherits the calling thread's priority, not capturePriority.
    processingThread->start(QThread::InheritPriority);
}

void FramePipeline::stopProcessing()
{
    // Returns at once when the thread is not running, so stop() may run twice, explicitly and
    // again from the destructor.
    if (!processingThread->isRunning())
        return;
    qCDebug(logCamera) << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    processingThread->wait();
    qCDebug(logCamera) << "Processing thread successfully stopped.";
}

void FramePipeline::stopCapture()
{
    if (!captureThread->isRunning())
        return;
    qCDebug(logCamera) << "About to stop capture thread...";
    // Stopping also wakes a producer that waits for a free place in a full buffer,
    // so no frame has to be taken out for it to reach its stop check.
    captureThread->stopCaptureThread();
    captureThread->wait();
    qCDebug(logCamera) << "Capture thread successfully stopped.";
}

void FramePipeline::stop()
{
    stopProcessing();
    stopCapture();
    // The buffer is cleared only after both threads have ended, so neither touches it meanwhile.
    imageBuffer->clearBuffer();
    if (captureThread->isCameraConnected())
        captureThread->disconnectCamera();
}

QSize FramePipeline::inputSize() const
{
    return QSize(captureThread->getInputSourceWidth(), captureThread->getInputSourceHeight());
}

void FramePipeline::changeSize(const QSize &size)
{
    captureThread->changeSize(size.width(), size.height());
}
