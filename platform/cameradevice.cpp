#include "platform/cameradevice.h"

CameraDevice::~CameraDevice() = default;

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
