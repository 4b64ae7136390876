/*
 * Builds and removes, under a root folder, a copy of the sysfs layout the kernel shows for a USB
 * video camera. That layout is a root hub folder, a device folder with its USB attributes, a
 * control and a streaming interface, and one video4linux folder for each node: the capture node
 * and, when there is one, the metadata node. plug first unplugs, then writes the folders and
 * attributes, and only then makes the links under bus/usb/devices and class/video4linux. unplug
 * removes the links before the device folder and leaves the root hub in place.
 */
#include "tests/v4l2/sysfstree.h"

#include "tests/v4l2/cameradescription.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The character major of video4linux devices. The dev and uevent attributes pair it with the node
// number as minor, so node 2 gives "81:2".
constexpr int v4l2Major = 81;

// A fixed PCI path for the host controller: bus 3 gives root/devices/pci0000:00/0000:00:14.0/usb3.
std::string hubFolder(const std::string &root, int bus)
{
    return root + "/devices/pci0000:00/0000:00:14.0/usb" + std::to_string(bus);
}

// Interface folders are named port:configuration.interface, so port "3-1" with interface 0 gives
// "3-1:1.0".
std::string interfaceName(const CameraDescription &camera, int number)
{
    return camera.port + ":1." + std::to_string(number);
}

// Each attribute is the text plus a newline, like the files sysfs shows, and any earlier content
// is truncated. The stream is checked after close, so a failed flush also counts as a failed
// write.
bool writeAttribute(const fs::path &path, const std::string &text, std::string *error)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    file.close();
    if (!file) {
        *error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

// A relative link, as sysfs makes them, replacing whatever was there.
bool link(const fs::path &target, const fs::path &at, std::string *error)
{
    // The old entry is removed first because the symlink cannot be made where something already
    // exists. That removal error is ignored, since often there is nothing to remove.
    std::error_code ignored;
    fs::remove(at, ignored);
    std::error_code code;
    fs::create_directories(at.parent_path(), code);
    fs::create_directory_symlink(fs::relative(target, at.parent_path(), code), at, code);
    if (code) {
        *error = at.string() + ": " + code.message();
        return false;
    }
    return true;
}

// Four lower-case hex digits, zero-padded: a vendor of 0x46d gives "046d".
std::string hex4(unsigned int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

} // namespace

std::string SysfsTree::deviceFolder(const std::string &root, const CameraDescription &camera)
{
    return hubFolder(root, camera.busNumber()) + "/" + camera.port;
}

bool SysfsTree::plug(const std::string &root, const CameraDescription &camera, std::string *error)
{
    // Unplugging first clears any folders or links left from an earlier plug of the same camera.
    unplug(root, camera);
    const int bus = camera.busNumber();
    const fs::path hub = hubFolder(root, bus);
    const fs::path device = deviceFolder(root, camera);
    std::error_code code;
    fs::create_directories(device, code);
    if (code) {
        *error = device.string() + ": " + code.message();
        return false;
    }
    // The root hub stays between plugs; rewriting it is harmless.
    bool ok = writeAttribute(hub / "idVendor", "1d6b", error) && writeAttribute(hub / "idProduct", "0002", error)
              && writeAttribute(hub / "product", "xHCI Host Controller", error)
              && writeAttribute(hub / "busnum", std::to_string(bus), error);
    // The device number is 2 plus the capture node, so capture node 0 gives devnum 2. The speed
    // 480 is USB high speed in Mb/s.
    ok = ok && writeAttribute(device / "idVendor", hex4(camera.vendorId), error)
         && writeAttribute(device / "idProduct", hex4(camera.productId), error)
         && writeAttribute(device / "busnum", std::to_string(bus), error)
         && writeAttribute(device / "devnum", std::to_string(2 + camera.captureNode), error)
         && writeAttribute(device / "speed", "480", error) && writeAttribute(device / "bDeviceClass", "ef", error);
    // Without a product string the kernel makes no "product" attribute at all.
    if (camera.product)
        ok = ok && writeAttribute(device / "product", *camera.product, error);
    if (camera.manufacturer)
        ok = ok && writeAttribute(device / "manufacturer", *camera.manufacturer, error);

    // Interface 0 is video control and carries the nodes; interface 1 streams.
    const fs::path control = device / interfaceName(camera, 0);
    const fs::path streaming = device / interfaceName(camera, 1);
    // These creation errors are not checked here: a folder that is missing makes the next
    // writeAttribute fail and report it.
    fs::create_directories(control, code);
    fs::create_directories(streaming, code);
    ok = ok && writeAttribute(control / "bInterfaceClass", "0e", error)
         && writeAttribute(control / "bInterfaceSubClass", "01", error)
         && writeAttribute(control / "bInterfaceNumber", "00", error)
         && writeAttribute(streaming / "bInterfaceClass", "0e", error)
         && writeAttribute(streaming / "bInterfaceSubClass", "02", error)
         && writeAttribute(streaming / "bInterfaceNumber", "01", error);

    struct Node
    {
        int number;
        int index;
    };
    // The index attribute is 0 for the capture node and 1 for the metadata node.
    std::vector<Node> nodes = {{camera.captureNode, 0}};
    if (camera.metadataNode >= 0)
        nodes.push_back({camera.metadataNode, 1});
    for (const Node &node : nodes) {
        const fs::path folder = control / "video4linux" / ("video" + std::to_string(node.number));
        fs::create_directories(folder, code);
        // Each node folder gets its name, index, dev number and a uevent with MAJOR, MINOR and
        // DEVNAME, plus a device link back to the control interface.
        ok = ok && writeAttribute(folder / "name", camera.nodeName(), error)
             && writeAttribute(folder / "index", std::to_string(node.index), error)
             && writeAttribute(folder / "dev", std::to_string(v4l2Major) + ":" + std::to_string(node.number), error)
             && writeAttribute(folder / "uevent",
                               "MAJOR=" + std::to_string(v4l2Major) + "\nMINOR=" + std::to_string(node.number)
                                   + "\nDEVNAME=video" + std::to_string(node.number),
                               error)
             && link(control, folder / "device", error);
    }
    // A failed attribute stops here, before any link is made, so a half-written device is never
    // linked.
    if (!ok)
        return false;

    // The links last: once a reader can find the device, all of it is there.
    const fs::path busDevices = fs::path(root) / "bus/usb/devices";
    // Links to the root hub, both interfaces and the device, in the bus/usb/devices layout.
    ok = link(hub, busDevices / ("usb" + std::to_string(bus)), error)
         && link(control, busDevices / interfaceName(camera, 0), error)
         && link(streaming, busDevices / interfaceName(camera, 1), error)
         && link(device, busDevices / camera.port, error);
    for (const Node &node : nodes) {
        const std::string name = "video" + std::to_string(node.number);
        ok = ok && link(control / "video4linux" / name, fs::path(root) / "class/video4linux" / name, error);
    }
    return ok;
}

// Removes the links first, so no reader finds a half-removed device, then the whole device folder.
// Every error is ignored, so unplugging a camera that is not there does nothing. The root hub
// folder is kept.
void SysfsTree::unplug(const std::string &root, const CameraDescription &camera)
{
    std::error_code ignored;
    for (int node : {camera.captureNode, camera.metadataNode}) {
        if (node >= 0)
            fs::remove(fs::path(root) / "class/video4linux" / ("video" + std::to_string(node)), ignored);
    }
    const fs::path busDevices = fs::path(root) / "bus/usb/devices";
    fs::remove(busDevices / camera.port, ignored);
    fs::remove(busDevices / interfaceName(camera, 0), ignored);
    fs::remove(busDevices / interfaceName(camera, 1), ignored);
    fs::remove_all(deviceFolder(root, camera), ignored);
}
