#pragma once

#include <QObject>

#include <memory>

class CameraDevice;
class CameraSource;
class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// One camera pipeline: the frame buffer, the capture thread that fills it and the
// processing thread that empties it. The threads are created here but started by
// the owner, which connects to them first.
class Controller : public QObject
{
    Q_OBJECT
public:
    // Opens the camera at deviceIndex in source asking for width x height and builds
    // the pipeline around a buffer of bufferCapacity frames. Threads are not started.
    Controller(const CameraSource &source, int deviceIndex, int bufferCapacity, int width, int height);
    // Builds the pipeline around camera, opened by CaptureThread::openCamera() for the
    // camera behind deviceIndex (null when it could not be opened).
    Controller(std::unique_ptr<CameraDevice> camera, int deviceIndex, int bufferCapacity);
    // Stops and deletes threads that are still there, then frees the buffer.
    ~Controller() override;

    // The frame size the camera is set to (0 x 0 without a camera).
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;
    // Ask the thread to stop and wait until it has finished. Both return in
    // bounded time, also when no frame arrives or the buffer is full.
    void stopCaptureThread();
    void stopProcessingThread();
    // Delete the thread object when there is one (after it has finished).
    void deleteCaptureThread();
    void deleteProcessingThread();
    // Drops every queued frame; only while the capture thread is not running.
    void clearImageBuffer();
    // Releases the camera; only after the capture thread has finished.
    void disconnectCamera();

    std::unique_ptr<ImageBuffer> imageBuffer;
    ProcessingThread *processingThread = nullptr;
    CaptureThread *captureThread = nullptr;
    const int bufferCapacity;
};
