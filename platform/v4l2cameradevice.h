#pragma once

#include "platform/cameradevice.h"

#include <QString>

#include <opencv2/videoio.hpp>

#include <atomic>

// A V4L2 camera opened by its index in the list of video capture devices.
// Asks for MJPG first, because UVC microscopes deliver their large frame sizes
// at full rate over USB 2.0 only in that format, and falls back to what the
// camera offers otherwise.
class V4l2CameraDevice : public CameraDevice
{
public:
    explicit V4l2CameraDevice(int deviceIndex);

    bool isOpened() const override;
    void requestFrameSize(int width, int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    int fourcc() const override;
    bool read(cv::Mat &frame) override;
    double framesPerSecond() const override;
    qint64 lastFrameTimeMs() const override;
    int openError() const override;

    // The device node of the camera at deviceIndex.
    static QString nodePath(int deviceIndex);

    // How long OpenCV waits for a frame before a read fails, in seconds (its own
    // default is 10 s). A reader abandoned in that wait keeps the camera
    // streaming, and so busy for the next connection attempt, until it ends.
    static constexpr int frameWaitSeconds = 1;

private:
    void readBackFormat();

    cv::VideoCapture m_capture;
    cv::Mat m_raw;
    cv::Mat m_bgr;
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<int> m_fourcc{0};
    std::atomic<double> m_fps{0.0};
    qint64 m_lastFrameTimeMs = -1;
    int m_openError = 0;
};
