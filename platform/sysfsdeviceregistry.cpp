#include "platform/sysfsdeviceregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const char *const kSystemRoot = "/sys";
const unsigned int kCaptureCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE;

// The UVC driver's node name field, terminating zero included.
constexpr int uvcNameSize = 32;

// Text from UTF-8 bytes that may end inside a character (a name the driver cut):
// the broken character is left out rather than turned into a replacement mark.
QString fromCutUtf8(QByteArray bytes)
{
    int start = bytes.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(bytes.at(start)) & 0xC0) == 0x80)
        --start;
    if (start >= 0) {
        const unsigned char lead = static_cast<unsigned char>(bytes.at(start));
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (bytes.size() - start < length)
            bytes.truncate(start);
    }
    return QString::fromUtf8(bytes);
}

// The first line of a small sysfs attribute, or a null string when it cannot be read.
QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = file.read(4096);
    return fromCutUtf8(text.left(text.indexOf('\n') < 0 ? text.size() : text.indexOf('\n'))).trimmed();
}

// The name the UVC driver gives the video nodes of a device (see the class comment).
QString uvcNodeName(const DeviceRegistry::UsbDevice &device, const QString &product)
{
    if (product.isEmpty())
        return QString::asprintf("UVC Camera (%04x:%04x)", device.vendorId, device.productId);
    return fromCutUtf8(product.toUtf8().left(uvcNameSize - 1));
}

// A hexadecimal attribute with or without "0x"; false when absent or malformed.
bool readHex(const QString &path, unsigned int max, unsigned int *value)
{
    QString text = readAttribute(path);
    if (text.startsWith("0x", Qt::CaseInsensitive))
        text = text.mid(2);
    if (text.isEmpty())
        return false;
    bool ok = false;
    const qulonglong parsed = text.toULongLong(&ok, 16);
    if (!ok || parsed > max)
        return false;
    *value = static_cast<unsigned int>(parsed);
    return true;
}

// The identifiers of the USB device a video node belongs to: the node's "device"
// link leads to a USB interface, whose parent folder is the device. False for a
// node of no USB device.
bool readUsbIds(const QString &nodeDir, unsigned int *vendorId, unsigned int *productId)
{
    const QString interfaceDir = QFileInfo(nodeDir + "/device").canonicalFilePath();
    if (interfaceDir.isEmpty())
        return false;
    const QString usbDir = QFileInfo(interfaceDir).absolutePath();
    return readHex(usbDir + "/idVendor", 0xFFFF, vendorId) && readHex(usbDir + "/idProduct", 0xFFFF, productId);
}

// Asks the device node itself; false when it cannot be opened or asked.
bool queryCaptureCaps(int index, bool *isCapture)
{
    const QByteArray node = QByteArray("/dev/video") + QByteArray::number(index);
    const int fd = ::open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_capability caps = {};
    const bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0;
    ::close(fd);
    if (!ok)
        return false;
    const unsigned int bits = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps
                                                                         : caps.capabilities;
    *isCapture = (bits & kCaptureCaps) != 0;
    return true;
}

} // namespace

SysfsDeviceRegistry::SysfsDeviceRegistry(const QString &root)
    : root(root)
{
}

QString SysfsDeviceRegistry::defaultRoot()
{
    const QString configured = qEnvironmentVariable("BRENNIC_SYSFS_ROOT");
    return configured.isEmpty() ? QString(kSystemRoot) : configured;
}

bool SysfsDeviceRegistry::usbDevices(QList<UsbDevice> *devices) const
{
    devices->clear();
    const QFileInfo rootInfo(root);
    if (!rootInfo.isDir() || !rootInfo.isReadable())
        return false;

    // A system without a USB bus has no such folder: no devices, not a failure.
    const QDir usbDir(root + "/bus/usb/devices");
    if (!usbDir.exists())
        return true;
    if (!usbDir.isReadable())
        return false;

    // Interfaces ("1-1:1.0") have no identifiers of their own and drop out here.
    const QStringList entries = usbDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QString dir = usbDir.filePath(entry);
        UsbDevice device;
        if (!readHex(dir + "/idVendor", 0xFFFF, &device.vendorId)
            || !readHex(dir + "/idProduct", 0xFFFF, &device.productId))
            continue;
        const QString product = readAttribute(dir + "/product");
        device.captureName = uvcNodeName(device, product);
        device.name = product.isEmpty() ? device.captureName : product;
        devices->append(device);
    }
    return true;
}

QList<DeviceRegistry::CaptureDevice> SysfsDeviceRegistry::captureDevices() const
{
    static const QRegularExpression nodeName("^video(\\d{1,4})$");
    const QDir classDir(root + "/class/video4linux");

    QList<CaptureDevice> devices;
    const QStringList entries = classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = nodeName.match(entry);
        if (!match.hasMatch())
            continue;
        const int index = match.captured(1).toInt();
        const QString dir = classDir.filePath(entry);
        if (!isCaptureNode(dir, index))
            continue;
        CaptureDevice device;
        device.index = index;
        device.name = readAttribute(dir + "/name");
        if (!readUsbIds(dir, &device.vendorId, &device.productId))
            device.vendorId = device.productId = 0;
        devices.append(device);
    }
    std::sort(devices.begin(), devices.end(),
              [](const CaptureDevice &a, const CaptureDevice &b) { return a.index < b.index; });
    return devices;
}

bool SysfsDeviceRegistry::isCaptureNode(const QString &nodeDir, int index) const
{
    unsigned int caps = 0;
    if (readHex(nodeDir + "/device_caps", 0xFFFFFFFFu, &caps))
        return (caps & kCaptureCaps) != 0;

    bool isCapture = false;
    if (isSystemRoot() && queryCaptureCaps(index, &isCapture))
        return isCapture;

    const QString nodeIndex = readAttribute(nodeDir + "/index");
    return nodeIndex.isEmpty() || nodeIndex == "0";
}

bool SysfsDeviceRegistry::isSystemRoot() const
{
    // Device nodes under /dev belong to the real /sys only, never to a tree of
    // the user's own.
    return QFileInfo(root).canonicalFilePath() == kSystemRoot;
}
