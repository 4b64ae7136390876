/*
 * Reports one fixed USB device and one capture device at index 0 under the same name, for as long
 * as plugged() returns true, which it always does here.
 */
#include "app/demodeviceregistry.h"

namespace {

// The virtual camera's identity.
const unsigned int kVendorId = 0x0C45;
const unsigned int kProductId = 0x6366;
const char *const kDeviceName = "Brennic Virtual Microscope";

bool plugged()
{
    return true;
}

} // namespace

bool DemoDeviceRegistry::usbDevices(QList<UsbDevice> *devices) const
{
    devices->clear();
    if (plugged())
        devices->append({kVendorId, kProductId, QString::fromUtf8(kDeviceName)});
    return true;
}

QList<DeviceRegistry::CaptureDevice> DemoDeviceRegistry::captureDevices() const
{
    if (!plugged())
        return {};
    return {{0, QString::fromUtf8(kDeviceName)}};
}
