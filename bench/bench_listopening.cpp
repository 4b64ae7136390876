// How soon the main window appears when the photo list holds thousands of entries, with
// their thumbnails stored and with none stored (the thumbnail folder emptied, or a
// catalogue brought from another machine). Runs the real program (offscreen, with the
// virtual camera) on a catalogue of camera-sized photos, and prints when the window was
// shown against the start-up hold plus one second, how fast the window answered right
// after, and how long the thumbnails took to be made behind it.
//
//   bench_listopening [--entries N] [--program PATH]

#include "automation/automationclient.h"
#include "common/photo.h"
#include "library/cataloguefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int holdMs = 2000;

// A camera-sized JPEG with some detail, so that decoding it costs what a real one does.
bool writePhoto(const QString &path)
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    image.fill(QColor(210, 200, 190));
    QPainter painter(&image);
    QRandomGenerator random(7);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(280, 340), 90, random.bounded(150, 240)));
        painter.drawEllipse(QPoint(random.bounded(2592), random.bounded(1944)), random.bounded(20, 90),
                            random.bounded(20, 90));
    }
    painter.end();
    return image.save(path, "JPEG", 90);
}

struct Opening
{
    qint64 shownMs = -1;    // from the launch until the main window was shown
    qint64 answerMs = -1;   // a request sent once it was shown, until the answer came
    qint64 allThumbnailsMs = -1; // from the launch until every thumbnail was stored
};

Opening openProgram(const QString &program, const QProcessEnvironment &environment, const QString &thumbnailDir,
                    int entries)
{
    Opening result;
    AutomationClient client;
    QString error;
    QElapsedTimer launched;
    launched.start();
    if (!client.start(program, {"--demo"}, environment, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return result;
    }
    // The server's clock starts just after the launch; this is how much later.
    const QJsonObject ping = client.call({{"cmd", "ping"}});
    const qint64 serverStart = launched.elapsed() - qint64(ping.value("uptimeMs").toDouble());
    QJsonObject window;
    while (launched.elapsed() < 120000) {
        window = client.call({{"cmd", "state"}, {"name", "MainWindow"}}, 60000);
        if (window.contains("firstShownMs"))
            break;
        QThread::msleep(20);
    }
    if (window.contains("firstShownMs")) {
        result.shownMs = serverStart + qint64(window.value("firstShownMs").toDouble());
        QElapsedTimer answer;
        answer.start();
        client.call({{"cmd", "state"}, {"name", "PhotolistView"}}, 60000);
        result.answerMs = answer.elapsed();
    }
    while (launched.elapsed() < 600000) {
        if (QDir(thumbnailDir).entryList({"*.jpg"}, QDir::Files).size() >= entries) {
            result.allThumbnailsMs = launched.elapsed();
            break;
        }
        QThread::msleep(100);
    }
    client.call({{"cmd", "close"}, {"name", "MainWindow"}});
    if (!client.waitForExit(60000))
        client.stop();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int entries = 5000;
    QString program = QCoreApplication::applicationDirPath() + "/brennic";
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "--entries")
            entries = arguments.at(++i).toInt();
        else if (arguments.at(i) == "--program")
            program = arguments.at(++i);
    }

    // A fresh HOME and an executable folder without branding.
    QTemporaryDir run(QDir::tempPath() + "/brennic-bench-XXXXXX");
    const QString home = run.filePath("home");
    const QString exeDir = run.filePath("exe");
    const QString photoDir = home + "/Documents/Quorvex_Photo";
    const QString dataDir = home + "/.local/share/Quorvane/Quorvane";
    QDir().mkpath(photoDir);
    QDir().mkpath(dataDir);
    QDir().mkpath(exeDir);
    QFile::copy(program, exeDir + "/brennic");
    QFile::setPermissions(exeDir + "/brennic", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Entries of their own names, all one photo on disk (hard links).
    const QString first = photoDir + "/photo00000.jpg";
    if (!writePhoto(first)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(first));
        return 1;
    }
    QVector<Photo> photos;
    photos << Photo(first);
    for (int i = 1; i < entries; ++i) {
        const QString path = QString("%1/photo%2.jpg").arg(photoDir).arg(i, 5, 10, QChar('0'));
        if (::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) != 0) {
            std::fprintf(stderr, "cannot link %s\n", qPrintable(path));
            return 1;
        }
        photos << Photo(path);
    }
    CatalogueFile catalogue(dataDir + "/PhotolistView.db");
    if (!catalogue.write(photos)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(catalogue.path()), qPrintable(catalogue.errorString()));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");

    std::printf("Main window of the real program (offscreen, virtual camera) with %d photos of 2592x1944 in "
                "the photo list; start-up hold %d ms, so the window is due within %d ms of the launch.\n\n",
                entries, holdMs, holdMs + 1000);
    std::printf("| thumbnails | window shown after launch | first answer after shown | all thumbnails stored after launch |\n");
    std::printf("|---|---|---|---|\n");
    bool inTime = true;
    for (const bool stored : {false, true}) {
        // The first run starts without thumbnails and makes them; the second finds them.
        const Opening opening = openProgram(exeDir + "/brennic", environment, dataDir, entries);
        inTime = inTime && opening.shownMs >= 0 && opening.shownMs <= holdMs + 1000;
        std::printf("| %s | %lld ms%s | %lld ms | %lld ms |\n", stored ? "stored" : "none stored",
                    static_cast<long long>(opening.shownMs), opening.shownMs <= holdMs + 1000 ? "" : " (late)",
                    static_cast<long long>(opening.answerMs), static_cast<long long>(opening.allThumbnailsMs));
        std::fflush(stdout);
    }
    std::printf("\n%s\n", inTime ? "The window appeared within the hold plus 1 s both times."
                                 : "The window came later than the hold plus 1 s.");
    return inTime ? 0 : 1;
}
