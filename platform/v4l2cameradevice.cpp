#include "platform/v4l2cameradevice.h"

#include "platform/cameralog.h"
#include "platform/framebgr.h"
#include "platform/monotonicclock.h"
#include "platform/v4l2node.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// OpenCV reads its frame wait once, when it first uses V4L2, and waits 10 s by
// default: far longer than a silent camera is kept. A value the user set stands.
void boundFrameWait()
{
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT", std::to_string(V4l2CameraDevice::frameWaitSeconds).c_str(), 0);
    });
}

const int mjpg = cv::VideoWriter::fourcc('M', 'J', 'P', 'G');

} // namespace

V4l2CameraDevice::V4l2CameraDevice(int deviceIndex)
{
    if (deviceIndex < 0) {
        m_openError = ENOENT;
        return;
    }
    boundFrameWait();
    // Asked before the capture opens the node; a camera that does not answer is
    // asked for MJPG at every size.
    QList<CameraModes::Offer> offers;
    int error = 0;
    if (CameraModes::query(nodePath(deviceIndex), &offers, &error))
        m_modes = CameraModes::choose(offers);
    if (!m_capture.open(deviceIndex, cv::CAP_V4L2)) {
        // Asked of the node opened as OpenCV opens it, for reading and writing.
        m_openError = V4l2Node(nodePath(deviceIndex)).openError();
        return;
    }
    m_capture.set(cv::CAP_PROP_FOURCC, mjpg);
    readBackFormat();
}

bool V4l2CameraDevice::isOpened() const
{
    return m_capture.isOpened();
}

void V4l2CameraDevice::requestFrameSize(int width, int height)
{
    if (!m_capture.isOpened())
        return;
    // The format first: the size is then looked for among that format's sizes.
    // A size change may reset the pixel format, so it is asked for every time.
    const CameraModes::Mode *asked = CameraModes::find(m_modes, QSize(width, height));
    m_capture.set(cv::CAP_PROP_FOURCC, asked ? int(asked->fourcc) : mjpg);
    m_capture.set(cv::CAP_PROP_FRAME_WIDTH, width);
    m_capture.set(cv::CAP_PROP_FRAME_HEIGHT, height);
    // The rate last, that of the size the camera settled on, which the backend
    // then asks for again at every later format change.
    const QSize settled(int(m_capture.get(cv::CAP_PROP_FRAME_WIDTH)), int(m_capture.get(cv::CAP_PROP_FRAME_HEIGHT)));
    const CameraModes::Mode *mode = CameraModes::find(m_modes, settled);
    if (mode && int(mode->fourcc) == int(m_capture.get(cv::CAP_PROP_FOURCC)) && mode->fps > 0.0)
        m_capture.set(cv::CAP_PROP_FPS, mode->fps);
    readBackFormat();
}

int V4l2CameraDevice::frameWidth() const
{
    return m_width;
}

int V4l2CameraDevice::frameHeight() const
{
    return m_height;
}

int V4l2CameraDevice::fourcc() const
{
    return m_fourcc;
}

bool V4l2CameraDevice::read(cv::Mat &frame)
{
    if (!readRaw(m_frame))
        return false;
    if (m_frame.jpeg.empty()) {
        frame = m_frame.bgr;
        return true;
    }
    if (!m_decoder.decodeBgr(m_frame.jpeg, m_frame.bgr)) {
        const qint64 damaged = ++m_damaged;
        // Once, then rarely: a camera with a bad cable may send many.
        if (damaged == 1 || damaged % 100 == 0)
            qCDebug(logCameraDevice).noquote()
                << QString("Damaged camera frame dropped (%1 so far): %2").arg(damaged).arg(m_decoder.errorString());
        return false;
    }
    frame = m_frame.bgr;
    return true;
}

bool V4l2CameraDevice::readRaw(RawFrame &frame)
{
    if (!m_capture.isOpened())
        return false;
    if (m_jpegFrames) {
        // A new buffer for every frame: the bytes handed out stay the frame's own.
        m_raw = cv::Mat();
        if (!m_capture.read(m_raw) || m_raw.empty())
            return false;
        frame.jpeg = m_raw.reshape(1, 1);
        frame.bgr.release();
    } else {
        if (!m_capture.read(m_raw) || m_raw.empty() || !FrameBgr::convert(m_raw, frame.bgr))
            return false;
        frame.jpeg.release();
    }
    noteFrameTime();
    return true;
}

void V4l2CameraDevice::noteFrameTime()
{
    // The driver's time of the buffer (monotonic clock), when it looks like one:
    // a frame cannot come from the future, and one a second old is no live frame.
    const qint64 now = MonotonicClock::nowMs();
    const qint64 taken = static_cast<qint64>(m_capture.get(cv::CAP_PROP_POS_MSEC));
    m_lastFrameTimeMs = (taken <= now && taken > now - 1000) ? taken : -1;
}

qint64 V4l2CameraDevice::damagedFrames() const
{
    return m_damaged;
}

double V4l2CameraDevice::framesPerSecond() const
{
    return m_fps;
}

qint64 V4l2CameraDevice::lastFrameTimeMs() const
{
    return m_lastFrameTimeMs;
}

int V4l2CameraDevice::openError() const
{
    return m_openError;
}

QString V4l2CameraDevice::nodePath(int deviceIndex)
{
    return QStringLiteral("/dev/video%1").arg(deviceIndex);
}

void V4l2CameraDevice::readBackFormat()
{
    m_width = static_cast<int>(m_capture.get(cv::CAP_PROP_FRAME_WIDTH));
    m_height = static_cast<int>(m_capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    m_fourcc = static_cast<int>(m_capture.get(cv::CAP_PROP_FOURCC));
    // Other formats keep the backend's conversion to BGR.
    m_jpegFrames = m_fourcc == mjpg;
    m_capture.set(cv::CAP_PROP_CONVERT_RGB, m_jpegFrames ? 0.0 : 1.0);
    // The frame interval the camera was set to, as its driver reports it.
    const double fps = m_capture.get(cv::CAP_PROP_FPS);
    m_fps = (fps > 0.0 && fps < 1000.0) ? fps : 0.0;
}
