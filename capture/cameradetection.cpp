#include "capture/cameradetection.h"

#include "common/logcategories.h"
#include "platform/deviceregistry.h"

#include <algorithm>
#include <cstring>

const std::array<CameraModel, 6> modelTable = {{
    {{0x0C45, 0x6353}, 6},
    {{0x0C45, 0x6366}, 1},
    {{0x0C45, 0x62C0}, 2},
    {{0x735F, 0x2205}, 4},
    {{0x0C45, 0x6368}, 5},
    {{0x0603, 0x8612}, 7},
}};

const std::array<UsbId, 6> cameraIndexTable = {{
    {0x0C45, 0x9320},
    {0x0603, 0x8612},
    {0x0C45, 0x6353},
    {0x0C45, 0x6366},
    {0x0C45, 0x62C0},
    {0x0AC8, 0x3420},
}};

namespace {

// Copies text into a buffer of deviceNameSize bytes, cut at a character
// boundary when too long, always zero-terminated.
void copyName(const QString &text, char *name)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > deviceNameSize - 1) {
        int cut = deviceNameSize - 1;
        while (cut > 0 && (static_cast<unsigned char>(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    std::memcpy(name, utf8.constData(), size_t(utf8.size()));
    name[utf8.size()] = '\0';
}

// The inner loop of findDevice over the registry's devices; the device found
// goes to *found as well when that is given.
int _findIt(const QList<DeviceRegistry::UsbDevice> &devices, char *name, unsigned int vendorId,
            unsigned int productId, DeviceRegistry::UsbDevice *found = nullptr)
{
    for (const DeviceRegistry::UsbDevice &device : devices) {
        if (device.vendorId == vendorId && device.productId == productId) {
            if (name)
                copyName(device.name, name);
            if (found)
                *found = device;
            return 1;
        }
    }
    return 0;
}

// findDevice, also handing out the device found.
int findUsbDevice(const DeviceRegistry &registry, unsigned int vendorId, unsigned int productId, char *name,
                  DeviceRegistry::UsbDevice *found)
{
    QList<DeviceRegistry::UsbDevice> devices;
    if (!registry.usbDevices(&devices))
        return -1;
    return _findIt(devices, name, vendorId, productId, found);
}

} // namespace

int findDevice(const DeviceRegistry &registry, unsigned int vendorId, unsigned int productId, char *name)
{
    return findUsbDevice(registry, vendorId, productId, name, nullptr);
}

int matchCaptureDevice(const DeviceRegistry &registry, const char *name)
{
    const QList<DeviceRegistry::CaptureDevice> devices = registry.captureDevices();
    if (devices.isEmpty())
        return 0;
    const QString wanted = QString::fromUtf8(name ? name : "");
    int result = -1;
    for (const DeviceRegistry::CaptureDevice &device : devices) {
        if (device.name.contains(wanted, Qt::CaseSensitive))
            result = device.index;
    }
    return result;
}

namespace {

// foundId, telling also which pair of cameraIndexTable was found (into *camera, when found).
int findCamera(const DeviceRegistry &registry, char *name, UsbId *camera)
{
    for (const UsbId &id : cameraIndexTable) {
        DeviceRegistry::UsbDevice device;
        const int found = findUsbDevice(registry, id.vendorId, id.productId, name, &device);
        // An unreadable registry says nothing about what is attached; claiming
        // a camera would open a device that was never found.
        if (found < 0) {
            qCWarning(logCamera) << "ERROR: USB device registry cannot be read.";
            return -1;
        }
        // The capture devices carry the name the driver gave them, which need
        // not be the device's whole name (the UVC driver cuts it to 31 bytes).
        if (found > 0) {
            *camera = id;
            return matchCaptureDevice(registry, device.captureName.toUtf8().constData());
        }
    }
    return -1;
}

} // namespace

int foundId(const DeviceRegistry &registry, QString &, char *name)
{
    char localName[deviceNameSize] = "None";
    if (!name)
        name = localName;
    UsbId unused{0, 0};
    return findCamera(registry, name, &unused);
}

int detectDeviceType(const DeviceRegistry &registry)
{
    char scratch[deviceNameSize] = {};
    for (const CameraModel &model : modelTable) {
        const int found = findDevice(registry, model.id.vendorId, model.id.productId, scratch);
        if (found < 0)
            return unknownDeviceType;
        if (found > 0)
            return model.deviceType;
    }
    return unknownDeviceType;
}

namespace {

bool inTables(unsigned int vendorId, unsigned int productId)
{
    const auto same = [&](const UsbId &id) { return id.vendorId == vendorId && id.productId == productId; };
    return std::any_of(modelTable.begin(), modelTable.end(), [&](const CameraModel &model) { return same(model.id); })
           || std::any_of(cameraIndexTable.begin(), cameraIndexTable.end(), same);
}

} // namespace

QList<GenericCamera> genericCameras(const DeviceRegistry &registry)
{
    QList<GenericCamera> cameras;
    for (const DeviceRegistry::CaptureDevice &device : registry.captureDevices()) {
        if (inTables(device.vendorId, device.productId))
            continue;
        cameras.append({device.index, device.name, {device.vendorId, device.productId}});
    }
    return cameras;
}

GenericCamera chooseGenericCamera(const QList<GenericCamera> &cameras, const QString &chosenName)
{
    for (const GenericCamera &camera : cameras) {
        if (camera.name == chosenName)
            return camera;
    }
    return cameras.isEmpty() ? GenericCamera() : cameras.first();
}

CameraDetection detectCamera(const DeviceRegistry &registry)
{
    CameraDetection result;
    result.deviceType = detectDeviceType(registry);
    char name[deviceNameSize] = {};
    std::strcpy(name, "None");
    UsbId found{0, 0};
    result.cameraIndex = findCamera(registry, name, &found);
    if (result.cameraIndex != -1)
        result.camera = found;
    result.deviceName = QString::fromUtf8(name);
    qCDebug(logCamera).noquote() << result.deviceName;
    return result;
}
