#include "platform/boundedcameradevice.h"

#include "platform/cameralog.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

// What the caller and the reader share. The reader alone touches the camera;
// the frame is handed over under the mutex while the reader is idle.
struct BoundedCameraDevice::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void(Shared &)> job; // the next job, empty when none is waiting
    bool busy = false;                 // a job waits or runs
    bool closing = false;
    bool finished = false; // the reader has released the camera and ended

    std::unique_ptr<CameraDevice> camera;
    RawFrame frame;
    bool frameRead = false;
    qint64 frameTimeMs = -1;

    std::atomic<bool> opened{false};
    std::atomic<bool> ended{false};
    std::atomic<int> openError{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> fourcc{0};
    std::atomic<double> fps{0.0};
    std::atomic<qint64> damaged{0};

    // Takes what the camera reports after a job, so that callers never wait for it.
    void readBack()
    {
        opened = camera && camera->isOpened();
        ended = camera && camera->hasEnded();
        width = camera ? camera->frameWidth() : 0;
        height = camera ? camera->frameHeight() : 0;
        fourcc = camera ? camera->fourcc() : 0;
        fps = camera ? camera->framesPerSecond() : 0.0;
        damaged = camera ? camera->damagedFrames() : 0;
    }
};

void BoundedCameraDevice::readerLoop(std::shared_ptr<Shared> shared)
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    forever {
        shared->changed.wait(lock, [&] { return shared->job || shared->closing; });
        if (shared->closing)
            break;
        std::function<void(Shared &)> job = std::move(shared->job);
        shared->job = nullptr;
        lock.unlock();
        job(*shared);
        lock.lock();
        shared->busy = false;
        shared->changed.notify_all();
    }
    lock.unlock();
    // Released here, where it was used: a camera library may expect that, and a
    // reader abandoned in a stuck call gets here only once that call returns.
    shared->camera.reset();
    shared->frame = RawFrame();
    lock.lock();
    shared->finished = true;
    shared->changed.notify_all();
}

BoundedCameraDevice::BoundedCameraDevice(Opener opener, int setupWaitMs)
    : m_shared(std::make_shared<Shared>())
    , m_reader(readerLoop, m_shared)
    , m_setupWaitMs(setupWaitMs)
{
    post([opener](Shared &shared) {
        shared.camera = opener();
        shared.readBack();
        if (!shared.opened)
            shared.openError = shared.camera ? shared.camera->openError() : 0;
    });
    if (!waitIdle(setupWaitMs)) {
        qCWarning(logCameraDevice).noquote() << QString("Camera did not open within %1 ms.").arg(setupWaitMs);
        m_shared->openError = ETIMEDOUT;
    }
}

BoundedCameraDevice::~BoundedCameraDevice()
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->closing = true;
    m_shared->changed.notify_all();
    const bool ended = m_shared->changed.wait_for(lock, std::chrono::milliseconds(closeWaitMs),
                                                  [&] { return m_shared->finished; });
    lock.unlock();
    if (ended) {
        m_reader.join();
    } else {
        qCWarning(logCameraDevice) << "Camera reader abandoned: the camera library does not return.";
        m_reader.detach();
    }
}

bool BoundedCameraDevice::isOpened() const
{
    return m_shared->opened;
}

void BoundedCameraDevice::requestFrameSize(int width, int height)
{
    if (!m_shared->opened)
        return;
    // A read left waiting is finished first; its frame is of the old size anyway.
    if (!waitIdle(readWaitMs))
        return;
    m_readPending = false;
    post([width, height](Shared &shared) {
        shared.camera->requestFrameSize(width, height);
        shared.readBack();
    });
    waitIdle(m_setupWaitMs);
}

int BoundedCameraDevice::frameWidth() const
{
    return m_shared->width;
}

int BoundedCameraDevice::frameHeight() const
{
    return m_shared->height;
}

int BoundedCameraDevice::fourcc() const
{
    return m_shared->fourcc;
}

bool BoundedCameraDevice::read(cv::Mat &frame)
{
    RawFrame raw;
    // A read left waiting by readRaw() may bring JPEG bytes, which are no picture.
    if (!takeFrame(false, raw) || raw.bgr.empty())
        return false;
    frame = raw.bgr;
    return true;
}

bool BoundedCameraDevice::readRaw(RawFrame &frame)
{
    return takeFrame(true, frame);
}

bool BoundedCameraDevice::takeFrame(bool raw, RawFrame &frame)
{
    if (!m_shared->opened)
        return false;
    if (!m_readPending) {
        m_readPending = post([raw](Shared &shared) {
            if (raw) {
                shared.frameRead = shared.camera->readRaw(shared.frame);
            } else {
                shared.frame.jpeg.release();
                shared.frameRead = shared.camera->read(shared.frame.bgr);
            }
            shared.frameTimeMs = shared.frameRead ? shared.camera->lastFrameTimeMs() : -1;
            shared.readBack();
        });
        if (!m_readPending)
            return false;
    }
    if (!waitIdle(readWaitMs))
        return false;
    m_readPending = false;
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    if (!m_shared->frameRead)
        return false;
    frame = m_shared->frame;
    return true;
}

double BoundedCameraDevice::framesPerSecond() const
{
    return m_shared->fps;
}

qint64 BoundedCameraDevice::lastFrameTimeMs() const
{
    // Written by the reader before the read is handed over, read by the caller after.
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->frameTimeMs;
}

bool BoundedCameraDevice::hasEnded() const
{
    return m_shared->ended;
}

qint64 BoundedCameraDevice::damagedFrames() const
{
    return m_shared->damaged;
}

int BoundedCameraDevice::openError() const
{
    return m_shared->openError;
}

bool BoundedCameraDevice::post(std::function<void(Shared &)> job)
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    if (m_shared->busy)
        return false;
    m_shared->job = std::move(job);
    m_shared->busy = true;
    m_shared->changed.notify_all();
    return true;
}

bool BoundedCameraDevice::waitIdle(int waitMs)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return !m_shared->busy; });
}
