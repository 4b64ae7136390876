// The live view's cost as the user meets it: runs the real program with the virtual
// camera at several sizes, with and without recording, and prints the whole process's
// CPU use (from /proc/<pid>/stat), the frame rate the live view actually paints, and
// how fast a menu opens while recording at 1920x1080.
//
//   bench_liveview [--seconds N] [--program PATH]      (needs an X server: bench/run.sh)

#include "automation/automationclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double cpuPercent = 0.0; // of one core
    double paintedFps = 0.0;
};

// User plus system time of the whole process (all threads), in seconds.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1.0;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

class Bench
{
public:
    explicit Bench(AutomationClient &client) : app(client) {}

    QJsonObject call(const QJsonObject &request) { return app.call(request, 20000); }
    QJsonObject state(const QString &name) { return call({{"cmd", "state"}, {"name", name}}); }

    bool waitFor(const std::function<bool()> &condition, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            if (condition())
                return true;
            QThread::msleep(100);
        }
        return condition();
    }

    QString statusText()
    {
        const QJsonArray labels = state("statusBar").value("labels").toArray();
        return labels.isEmpty() ? QString() : labels.first().toString();
    }

    bool setSize(const QSize &size)
    {
        const QString text = QString("%1*%2").arg(size.width()).arg(size.height());
        if (statusText() == text)
            return true;
        const QString action = QString("action%1_%2").arg(size.width()).arg(size.height());
        if (!call({{"cmd", "trigger"}, {"name", action}}).value("ok").toBool())
            return false;
        return waitFor([&] { return statusText() == text; }, 20000);
    }

    Sample measure(double seconds)
    {
        const qint64 pid = app.pid();
        const int paints0 = call({{"cmd", "paints"}, {"name", "frameLabel"}}).value("count").toInt();
        const double cpu0 = processCpuSeconds(pid);
        QElapsedTimer elapsed;
        elapsed.start();
        QThread::msleep(static_cast<unsigned long>(seconds * 1000));
        const int paints1 = call({{"cmd", "paints"}, {"name", "frameLabel"}}).value("count").toInt();
        const double cpu1 = processCpuSeconds(pid);
        const double wall = elapsed.nsecsElapsed() / 1e9;
        return Sample{100.0 * (cpu1 - cpu0) / wall, (paints1 - paints0) / wall};
    }

    // Opens the "Options" menu from the menu bar as a click would, n times, and returns
    // the round trips in milliseconds: request sent until the menu was on the screen.
    std::vector<double> menuOpenTimes(int n)
    {
        std::vector<double> times;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer roundTrip;
            roundTrip.start();
            const QJsonObject reply = call({{"cmd", "popup"}, {"name", "menuOptions"}});
            const double ms = roundTrip.nsecsElapsed() / 1e6;
            if (reply.value("visible").toBool())
                times.push_back(ms);
            call({{"cmd", "key"}, {"key", "Escape"}});
            QThread::msleep(300);
        }
        std::sort(times.begin(), times.end());
        return times;
    }

private:
    AutomationClient &app;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    double seconds = 8.0;
    QString program = QCoreApplication::applicationDirPath() + "/brennic";
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "--seconds")
            seconds = arguments.at(++i).toDouble();
        else if (arguments.at(i) == "--program")
            program = arguments.at(++i);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_liveview needs an X server (bench/run.sh starts one).\n");
        return 2;
    }

    // A fresh HOME and an executable folder without branding, as a first run sees them.
    QTemporaryDir run(QDir::tempPath() + "/brennic-bench-XXXXXX");
    const QString home = run.filePath("home");
    const QString exeDir = run.filePath("exe");
    QDir().mkpath(home);
    QDir().mkpath(exeDir);
    QFile::copy(program, exeDir + "/brennic");
    QFile::setPermissions(exeDir + "/brennic", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        environment.remove(name);
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");

    AutomationClient client;
    QString error;
    if (!client.start(exeDir + "/brennic", {"--demo"}, environment, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Bench bench(client);
    if (!bench.waitFor([&] { return bench.state("frameLabel").value("hasPixmap").toBool(); }, 30000)) {
        std::fprintf(stderr, "no live picture:\n%s\n", qPrintable(client.output()));
        return 1;
    }

    // A first recording on a fresh system waits for GStreamer to build its plugin
    // registry; one short recording first keeps that out of the figures.
    const QString restingIcon = bench.state("actionVideo").value("iconHash").toString();
    bench.call({{"cmd", "trigger"}, {"name", "actionVideo"}});
    bench.waitFor([&] { return bench.state("actionVideo").value("iconHash").toString() != restingIcon; }, 30000);
    bench.call({{"cmd", "trigger"}, {"name", "actionVideo"}});
    bench.waitFor([&] { return bench.state("VideolistView").value("count").toInt() > 0; }, 30000);

    std::printf("Live view of the virtual camera, %.0f s per figure, CPU in %% of one core "
                "(whole process), frame rate as painted by the live view.\n\n", seconds);
    std::printf("| size | live: CPU | live: fps | recording: CPU | recording: fps |\n");
    std::printf("|---|---|---|---|---|\n");
    std::vector<double> menuTimes;
    const QList<QSize> sizes{{640, 480}, {1280, 720}, {1920, 1080}, {2592, 1944}};
    for (const QSize &size : sizes) {
        if (!bench.setSize(size)) {
            std::printf("| %dx%d | size not reached (status bar shows %s) | | | |\n", size.width(), size.height(),
                        qPrintable(bench.statusText()));
            continue;
        }
        QThread::msleep(2000);
        const Sample live = bench.measure(seconds);

        bench.call({{"cmd", "trigger"}, {"name", "actionVideo"}});
        QThread::msleep(1500);
        const Sample recording = bench.measure(seconds);
        if (size == QSize(1920, 1080))
            menuTimes = bench.menuOpenTimes(10);
        bench.call({{"cmd", "trigger"}, {"name", "actionVideo"}});
        std::printf("| %dx%d | %.0f %% | %.1f | %.0f %% | %.1f |\n", size.width(), size.height(), live.cpuPercent,
                    live.paintedFps, recording.cpuPercent, recording.paintedFps);
        std::fflush(stdout);
        QThread::msleep(1500);
    }
    if (!menuTimes.empty())
        std::printf("\nOpening the Options menu while recording at 1920x1080 (%zu times): median %.1f ms, "
                    "slowest %.1f ms.\n", menuTimes.size(), menuTimes[menuTimes.size() / 2], menuTimes.back());

    bench.call({{"cmd", "close"}, {"name", "MainWindow"}});
    client.waitForExit(30000);
    return 0;
}
