#pragma once

#include "platform/deviceregistry.h"

// The registry of a demo run: the built-in virtual camera is the only USB
// device and the only capture device (camera index 0) while it is plugged in.
class DemoDeviceRegistry : public DeviceRegistry
{
public:
    bool usbDevices(QList<UsbDevice> *devices) const override;
    QList<CaptureDevice> captureDevices() const override;
};
