#include "capture/virtualcameracontrols.h"

#include "capture/virtualcamera.h"

#include <array>
#include <cerrno>
#include <mutex>

#include <linux/v4l2-controls.h>

namespace {

// The controls, by their V4L2 ids and with the driver names a UVC camera gives
// them. A control with a master is active only while the master holds masterManual.
struct Description
{
    quint32 id;
    const char *name;
    CameraControls::Type type;
    int minimum;
    int maximum;
    int step;
    int defaultValue;
    int master; // index of the governing control, or -1
    int masterManual;
};

enum Index { Brightness, Contrast, Saturation, WhiteBalanceAuto, WhiteBalanceTemperature, AutoExposure, Exposure, Count };

constexpr int manualExposure = V4L2_EXPOSURE_MANUAL;
constexpr int apertureExposure = V4L2_EXPOSURE_APERTURE_PRIORITY;
// The exposure time (in 100 us) at which the picture is as the automatic mode makes it.
constexpr int neutralExposure = 250;
// The colour temperature (in kelvin) that leaves the slide's colours as they are.
constexpr int neutralTemperature = 4600;

const std::array<Description, Count> descriptions = {{
    {V4L2_CID_BRIGHTNESS, "Brightness", CameraControls::Type::Integer, -64, 64, 1, 0, -1, 0},
    {V4L2_CID_CONTRAST, "Contrast", CameraControls::Type::Integer, 0, 64, 1, 32, -1, 0},
    {V4L2_CID_SATURATION, "Saturation", CameraControls::Type::Integer, 0, 128, 1, 64, -1, 0},
    {V4L2_CID_AUTO_WHITE_BALANCE, "White Balance, Automatic", CameraControls::Type::Boolean, 0, 1, 1, 1, -1, 0},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE, "White Balance Temperature", CameraControls::Type::Integer, 2800, 6500, 10,
     neutralTemperature, WhiteBalanceAuto, 0},
    {V4L2_CID_EXPOSURE_AUTO, "Auto Exposure", CameraControls::Type::Menu, manualExposure, apertureExposure, 1,
     apertureExposure, -1, 0},
    {V4L2_CID_EXPOSURE_ABSOLUTE, "Exposure Time, Absolute", CameraControls::Type::Integer, 3, 2047, 1,
     neutralExposure, AutoExposure, manualExposure},
}};

// The values of the camera plugged in now, and the plug generation they belong to.
struct State
{
    std::mutex mutex;
    std::array<int, Count> values{};
    int generation = -1;
};

State &state()
{
    static State shared;
    return shared;
}

// The values, reset to the defaults when the camera was plugged in anew. Call with the lock held.
std::array<int, Count> &currentValues(State &shared)
{
    if (shared.generation != VirtualCamera::plugGeneration()) {
        for (int i = 0; i < Count; ++i)
            shared.values[size_t(i)] = descriptions[size_t(i)].defaultValue;
        shared.generation = VirtualCamera::plugGeneration();
    }
    return shared.values;
}

bool isActive(const std::array<int, Count> &values, int index)
{
    const Description &description = descriptions[size_t(index)];
    return description.master < 0 || values[size_t(description.master)] == description.masterManual;
}

} // namespace

VirtualCameraControls::VirtualCameraControls()
    : m_generation(VirtualCamera::plugGeneration())
{
}

bool VirtualCameraControls::gone() const
{
    return !VirtualCamera::isPlugged() || m_generation != VirtualCamera::plugGeneration();
}

bool VirtualCameraControls::read(QList<Control> *controls, int *error)
{
    controls->clear();
    if (gone()) {
        *error = ENODEV;
        return false;
    }
    State &shared = state();
    std::lock_guard<std::mutex> lock(shared.mutex);
    const std::array<int, Count> &values = currentValues(shared);
    for (int i = 0; i < Count; ++i) {
        const Description &description = descriptions[size_t(i)];
        Control control;
        control.id = description.id;
        control.name = QString::fromLatin1(description.name);
        control.type = description.type;
        control.minimum = description.minimum;
        control.maximum = description.maximum;
        control.step = description.step;
        control.defaultValue = description.defaultValue;
        control.value = values[size_t(i)];
        control.inactive = !isActive(values, i);
        if (i == AutoExposure)
            control.items = {{manualExposure, QStringLiteral("Manual Mode")},
                             {apertureExposure, QStringLiteral("Aperture Priority Mode")}};
        controls->append(control);
    }
    return true;
}

int VirtualCameraControls::write(quint32 id, int value)
{
    if (gone())
        return ENODEV;
    State &shared = state();
    std::lock_guard<std::mutex> lock(shared.mutex);
    std::array<int, Count> &values = currentValues(shared);
    for (int i = 0; i < Count; ++i) {
        if (descriptions[size_t(i)].id != id)
            continue;
        // As the UVC driver answers a control its automatic mode holds.
        if (!isActive(values, i))
            return EACCES;
        values[size_t(i)] = value;
        return 0;
    }
    return EINVAL;
}

PictureAdjustment VirtualCameraControls::adjustment()
{
    State &shared = state();
    std::lock_guard<std::mutex> lock(shared.mutex);
    const std::array<int, Count> &values = currentValues(shared);
    PictureAdjustment adjustment;
    adjustment.brightness = values[Brightness];
    adjustment.contrast = values[Contrast] / 32.0;
    adjustment.saturation = values[Saturation] / 64.0;
    if (isActive(values, WhiteBalanceTemperature)) {
        // A lower setting expects warmer light and cools the picture, a higher one warms it.
        const double warmth = double(values[WhiteBalanceTemperature] - neutralTemperature) / 1900.0;
        adjustment.redGain = 1.0 + 0.4 * warmth;
        adjustment.blueGain = 1.0 - 0.4 * warmth;
    }
    if (isActive(values, Exposure))
        adjustment.gain = double(values[Exposure]) / neutralExposure;
    return adjustment;
}
