/*
 * Reports the virtual camera as the single device, but only while VirtualCamera::isPlugged() is
 * true; otherwise both lists are empty.
 */
#include "capture/demodeviceregistry.h"

#include "capture/virtualcamera.h"

bool DemoDeviceRegistry::usbDevices(QList<UsbDevice> *devices) const
{
    // The list is cleared and true returned every time, so an unplugged camera reads as a
    // successful query with no devices.
    devices->clear();
    if (VirtualCamera::isPlugged())
        devices->append({VirtualCamera::vendorId, VirtualCamera::productId,
                         QString::fromUtf8(VirtualCamera::deviceName), QString::fromUtf8(VirtualCamera::deviceName)});
    return true;
}

QList<DeviceRegistry::CaptureDevice> DemoDeviceRegistry::captureDevices() const
{
    if (!VirtualCamera::isPlugged())
        return {};
    DeviceRegistry::CaptureDevice camera;
    camera.name = QString::fromUtf8(VirtualCamera::deviceName);
    camera.vendorId = VirtualCamera::vendorId;
    camera.productId = VirtualCamera::productId;
    return {camera};
}
