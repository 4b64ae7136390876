#pragma once

#include "platform/deviceregistry.h"

// The Linux registry, read from sysfs: USB devices from
// bus/usb/devices/*/{idVendor,idProduct,product}, capture devices from
// class/video4linux/videoN/name (camera index N), each with the identifiers of
// the USB device its "device" link leads into.
//
// The UVC driver names a camera's video nodes after its USB product string cut
// to 31 bytes (a 32-byte field), or "UVC Camera (vvvv:pppp)" when the device has
// no product string; a device's captureName follows that rule, and its name is
// the product string or, without one, that same node name. A name cut inside a
// character drops the broken character on both sides.
//
// A node counts as a capture device when
//   1. its folder holds a "device_caps" file (hexadecimal V4L2 capability
//      bits): the video-capture bit decides; otherwise,
//   2. on the system's own /sys, when /dev/videoN answers VIDIOC_QUERYCAP:
//      the capability bits it reports decide; otherwise,
//   3. its "index" file is 0 or absent (a UVC camera's second node, index 1,
//      carries metadata only).
class SysfsDeviceRegistry : public DeviceRegistry
{
public:
    explicit SysfsDeviceRegistry(const QString &root);

    bool usbDevices(QList<UsbDevice> *devices) const override;
    QList<CaptureDevice> captureDevices() const override;

    // The sysfs root of this run: $BRENNIC_SYSFS_ROOT when set, else "/sys".
    static QString defaultRoot();

private:
    bool isCaptureNode(const QString &nodeDir, int index) const;
    bool isSystemRoot() const;

    QString root;
};
