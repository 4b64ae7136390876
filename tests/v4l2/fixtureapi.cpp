// The functions a test in the same process calls, declared in v4l2fixtureapi.h.

#include "tests/v4l2/v4l2fixtureapi.h"

#include "tests/v4l2/controllog.h"
#include "tests/v4l2/fixture.h"

#include <algorithm>
#include <cstring>

// Keeps these entry points exported from the shared library even when symbols are hidden by
// default.
#define EXPORTED __attribute__((visibility("default")))

extern "C" {

EXPORTED int v4l2fixture_load(const char *description_paths)
{
    // Each entry point starts the fixture first, so a test may call any of them before the
    // library's own start, and active() is then non-null.
    Fixture::start();
    return Fixture::active()->load(description_paths ? description_paths : "") ? 0 : -1;
}

EXPORTED const char *v4l2fixture_error(void)
{
    Fixture::start();
    // The pointer is valid only until the fixture's error text is next replaced.
    return Fixture::active()->lastError().c_str();
}

EXPORTED int v4l2fixture_set_plugged(const char *camera, int plugged)
{
    Fixture::start();
    return Fixture::active()->setPlugged(camera, plugged != 0) ? 0 : -1;
}

EXPORTED int v4l2fixture_set_stalled(const char *camera, int stalled)
{
    Fixture::start();
    return Fixture::active()->setStalled(camera, stalled != 0) ? 0 : -1;
}

EXPORTED int v4l2fixture_is_plugged(const char *camera)
{
    Fixture::start();
    return Fixture::active()->isPlugged(camera);
}

EXPORTED size_t v4l2fixture_control_log(char *buffer, size_t size)
{
    // No start here: the log lives in its own singleton, apart from the fixture.
    const std::string text = ControlLog::instance().text();
    if (buffer && size > 0) {
        // Returns the full length so a caller can spot truncation. Example: a 10-character log
        // with size 4 copies 3 characters plus the terminator and returns 10.
        const size_t copied = std::min(size - 1, text.size());
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return text.size();
}

EXPORTED void v4l2fixture_clear_control_log(void)
{
    ControlLog::instance().clear();
}

EXPORTED int v4l2fixture_control_value(const char *camera, const char *control, int *value)
{
    Fixture::start();
    return Fixture::active()->controlValue(camera, control, value) ? 0 : -1;
}

EXPORTED int v4l2fixture_stats(const char *camera, struct v4l2fixture_stats *stats)
{
    Fixture::start();
    FakeCameraStats counted;
    // The caller's struct is filled only on success.
    if (!stats || !Fixture::active()->stats(camera, &counted))
        return -1;
    stats->frames_delivered = counted.framesDelivered;
    stats->frames_dropped = counted.framesDropped;
    stats->frames_late = counted.framesLate;
    stats->render_cpu_ns = counted.renderCpuNs;
    return 0;
}

EXPORTED int v4l2fixture_format(const char *camera, unsigned int *fourcc, int *width, int *height, int *fps)
{
    Fixture::start();
    FakeCameraFormat format;
    if (!fourcc || !width || !height || !fps || !Fixture::active()->format(camera, &format))
        return -1;
    *fourcc = format.fourcc;
    *width = format.width;
    *height = format.height;
    *fps = format.fps;
    return 0;
}

EXPORTED int v4l2fixture_set_stage(const char *camera, double x, double y)
{
    Fixture::start();
    return Fixture::active()->setStage(camera, x, y) ? 0 : -1;
}

EXPORTED int v4l2fixture_set_stage_path(const char *camera, const double *xy, int count, double speed)
{
    Fixture::start();
    // xy holds count pairs, x at even and y at odd indices, so it needs 2*count doubles. Example:
    // {0,0,10,5} with count 2 gives (0,0) and (10,5).
    if (!xy || count <= 0)
        return -1;
    std::vector<std::pair<double, double>> path;
    for (int i = 0; i < count; ++i)
        path.emplace_back(xy[2 * i], xy[2 * i + 1]);
    return Fixture::active()->setStagePath(camera, path, speed) ? 0 : -1;
}

EXPORTED int v4l2fixture_stage(const char *camera, double *x, double *y, int *moving)
{
    Fixture::start();
    FakeCameraStage stage;
    if (!x || !y || !moving || !Fixture::active()->stage(camera, &stage))
        return -1;
    *x = stage.x;
    *y = stage.y;
    *moving = stage.moving ? 1 : 0;
    return 0;
}

} // extern "C"
