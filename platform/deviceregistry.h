#pragma once

#include <QList>
#include <QString>

// What camera detection needs from the platform: the attached USB devices and
// the video capture devices. One implementation is chosen per run (CameraSource).
class DeviceRegistry
{
public:
    struct UsbDevice
    {
        unsigned int vendorId = 0;
        unsigned int productId = 0;
        QString name;        // the name the system knows the device by
        QString captureName; // the name its video capture devices carry
    };

    struct CaptureDevice
    {
        int index = 0; // the camera index that opens this device
        QString name;
        // The USB device the node belongs to; 0 and 0 for a node of no USB device.
        unsigned int vendorId = 0;
        unsigned int productId = 0;
    };

    virtual ~DeviceRegistry();

    // Fills devices with every attached USB device. Returns false when the
    // registry cannot be read at all (devices is then left empty).
    virtual bool usbDevices(QList<UsbDevice> *devices) const = 0;

    // The video capture devices in camera-index order; nodes that only carry
    // metadata are left out.
    virtual QList<CaptureDevice> captureDevices() const = 0;
};
