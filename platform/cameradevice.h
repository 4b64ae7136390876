#pragma once

#include <QtGlobal>

#include <opencv2/core/mat.hpp>

// One camera as the capture pipeline sees it: opened once, asked for a frame size,
// read frame by frame. Implementations exist for V4L2 cameras, for video files or
// GStreamer pipelines, and for the built-in virtual microscope; CameraSource picks
// the one a run uses.
class CameraDevice
{
public:
    // One frame as the camera sent it: the JPEG bytes of an MJPG camera, not yet
    // decoded, or the picture as 8-bit BGR. Exactly one of the two is set.
    struct RawFrame
    {
        cv::Mat jpeg; // one row of bytes, the frame's own
        cv::Mat bgr;
    };

    virtual ~CameraDevice();

    // True while the camera can deliver frames.
    virtual bool isOpened() const = 0;
    // Asks for a frame size; the camera may settle on another one (see frameWidth()).
    virtual void requestFrameSize(int width, int height) = 0;
    // The frame size the camera is set to (0 when closed). Safe from any thread.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    // The pixel format the camera delivers, as a FOURCC code (0 when unknown).
    virtual int fourcc() const = 0;
    // Waits for the next frame and stores it as 8-bit BGR in frame. The picture
    // stays valid only until the next read. False when no frame came.
    virtual bool read(cv::Mat &frame) = 0;
    // Waits for the next frame and stores it as the camera sent it, leaving a JPEG
    // frame to be decoded where its uses are known; otherwise as read().
    virtual bool readRaw(RawFrame &frame);
    // Frames the camera sent damaged (cut short, corrupted) and that were dropped,
    // since it opened. Safe from any thread.
    virtual qint64 damagedFrames() const;

    // The frame rate the camera states for its current mode (0 when it states none,
    // and the rate has to be measured). Safe from any thread.
    virtual double framesPerSecond() const;
    // When the last frame read was taken, in ms of MonotonicClock; -1 when the
    // camera does not say (the moment read() returned stands in for it then).
    virtual qint64 lastFrameTimeMs() const;
    // True once the source has delivered its last frame for good (a file or a
    // stream at its end); a camera that is merely silent has not ended.
    virtual bool hasEnded() const;
    // Why opening failed, as an errno value (EACCES no permission, ENOENT no such
    // node or file, EBUSY in use, ETIMEDOUT no answer in time); 0 when it opened
    // or the reason is unknown.
    virtual int openError() const;
};
