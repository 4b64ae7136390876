#pragma once

#include "capture/scenesettings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One USB camera of the V4L2 test camera, as a small text file describes it
// (tests/v4l2/cameras/*.camera). Plain C++ without Qt, because the preloaded
// library that plays the camera parses it too. The format, one statement a line,
// '#' to the end of a line is a comment, text with blanks in double quotes:
//
//   id type1                       name for the plug control (default: file name)
//   usb 0c45:6366                  vendor and product id, hexadecimal
//   product "USB2.0 Microscope"    the USB product string, or: product none
//   manufacturer "Sonix"           optional
//   port 1-2                       USB port path (bus 1, port 2), default 1-1
//   capture 0                      /dev/video0 is the capture node
//   metadata 1                     /dev/video1 the metadata node, or: metadata none
//   access read-write              or read (open for writing fails), or none
//   jpeg-quality 85                quality of the MJPG frames
//   damage truncated 30            every 30th frame a stream sends is cut short (a USB transfer
//                                  that ended early); or: damage corrupted N, a
//                                  stretch of its picture data garbled (MJPG only)
//   loop-seconds 2                 the specimen's drift (and its noise) repeats after this long
//   specimen realistic             what the camera shows: realistic (the default, a detailed
//                                  stained section, tests/v4l2/specimen/specimen.jpg), smooth
//                                  (the plain drifting slide of the first test camera), blank
//                                  (an empty, evenly lit slide) or a picture file (a path
//                                  relative to the description's folder)
//   depth on                       the specimen has depth: focus_absolute chooses what is sharp
//                                  (on: the realistic specimen's own depth map; or a depth map
//                                  file, 8-bit grey, 0 sharp at the control's minimum; off)
//   stage 5                        the slide lies on a stage, 5 fields wide; the control file
//                                  moves it (see v4l2fixtureapi.h)
//   vignetting 0.7                 the illumination's brightness in the corners, 1 in the centre
//   noise 3                        sensor noise, its standard deviation at mid grey in 8-bit
//                                  levels (default 3, a cheap sensor; none for smooth), or none
//   drift off                      a specimen without stage or depth drifts unless off
//   format MJPG                    a pixel format (MJPG or YUYV), then its sizes:
//     size 1280x720 30 15          frame size and its rates in frames per second,
//                                  or a range of rates: size 1280x720 5-30
//     size-range 320x240 2592x1944 step 32x16 5-30
//                                  in place of sizes: every size from the first to
//                                  the second on the steps (step 1x1: any size),
//                                  with its rates as above; it powers up at its
//                                  largest size and slowest rate
//   control brightness min=-64 max=64 step=1 default=0 [value=N]
//           [inactive] [read-only] [refuse=EBUSY|EINVAL|EIO|EACCES]
//     item 1 "Manual Mode"         menu items of the control above (menu controls)
//
// Controls are named as v4l2-ctl names them (see knownControls()); the first
// format, its first size and first rate are the camera's format at power-up.
class CameraDescription
{
public:
    struct FrameSize
    {
        int width = 0;
        int height = 0;
        std::vector<int> fps; // in the order offered, fastest first as UVC cameras list them
        bool rateRange = false; // fps holds the fastest and the slowest of a continuous range
    };

    // Every size from the smallest to the largest on the steps, at the same rates.
    struct SizeRange
    {
        int minWidth = 0;
        int minHeight = 0;
        int maxWidth = 0;
        int maxHeight = 0;
        int stepWidth = 1;
        int stepHeight = 1;
        FrameSize rates; // its width and height unused
        // True when width x height lies in the range, on its steps.
        bool holds(int width, int height) const;
        // The size of the range nearest to width x height (each side clamped, then down to a step).
        std::pair<int, int> nearest(int width, int height) const;
    };

    struct Format
    {
        uint32_t fourcc = 0;
        std::vector<FrameSize> sizes;      // empty when the format offers a range
        std::optional<SizeRange> range;    // the format's only entry when given
    };

    enum class ControlType { Integer, Boolean, Menu };

    // What a named control is to V4L2: its id, type, the driver's name and, for a
    // control that an automatic one overrides, that one and the value at which
    // it hands over (the control is inactive and refuses S_CTRL otherwise).
    struct KnownControl
    {
        const char *name;
        uint32_t id;
        ControlType type;
        const char *driverName;
        const char *master;
        int32_t masterManual;
    };

    struct Control
    {
        const KnownControl *known = nullptr;
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t step = 1;
        int32_t defaultValue = 0;
        int32_t value = 0;
        bool inactive = false;
        bool readOnly = false;
        int refuseErrno = 0; // S_CTRL fails with this errno when not 0
        std::map<int32_t, std::string> menu;
    };

    enum class Access { ReadWrite, ReadOnly, None };

    // Parses one description; on failure returns nothing and sets *error to
    // "source:line: what is wrong".
    static std::optional<CameraDescription> parse(const std::string &text, const std::string &source,
                                                  std::string *error);
    // Reads and parses the file at path; its base name is the default id.
    static std::optional<CameraDescription> load(const std::string &path, std::string *error);
    // Loads a ':'-separated list of files, each optionally followed by "@N" to put
    // its capture node at /dev/videoN (and its metadata node at N + 1), and checks
    // that ids, ports and nodes do not clash.
    static std::optional<std::vector<CameraDescription>> loadList(const std::string &paths,
                                                                  std::string *error);

    // The detailed picture the test cameras show unless told otherwise, and its depth map.
    static std::string realisticSpecimen();
    static std::string realisticSpecimenDepth();
    // The noise of a cheap camera's sensor: what a specimen other than the smooth
    // one gets unless its description says otherwise.
    static constexpr double cheapSensorNoise = 3.0;

    // Every control a description may name, in the order of their V4L2 ids.
    static const std::vector<KnownControl> &knownControls();
    // The four-character text of a FOURCC code.
    static std::string fourccText(uint32_t fourcc);

    // The name the UVC driver gives the camera's video nodes: the product string
    // cut to 31 bytes, or "UVC Camera (vvvv:pppp)" without one.
    std::string nodeName() const;
    // The control with this v4l2-ctl name, or null.
    const Control *control(const std::string &name) const;
    // The USB bus number (the part of the port before the first '-').
    int busNumber() const;

    std::string id;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::optional<std::string> product;
    std::optional<std::string> manufacturer;
    std::string port = "1-1";
    int captureNode = 0;
    int metadataNode = -1; // -1: none
    Access access = Access::ReadWrite;
    int jpegQuality = 85;
    double loopSeconds = 2.0;
    int truncateEvery = 0; // 0: no frame is cut short
    int corruptEvery = 0;  // 0: no frame is garbled
    SceneSettings scene;
    std::vector<Format> formats;
    std::vector<Control> controls; // ordered by id
};
