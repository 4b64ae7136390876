#pragma once

#include <string>

class CameraDescription;

// The part of a sysfs tree that a plugged-in UVC camera makes, written under a
// root of our own (what BRENNIC_SYSFS_ROOT points at), in the kernel's layout:
// the USB device folder under devices/ with idVendor, idProduct, product (only
// when the camera has a product string), its video interface with the
// video4linux nodes (name, index, dev), and the links to them from bus/usb/devices
// and class/video4linux. Plain C++, used by the preloaded test camera.
class SysfsTree
{
public:
    // Writes the camera's entries (and the root hub of its bus) under root.
    // False, with *error set, when a file cannot be written.
    static bool plug(const std::string &root, const CameraDescription &camera, std::string *error);
    // Removes the camera's entries, links first, as the kernel does on unplug;
    // the root hub stays.
    static void unplug(const std::string &root, const CameraDescription &camera);
    // The folder of the camera's USB device under root.
    static std::string deviceFolder(const std::string &root, const CameraDescription &camera);
};
