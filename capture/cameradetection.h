#pragma once

#include <QList>
#include <QString>

#include <array>

class DeviceRegistry;

// Camera model detection: which supported microscope camera is attached (its
// device type) and which camera index opens it. Every lookup reads the registry
// it is given.

// A USB vendor and product identifier pair.
struct UsbId
{
    unsigned int vendorId;
    unsigned int productId;
};

// A supported camera model and the device type that decides its resolutions.
struct CameraModel
{
    UsbId id;
    int deviceType;
};

// Models in the order tried; the first attached one decides the device type.
extern const std::array<CameraModel, 6> modelTable;
// Cameras in the order tried; the first attached one is the camera to open.
extern const std::array<UsbId, 6> cameraIndexTable;

// The device type when no model of the table is attached.
constexpr int unknownDeviceType = 7;
// Size of the buffers that receive a device name, terminating zero included.
constexpr int deviceNameSize = 512;

// Looks for an attached USB device with these identifiers. Returns 1 when found
// (its name written into name, when name is not null, as zero-terminated UTF-8
// of at most deviceNameSize bytes), 0 when none is attached, -1 when the USB
// registry cannot be read.
int findDevice(const DeviceRegistry &registry, unsigned int vendorId, unsigned int productId, char *name);

// The camera index of the last capture device whose name contains name
// (case-sensitive); -1 when none does; 0 when there is no capture device at all.
int matchCaptureDevice(const DeviceRegistry &registry, const char *name);

// The camera index of the first attached camera of cameraIndexTable, matched by
// the name its capture devices carry; its name written into name (a local buffer
// when null); -1 when none is attached or the USB registry cannot be read. The
// string is not used.
int foundId(const DeviceRegistry &registry, QString &, char *name);

// The device type of the first attached model of modelTable, or
// unknownDeviceType when none is attached or the USB registry cannot be read.
int detectDeviceType(const DeviceRegistry &registry);

// The result of one connection attempt's detection.
struct CameraDetection
{
    int deviceType = unknownDeviceType;
    int cameraIndex = -1;
    QString deviceName; // the found camera's name, "None" when none was found
    UsbId camera{0, 0}; // the found camera's identifiers, 0:0 when none was found
};

// Runs the whole detection (device type, then camera index) and logs the name.
CameraDetection detectCamera(const DeviceRegistry &registry);

// A video capture device of no model of the tables: a camera the program takes
// as it comes, with the sizes and controls it reports.
struct GenericCamera
{
    int index = -1;     // the camera index that opens it
    QString name;       // the name its driver gives it
    UsbId id{0, 0};     // its USB identifiers; 0:0 for a camera on no USB bus
};

// The attached capture devices whose USB identifiers are in neither table, in
// camera-index order. Only meant for when detection found no model: a model of
// the tables keeps its own behaviour, whatever else is attached.
QList<GenericCamera> genericCameras(const DeviceRegistry &registry);

// The camera of cameras named chosenName, else the first; index -1 when there is none.
GenericCamera chooseGenericCamera(const QList<GenericCamera> &cameras, const QString &chosenName);
