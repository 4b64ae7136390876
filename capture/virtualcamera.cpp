/*
 * Simulates a camera whose frames come at a steady rate. The plug state, unplug count and drop
 * count are shared by every instance through atomics. Each camera remembers the unplug count it
 * opened under and stops reading once that count moves. read() schedules frame n at the start time
 * plus n periods and sleeps until it is due. When the reader falls behind, read() skips ahead so
 * no more than queuedFrames remain. setSize() discards the specimen and the timing, so the next
 * read() rebuilds both.
 */
#include "capture/virtualcamera.h"

#include "capture/virtualcameracontrols.h"
#include "platform/monotonicclock.h"

#include <opencv2/videoio.hpp>

#include <thread>

namespace {

std::atomic<bool> pluggedIn{true};
// Counts unplug events, so a camera opened before one knows it is gone.
std::atomic<int> unplugCount{0};
// Summed over every instance; read() adds to it whenever it skips frames.
std::atomic<qint64> droppedFrames{0};

// Frames a V4L2 driver keeps queued for a late reader before it drops any.
constexpr qint64 queuedFrames = 4;

} // namespace

const char *const VirtualCamera::deviceName = "Brennic Virtual Microscope";

VirtualCamera::VirtualCamera()
{
    if (!isPlugged())
        return;
    m_opened = true;
    // A later unplug ends this camera for good, even after it is plugged in again.
    m_plugGeneration = unplugCount;
    setSize(QSize(1280, 1024));
}

void VirtualCamera::setPlugged(bool plugged)
{
    // Only a change from plugged to unplugged counts, so repeated setPlugged(false) calls add one
    // generation in all.
    if (!plugged && pluggedIn)
        ++unplugCount;
    pluggedIn = plugged;
}

bool VirtualCamera::isPlugged()
{
    return pluggedIn;
}

int VirtualCamera::plugGeneration()
{
    return unplugCount;
}

QList<QSize> VirtualCamera::offeredSizes()
{
    return {QSize(640, 480),   QSize(1280, 720),  QSize(1280, 1024), QSize(1920, 1080),
            QSize(2048, 1536), QSize(2320, 1744), QSize(2592, 1944)};
}

QSize VirtualCamera::nearestSize(const QSize &requested)
{
    QSize best;
    qint64 bestDistance = -1;
    for (const QSize &size : offeredSizes()) {
        // The distance is the sum of the two areas minus twice their overlap. For a request of
        // 1280x800, 1280x720 scores 102400 and 1280x1024 scores 286720, so 1280x720 wins. A strict
        // < keeps the smaller size on a tie.
        const qint64 common = qint64(std::min(size.width(), requested.width()))
                              * std::min(size.height(), requested.height());
        const qint64 distance = qint64(size.width()) * size.height()
                                + qint64(requested.width()) * requested.height() - 2 * common;
        if (bestDistance < 0 || distance < bestDistance) {
            best = size;
            bestDistance = distance;
        }
    }
    return best;
}

int VirtualCamera::framesPerSecond(const QSize &size)
{
    return qint64(size.width()) * size.height() <= 1920 * 1080 ? 30 : 15;
}

qint64 VirtualCamera::droppedFrameCount()
{
    return droppedFrames;
}

bool VirtualCamera::isOpened() const
{
    return m_opened;
}

void VirtualCamera::requestFrameSize(int width, int height)
{
    if (m_opened)
        setSize(nearestSize(QSize(width, height)));
}

int VirtualCamera::frameWidth() const
{
    return m_width;
}

int VirtualCamera::frameHeight() const
{
    return m_height;
}

int VirtualCamera::fourcc() const
{
    return cv::VideoWriter::fourcc('B', 'G', 'R', '3');
}

bool VirtualCamera::read(cv::Mat &frame)
{
    if (!m_opened || !isPlugged() || m_plugGeneration != unplugCount)
        return false;
    // The slide drifts along its figure of eight once every 12 seconds.
    if (!m_specimen)
        m_specimen.emplace(cv::Size(m_width, m_height), 12 * m_fps);

    const Clock::duration period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / m_fps.load();
    if (!m_started) {
        m_started = true;
        m_startTime = Clock::now();
        m_nextFrame = 0;
    }
    const Clock::time_point due = m_startTime + period * m_nextFrame;
    const Clock::time_point now = Clock::now();
    if (now < due) {
        std::this_thread::sleep_until(due);
    } else {
        // Suppose m_nextFrame is 10 and newest is 20. Then 7 frames are counted as dropped and
        // reading resumes at 17, leaving frames 17 to 20: four queued.
        const qint64 newest = (now - m_startTime) / period;
        if (newest - m_nextFrame >= queuedFrames) {
            droppedFrames += newest - queuedFrames + 1 - m_nextFrame;
            m_nextFrame = newest - queuedFrames + 1;
        }
    }
    frame = m_specimen->frame(m_nextFrame);
    // The frame's scheduled time is used, not the time it was read, so a late read still carries
    // the moment of capture.
    m_lastFrameTimeMs = MonotonicClock::toMs(m_startTime + period * m_nextFrame);
    ++m_nextFrame;
    const PictureAdjustment adjustment = VirtualCameraControls::adjustment();
    if (!adjustment.isIdentity()) {
        adjustment.apply(frame, m_adjusted);
        frame = m_adjusted;
    }
    return true;
}

double VirtualCamera::framesPerSecond() const
{
    return m_fps;
}

qint64 VirtualCamera::lastFrameTimeMs() const
{
    return m_lastFrameTimeMs;
}

void VirtualCamera::setSize(const QSize &size)
{
    if (size.width() == m_width && size.height() == m_height)
        return;
    m_width = size.width();
    m_height = size.height();
    m_fps = framesPerSecond(size);
    m_specimen.reset();
    // Restarts frame numbering at 0 on the next read() with the new period.
    m_started = false;
}
