// How a photo list follows a large photo folder on disk: how long the first look at a
// folder of N files takes, how soon a file moved in is listed and a deleted one leaves
// the list, and the longest the window thread was held up meanwhile (measured as the
// longest gap between the ticks of a 5 ms timer).
//
//   bench_folderwatch [--files N] [--changes K]

#include "library/mediacatalogue.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Returns the integer after the first occurrence of name, so "--files 500" gives 500; a flag given
// last with no value falls back, and a non-numeric value gives 0 from toInt.
int argument(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

// Runs the event loop until done() holds or timeoutMs pass; false on the timeout.
template<typename Done>
bool waitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Sleeps up to 5 ms waiting for events instead of spinning, and done() is checked after
        // each batch, so the timeout can be overshot by about that wait.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Sets the file's modification time one day back and is true only if both the open and the time
// change succeeded.
bool age(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

// Values are taken by copy, so sorting leaves the caller's vector untouched, and an empty vector
// prints nothing; with five sorted values the median is index 2, the third.
void printSpread(const char *what, std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return;
    std::printf("%s: median %lld ms, max %lld ms (%zu changes)\n", what, values.at(values.size() / 2),
                values.back(), values.size());
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // HOME and the XDG folders point into the temporary directory before QApplication is built, so
    // the catalogue's settings and data stay out of the user's own, and the offscreen platform
    // needs no display.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setApplicationName("Quorvane");
    const QStringList arguments = QCoreApplication::arguments();
    const int files = argument(arguments, "--files", 20000);
    const int changes = argument(arguments, "--changes", 40);

    const QString folder = home.path() + "/photos";
    const QString staging = home.path() + "/staging";
    QDir().mkpath(folder);
    QDir().mkpath(staging);
    const QString first = staging + "/first.jpg";
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(first) || !age(first)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(first));
        return 1;
    }
    // Every photo is a hard link to the one staged picture, so N files cost one image on disk;
    // link needs both paths on one file system, as staging and photos are here. Names are
    // zero-padded to six digits, e.g. i = 42 gives photo000042.jpg.
    for (int i = 0; i < files; ++i) {
        const QString path = QString("%1/photo%2.jpg").arg(folder).arg(i, 6, 10, QChar('0'));
        if (::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) != 0) {
            std::fprintf(stderr, "cannot link %s\n", qPrintable(path));
            return 1;
        }
    }

    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(5);
    // Each tick records the gap since the previous one, so with a 5 ms interval a 250 ms gap means
    // the thread was blocked for about 245 ms; starting before watchFolder counts the first look's
    // stalls too.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.elapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    ticks.start();

    MediaCatalogue catalogue(MediaCatalogue::Kind::Photos);
    bool watched = false;
    QObject::connect(&catalogue, &MediaCatalogue::folderWatched, [&] { watched = true; });
    QElapsedTimer clock;
    clock.start();
    catalogue.watchFolder(folder);
    // The first look gets two minutes; a catalogue that never emits folderWatched ends the run
    // with status 1.
    if (!waitFor([&] { return watched; }, 120000)) {
        std::fprintf(stderr, "the folder was never watched\n");
        return 1;
    }
    std::printf("%d files: first look after %lld ms\n", files, clock.elapsed());

    std::vector<qint64> appeared;
    std::vector<qint64> vanished;
    for (int i = 0; i < changes; ++i) {
        const QString name = QString("new%1.jpg").arg(i);
        const QString staged = staging + "/" + name;
        const QString path = folder + "/" + name;
        // The new file is written and aged in staging, then renamed in, so it arrives in the
        // folder whole in one step rather than while it is being written.
        if (!QFile::copy(first, staged) || !age(staged)) {
            std::fprintf(stderr, "cannot stage %s\n", qPrintable(staged));
            return 1;
        }
        clock.restart();
        QFile::rename(staged, path);
        // A change not seen within 10 s is left out of the figures rather than stopping the loop,
        // and the exit code reports it.
        if (waitFor([&] { return catalogue.contains(path); }, 10000))
            appeared.push_back(clock.elapsed());
        clock.restart();
        QFile::remove(path);
        if (waitFor([&] { return !catalogue.contains(path); }, 10000))
            vanished.push_back(clock.elapsed());
    }
    printSpread("moved in, until listed", appeared);
    printSpread("deleted, until off the list", vanished);
    std::printf("longest hold-up of the window thread: %lld ms\n", longestStall);
    // Succeeds only if all K moves and all K deletions were seen within their timeouts.
    return appeared.size() == size_t(changes) && vanished.size() == size_t(changes) ? 0 : 1;
}
