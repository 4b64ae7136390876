#include "capture/streamcameradevice.h"

#include "platform/framebgr.h"
#include "platform/monotonicclock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <thread>

StreamCameraDevice::StreamCameraDevice(const QString &source)
{
    if (source.isEmpty())
        return;
    if (isPipeline(source)) {
        m_capture.open(source.toStdString(), cv::CAP_GSTREAMER);
    } else {
        const std::string fileName = QFile::encodeName(source).toStdString();
        if (!m_capture.open(fileName, cv::CAP_FFMPEG))
            m_capture.open(fileName, cv::CAP_ANY);
    }
    if (!m_capture.isOpened()) {
        const QFileInfo file(source);
        if (!isPipeline(source))
            m_openError = !file.exists() ? ENOENT : !file.isReadable() ? EACCES : 0;
        return;
    }
    // A pipeline states its rate in its caps, a file in its header; 0 or a
    // negative value states none.
    const double fps = m_capture.get(cv::CAP_PROP_FPS);
    if (fps > 0.0 && fps < 1000.0)
        m_fps = fps;
    // A live pipeline sets its own pace; a file would otherwise race through.
    if (m_fps > 0.0) {
        m_paced = !isPipeline(source);
        m_framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / m_fps));
    }
    m_width = static_cast<int>(m_capture.get(cv::CAP_PROP_FRAME_WIDTH));
    m_height = static_cast<int>(m_capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    m_fourcc = static_cast<int>(m_capture.get(cv::CAP_PROP_FOURCC));
}

bool StreamCameraDevice::isPipeline(const QString &source)
{
    return source.contains("appsink") && source.contains('!');
}

bool StreamCameraDevice::isOpened() const
{
    return m_capture.isOpened();
}

void StreamCameraDevice::requestFrameSize(int, int)
{
}

int StreamCameraDevice::frameWidth() const
{
    return m_width;
}

int StreamCameraDevice::frameHeight() const
{
    return m_height;
}

int StreamCameraDevice::fourcc() const
{
    return m_fourcc;
}

bool StreamCameraDevice::read(cv::Mat &frame)
{
    if (!m_capture.isOpened())
        return false;
    if (m_ended)
        return false;
    if (m_paced)
        waitForFrameTime();
    if (!m_capture.read(m_raw)) {
        // A file at its end, or a pipeline at its end of stream: nothing follows.
        m_ended = true;
        return false;
    }
    if (!FrameBgr::convert(m_raw, m_bgr))
        return false;
    if (m_paced)
        m_lastFrameTimeMs = MonotonicClock::toMs(m_nextFrameTime - m_framePeriod);
    else if (m_framePeriod.count() > 0)
        m_lastFrameTimeMs = MonotonicClock::toMs(scheduledArrival());
    // Some pipelines only settle their size with the first frame.
    m_width = m_bgr.cols;
    m_height = m_bgr.rows;
    frame = m_bgr;
    return true;
}

double StreamCameraDevice::framesPerSecond() const
{
    return m_fps;
}

qint64 StreamCameraDevice::lastFrameTimeMs() const
{
    return m_lastFrameTimeMs;
}

bool StreamCameraDevice::hasEnded() const
{
    return m_ended;
}

int StreamCameraDevice::openError() const
{
    return m_openError;
}

std::chrono::steady_clock::time_point StreamCameraDevice::scheduledArrival()
{
    // A frame within one period of its turn is taken at its turn, so that the
    // moment a busy reader gets to it does not move it; a source that skipped or
    // stalled is followed from the frame at hand.
    const auto now = std::chrono::steady_clock::now();
    if (!m_started || m_nextFrameTime < now - m_framePeriod || m_nextFrameTime > now + m_framePeriod) {
        m_started = true;
        m_nextFrameTime = now;
    }
    const auto arrival = m_nextFrameTime;
    m_nextFrameTime += m_framePeriod;
    return arrival;
}

void StreamCameraDevice::waitForFrameTime()
{
    // A frame read late keeps its turn on the file's clock, as a frame that waited
    // in a camera's queue keeps the time it was taken, so that a busy reader moves
    // no frame out of its place in a recording. A reader further behind than a
    // camera's queue would have let it fall starts the clock again from now.
    constexpr std::chrono::seconds longestLag(1);
    const auto now = std::chrono::steady_clock::now();
    if (!m_started || m_nextFrameTime < now - longestLag) {
        m_started = true;
        m_nextFrameTime = now;
    }
    std::this_thread::sleep_until(m_nextFrameTime);
    m_nextFrameTime += m_framePeriod;
}
