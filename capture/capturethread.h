#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

class CameraDevice;
class CameraSource;
class ImageBuffer;

// Pulls frames from the camera and queues a copy of each, with the time it was
// taken, in the frame buffer; a pass lasts at least 30 ms, unless its frame had
// waited in the camera's queue.
class CaptureThread : public QThread
{
    Q_OBJECT
public:
    // Opens the camera behind deviceIndex in source and, when it opened, asks for
    // width x height. The thread is not started.
    CaptureThread(ImageBuffer *buffer, const CameraSource &source, int deviceIndex, int width, int height,
                  QObject *parent = nullptr);
    // Takes camera as opened by openCamera() (possibly on another thread) for the
    // camera behind deviceIndex. The thread is not started.
    CaptureThread(ImageBuffer *buffer, std::unique_ptr<CameraDevice> camera, int deviceIndex,
                  QObject *parent = nullptr);
    ~CaptureThread() override;

    // Opens the camera behind deviceIndex in source and, when it opened, asks for
    // width x height; null when it could not be opened, with why in openError (see
    // CameraDevice::openError; 0 when it opened). Safe from any thread.
    static std::unique_ptr<CameraDevice> openCamera(const CameraSource &source, int deviceIndex, int width,
                                                    int height, int *openError = nullptr);

    // Asks the loop to end after its current pass; also ends a wait for a free place.
    void stopCaptureThread();
    // Releases the camera. Call only after the thread has finished.
    void disconnectCamera();
    // True while the camera is open.
    bool isCameraConnected() const;
    // The frame size the camera is set to (0 x 0 without a camera).
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;
    // Asks the camera for another frame size. A running thread is stopped, the
    // buffer emptied, the size set and the thread started again.
    void changeSize(int width, int height);

    // The camera's device index as given at construction.
    int deviceIndex() const;

    // How long the camera has been silent, in ms: since its last frame, or since
    // the loop started when none has come yet. 0 while the loop is not running or
    // waits for a free place in the buffer (then the camera is not to blame).
    // Safe from any thread.
    qint64 msSinceLastFrame() const;
    // Frames the camera delivered since the loop last started. Safe from any thread.
    qint64 framesCaptured() const;
    // The frame rate the camera states for its current mode; 0 when it states
    // none. Safe from any thread.
    double statedFrameRate() const;

signals:
    // The source has delivered its last frame for good; emitted once, from the
    // loop, after that frame was queued.
    void sourceEnded();

protected:
    void run() override;

private:
    ImageBuffer *frameBuffer;
    std::unique_ptr<CameraDevice> captureHandle;
    const int cameraIndex;
    QMutex stopMutex;
    bool stopRequested = false;
    // Monotonic ms of the camera's last sign of life; -1 while the loop is not running.
    std::atomic<qint64> lastFrameAt{-1};
    std::atomic<bool> waitingForPlace{false};
    std::atomic<qint64> frameCount{0};
    std::atomic<double> statedRate{0.0};
    std::atomic<bool> ended{false};
};

// True when the camera at deviceIndex in source delivers frames of exactly width x
// height when asked for them. Opens the camera separately and closes it again.
bool isCamSize(const CameraSource &source, int deviceIndex, int width, int height);
