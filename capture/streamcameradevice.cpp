#include "capture/streamcameradevice.h"

#include "platform/framebgr.h"

#include <QFile>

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
        // A live pipeline sets its own pace; a file would otherwise race through.
        const double fps = m_capture.isOpened() ? m_capture.get(cv::CAP_PROP_FPS) : 0.0;
        if (fps > 0.0 && fps < 1000.0) {
            m_paced = true;
            m_framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1.0 / fps));
        }
    }
    if (!m_capture.isOpened())
        return;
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
    if (m_paced)
        waitForFrameTime();
    if (!m_capture.read(m_raw) || !FrameBgr::convert(m_raw, m_bgr))
        return false;
    // Some pipelines only settle their size with the first frame.
    m_width = m_bgr.cols;
    m_height = m_bgr.rows;
    frame = m_bgr;
    return true;
}

void StreamCameraDevice::waitForFrameTime()
{
    const auto now = std::chrono::steady_clock::now();
    if (!m_started || m_nextFrameTime < now - m_framePeriod) {
        m_started = true;
        m_nextFrameTime = now;
    }
    std::this_thread::sleep_until(m_nextFrameTime);
    m_nextFrameTime += m_framePeriod;
}
