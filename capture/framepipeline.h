#pragma once

#include <QSize>
#include <QThread>

#include <memory>

class CameraDevice;
class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// One camera's frame pipeline: the capture thread that reads the camera into the
// bounded frame buffer, and the processing thread that empties it and hands the
// frames to the sinks. It knows the order its parts are stopped in, so that none
// stays blocked on the buffer. Owned by the camera session; nothing else reaches
// its threads.
class FramePipeline
{
public:
    // Builds the pipeline around camera, opened by CaptureThread::openCamera() for the
    // camera behind deviceIndex (null when it could not be opened), with a buffer of
    // bufferCapacity frames. Nothing is started.
    FramePipeline(std::unique_ptr<CameraDevice> camera, int deviceIndex, int bufferCapacity);
    // Tears down what is still running, as stop() does.
    ~FramePipeline();
    FramePipeline(const FramePipeline &) = delete;
    FramePipeline &operator=(const FramePipeline &) = delete;

    // Starts the capture thread at capturePriority and the processing thread.
    void start(QThread::Priority capturePriority);
    // The processing thread only: it ends with the frame in hand (the frames left in
    // the buffer are not processed) and its sinks get what is queued for them and
    // hear that the stream ended. Returns in bounded time, also without frames.
    void stopProcessing();
    // The capture thread only (also when the buffer is full and nobody empties it);
    // returns in bounded time.
    void stopCapture();
    // The whole teardown, in order: processing (while frames may still arrive),
    // capture thread, buffer, camera. Returns in bounded time.
    void stop();

    // The frame size the camera is set to (0 x 0 without a camera).
    QSize inputSize() const;
    // Asks the camera for another frame size, restarting a running capture thread.
    void changeSize(const QSize &size);

    CaptureThread &capture() const { return *captureThread; }
    ProcessingThread &processing() const { return *processingThread; }
    ImageBuffer &buffer() const { return *imageBuffer; }

private:
    const std::unique_ptr<ImageBuffer> imageBuffer;
    const std::unique_ptr<CaptureThread> captureThread;
    const std::unique_ptr<ProcessingThread> processingThread;
};
