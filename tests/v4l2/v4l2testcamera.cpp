/*
 * Gives a test in-process control of the preloaded V4L2 test camera, and builds the environment
 * that puts a child process on it. The control methods look up their library function by name at
 * call time, turn Qt strings and types into the C arguments, and map the C result back. When the
 * library is not preloaded, a lookup gives null and the method returns false, an empty value, or
 * does nothing. For the calls that reach every camera (plug, stall, stats and both stage moves),
 * an empty camera string becomes a null pointer. controlValue, format and stage pass the empty id
 * on as it is.
 */
#include "tests/v4l2/v4l2testcamera.h"

#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2fixtureapi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The library's function called name, or null when it is not preloaded.
template<typename Function>
Function function(const char *name)
{
    // RTLD_DEFAULT searches the global symbol scope, so only a library loaded into it, as
    // LD_PRELOAD does, is found. The cast relies on Function being the declared type of name.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

QString V4l2TestCamera::libraryPath()
{
    return qEnvironmentVariable("BRENNIC_V4L2_FIXTURE");
}

QString V4l2TestCamera::description(const QString &name)
{
    // If BRENNIC_SOURCE_DIR is unset, QDir of an empty path is the current directory, so the
    // result is a relative path.
    return QDir(qEnvironmentVariable("BRENNIC_SOURCE_DIR")).filePath("tests/v4l2/cameras/" + name + ".camera");
}

QString V4l2TestCamera::writeVariant(const QString &name, const QString &variant, const QString &statements,
                                     const QString &folder)
{
    QFile original(description(name));
    const QString path = QDir(folder).filePath(variant + ".camera");
    QFile copy(path);
    // Opening copy WriteOnly truncates any earlier variant of the same name. When either file
    // fails to open, no variant path is given.
    if (!original.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return QString();
    // The newline before the statements starts them on their own line even when the description
    // lacks a trailing newline.
    const QByteArray text = original.readAll() + "\n" + statements.toUtf8() + "\n";
    return copy.write(text) == text.size() ? path : QString();
}

MicroscopeScene V4l2TestCamera::scene(const CameraDescription &camera, const QSize &size, int fps)
{
    return MicroscopeScene(camera.scene, cv::Size(size.width(), size.height()), loopFrames(camera, fps));
}

int64_t V4l2TestCamera::loopFrames(const CameraDescription &camera, int fps)
{
    // As the test camera's frame thread reckons it.
    return std::max<int64_t>(1, std::llround(camera.loopSeconds * fps));
}

bool V4l2TestCamera::isPreloaded()
{
    return function<decltype(&v4l2fixture_load)>("v4l2fixture_load") != nullptr;
}

bool V4l2TestCamera::load(const QStringList &descriptionFiles, QString *error)
{
    const auto load = function<decltype(&v4l2fixture_load)>("v4l2fixture_load");
    const auto lastError = function<decltype(&v4l2fixture_error)>("v4l2fixture_error");
    if (!load || !lastError) {
        if (error)
            *error = "the V4L2 test camera is not preloaded";
        return false;
    }
    // Joined with ':' as BRENNIC_V4L2_CAMERAS is. An empty list becomes an empty string, which
    // removes all cameras.
    if (load(descriptionFiles.join(':').toLocal8Bit().constData()) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(lastError());
    return false;
}

bool V4l2TestCamera::setPlugged(const QString &camera, bool plugged)
{
    const auto setPlugged = function<decltype(&v4l2fixture_set_plugged)>("v4l2fixture_set_plugged");
    const QByteArray id = camera.toUtf8();
    // id is held in a local so the pointer from constData stays valid for the call. When the
    // function is missing, the call is skipped and false results.
    return setPlugged && setPlugged(camera.isEmpty() ? nullptr : id.constData(), plugged ? 1 : 0) == 0;
}

bool V4l2TestCamera::setStalled(const QString &camera, bool stalled)
{
    const auto setStalled = function<decltype(&v4l2fixture_set_stalled)>("v4l2fixture_set_stalled");
    const QByteArray id = camera.toUtf8();
    return setStalled && setStalled(camera.isEmpty() ? nullptr : id.constData(), stalled ? 1 : 0) == 0;
}

QStringList V4l2TestCamera::controlLog()
{
    const auto log = function<decltype(&v4l2fixture_control_log)>("v4l2fixture_control_log");
    if (!log)
        return {};
    // A first call with a null buffer and size 0 measures the log. One byte is added for the
    // terminator, so a 40-byte log gets a 41-byte buffer. A log that grows between the two calls
    // is cut to the buffer.
    QByteArray text(int(log(nullptr, 0)) + 1, '\0');
    log(text.data(), size_t(text.size()));
    return QString::fromUtf8(text.constData()).split('\n', Qt::SkipEmptyParts);
}

void V4l2TestCamera::clearControlLog()
{
    if (const auto clear = function<decltype(&v4l2fixture_clear_control_log)>("v4l2fixture_clear_control_log"))
        clear();
}

bool V4l2TestCamera::controlValue(const QString &camera, const QString &control, int *value)
{
    const auto get = function<decltype(&v4l2fixture_control_value)>("v4l2fixture_control_value");
    // The temporary arrays from toUtf8 live until the end of the full expression, so both pointers
    // stay valid for the call.
    return get && get(camera.toUtf8().constData(), control.toUtf8().constData(), value) == 0;
}

int V4l2TestCamera::controlValue(const QString &camera, const QString &control)
{
    int value = 0;
    if (!controlValue(camera, control, &value))
        qFatal("the test camera %s has no control %s", qPrintable(camera), qPrintable(control));
    return value;
}

V4l2TestCamera::Stats V4l2TestCamera::stats(const QString &camera)
{
    Stats result;
    const auto get = function<decltype(&v4l2fixture_stats)>("v4l2fixture_stats");
    struct v4l2fixture_stats counted = {};
    const QByteArray id = camera.toUtf8();
    // On any failure every counter stays 0, the same as a camera that has counted nothing.
    if (get && get(camera.isEmpty() ? nullptr : id.constData(), &counted) == 0) {
        result.framesDelivered = qint64(counted.frames_delivered);
        result.framesDropped = qint64(counted.frames_dropped);
        result.framesLate = qint64(counted.frames_late);
        result.renderCpuNs = qint64(counted.render_cpu_ns);
    }
    return result;
}

V4l2TestCamera::Format V4l2TestCamera::format(const QString &camera)
{
    Format result;
    const auto get = function<decltype(&v4l2fixture_format)>("v4l2fixture_format");
    unsigned int fourcc = 0;
    int width = 0;
    int height = 0;
    int fps = 0;
    // On failure, fourcc stays an empty string, size stays an invalid QSize and fps stays 0.
    if (get && get(camera.toUtf8().constData(), &fourcc, &width, &height, &fps) == 0) {
        result.fourcc = QString::fromStdString(CameraDescription::fourccText(fourcc));
        result.size = QSize(width, height);
        result.fps = fps;
    }
    return result;
}

bool V4l2TestCamera::setStage(const QString &camera, const QPointF &position)
{
    const auto set = function<decltype(&v4l2fixture_set_stage)>("v4l2fixture_set_stage");
    const QByteArray id = camera.toUtf8();
    return set && set(camera.isEmpty() ? nullptr : id.constData(), position.x(), position.y()) == 0;
}

bool V4l2TestCamera::setStagePath(const QString &camera, const QList<QPointF> &path, double speed)
{
    const auto set = function<decltype(&v4l2fixture_set_stage_path)>("v4l2fixture_set_stage_path");
    std::vector<double> xy;
    // The points are flattened into x, y pairs. The count passed is the number of points, not of
    // doubles. An empty path passes 0, which the library rejects.
    for (const QPointF &point : path)
        xy.insert(xy.end(), {point.x(), point.y()});
    const QByteArray id = camera.toUtf8();
    return set && set(camera.isEmpty() ? nullptr : id.constData(), xy.data(), path.size(), speed) == 0;
}

QPointF V4l2TestCamera::stage(const QString &camera, bool *moving)
{
    const auto get = function<decltype(&v4l2fixture_stage)>("v4l2fixture_stage");
    double x = 0.0;
    double y = 0.0;
    int onItsWay = 0;
    // When the lookup or the call fails, *moving is false. A stage resting at its start, 0, 0,
    // also gives a null point.
    const bool known = get && get(camera.toUtf8().constData(), &x, &y, &onItsWay) == 0;
    if (moving)
        *moving = known && onItsWay;
    return known ? QPointF(x, y) : QPointF();
}

QProcessEnvironment V4l2TestCamera::environment(const QStringList &descriptionFiles, const QString &sysfsRoot,
                                                const QString &controlFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", libraryPath());
    environment.insert("BRENNIC_V4L2_CAMERAS", descriptionFiles.join(':'));
    // The child starts from this process's environment. Removing the variable when no value is
    // given keeps an inherited one from reaching the child.
    if (sysfsRoot.isEmpty())
        environment.remove("BRENNIC_SYSFS_ROOT");
    else
        environment.insert("BRENNIC_SYSFS_ROOT", sysfsRoot);
    if (controlFile.isEmpty())
        environment.remove("BRENNIC_V4L2_CONTROL");
    else
        environment.insert("BRENNIC_V4L2_CONTROL", controlFile);
    return environment;
}
