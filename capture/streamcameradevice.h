#pragma once

#include "platform/cameradevice.h"

#include <QString>

#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>

// A camera stand-in given on the command line: a video file, played at its own
// frame rate, or a GStreamer pipeline ending in appsink. The frame size and rate
// are the source's; size requests are ignored. A source that has ended delivers
// no frames.
class StreamCameraDevice : public CameraDevice
{
public:
    explicit StreamCameraDevice(const QString &source);

    bool isOpened() const override;
    void requestFrameSize(int width, int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    int fourcc() const override;
    bool read(cv::Mat &frame) override;
    double framesPerSecond() const override;
    qint64 lastFrameTimeMs() const override;
    bool hasEnded() const override;
    int openError() const override;

    // True when source reads as a GStreamer pipeline rather than a file name.
    static bool isPipeline(const QString &source);

private:
    // Waits for the next frame's turn in a file's own pace; a frame read late (up
    // to a second) keeps its turn.
    void waitForFrameTime();
    // The time of a pipeline's frame that has just come, on the schedule of its
    // stated rate.
    std::chrono::steady_clock::time_point scheduledArrival();

    cv::VideoCapture m_capture;
    cv::Mat m_raw;
    cv::Mat m_bgr;
    int m_openError = 0;
    bool m_paced = false;
    std::chrono::steady_clock::duration m_framePeriod{};
    std::chrono::steady_clock::time_point m_nextFrameTime;
    bool m_started = false;
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<int> m_fourcc{0};
    std::atomic<double> m_fps{0.0};
    std::atomic<bool> m_ended{false};
    qint64 m_lastFrameTimeMs = -1;
};
