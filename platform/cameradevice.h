#pragma once

namespace cv {
class Mat;
}

// One camera as the capture pipeline sees it: opened once, asked for a frame size,
// read frame by frame. Implementations exist for V4L2 cameras, for video files or
// GStreamer pipelines, and for the built-in virtual microscope; CameraSource picks
// the one a run uses.
class CameraDevice
{
public:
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
};
