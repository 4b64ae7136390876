#pragma once

#include "platform/cameradevice.h"

#include <functional>
#include <memory>
#include <thread>

// A camera whose every wait is bounded. The camera is opened, set and read on a
// reader thread of its own, so a camera (or the library behind it) that stops
// answering can make a read come back empty, but never hold its caller. A reader
// still stuck in the library when the camera is closed is abandoned: it keeps the
// camera, and releases it itself if the call ever returns.
class BoundedCameraDevice : public CameraDevice
{
public:
    // Makes the camera; called once, on the reader thread.
    using Opener = std::function<std::unique_ptr<CameraDevice>()>;

    // How long a read waits for the camera before it comes back empty.
    static constexpr int readWaitMs = 200;
    // How long closing waits for the reader before abandoning it.
    static constexpr int closeWaitMs = 500;

    // Opens the camera with opener on the reader thread, waiting at most
    // setupWaitMs; a camera that takes longer counts as not opened, with
    // openError() ETIMEDOUT. Frame size changes wait as long at most.
    BoundedCameraDevice(Opener opener, int setupWaitMs);
    // Closes the camera on the reader thread, waiting at most closeWaitMs.
    ~BoundedCameraDevice() override;

    bool isOpened() const override;
    // Set on the reader thread; skipped when the reader does not answer in time.
    void requestFrameSize(int width, int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    int fourcc() const override;
    // Waits at most readWaitMs. A read that takes longer goes on, and the next
    // call waits for that same read rather than starting another.
    bool read(cv::Mat &frame) override;
    // As read(), with the frame as the camera sent it.
    bool readRaw(RawFrame &frame) override;
    qint64 damagedFrames() const override;
    double framesPerSecond() const override;
    qint64 lastFrameTimeMs() const override;
    bool hasEnded() const override;
    int openError() const override;

private:
    struct Shared;

    // The reader thread: runs the jobs handed to it until closed, then releases the camera.
    static void readerLoop(std::shared_ptr<Shared> shared);

    // Hands job to the reader; false when the reader is still busy with another.
    bool post(std::function<void(Shared &)> job);
    // Waits at most waitMs for the reader's current job; false when it goes on.
    bool waitIdle(int waitMs);
    // Has the reader read a frame, raw or as a picture, or takes the one it was
    // left reading; false when none came within readWaitMs.
    bool takeFrame(bool raw, RawFrame &frame);

    std::shared_ptr<Shared> m_shared;
    std::thread m_reader;
    const int m_setupWaitMs;
    bool m_readPending = false;
};
