#pragma once

#include "capture/microscopescene.h"

#include <QList>
#include <QPointF>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

// The V4L2 test camera (tests/v4l2, loaded with LD_PRELOAD) as a test program
// drives it: its in-process controls, found with dlsym, and the environment
// that puts a child process on it. The build preloads the library into every
// test program with "v4l2" in its name.
class CameraDescription;

class V4l2TestCamera
{
public:
    // What the test camera counted (see v4l2fixtureapi.h).
    struct Stats
    {
        qint64 framesDelivered = 0;
        qint64 framesDropped = 0;
        qint64 framesLate = 0;
        qint64 renderCpuNs = 0;
    };

    // The built library ($BRENNIC_V4L2_FIXTURE, set by the build).
    static QString libraryPath();
    // The description file tests/v4l2/cameras/<name>.camera of the source tree.
    static QString description(const QString &name);
    // Writes folder/<variant>.camera: the description name with statements added
    // at its end, where they override the description's own. Its path, or an
    // empty string when it cannot be written.
    static QString writeVariant(const QString &name, const QString &variant, const QString &statements,
                                const QString &folder);

    // The scene a camera of that description shows at a frame size and rate, as its
    // test camera makes it: the truth behind its pictures (its noise aside).
    static MicroscopeScene scene(const CameraDescription &camera, const QSize &size, int fps);
    // The frames the test camera's drift and noise repeat after, at a rate.
    static int64_t loopFrames(const CameraDescription &camera, int fps);

    // True when the library is preloaded into this process.
    static bool isPreloaded();
    // Plugs in the described cameras in place of the current ones, writing their
    // sysfs entries under $BRENNIC_SYSFS_ROOT when that is set. False, with
    // *error set, when a description cannot be read.
    static bool load(const QStringList &descriptionFiles, QString *error = nullptr);
    // Unplugs or plugs in one camera by id, every camera when camera is empty.
    static bool setPlugged(const QString &camera, bool plugged);
    // Stalls one camera by id (every camera when camera is empty): it streams on
    // but sends no frame until no longer stalled.
    static bool setStalled(const QString &camera, bool stalled);
    // The controls set so far, "camera control requested result" each.
    static QStringList controlLog();
    // Forgets the controls set so far.
    static void clearControlLog();
    // The value a camera's control holds; false when there is no such control.
    static bool controlValue(const QString &camera, const QString &control, int *value);
    // The value a camera's control holds; ends the test program when there is no such control.
    static int controlValue(const QString &camera, const QString &control);
    // The counters of one camera, of all when camera is empty.
    static Stats stats(const QString &camera = QString());

    // The format a camera is set to: its four-character code, frame size and rate.
    struct Format
    {
        QString fourcc;
        QSize size;
        int fps = 0;
    };
    // The format the camera with this id is set to now; an empty one when there is no such camera.
    static Format format(const QString &camera);

    // Moves the stage of one camera by id (every camera with a stage when camera is
    // empty) at once to position, in frame pixels (see v4l2fixture_set_stage).
    static bool setStage(const QString &camera, const QPointF &position);
    // Moves it from where it is through the points at speed pixels a second.
    static bool setStagePath(const QString &camera, const QList<QPointF> &path, double speed);
    // Where the stage of the camera with this id is, and in *moving whether it is
    // on its way along a path; a null point when it has no stage.
    static QPointF stage(const QString &camera, bool *moving = nullptr);

    // The environment of a child process that sees the described cameras, with
    // their sysfs entries under sysfsRoot (none when empty) and plugged in or
    // out through controlFile (none when empty).
    static QProcessEnvironment environment(const QStringList &descriptionFiles, const QString &sysfsRoot = QString(),
                                           const QString &controlFile = QString());
};
