#pragma once

#include "capture/specimen.h"
#include "platform/cameradevice.h"

#include <QList>
#include <QSize>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <optional>

// The built-in virtual microscope: a camera without hardware for demonstrations,
// tests and benchmarks. To camera detection it looks like an attached type 1
// microscope; it offers that model's frame sizes, settles on the nearest offered
// size as a UVC camera does, and delivers a slowly drifting specimen picture at a
// camera's steady rate, keeping a few frames queued like a V4L2 driver and
// dropping older ones when nobody reads them in time.
class VirtualCamera : public CameraDevice
{
public:
    // USB identity reported to camera detection.
    static constexpr unsigned int vendorId = 0x0C45;
    static constexpr unsigned int productId = 0x6366;
    static const char *const deviceName;

    // Opens the camera at 1280x1024; fails (isOpened() false) while unplugged.
    VirtualCamera();

    // Process-wide plug state, plugged at start. Unplugging ends every open
    // virtual camera for good (reads fail, as with a pulled USB camera); while
    // unplugged new ones do not open and detection finds no device.
    static void setPlugged(bool plugged);
    static bool isPlugged();
    // Counts the unplugs so far: what was opened under an older count is gone.
    static int plugGeneration();

    // The offered frame sizes, smallest first.
    static QList<QSize> offeredSizes();
    // The offered size a request settles on: the requested one when offered,
    // else the one whose area differs least from it (the UVC driver's rule).
    static QSize nearestSize(const QSize &requested);
    // Frames per second at an offered size: 30 up to 1920x1080, 15 above.
    static int framesPerSecond(const QSize &size);
    // Frames that all virtual cameras of this process dropped because they were
    // not read in time.
    static qint64 droppedFrameCount();

    bool isOpened() const override;
    void requestFrameSize(int width, int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    int fourcc() const override;
    bool read(cv::Mat &frame) override;
    double framesPerSecond() const override;
    qint64 lastFrameTimeMs() const override;

private:
    using Clock = std::chrono::steady_clock;

    void setSize(const QSize &size);

    bool m_opened = false;
    int m_plugGeneration = 0;
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<int> m_fps{30};
    std::optional<Specimen> m_specimen;
    cv::Mat m_adjusted; // the frame with the camera's picture settings applied
    bool m_started = false;
    Clock::time_point m_startTime;
    qint64 m_nextFrame = 0;
    qint64 m_lastFrameTimeMs = -1;
};
