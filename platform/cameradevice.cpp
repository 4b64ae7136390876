#include "platform/cameradevice.h"

CameraDevice::~CameraDevice() = default;
