/*
 * Defaults for optional camera features: a raw read with no JPEG part, and zero, -1 or false
 * wherever a camera reports nothing.
 */
#include "platform/cameradevice.h"

CameraDevice::~CameraDevice() = default;

bool CameraDevice::readRaw(RawFrame &frame)
{
    frame.jpeg.release();
    return read(frame.bgr);
}

qint64 CameraDevice::damagedFrames() const
{
    return 0;
}

double CameraDevice::framesPerSecond() const
{
    return 0.0;
}

qint64 CameraDevice::lastFrameTimeMs() const
{
    return -1;
}

bool CameraDevice::hasEnded() const
{
    return false;
}

int CameraDevice::openError() const
{
    return 0;
}
