/*
 * Picks the camera implementation for a device index from the active command-line options: demo
 * mode comes first, then a given camera source opened as a stream, else the V4L2 device at that
 * index.
 */
#include "capture/cameradevice.h"

#include "app/commandlineoptions.h"
#include "capture/streamcameradevice.h"
#include "capture/v4l2cameradevice.h"
#include "capture/virtualcamera.h"

CameraDevice::~CameraDevice() = default;

std::unique_ptr<CameraDevice> CameraDevice::open(int deviceIndex)
{
    const CommandLineOptions &options = CommandLineOptions::active();
    if (options.demo)
        return std::make_unique<VirtualCamera>();
    if (!options.cameraSource.isEmpty())
        return std::make_unique<StreamCameraDevice>(options.cameraSource);
    return std::make_unique<V4l2CameraDevice>(deviceIndex);
}
