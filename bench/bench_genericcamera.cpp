// How long a camera of no known model takes from the start of a connection to
// its first live picture, on the V4L2 test camera (the library is preloaded: the
// program starts itself again with it when it is not). Each run plugs the camera
// in afresh and goes through the camera session as the window does: finding the
// camera and its sizes, opening it at its start size in the format and rate
// chosen for that size, setting the kept control values, and the first
// processed picture.
//
//   bench_genericcamera [--runs N] [--cameras genericmjpg,genericyuyv,webcam]
//
// Figures, not tests: they vary with the machine and its load. The test camera
// draws and encodes its frames in this process, which the figures include.

#include "capture/camerasession.h"
#include "capture/camerasettingsstore.h"
#include "capture/camerasource.h"
#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// One run's times in milliseconds from the start of the connection; -1 when it did not get there.
struct Run
{
    double found = -1;  // camera chosen and its sizes listed
    double opened = -1; // open at its size, kept controls set
    double firstPicture = -1;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

QString descriptionFile(const QString &camera)
{
    return QStringLiteral(BRENNIC_CAMERA_DESCRIPTIONS "/") + camera + ".camera";
}

Run connectOnce(const QString &camera, const QString &sysfs)
{
    Run run;
    if (!V4l2TestCamera::load({descriptionFile(camera)}))
        return run;
    CameraSession session(CameraSource::v4l2(sysfs));
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&session, &CameraSession::newFrame, &loop, [&](const QImage &) {
        if (run.firstPicture < 0)
            run.firstPicture = clock.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer::singleShot(CameraSession::firstFrameLimitMs, &loop, &QEventLoop::quit);

    clock.start();
    const CameraSession::Choice choice = session.choose();
    if (choice.generic.index < 0)
        return run;
    run.found = clock.nsecsElapsed() / 1e6;
    if (!session.open(choice.cameraIndex, choice.genericSize))
        return run;
    run.opened = clock.nsecsElapsed() / 1e6;
    session.start(QThread::InheritPriority, false);
    loop.exec();
    session.close();
    return run;
}

// Starts this program again with the test camera preloaded; returns only on failure.
void restartPreloaded(char **argv)
{
    setenv("LD_PRELOAD", BRENNIC_V4L2_FIXTURE_LIBRARY, 1);
    execv("/proc/self/exe", argv);
    std::perror("bench_genericcamera: cannot start again with the test camera");
}

} // namespace

int main(int argc, char **argv)
{
    if (!V4l2TestCamera::isPreloaded()) {
        restartPreloaded(argv);
        return 1;
    }
    // Kept values and sizes go to settings of the benchmark's own, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    const QString sysfs = QDir(home.path()).filePath("sys");
    qputenv("BRENNIC_SYSFS_ROOT", sysfs.toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("brennic-bench");
    QCoreApplication::setApplicationName("bench_genericcamera");

    int runs = 10;
    QStringList cameras{"genericmjpg", "genericyuyv", "webcam"};
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--runs")
            runs = std::max(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == "--cameras")
            cameras = arguments.at(i + 1).split(',', Qt::SkipEmptyParts);
    }
    qSetMessagePattern("%{if-critical}%{message}%{endif}%{if-fatal}%{message}%{endif}");

    std::printf("%-12s %-18s %5s %10s %10s %20s %6s\n", "camera", "mode set", "runs", "found ms", "opened ms",
                "first picture ms", "failed");
    std::printf("%-12s %-18s %5s %10s %10s %20s %6s\n", "", "", "", "median", "median", "median / max", "");
    for (const QString &camera : cameras) {
        std::vector<double> found;
        std::vector<double> opened;
        std::vector<double> firstPicture;
        int failed = 0;
        V4l2TestCamera::Format format;
        std::string error;
        const auto description = CameraDescription::load(descriptionFile(camera).toStdString(), &error);
        if (!description) {
            std::fprintf(stderr, "bench_genericcamera: %s\n", error.c_str());
            return 1;
        }
        // Two controls kept, as a user who set them has.
        const QString key = CameraSettingsStore::cameraKey(description->vendorId, description->productId);
        CameraSettingsStore::setControlValue(key, "brightness", 40);
        CameraSettingsStore::setControlValue(key, "contrast", 50);
        for (int i = 0; i < runs; ++i) {
            const Run run = connectOnce(camera, sysfs);
            if (run.firstPicture < 0) {
                ++failed;
                continue;
            }
            format = V4l2TestCamera::format(camera);
            found.push_back(run.found);
            opened.push_back(run.opened);
            firstPicture.push_back(run.firstPicture);
        }
        const QString mode = QString("%1 %2x%3@%4")
                                 .arg(format.fourcc)
                                 .arg(format.size.width())
                                 .arg(format.size.height())
                                 .arg(format.fps);
        std::printf("%-12s %-18s %5d %10.1f %10.1f %9.1f / %8.1f %6d\n", qPrintable(camera), qPrintable(mode), runs,
                    median(found), median(opened), median(firstPicture), maximum(firstPicture), failed);
    }
    V4l2TestCamera::load({});
    return 0;
}
