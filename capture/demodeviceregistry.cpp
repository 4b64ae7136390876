#include "capture/demodeviceregistry.h"

#include "capture/virtualcamera.h"

bool DemoDeviceRegistry::usbDevices(QList<UsbDevice> *devices) const
{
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
    return {{0, QString::fromUtf8(VirtualCamera::deviceName)}};
}
