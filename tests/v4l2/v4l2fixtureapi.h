#pragma once

// What the V4L2 test camera (libbrennic_v4l2fixture.so, loaded with LD_PRELOAD)
// offers a test in the same process. A test finds these functions with
// dlsym(RTLD_DEFAULT, name); they are absent when the library is not preloaded.
//
// The library reads at start:
//   BRENNIC_V4L2_CAMERAS  ':'-separated description files of the cameras to plug in
//   BRENNIC_SYSFS_ROOT    where to write (and on unplug remove) their sysfs entries;
//                         never the system's /sys
//   BRENNIC_V4L2_CONTROL  a file another process writes to steer the cameras: a
//                         line "unplugged", "plugged", "stalled" or "delivering"
//                         for every camera, or "<id> <state>" for one camera; and
//                         for a camera whose specimen lies on a stage,
//                         "[<id>] stage X Y" to move it there at once, or
//                         "[<id>] stage path X,Y X,Y ... speed S" to move it along
//                         those points at S pixels a second (see v4l2fixture_set_stage)
//   BRENNIC_V4L2_TRACE    when set, every call on a test camera node is logged to
//                         the error output

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Counters of one camera, or of all cameras summed.
struct v4l2fixture_stats
{
    unsigned long long frames_delivered; // filled into a queued buffer
    unsigned long long frames_dropped;   // due while no buffer was queued
    unsigned long long frames_late;      // skipped because the test camera itself fell behind
    unsigned long long render_cpu_ns;    // CPU time the test camera spent drawing and encoding
};

// Replaces the cameras with the ones described in the ':'-separated files
// (an empty list removes all). Cameras that had open nodes are unplugged first.
// 0 on success, -1 with v4l2fixture_error() telling why.
int v4l2fixture_load(const char *description_paths);
// The reason of the last failure.
const char *v4l2fixture_error(void);
// Unplugs (plugged 0) or plugs in the camera with this id, every camera when
// camera is null. 0 on success, -1 when there is no such camera.
int v4l2fixture_set_plugged(const char *camera, int plugged);
// Stalls (stalled 1) the camera with this id, every camera when camera is null:
// it stays plugged in and streaming but sends no frame until stalled is 0 again.
// 0 on success, -1 when there is no such camera.
int v4l2fixture_set_stalled(const char *camera, int stalled);
// 1 when plugged in, 0 when unplugged, -1 when there is no such camera.
int v4l2fixture_is_plugged(const char *camera);
// Copies the control log ("camera control requested result" lines) into buffer
// (zero-terminated when size > 0); returns the length of the whole log.
size_t v4l2fixture_control_log(char *buffer, size_t size);
// Empties the control log.
void v4l2fixture_clear_control_log(void);
// The value a camera's control holds now. 0 on success, -1 when there is no
// such camera or control.
int v4l2fixture_control_value(const char *camera, const char *control, int *value);
// The counters of one camera (all summed when camera is null). 0 on success.
int v4l2fixture_stats(const char *camera, struct v4l2fixture_stats *stats);
// The format a camera is set to now (as S_FMT and S_PARM left it): its FOURCC
// code, frame size and frames per second. 0 on success, -1 when there is no such camera.
int v4l2fixture_format(const char *camera, unsigned int *fourcc, int *width, int *height, int *fps);

// Moves the stage of the camera with this id (every camera with a stage when
// camera is null) at once to x, y: the field's top-left corner on the specimen, in
// pixels of the current frame size at the middle of the focus range; 0, 0 is the
// specimen's top-left corner, where the stage starts. Beyond the specimen's edges
// is bare glass. 0 on success, -1 when there is no such camera or it has no stage.
int v4l2fixture_set_stage(const char *camera, double x, double y);
// Moves the stage from where it is through the points (x, y pairs, count of
// them) at speed pixels a second, starting now, and leaves it at the last one.
// 0 on success, -1 when there is no such camera, no stage, no point or no speed.
int v4l2fixture_set_stage_path(const char *camera, const double *xy, int count, double speed);
// Where the stage of the camera with this id is now, and whether it is moving
// along a path (1) or at rest (0). 0 on success, -1 when there is no such camera or stage.
int v4l2fixture_stage(const char *camera, double *x, double *y, int *moving);

#ifdef __cplusplus
}
#endif
