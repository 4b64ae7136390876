#include "capture/virtualcamera.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

std::atomic<bool> pluggedIn{true};
// Counts unplug events, so a camera opened before one knows it is gone.
std::atomic<int> plugGeneration{0};
std::atomic<qint64> droppedFrames{0};

// Frames a V4L2 driver keeps queued for a late reader before it drops any.
constexpr qint64 queuedFrames = 4;

// Renders the specimen once per size: a bright-field background with cells,
// nuclei and fibres, slightly blurred and grainy like a real sensor's picture.
cv::Mat renderSpecimen(const cv::Size &size)
{
    // The illumination falls off toward the corners; a small map scaled up is enough.
    cv::Mat light(32, 32, CV_8UC3);
    for (int y = 0; y < light.rows; ++y) {
        for (int x = 0; x < light.cols; ++x) {
            const float fall = 1.0f - 0.35f * std::hypot(x - 15.5f, y - 15.5f) / std::hypot(15.5f, 15.5f);
            light.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<uchar>(205 * fall),
                                                  cv::saturate_cast<uchar>(225 * fall),
                                                  cv::saturate_cast<uchar>(235 * fall));
        }
    }
    cv::Mat picture;
    cv::resize(light, picture, size, 0, 0, cv::INTER_LINEAR);

    cv::RNG rng(0x6366);
    const double scale = size.width / 1280.0;
    const int fibres = 12;
    for (int i = 0; i < fibres; ++i) {
        const cv::Point from(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point to(from.x + rng.uniform(-400, 400) * scale, from.y + rng.uniform(-400, 400) * scale);
        cv::line(picture, from, to, cv::Scalar(150, 175, 190), std::max(1, int(3 * scale)), cv::LINE_AA);
    }
    const int cells = int(90 * scale * scale) + 20;
    for (int i = 0; i < cells; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Size axes(int(rng.uniform(18, 46) * scale), int(rng.uniform(14, 36) * scale));
        const double angle = rng.uniform(0, 180);
        const cv::Scalar body(rng.uniform(150, 200), rng.uniform(110, 160), rng.uniform(170, 215));
        cv::ellipse(picture, at, axes, angle, 0, 360, body, cv::FILLED, cv::LINE_AA);
        cv::ellipse(picture, at, axes, angle, 0, 360, cv::Scalar(110, 80, 130), std::max(1, int(2 * scale)),
                    cv::LINE_AA);
        const cv::Size core(std::max(2, axes.width / 3), std::max(2, axes.height / 3));
        cv::ellipse(picture, at, core, angle, 0, 360, cv::Scalar(120, 60, 95), cv::FILLED, cv::LINE_AA);
    }
    cv::GaussianBlur(picture, picture, cv::Size(5, 5), 0);
    cv::Mat tile(128, 128, CV_8SC3);
    cv::randn(tile, cv::Scalar::all(0), cv::Scalar::all(3));
    cv::Mat grain;
    cv::repeat(tile, size.height / tile.rows + 1, size.width / tile.cols + 1, grain);
    cv::Mat signedPicture;
    picture.convertTo(signedPicture, CV_16SC3);
    cv::add(signedPicture, grain(cv::Rect(cv::Point(), size)), signedPicture, cv::noArray(), CV_16SC3);
    signedPicture.convertTo(picture, CV_8UC3);
    return picture;
}

// The last rendered specimen, shared read-only by all cameras of that size.
cv::Mat specimenFor(const cv::Size &size)
{
    static std::mutex mutex;
    static cv::Mat cached;
    std::lock_guard<std::mutex> lock(mutex);
    if (cached.size() != size)
        cached = renderSpecimen(size);
    return cached;
}

} // namespace

const char *const VirtualCamera::deviceName = "Brennic Virtual Microscope";

VirtualCamera::VirtualCamera()
{
    if (!isPlugged())
        return;
    m_opened = true;
    m_plugGeneration = plugGeneration;
    setSize(QSize(1280, 1024));
}

void VirtualCamera::setPlugged(bool plugged)
{
    if (!plugged && pluggedIn)
        ++plugGeneration;
    pluggedIn = plugged;
}

bool VirtualCamera::isPlugged()
{
    return pluggedIn;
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
    if (!m_opened || !isPlugged() || m_plugGeneration != plugGeneration)
        return false;
    if (m_specimen.empty())
        m_specimen = specimenFor(cv::Size(m_width + 2 * m_margin, m_height + 2 * m_margin));

    const Clock::duration period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / m_fps;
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
        const qint64 newest = (now - m_startTime) / period;
        if (newest - m_nextFrame >= queuedFrames) {
            droppedFrames += newest - queuedFrames + 1 - m_nextFrame;
            m_nextFrame = newest - queuedFrames + 1;
        }
    }
    frame = m_specimen(viewAt(m_nextFrame));
    ++m_nextFrame;
    return true;
}

void VirtualCamera::setSize(const QSize &size)
{
    if (size.width() == m_width && size.height() == m_height)
        return;
    m_width = size.width();
    m_height = size.height();
    m_fps = framesPerSecond(size);
    m_margin = std::max(32, size.width() / 20);
    m_specimen.release();
    m_started = false;
}

cv::Rect VirtualCamera::viewAt(qint64 frameIndex) const
{
    // The slide drifts along a slow figure of eight, one loop every 12 seconds.
    const double phase = 2.0 * M_PI * double(frameIndex) / (12.0 * m_fps);
    const int x = int(std::lround(m_margin * (1.0 + std::sin(phase))));
    const int y = int(std::lround(m_margin * (1.0 + std::sin(2.0 * phase) * 0.8)));
    return cv::Rect(x, y, m_width, m_height);
}
