#pragma once

#include "platform/cameradevice.h"
#include "platform/cameramodes.h"
#include "platform/jpegdecoder.h"

#include <QList>
#include <QString>

#include <opencv2/videoio.hpp>

#include <atomic>

// A V4L2 camera opened by its index in the list of video capture devices.
// Each size the camera lists is taken in the format and at the rate chosen for
// it (see CameraModes: MJPG wherever offered, because UVC microscopes deliver
// their large frame sizes at full rate over USB 2.0 only in that format). A size
// it does not list is asked for in MJPG, and the camera settles on its nearest.
// MJPG frames come from the driver as the camera's JPEG bytes, untouched, so that
// each is decoded once, as its uses need; a frame that does not decode whole is
// dropped and counted.
class V4l2CameraDevice : public CameraDevice
{
public:
    explicit V4l2CameraDevice(int deviceIndex);

    bool isOpened() const override;
    void requestFrameSize(int width, int height) override;
    int frameWidth() const override;
    int frameHeight() const override;
    int fourcc() const override;
    // Decodes an MJPG frame at full size and full quality.
    bool read(cv::Mat &frame) override;
    bool readRaw(RawFrame &frame) override;
    qint64 damagedFrames() const override;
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
    // Reads back what the camera was set to, and has MJPG frames handed over undecoded.
    void readBackFormat();
    // Notes when the frame just read was taken.
    void noteFrameTime();

    cv::VideoCapture m_capture;
    QList<CameraModes::Mode> m_modes;
    cv::Mat m_raw;
    RawFrame m_frame;
    JpegDecoder m_decoder;
    bool m_jpegFrames = false; // the driver hands over the camera's JPEG bytes
    std::atomic<qint64> m_damaged{0};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<int> m_fourcc{0};
    std::atomic<double> m_fps{0.0};
    qint64 m_lastFrameTimeMs = -1;
    int m_openError = 0;
};
