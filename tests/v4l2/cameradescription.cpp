/*
 * Reads a line-based text description of a simulated UVC camera: identity, device nodes, access,
 * frame damage, the scene it shows, formats with their sizes or one size range, and controls taken
 * from a fixed table of known V4L2 controls. parse splits each line with splitWords and remembers
 * whether a format or a control was opened last, so size, size-range and item lines attach to that
 * one. After the last line it checks rules that span the whole description and sorts the controls
 * by V4L2 id. load reads one file. loadList reads a colon-separated list, can move each camera's
 * nodes, and refuses clashing ids, ports or nodes. Errors come back as an empty optional, with a
 * message prefixed "source:line".
 */
#include "tests/v4l2/cameradescription.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <linux/videodev2.h>

namespace {

using KnownControl = CameraDescription::KnownControl;
using ControlType = CameraDescription::ControlType;

// Splits a line into words; double quotes keep blanks, '#' outside quotes ends it.
bool splitWords(const std::string &line, std::vector<std::string> *words, std::string *error)
{
    // Clearing first means the caller never sees words from an earlier line.
    words->clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            // A quote can join quoted and unquoted text into one word: ab"c d"e gives the single
            // word "abc de".
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = true;
            // Marking the word as begun lets an empty pair of quotes produce an empty word.
            inWord = true;
        } else if (c == '#') {
            // A '#' inside quotes never gets here, since the quoted branch is tried first.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words->push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        *error = "unterminated quote";
        return false;
    }
    if (inWord)
        words->push_back(word);
    return true;
}

bool parseInt(const std::string &text, long min, long max, long *value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    // strtol accepts a leading sign. The *end check refuses trailing text such as "12x", errno
    // catches overflow of long, and the range is checked last.
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < min || parsed > max)
        return false;
    *value = parsed;
    return true;
}

bool parseHex16(const std::string &text, uint16_t *value)
{
    // Exactly four hex digits are needed, so "0x12" is refused because 'x' is not a hex digit.
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), ::isxdigit))
        return false;
    *value = uint16_t(std::strtoul(text.c_str(), nullptr, 16));
    return true;
}

int errnoNamed(const std::string &name)
{
    static const std::map<std::string, int> names = {
        {"EINVAL", EINVAL}, {"EBUSY", EBUSY}, {"EIO", EIO}, {"EACCES", EACCES}, {"ERANGE", ERANGE}};
    const auto found = names.find(name);
    // Any name outside the table gives 0, which parse treats as refused.
    return found == names.end() ? 0 : found->second;
}

// "WxH" with 1..8192 on each side.
bool parseSize(const std::string &text, long *width, long *height)
{
    // The size splits at the first 'x'. "640x480x2" fails because "480x2" has trailing text.
    const size_t x = text.find('x');
    return x != std::string::npos && parseInt(text.substr(0, x), 1, 8192, width)
           && parseInt(text.substr(x + 1), 1, 8192, height);
}

// The rates after a size: whole frames per second, or one range "min-max".
bool parseRates(const std::vector<std::string> &words, size_t first, CameraDescription::FrameSize *size)
{
    long number = 0;
    // A range is taken only when it is the sole rate word. "5-30" gives fps {30, 5}, fastest
    // first, with rateRange set. Mixing "30 5-10" fails, because "5-10" is not a whole number.
    if (words.size() == first + 1 && words[first].find('-') != std::string::npos) {
        const std::string &range = words[first];
        const size_t dash = range.find('-');
        long slowest = 0;
        // Slowest must be strictly below fastest, so "30-30" is refused.
        if (!parseInt(range.substr(0, dash), 1, 240, &slowest) || !parseInt(range.substr(dash + 1), 1, 240, &number)
            || slowest >= number)
            return false;
        size->fps = {int(number), int(slowest)};
        size->rateRange = true;
        return true;
    }
    for (size_t i = first; i < words.size(); ++i) {
        if (!parseInt(words[i], 1, 240, &number))
            return false;
        size->fps.push_back(int(number));
    }
    // No rate words leave fps empty, which counts as failure.
    return !size->fps.empty();
}

bool parseDecimal(const std::string &text, double min, double max, double *value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    // Writing the test as !(in range) also refuses "nan", because every comparison with NaN is
    // false.
    if (errno != 0 || *end != '\0' || !(parsed >= min && parsed <= max))
        return false;
    *value = parsed;
    return true;
}

// A path in a description is taken from the description's folder.
std::string relativeTo(const std::string &source, const std::string &path)
{
    // Empty and absolute paths are kept as they are.
    if (path.empty() || path[0] == '/')
        return path;
    const size_t slash = source.find_last_of('/');
    // "cams/a.cam" with "pic.jpg" gives "cams/pic.jpg". A source without a folder leaves the path
    // relative to the working folder.
    return slash == std::string::npos ? path : source.substr(0, slash + 1) + path;
}

std::string baseName(const std::string &path)
{
    // With no slash, npos + 1 wraps to 0 and the whole path is used. The name ends at the first
    // dot: "cam.v2.desc" gives "cam".
    std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

// Built once and never changed, so the Control::known pointers that parse stores into it stay
// valid for the whole run.
const std::vector<KnownControl> &CameraDescription::knownControls()
{
    // The names the Linux 6.1 UVC driver takes from the V4L2 core, and the names
    // v4l2-ctl makes of them (lower case, words joined by '_').
    static const std::vector<KnownControl> known = {
        {"brightness", V4L2_CID_BRIGHTNESS, ControlType::Integer, "Brightness", nullptr, 0},
        {"contrast", V4L2_CID_CONTRAST, ControlType::Integer, "Contrast", nullptr, 0},
        {"saturation", V4L2_CID_SATURATION, ControlType::Integer, "Saturation", nullptr, 0},
        {"hue", V4L2_CID_HUE, ControlType::Integer, "Hue", nullptr, 0},
        {"white_balance_automatic", V4L2_CID_AUTO_WHITE_BALANCE, ControlType::Boolean, "White Balance, Automatic",
         nullptr, 0},
        {"gamma", V4L2_CID_GAMMA, ControlType::Integer, "Gamma", nullptr, 0},
        {"gain", V4L2_CID_GAIN, ControlType::Integer, "Gain", nullptr, 0},
        {"power_line_frequency", V4L2_CID_POWER_LINE_FREQUENCY, ControlType::Menu, "Power Line Frequency", nullptr,
         0},
        {"white_balance_temperature", V4L2_CID_WHITE_BALANCE_TEMPERATURE, ControlType::Integer,
         "White Balance Temperature", "white_balance_automatic", 0},
        {"sharpness", V4L2_CID_SHARPNESS, ControlType::Integer, "Sharpness", nullptr, 0},
        {"backlight_compensation", V4L2_CID_BACKLIGHT_COMPENSATION, ControlType::Integer, "Backlight Compensation",
         nullptr, 0},
        {"auto_exposure", V4L2_CID_EXPOSURE_AUTO, ControlType::Menu, "Auto Exposure", nullptr, 0},
        {"exposure_time_absolute", V4L2_CID_EXPOSURE_ABSOLUTE, ControlType::Integer, "Exposure Time, Absolute",
         "auto_exposure", V4L2_EXPOSURE_MANUAL},
        {"exposure_dynamic_framerate", V4L2_CID_EXPOSURE_AUTO_PRIORITY, ControlType::Boolean,
         "Exposure, Dynamic Framerate", nullptr, 0},
        {"focus_absolute", V4L2_CID_FOCUS_ABSOLUTE, ControlType::Integer, "Focus, Absolute",
         "focus_automatic_continuous", 0},
        {"focus_automatic_continuous", V4L2_CID_FOCUS_AUTO, ControlType::Boolean, "Focus, Automatic Continuous",
         nullptr, 0},
        {"zoom_absolute", V4L2_CID_ZOOM_ABSOLUTE, ControlType::Integer, "Zoom, Absolute", nullptr, 0},
    };
    return known;
}

std::string CameraDescription::fourccText(uint32_t fourcc)
{
    // The bytes come out low first, the order v4l2_fourcc packs them, so MJPG reads back as
    // "MJPG".
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += char((fourcc >> (8 * i)) & 0xFF);
    return text;
}

std::optional<CameraDescription> CameraDescription::parse(const std::string &text, const std::string &source,
                                                          std::string *error)
{
    CameraDescription camera;
    // The id defaults to the file's base name; an id line replaces it.
    camera.id = baseName(source);
    camera.scene.picture = SceneSettings::Picture::File;
    camera.scene.pictureFile = realisticSpecimen();
    // The default noise depends on the specimen, which may be given on any line, so it is settled
    // after the loop.
    bool noiseGiven = false;
    bool depthOn = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Records whether a format or a control was opened last, so size, size-range and item lines
    // can check where they belong.
    enum class Section { None, Format, Control } section = Section::None;
    std::set<std::string> controlNames;

    // lineNumber is captured by reference. Errors found after the loop therefore carry the number
    // of the last line read.
    const auto fail = [&](const std::string &what) {
        *error = source + ":" + std::to_string(lineNumber) + ": " + what;
        return std::optional<CameraDescription>();
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        std::vector<std::string> words;
        std::string splitError;
        if (!splitWords(line, &words, &splitError))
            return fail(splitError);
        // Blank and comment-only lines give no words.
        if (words.empty())
            continue;
        const std::string &key = words[0];
        const size_t count = words.size();
        long number = 0;

        // Each key matches only with its own word count. Any other count falls through to "cannot
        // read".
        if (key == "id" && count == 2) {
            camera.id = words[1];
        } else if (key == "usb" && count == 2) {
            const std::string &ids = words[1];
            // The form is nine characters, four hex digits, a colon, four hex digits, as in
            // 1234:abcd.
            if (ids.size() != 9 || ids[4] != ':' || !parseHex16(ids.substr(0, 4), &camera.vendorId)
                || !parseHex16(ids.substr(5), &camera.productId))
                return fail("usb wants vvvv:pppp in hexadecimal");
        } else if (key == "product" && count == 2) {
            // "none" clears the product, so nodeName builds a name from the USB ids instead.
            if (words[1] == "none")
                camera.product.reset();
            else
                camera.product = words[1];
        } else if (key == "manufacturer" && count == 2) {
            camera.manufacturer = words[1];
        } else if (key == "port" && count == 2) {
            camera.port = words[1];
            // busNumber returns 0 for anything it cannot read, so this refuses the port.
            if (camera.busNumber() <= 0)
                return fail("port wants bus-port, for example 1-2");
        } else if (key == "capture" && count == 2) {
            if (!parseInt(words[1], 0, 255, &number))
                return fail("capture wants a node number 0..255");
            camera.captureNode = int(number);
        } else if (key == "metadata" && count == 2) {
            if (words[1] == "none")
                camera.metadataNode = -1;
            else if (parseInt(words[1], 0, 255, &number))
                camera.metadataNode = int(number);
            else
                return fail("metadata wants a node number 0..255 or none");
        } else if (key == "access" && count == 2) {
            if (words[1] == "read-write")
                camera.access = Access::ReadWrite;
            else if (words[1] == "read")
                camera.access = Access::ReadOnly;
            else if (words[1] == "none")
                camera.access = Access::None;
            else
                return fail("access wants read-write, read or none");
        } else if (key == "jpeg-quality" && count == 2) {
            if (!parseInt(words[1], 1, 100, &number))
                return fail("jpeg-quality wants 1..100");
            camera.jpegQuality = int(number);
        } else if (key == "loop-seconds" && count == 2) {
            if (!parseInt(words[1], 1, 60, &number))
                return fail("loop-seconds wants 1..60");
            camera.loopSeconds = double(number);
        } else if (key == "damage" && count == 3) {
            // The conditional picks which member receives the count, truncateEvery or
            // corruptEvery.
            if ((words[1] != "truncated" && words[1] != "corrupted") || !parseInt(words[2], 1, 100000, &number))
                return fail("damage wants truncated or corrupted and every how many frames");
            (words[1] == "truncated" ? camera.truncateEvery : camera.corruptEvery) = int(number);
        } else if (key == "specimen" && count == 2) {
            const std::string &kind = words[1];
            // Clearing first lets a later built-in kind drop a file named earlier. "realistic"
            // sets the file again.
            camera.scene.pictureFile.clear();
            if (kind == "realistic") {
                camera.scene.picture = SceneSettings::Picture::File;
                camera.scene.pictureFile = realisticSpecimen();
            } else if (kind == "smooth") {
                camera.scene.picture = SceneSettings::Picture::Smooth;
            } else if (kind == "blank") {
                camera.scene.picture = SceneSettings::Picture::Blank;
            } else {
                camera.scene.picture = SceneSettings::Picture::File;
                camera.scene.pictureFile = relativeTo(source, kind);
            }
        } else if (key == "depth" && count == 2) {
            // "on" means the realistic depth map, which is filled in after the loop. "off" turns
            // depth off. Anything else is a depth map path. The last depth line wins.
            depthOn = words[1] == "on";
            camera.scene.depth = words[1] != "off";
            camera.scene.depthFile = depthOn || words[1] == "off" ? std::string() : relativeTo(source, words[1]);
        } else if (key == "stage" && count == 2) {
            if (!parseInt(words[1], 1, 50, &number))
                return fail("stage wants the slide's width in fields, 1..50");
            camera.scene.stageFields = int(number);
        } else if (key == "vignetting" && count == 2) {
            if (!parseDecimal(words[1], 0.1, 1.0, &camera.scene.vignetting))
                return fail("vignetting wants the corners' brightness, 0.1..1");
        } else if (key == "noise" && count == 2) {
            noiseGiven = true;
            if (words[1] == "none")
                camera.scene.noise = 0.0;
            else if (!parseDecimal(words[1], 0.0, 64.0, &camera.scene.noise))
                return fail("noise wants a standard deviation in levels, 0..64, or none");
        } else if (key == "drift" && count == 2) {
            if (words[1] != "on" && words[1] != "off")
                return fail("drift wants on or off");
            camera.scene.drift = words[1] == "on";
        } else if (key == "format" && count == 2) {
            const std::string &name = words[1];
            if (name != "MJPG" && name != "YUYV")
                return fail("format wants MJPG or YUYV");
            const uint32_t fourcc = v4l2_fourcc(name[0], name[1], name[2], name[3]);
            for (const Format &format : camera.formats) {
                if (format.fourcc == fourcc)
                    return fail("format " + name + " given twice");
            }
            // A new format starts with neither sizes nor a range, and the lines that follow attach
            // to it.
            camera.formats.push_back({fourcc, {}, std::nullopt});
            section = Section::Format;
        } else if (key == "size" && count >= 3) {
            if (section != Section::Format)
                return fail("size belongs under a format");
            // Section Format means at least one format exists, so back() is valid.
            if (camera.formats.back().range)
                return fail("a format offers sizes or one size-range, not both");
            FrameSize size;
            long width = 0;
            long height = 0;
            // The width must be even and the size 1..8192 on each side.
            if (!parseSize(words[1], &width, &height) || width % 2 != 0)
                return fail("size wants WxH with an even width");
            size.width = int(width);
            size.height = int(height);
            if (!parseRates(words, 2, &size))
                return fail("frame rates are whole frames per second, 1..240, or one range slowest-fastest");
            // Duplicates are judged by width and height only, within this format.
            for (const FrameSize &other : camera.formats.back().sizes) {
                if (other.width == size.width && other.height == size.height)
                    return fail("size " + words[1] + " given twice");
            }
            camera.formats.back().sizes.push_back(size);
        } else if (key == "size-range" && count >= 6 && words[3] == "step") {
            if (section != Section::Format)
                return fail("size-range belongs under a format");
            Format &format = camera.formats.back();
            if (!format.sizes.empty() || format.range)
                return fail("a format offers sizes or one size-range, not both");
            SizeRange range;
            long w[3] = {};
            long h[3] = {};
            if (!parseSize(words[1], &w[0], &h[0]) || !parseSize(words[2], &w[1], &h[1])
                || !parseSize(words[4], &w[2], &h[2]) || w[0] > w[1] || h[0] > h[1] || w[0] % 2 != 0
                || (w[2] % 2 != 0 && w[2] != 1))
                return fail("size-range wants smallest, largest and step as WxH, from small to large, even widths");
            range.minWidth = int(w[0]);
            range.minHeight = int(h[0]);
            range.maxWidth = int(w[1]);
            range.maxHeight = int(h[1]);
            range.stepWidth = int(w[2]);
            range.stepHeight = int(h[2]);
            // Example: min 160x120, max 1920x1080, step 16x8. 1760 % 16 and 960 % 8 are both 0,
            // and 1920 is even, so the range is accepted.
            if (!range.holds(range.maxWidth, range.maxHeight))
                return fail("size-range: the largest size is not on the steps");
            if (!parseRates(words, 5, &range.rates))
                return fail("frame rates are whole frames per second, 1..240, or one range slowest-fastest");
            format.range = range;
        } else if (key == "control" && count >= 2) {
            // A linear search of the known table by name.
            const auto known = std::find_if(knownControls().begin(), knownControls().end(),
                                            [&](const KnownControl &k) { return words[1] == k.name; });
            if (known == knownControls().end())
                return fail("unknown control " + words[1]);
            if (!controlNames.insert(words[1]).second)
                return fail("control " + words[1] + " given twice");
            Control control;
            // Points into the static known table, not into a copy.
            control.known = &*known;
            bool hasValue = false;
            std::set<std::string> given;
            for (size_t i = 2; i < count; ++i) {
                const std::string &word = words[i];
                const size_t eq = word.find('=');
                const std::string name = word.substr(0, eq);
                const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
                // Flags take no '=', so "inactive=1" falls through to the unknown-attribute error.
                if (eq == std::string::npos && word == "inactive") {
                    control.inactive = true;
                } else if (eq == std::string::npos && word == "read-only") {
                    control.readOnly = true;
                } else if (name == "refuse") {
                    control.refuseErrno = errnoNamed(value);
                    if (control.refuseErrno == 0)
                        return fail("refuse wants EINVAL, EBUSY, EIO, EACCES or ERANGE");
                } else if (name == "min" || name == "max" || name == "step" || name == "default"
                           || name == "value") {
                    // Values are read within int32 range and then narrowed.
                    if (!parseInt(value, INT32_MIN, INT32_MAX, &number))
                        return fail(name + " wants a number");
                    given.insert(name);
                    if (name == "min")
                        control.minimum = int32_t(number);
                    else if (name == "max")
                        control.maximum = int32_t(number);
                    else if (name == "step")
                        control.step = int32_t(number);
                    else if (name == "default")
                        control.defaultValue = int32_t(number);
                    else {
                        control.value = int32_t(number);
                        hasValue = true;
                    }
                } else {
                    return fail("unknown control attribute " + word);
                }
            }
            // A boolean control may leave out max, which then becomes 1. Every other control needs
            // both min and max.
            if (known->type == ControlType::Boolean) {
                if (!given.count("max"))
                    control.maximum = 1;
            } else if (!given.count("min") || !given.count("max")) {
                return fail("control " + words[1] + " wants min= and max=");
            }
            if (!given.count("default"))
                return fail("control " + words[1] + " wants default=");
            // Example: min=0 max=255 default=128 passes. Any step of zero or below is refused.
            if (control.minimum > control.maximum || control.step <= 0
                || control.defaultValue < control.minimum || control.defaultValue > control.maximum)
                return fail("control " + words[1] + ": min <= default <= max and step > 0");
            // Without value=, the current value starts at the default.
            if (!hasValue)
                control.value = control.defaultValue;
            camera.controls.push_back(control);
            // Switching the section to Control closes any format, so later size lines are refused
            // until a new format line.
            section = Section::Control;
        } else if (key == "item" && count == 3) {
            // Items attach only to the last control, and only when it is a menu.
            if (section != Section::Control || camera.controls.back().known->type != ControlType::Menu)
                return fail("item belongs under a menu control");
            Control &control = camera.controls.back();
            // The index must lie within the control's min..max. A repeated index replaces the
            // earlier label.
            if (!parseInt(words[1], control.minimum, control.maximum, &number))
                return fail("menu item index outside the control's min..max");
            control.menu[int32_t(number)] = words[2];
        } else {
            return fail("cannot read '" + line + "'");
        }
    }

    // An explicit usb 0000:0000 also fails here.
    if (camera.vendorId == 0 && camera.productId == 0)
        return fail("no usb line");
    if (camera.formats.empty())
        return fail("no format");
    for (const Format &format : camera.formats) {
        if (format.sizes.empty() && !format.range)
            return fail("format " + fourccText(format.fourcc) + " has no size");
    }
    // A metadata node of -1 ("none") never equals a capture node, which is 0..255.
    if (camera.metadataNode == camera.captureNode)
        return fail("capture and metadata nodes are the same");
    SceneSettings &scene = camera.scene;
    if (!noiseGiven)
        scene.noise = scene.picture == SceneSettings::Picture::Smooth ? 0.0 : cheapSensorNoise;
    if (depthOn) {
        // Checked after all lines are read, so the order of the specimen and depth lines does not
        // matter.
        if (scene.picture != SceneSettings::Picture::File || scene.pictureFile != realisticSpecimen())
            return fail("depth on wants the realistic specimen; give another picture's depth map as depth FILE");
        scene.depthFile = realisticSpecimenDepth();
    }
    if (scene.picture == SceneSettings::Picture::Smooth && (scene.depth || scene.stageFields > 0))
        return fail("the smooth specimen has neither depth nor a stage");
    // The lookup is by name, so it works before the controls are sorted.
    if (scene.depth && !camera.control("focus_absolute"))
        return fail("a specimen with depth wants a focus_absolute control to focus with");
    for (const Control &control : camera.controls) {
        if (control.known->type != ControlType::Menu)
            continue;
        // Both the default and the current value of a menu must name an existing item.
        if (!control.menu.count(control.defaultValue) || !control.menu.count(control.value))
            return fail("menu control " + std::string(control.known->name)
                        + " has no item for its default or value");
    }
    // The order in the file does not matter. The names are unique and each table entry has its own
    // id, so no two controls compare equal.
    std::sort(camera.controls.begin(), camera.controls.end(),
              [](const Control &a, const Control &b) { return a.known->id < b.known->id; });
    return camera;
}

std::string CameraDescription::realisticSpecimen()
{
    // The folder macro is joined to the file name by string-literal concatenation.
    return BRENNIC_TEST_SPECIMEN_DIR "/specimen.jpg";
}

std::string CameraDescription::realisticSpecimenDepth()
{
    return BRENNIC_TEST_SPECIMEN_DIR "/specimen-depth.png";
}

std::optional<CameraDescription> CameraDescription::load(const std::string &path, std::string *error)
{
    std::ifstream file(path);
    if (!file) {
        *error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The path also serves as the source, both for error prefixes and for resolving relative
    // paths.
    return parse(text.str(), path, error);
}

std::optional<std::vector<CameraDescription>> CameraDescription::loadList(const std::string &paths,
                                                                         std::string *error)
{
    std::vector<CameraDescription> cameras;
    std::set<std::string> ids;
    std::set<std::string> ports;
    std::set<int> nodes;
    std::istringstream list(paths);
    std::string path;
    // Empty entries, from "::" or a trailing colon, are skipped.
    while (std::getline(list, path, ':')) {
        if (path.empty())
            continue;
        // "file@N" puts the camera's capture node at N and its metadata node after it.
        long node = -1;
        // rfind takes the last '@', so one earlier in the path stays part of it. The limit 254
        // leaves room for a metadata node at N+1, up to 255.
        const size_t at = path.rfind('@');
        if (at != std::string::npos) {
            if (!parseInt(path.substr(at + 1), 0, 254, &node)) {
                *error = path + ": @ wants a node number";
                return std::nullopt;
            }
            path.resize(at);
        }
        std::optional<CameraDescription> camera = load(path, error);
        if (!camera)
            return std::nullopt;
        if (node >= 0) {
            camera->captureNode = int(node);
            // "a.cam@4" gives capture node 4 and, only if the camera has a metadata node, metadata
            // node 5.
            if (camera->metadataNode >= 0)
                camera->metadataNode = int(node) + 1;
        }
        // One set holds every capture and metadata node across all cameras. Ports are compared as
        // text.
        if (!ids.insert(camera->id).second || !ports.insert(camera->port).second
            || !nodes.insert(camera->captureNode).second
            || (camera->metadataNode >= 0 && !nodes.insert(camera->metadataNode).second)) {
            *error = path + ": id, port or node number already taken by another camera";
            return std::nullopt;
        }
        cameras.push_back(*camera);
    }
    return cameras;
}

std::string CameraDescription::nodeName() const
{
    if (!product) {
        char name[32];
        // %04x gives lowercase hex, as in "UVC Camera (1234:abcd)".
        std::snprintf(name, sizeof name, "UVC Camera (%04x:%04x)", vendorId, productId);
        return name;
    }
    // The driver copies into a 32-byte field, whole bytes, even inside a character.
    return product->substr(0, 31);
}

// The returned pointer points into controls and is only valid while that vector is not changed.
const CameraDescription::Control *CameraDescription::control(const std::string &name) const
{
    for (const Control &control : controls) {
        if (name == control.known->name)
            return &control;
    }
    return nullptr;
}

int CameraDescription::busNumber() const
{
    long bus = 0;
    const size_t dash = port.find('-');
    // "1-2" gives bus 1. "1-" and "1" are refused. The bus must be 1..127, and only the text
    // before the dash is read.
    if (dash == std::string::npos || dash + 1 >= port.size() || !parseInt(port.substr(0, dash), 1, 127, &bus))
        return 0;
    return int(bus);
}

// Relies on nonzero steps, which parse guarantees for ranges it builds.
bool CameraDescription::SizeRange::holds(int width, int height) const
{
    // Frames are made with even widths only, as YUYV needs them.
    return width >= minWidth && width <= maxWidth && height >= minHeight && height <= maxHeight
           && (width - minWidth) % stepWidth == 0 && (height - minHeight) % stepHeight == 0 && width % 2 == 0;
}

std::pair<int, int> CameraDescription::SizeRange::nearest(int width, int height) const
{
    const int w = std::clamp(width, minWidth, maxWidth);
    const int h = std::clamp(height, minHeight, maxHeight);
    // This rounds down onto a step. Example: min 160, step 16, width 1000 gives 1000 - 840 % 16 =
    // 992.
    const int onStep = w - (w - minWidth) % stepWidth;
    // The width is also made even, which matters only for a step of 1: 641 becomes 640. The height
    // is rounded down onto its step: min 120, step 8, height 700 gives 696.
    return {onStep - onStep % 2, h - (h - minHeight) % stepHeight};
}
