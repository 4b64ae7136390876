#include "automation/automationclient.h"
#include "automation/objectfinder.h"
#include "common/scalebar.h"
#include "tests/common/pixelstatistics.h"
#include "tests/common/whiteruns.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QPen>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

struct VideoProbe
{
    QString codec;
    QString container;
    QSize size;
    double seconds = 0.0;
    int frames = 0;
};

// What ffprobe reads from a recording (decoding every frame to count them).
VideoProbe probeVideo(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,nb_read_frames:format=duration,format_name",
                              "-of", "json", file});
    VideoProbe probe;
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return probe;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject stream = root.value("streams").toArray().first().toObject();
    probe.codec = stream.value("codec_name").toString();
    probe.size = QSize(stream.value("width").toInt(), stream.value("height").toInt());
    probe.frames = stream.value("nb_read_frames").toString().toInt();
    probe.container = root.value("format").toObject().value("format_name").toString();
    probe.seconds = root.value("format").toObject().value("duration").toString().toDouble();
    return probe;
}

// The paths a thumbnail list's catalogue file holds, in order; null when it cannot be read.
QStringList cataloguePaths(const QString &file)
{
    QFile catalogue(file);
    if (!catalogue.open(QIODevice::ReadOnly))
        return QStringList();
    QDataStream in(&catalogue);
    qint32 count = -1;
    in >> count;
    QStringList paths{};
    while (in.status() == QDataStream::Ok && !in.atEnd()) {
        QString path, caption;
        in >> path >> caption;
        if (in.status() == QDataStream::Ok)
            paths << path;
    }
    if (count < paths.size())
        return QStringList{"<count " + QString::number(count) + " below the records>"};
    return paths;
}

// The local time a capture's "yyMMddhhmmsszzz" name stands for.
QDateTime captureTime(const QString &path)
{
    return QDateTime::fromString("20" + QFileInfo(path).completeBaseName(), "yyyyMMddhhmmsszzz");
}

// The mean grey level of a picture file, from every fourth pixel of every fourth line.
double meanGrey(const QString &file)
{
    const QImage picture(file);
    qint64 sum = 0;
    qint64 count = 0;
    // The dark grey bars beside a picture of another shape than the view are left out.
    const QRgb bars = QColor(Qt::darkGray).rgb();
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == bars)
                continue;
            sum += qGray(pixel);
            ++count;
        }
    }
    return count ? double(sum) / count : -1.0;
}

QString sizeText(const QSize &size)
{
    return QString("%1*%2").arg(size.width()).arg(size.height());
}

// Any pixel but the black around a picture that does not fill its widget.
bool lit(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) >= 30;
}

const QString noCameraText = "No device detected, please connect your Camera directly to your PC USB port!";

} // namespace

// Fails the current step with the reply when a request was not carried out.
#define REQUIRE_OK(request)                                                                         \
    do {                                                                                            \
        const QJsonObject reply_ = (request);                                                       \
        QVERIFY2(reply_.value("ok").toBool(), qPrintable(compact(reply_)));                         \
    } while (false)

// A user's day with the real program: started with the virtual camera on a real X
// server, from a folder without branding, with a HOME of its own; every step is driven
// through the program's automation socket and every file it leaves is checked.
// The steps run in order and build on each other.
class TestUserDay : public QObject
{
    Q_OBJECT
private:
    QString runDir;      // everything of this run
    QString exeDir;      // the program and its translations, no branding file
    QString homeDir;     // the program's HOME
    QString shotDir;     // screenshots for a person to look at
    std::unique_ptr<AutomationClient> app;
    int shotNumber = 0;

    QString configDir() const { return homeDir + "/.config"; }
    QString dataDir() const { return homeDir + "/.local/share"; }
    QString settingsFile() const { return configDir() + "/Quorvane/Settings.conf"; }
    QString appDataDir() const { return dataDir() + "/Quorvane/Quorvane"; }
    QString photoDir() const { return homeDir + "/Documents/Quorvex_Photo"; }
    QString videoDir() const { return homeDir + "/Documents/Quorvex_Video"; }
    QString chosenPhotoDir() const { return homeDir + "/Pictures/Day"; }
    QString chosenVideoDir() const { return homeDir + "/Videos/Day"; }

    QSize liveSize;            // the size the camera delivers in the first start
    QStringList photos;        // every photo taken, in order
    QString video;             // the recording

    QJsonObject call(const QJsonObject &request, int timeoutMs = 10000) { return app->call(request, timeoutMs); }
    QJsonObject state(const QString &name) { return call({{"cmd", "state"}, {"name", name}}); }
    // False also when there is no such object.
    bool isShown(const QString &name) { return state(name).value("visible").toBool(); }
    int count(const QString &name) { return state(name).value("count").toInt(-1); }
    QJsonArray items(const QString &name) { return call({{"cmd", "items"}, {"name", name}}).value("items").toArray(); }
    QJsonValue property(const QString &name, const QString &property)
    {
        return call({{"cmd", "property"}, {"name", name}, {"property", property}}).value("value");
    }
    // The pixels of the "Video" icon, as ObjectFinder::pixelHash() gives them.
    QString videoIcon() { return state("actionVideo").value("iconHash").toString(); }
    int paints() { return call({{"cmd", "paints"}, {"name", "frameLabel"}}).value("count").toInt(); }

    QSize pixmapSize(const QString &name)
    {
        const QJsonObject size = state(name).value("pixmapSize").toObject();
        return QSize(size.value("w").toInt(), size.value("h").toInt());
    }

    // The size text of the status bar.
    QString statusText() { return state("sizeInfoLabel").value("text").toString(); }

    // The full paths a thumbnail list shows (its items' tool tips), in order.
    QStringList listedPaths(const QString &list)
    {
        QStringList paths;
        for (const QJsonValue &item : items(list))
            paths << item.toObject().value("toolTip").toString();
        return paths;
    }

    // Double-clicks the thumbnail of a list's row, as a user opens it.
    void openListed(const QString &list, int row)
    {
        const QJsonObject rect = items(list).at(row).toObject().value("rect").toObject();
        QVERIFY2(rect.value("w").toInt() > 0, qPrintable(list));
        REQUIRE_OK(call({{"cmd", "mouse"}, {"name", list}, {"action", "doubleclick"},
                         {"x", rect.value("x").toInt() + rect.value("w").toInt() / 2},
                         {"y", rect.value("y").toInt() + rect.value("h").toInt() / 3}}));
    }

    // How to aim in the preview window's view at points of the picture in sight.
    struct PreviewAim
    {
        QPoint origin;     // where picture point (0, 0) lies in the viewport
        double scale = 1.0;
        QPoint seen;       // the picture point at the viewport's top left
        // The viewport point over picture point seen + (x, y).
        QPoint at(int x, int y) const
        {
            return origin + QPoint(qRound((seen.x() + x) * scale), qRound((seen.y() + y) * scale));
        }
    };

    // The open preview window's view, for aiming at the part of the picture in sight
    // (drawing there shows in the screenshots); fails the step when 420 x 330 of the
    // picture are not in sight.
    PreviewAim previewAim()
    {
        const QJsonObject view = state("PreviewWindow/view");
        PreviewAim aim;
        aim.origin = QPoint(view.value("viewportOrigin").toObject().value("x").toInt(),
                            view.value("viewportOrigin").toObject().value("y").toInt());
        aim.scale = view.value("scale").toDouble();
        aim.seen = QPoint(qMax(0, qRound(-aim.origin.x() / aim.scale)), qMax(0, qRound(-aim.origin.y() / aim.scale)));
        const QJsonObject geometry = view.value("geometry").toObject();
        if (aim.at(420, 330).x() >= geometry.value("w").toInt() - 20 || aim.at(420, 330).y() >= geometry.value("h").toInt() - 20)
            QTest::qFail("the preview shows too little of the picture", __FILE__, __LINE__);
        return aim;
    }

    // A left-button drag on a widget through the given points (widget coordinates).
    void drag(const QString &name, const QList<QPoint> &points)
    {
        auto send = [&](const char *action, const QPoint &at) {
            REQUIRE_OK(call({{"cmd", "mouse"}, {"name", name}, {"action", action}, {"x", at.x()}, {"y", at.y()}}));
        };
        send("press", points.first());
        for (const QPoint &point : points.mid(1))
            send("move", point);
        send("release", points.last());
    }

    // What a translation file says for a text of a context, without its mnemonic mark.
    QString translated(const QString &language, const char *context, const char *text)
    {
        QTranslator translator;
        if (!translator.load(exeDir + "/" + language + ".qm"))
            return QString();
        return translator.translate(context, text).remove('&');
    }

    // The photo the list gained last: a JPEG with a capture-time name that decodes.
    void checkPhoto(const QString &path, const QString &folder, const QSize &size)
    {
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        QVERIFY2(QRegularExpression("^\\d{15}\\.jpg$").match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        QImage picture;
        QVERIFY2(picture.load(path, "JPEG"), qPrintable(path));
        QCOMPARE(picture.size(), size);
        // Its thumbnail: 144 wide, named after it, in the per-user data folder. It is made in
        // the background, so it may come a little after the entry.
        const QString thumbnailPath = appDataDir() + "/" + QFileInfo(path).fileName();
        QImage thumbnail;
        QTRY_VERIFY2_WITH_TIMEOUT(thumbnail.load(thumbnailPath), qPrintable(thumbnailPath), 10000);
        QCOMPARE(thumbnail.width(), 144);
    }

    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program is to run on the X server like a desktop program, not offscreen.
        for (const char *name : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION", "SESSION_MANAGER", "QT_SCALE_FACTOR"})
            environment.remove(name);
        environment.insert("HOME", homeDir);
        environment.insert("XDG_CONFIG_HOME", configDir());
        environment.insert("XDG_DATA_HOME", dataDir());
        environment.insert("XDG_CACHE_HOME", homeDir + "/.cache");
        environment.insert("XDG_RUNTIME_DIR", runDir + "/runtime");
        environment.insert("LANG", "C.UTF-8");
        environment.remove("LC_ALL");
        return environment;
    }

    // Starts the program and waits for its main window to be on the screen.
    void startProgram()
    {
        app = std::make_unique<AutomationClient>();
        QString error;
        QVERIFY2(app->start(exeDir + "/brennic", {"--demo"}, programEnvironment(), &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(isShown("MainWindow"), 20000);
    }

    // Writes what the screen shows (every open window) into the next numbered PNG.
    void screenshot(const QString &name, const QString &window = QString())
    {
        // Let the window system show the last changes before the picture is taken.
        QTest::qWait(400);
        const QString file = QString("%1/%2-%3.png").arg(shotDir).arg(++shotNumber, 2, 10, QChar('0')).arg(name);
        QJsonObject request{{"cmd", "grab"}, {"file", file}, {"screen", true}};
        if (!window.isEmpty())
            request.insert("name", window);
        REQUIRE_OK(call(request));
        const QImage picture(file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        QVERIFY(picture.width() >= 200 && picture.height() >= 150);
    }

    // The pictures of the README and the software centre (scripts/update-screenshots.sh
    // copies them into docs/screenshots): one window as it is on the screen.
    void docsScreenshot(const QString &name, const QString &window)
    {
        QTest::qWait(400);
        const QString file = shotDir + "/docs/" + name + ".png";
        QVERIFY(QDir().mkpath(shotDir + "/docs"));
        REQUIRE_OK(call({{"cmd", "grab"}, {"file", file}, {"screen", true}, {"name", window}}));
        QVERIFY2(!QImage(file).isNull(), qPrintable(file));
    }

    static void copyFolderFiles(const QString &from, const QStringList &patterns, const QString &to)
    {
        for (const QFileInfo &file : QDir(from).entryInfoList(patterns, QDir::Files))
            QVERIFY2(QFile::copy(file.filePath(), to + "/" + file.fileName()), qPrintable(file.filePath()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "needs a real X server: run it through ctest, which starts it under xvfb-run");
        QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is needed to check recordings");
        const QString binaryDir = qEnvironmentVariable("BRENNIC_BINARY_DIR");
        QVERIFY2(QFileInfo(binaryDir + "/brennic").isExecutable(), qPrintable(binaryDir));

        const QString home = QDir::homePath();
        QVERIFY2(home.contains("/testhome/"), qPrintable(home));
        runDir = home + "/day";
        QDir(runDir).removeRecursively();
        exeDir = runDir + "/exe";
        homeDir = runDir + "/home";
        for (const QString &dir : {exeDir, homeDir, runDir + "/runtime"})
            QVERIFY(QDir().mkpath(dir));
        QFile::setPermissions(runDir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The executable folder holds the program and its translations, no branding file.
        copyFolderFiles(binaryDir, {"brennic", "*.qm"}, exeDir);
        QVERIFY(!QFile::exists(exeDir + "/settings.ini"));

        shotDir = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir(shotDir).removeRecursively();
        QVERIFY(QDir().mkpath(shotDir));
    }

    void cleanupTestCase()
    {
        if (app && app->isRunning()) {
            qInfo("Program output:\n%s", qPrintable(app->output()));
            app->stop();
        }
    }

    void firstStart_windowAppearsAfterTheHold()
    {
        startProgram();
        const QJsonObject window = state("MainWindow");
        QVERIFY2(window.value("firstShownMs").toDouble() >= 2000, qPrintable(compact(window)));
        QCOMPARE(window.value("windowTitle").toString(), QString("Brennic"));
        const QJsonObject geometry = window.value("geometry").toObject();
        QVERIFY(geometry.value("w").toInt() >= 844 && geometry.value("h").toInt() >= 545);
        screenshot("main-window");
    }

    void firstStart_connectsToTheVirtualCamera()
    {
        QTRY_VERIFY_WITH_TIMEOUT(state("frameLabel").value("hasPixmap").toBool(), 15000);
        liveSize = pixmapSize("frameLabel");
        QVERIFY(liveSize.width() >= 640);
        QTRY_COMPARE_WITH_TIMEOUT(statusText(), sizeText(liveSize), 5000);
        QVERIFY(state("actionPhoto").value("enabled").toBool());
        QVERIFY(state("actionVideo").value("enabled").toBool());
        QVERIFY(state("actionTimer").value("enabled").toBool());
        QVERIFY(!isShown("=" + noCameraText));
        // The default capture folders exist from the start.
        QVERIFY(QFileInfo(photoDir()).isDir());
        QVERIFY(QFileInfo(videoDir()).isDir());
        screenshot("main-window-live");
    }

    void livePicture_moves()
    {
        const QString first = runDir + "/live-1.png";
        const QString second = runDir + "/live-2.png";
        const int paintsBefore = paints();
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", first}}));
        QTest::qWait(700);
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", second}}));
        const QImage a(first), b(second);
        QVERIFY(!a.isNull() && a.size() == b.size());
        QVERIFY2(a != b, "the live picture did not change in 0.7 s");
        const int painted = paints() - paintsBefore;
        QVERIFY2(painted >= 5, qPrintable(QString("%1 paints in 0.7 s").arg(painted)));
    }

    void photo_isSavedAndListed()
    {
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionPhoto"}}));
        QTRY_COMPARE_WITH_TIMEOUT(count("PhotolistView"), 1, 5000);
        photos = listedPaths("PhotolistView");
        checkPhoto(photos.first(), photoDir(), liveSize);
    }

    void recording_ofThreeSeconds_isListedAndPlayable()
    {
        const QString restingIcon = ObjectFinder::pixelHash(QImage(":/new/res/32/video-camera.png"));
        const QString blinkingIcon = ObjectFinder::pixelHash(QImage(":/new/res/32/video-camera1.png"));
        QVERIFY(!restingIcon.isEmpty() && restingIcon != blinkingIcon);
        QCOMPARE(videoIcon(), restingIcon);
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionVideo"}}));
        QVERIFY(state("actionVideo").value("checked").toBool());
        // The video icon blinks once the recording runs; from then on the user waits 3 s.
        // (The first recording on a fresh system may take a moment to start, while
        // GStreamer builds its plugin registry.)
        QTRY_COMPARE_WITH_TIMEOUT(videoIcon(), blinkingIcon, 10000);
        QTest::qWait(2600);
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionVideo"}}));
        QVERIFY(!state("actionVideo").value("checked").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(count("VideolistView"), 1, 10000);
        QCOMPARE(videoIcon(), restingIcon);

        video = listedPaths("VideolistView").first();
        QCOMPARE(QFileInfo(video).absolutePath(), videoDir());
        QVERIFY2(QRegularExpression("^\\d{15}\\.mp4$").match(QFileInfo(video).fileName()).hasMatch(), qPrintable(video));
        // The still picture beside it, which is also its thumbnail's source.
        const QString still = videoDir() + "/" + QFileInfo(video).completeBaseName() + ".jpg";
        QCOMPARE(QImage(still).size(), liveSize);
        QCOMPARE(QImage(appDataDir() + "/" + QFileInfo(still).fileName()).width(), 144);

        const VideoProbe probe = probeVideo(video);
        QCOMPARE(probe.codec, QString("h264"));
        QVERIFY2(probe.container.contains("mp4"), qPrintable(probe.container));
        QCOMPARE(probe.size, liveSize);
        QVERIFY2(probe.seconds >= 2.0 && probe.seconds <= 4.5, qPrintable(QString::number(probe.seconds)));
        QVERIFY2(probe.frames >= 30, qPrintable(QString::number(probe.frames)));
    }

    void timer_takesThreePhotosOneSecondApart()
    {
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionTimer"}}));
        QTRY_VERIFY_WITH_TIMEOUT(isShown("MyTimer"), 5000);
        QVERIFY(state("MyTimer").value("modal").toBool());
        QVERIFY(state("MyTimer/radioPhoto").value("checked").toBool());
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "MyTimer/spinInterval"}, {"value", 1}}));
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "MyTimer/spinTotalNumber"}, {"value", 3}}));
        QTRY_COMPARE(state("MyTimer/spinTotalNumber").value("value").toInt(), 3);
        screenshot("timer-dialog");

        // The start time is set last: a screenshot on a busy machine may take longer
        // than the three seconds, and a start time already past is refused.
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "MyTimer/dateTimeEdit"}, {"value", 3}}));
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "MyTimer/startButton"}}));
        QTRY_VERIFY_WITH_TIMEOUT(state("MyTimer/cancelButton").value("enabled").toBool(), 3000);
        // The dialog closes itself after the third photo.
        QTRY_VERIFY_WITH_TIMEOUT(!isShown("MyTimer"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(count("PhotolistView"), 4, 5000);
        photos = listedPaths("PhotolistView");
        QCOMPARE(QDir(photoDir()).entryList({"*.jpg"}, QDir::Files).size(), 4);
        for (int i = 1; i < 4; ++i)
            checkPhoto(photos.at(i), photoDir(), liveSize);
        // Listed in the order taken. A busy machine may hold one tick back and the next
        // then follows sooner, so only the whole series is held to its second per photo.
        for (int i = 2; i < 4; ++i) {
            const qint64 gap = captureTime(photos.at(i - 1)).msecsTo(captureTime(photos.at(i)));
            QVERIFY2(gap > 0, qPrintable(QString("%1 ms between timed photos").arg(gap)));
        }
        const qint64 series = captureTime(photos.at(1)).msecsTo(captureTime(photos.at(3)));
        QVERIFY2(series >= 1000 && series <= 8000, qPrintable(QString("%1 ms for three timed photos").arg(series)));
        docsScreenshot("main-window", "MainWindow");
    }

    void photo_annotatedInThePreviewAndSavedAsPng()
    {
        openListed("PhotolistView", 0);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("PreviewWindow"), 5000);
        QJsonObject view = state("PreviewWindow/view");
        QCOMPARE(view.value("sceneItems").toInt(), 1);
        const QJsonObject sceneRect = view.value("sceneRect").toObject();
        QCOMPARE(QSize(sceneRect.value("w").toInt(), sceneRect.value("h").toInt()), liveSize);
        const PreviewAim aim = previewAim();
        if (QTest::currentTestFailed())
            return;
        const QPoint seen = aim.seen;
        auto at = [&aim](int x, int y) { return aim.at(x, y); };

        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionArrow"}}));
        drag("PreviewWindow/view", {at(60, 60), at(140, 110), at(220, 160)});
        QTRY_COMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 2);

        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionRectangle"}}));
        drag("PreviewWindow/view", {at(260, 60), at(330, 120), at(400, 180)});
        QTRY_COMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 3);

        // A note: placed by a click, typed, and finished by clicking elsewhere with a drawing tool.
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/noteButton"}}));
        const QPoint notePlace = at(80, 240);
        REQUIRE_OK(call({{"cmd", "mouse"}, {"name", "PreviewWindow/view"}, {"action", "click"},
                         {"x", notePlace.x()}, {"y", notePlace.y()}}));
        QTRY_COMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 4);
        REQUIRE_OK(call({{"cmd", "key"}, {"name", "PreviewWindow/view"}, {"text", "Cell 7"}}));
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionLine"}}));
        const QPoint elsewhere = at(420, 330);
        REQUIRE_OK(call({{"cmd", "mouse"}, {"name", "PreviewWindow/view"}, {"action", "click"},
                         {"x", elsewhere.x()}, {"y", elsewhere.y()}}));
        QTRY_VERIFY(state("PreviewWindow/actionUndo").value("enabled").toBool());
        QTest::qWait(200);
        QCOMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 4);

        // The note is the last step: undone it goes, redone it is back.
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionUndo"}}));
        QTRY_COMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 3);
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionRedo"}}));
        QTRY_COMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 4);
        screenshot("preview-annotations");
        docsScreenshot("annotation-window", "PreviewWindow");

        const QString annotated = homeDir + "/annotated.png";
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionSave"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("class").toString(),
                                  QString("QFileDialog"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"file", annotated}}));
        // Wait until the whole file is written.
        QImage saved;
        QTRY_VERIFY_WITH_TIMEOUT(saved.load(annotated, "PNG"), 5000);
        QCOMPARE(saved.size(), liveSize);
        // The marks are drawn in: green strokes of the arrow and the rectangle.
        int green = 0;
        for (int y = seen.y() + 50; y < seen.y() + 190; ++y)
            for (int x = seen.x() + 50; x < seen.x() + 410; ++x) {
                const QColor c = saved.pixelColor(x, y);
                green += c.green() - qMax(c.red(), c.blue()) > 100;
            }
        QVERIFY2(green >= 200, qPrintable(QString("%1 green pixels").arg(green)));

        // Closing asks about the annotations; the user has saved them and discards.
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "PreviewWindow"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("text").toString(),
                                  QString("The Image has been modified.\nDo you want to save the changes?"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"button", "Discard"}}));
        QTRY_VERIFY(!isShown("PreviewWindow"));
        // The pen styles are kept for the next preview window.
        QFile penStyle(configDir() + "/Quorvane/QuorvanePenStyle.dat");
        QVERIFY2(penStyle.open(QIODevice::ReadOnly), qPrintable(penStyle.fileName()));
        QDataStream in(&penStyle);
        QPen linePen;
        in >> linePen;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(linePen.color(), QColor(Qt::green));
    }

    void measuring_calibrateOnAPhotoThenScaleBarPhotoMeasuredInMicrometresAndExported()
    {
        // Calibrate on the first photo: a line of 400 px stands for 100 um.
        openListed("PhotolistView", 0);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("PreviewWindow"), 5000);
        PreviewAim aim = previewAim();
        if (QTest::currentTestFailed())
            return;
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionCalibrate"}}));
        drag("PreviewWindow/view", {aim.at(20, 200), aim.at(220, 200), aim.at(420, 200)});
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("name").toString(),
                                  QString("CalibrationDialog"), 5000);
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "CalibrationDialog/lengthEdit"}, {"value", "100"}}));
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "CalibrationDialog/unitCombo"}, {"value", QString::fromUtf8("µm")}}));
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "CalibrationDialog/nameEdit"}, {"value", "10x"}}));
        screenshot("calibration-dialog");
        REQUIRE_OK(call({{"cmd", "answer"}, {"button", "accept"}}));
        QTRY_VERIFY(!isShown("CalibrationDialog"));
        QCOMPARE(state("PreviewWindow/calibrationCombo").value("text").toString(), QString("10x"));
        // The calibration line is not kept: the window closes without asking.
        QCOMPARE(state("PreviewWindow/view").value("sceneItems").toInt(), 1);
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "PreviewWindow"}}));
        QTRY_VERIFY(!isShown("PreviewWindow"));

        // The scale bar on the live view, burned into the next photo.
        QCOMPARE(state("actionScaleBarInfo").value("text").toString(), QString("Calibration: 10x"));
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionScaleBarOn"}}));
        QTRY_VERIFY(state("actionScaleBarOn").value("checked").toBool());
        QTest::qWait(500);
        screenshot("live-scale-bar");
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionPhoto"}}));
        QTRY_COMPARE_WITH_TIMEOUT(count("PhotolistView"), 5, 5000);
        photos = listedPaths("PhotolistView");
        checkPhoto(photos.last(), photoDir(), liveSize);
        // A round length about a fifth of the picture wide, at a quarter micrometre a pixel.
        const double barPixels = ScaleBar::roundLength(liveSize.width() / 5.0 * 0.25) / 0.25;
        const QImage barred(photos.last());
        const int run = WhiteRuns::inRows(barred, liveSize.height() / 2, liveSize.height() - 1);
        QVERIFY2(qAbs(run - barPixels) <= 3, qPrintable(QString("a bar of %1 px, %2 expected").arg(run).arg(barPixels)));

        // The photo is measured in micrometres: 200 px are 50 um.
        openListed("PhotolistView", 4);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("PreviewWindow"), 5000);
        QCOMPARE(state("PreviewWindow/calibrationCombo").value("text").toString(), QString("10x"));
        aim = previewAim();
        if (QTest::currentTestFailed())
            return;
        // At 100 percent a viewport pixel is a picture pixel, so the values below are exact.
        QCOMPARE(aim.scale, 1.0);
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionMeasurements"}}));
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/actionMeasureLine"}}));
        drag("PreviewWindow/view", {aim.at(100, 120), aim.at(200, 120), aim.at(300, 120)});
        QTRY_COMPARE(state("PreviewWindow/measurementTable").value("count").toInt(), 1);
        screenshot("measured");

        const QString csv = homeDir + "/measurements.csv";
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "PreviewWindow/exportCsvButton"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("class").toString(),
                                  QString("QFileDialog"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"file", csv}}));
        QFile table(csv);
        QTRY_VERIFY_WITH_TIMEOUT(table.exists(), 5000);
        QVERIFY(table.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(table.readAll()),
                 QString::fromUtf8("Number,Kind,Length,Width,Height,Diameter,Area,Angle (deg),Unit,Area unit,Calibration\n"
                                   "1,Line,50,,,,,,µm,,10x\n"));

        REQUIRE_OK(call({{"cmd", "close"}, {"name", "PreviewWindow"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("text").toString(),
                                  QString("The Image has been modified.\nDo you want to save the changes?"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"button", "Discard"}}));
        QTRY_VERIFY(!isShown("PreviewWindow"));
    }

    void video_playsToItsEndAgainAndFullScreen()
    {
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "tabWidget"}, {"value", 1}}));
        QTRY_VERIFY(isShown("VideolistView"));
        openListed("VideolistView", 0);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("#Player"), 5000);
        // Playing: the position moves and the time display counts.
        QTRY_VERIFY_WITH_TIMEOUT(property("#Player/#QMediaPlayer", "position").toInt() > 1000, 10000);
        // The recording has no title tag: the title is its file name.
        QTRY_COMPARE(state("#Player").value("windowTitle").toString(), QFileInfo(video).fileName());
        // The picture shows what was recorded, in its colours: those of the still taken
        // at its start.
        const QString shown = runDir + "/player.png";
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "#Player/videoView"}, {"file", shown}}));
        const QImage picture(shown);
        const double litShare = PixelStatistics::share(picture, lit);
        QVERIFY2(litShare > 0.6, qPrintable(QString("%1 of the video area lit").arg(litShare)));
        const QColor played = PixelStatistics::mean(picture, lit);
        const QColor still = PixelStatistics::mean(
            QImage(videoDir() + "/" + QFileInfo(video).completeBaseName() + ".jpg"), lit);
        QVERIFY2(PixelStatistics::near(played.rgb(), still, 25),
                 qPrintable(QString("the player shows %1, the still %2").arg(played.name(), still.name())));
        screenshot("player");
        const int endOfMedia = 7;
        QTRY_COMPARE_WITH_TIMEOUT(property("#Player/#QMediaPlayer", "mediaStatus").toInt(), endOfMedia, 15000);
        const int seconds = int(probeVideo(video).seconds);
        QCOMPARE(state("#Player/positionSlider").value("maximum").toInt(), seconds);
        // The whole recording (2 to 4.5 s, as checked when it was made) in the time display.
        const QString timeAtEnd = state("#Player/timeLabel").value("text").toString();
        QVERIFY2(timeAtEnd.endsWith(QString(" / 00:%1").arg(seconds, 2, 10, QChar('0'))), qPrintable(timeAtEnd));

        // Play once more: from the start to the end again, without an error. While it
        // plays, a double click puts the picture alone on the whole screen; Esc brings
        // it back into the window.
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "#Player/playPauseButton"}}));
        QTRY_VERIFY_WITH_TIMEOUT(property("#Player/#QMediaPlayer", "mediaStatus").toInt() != endOfMedia, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(property("#Player/#QMediaPlayer", "position").toInt() > 300, 10000);
        const QJsonObject screen = state("#Player/videoView").value("screen").toObject();
        REQUIRE_OK(call({{"cmd", "mouse"}, {"name", "#Player/videoView"}, {"action", "doubleclick"}}));
        QTRY_VERIFY_WITH_TIMEOUT(state("#Player/videoView").value("isWindow").toBool(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state("#Player/videoView").value("global").toObject(), screen, 5000);
        screenshot("player-full-screen");
        REQUIRE_OK(call({{"cmd", "key"}, {"name", "#Player/videoView"}, {"key", "Esc"}}));
        QTRY_VERIFY_WITH_TIMEOUT(!state("#Player/videoView").value("isWindow").toBool(), 5000);
        QVERIFY(isShown("#Player/videoView"));
        QTRY_COMPARE_WITH_TIMEOUT(property("#Player/#QMediaPlayer", "mediaStatus").toInt(), endOfMedia, 15000);
        QCOMPARE(property("#Player/#QMediaPlayer", "error").toInt(), 0);
        QCOMPARE(state("#Player/timeLabel").value("text").toString(), timeAtEnd);
        QCOMPARE(state("#Player").value("windowTitle").toString(), QFileInfo(video).fileName());
        QVERIFY(isShown("#Player"));
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "#Player"}}));
        QTRY_VERIFY(!isShown("#Player"));
        REQUIRE_OK(call({{"cmd", "set"}, {"name", "tabWidget"}, {"value", 0}}));
    }

    void language_switchesToGermanJapaneseAndBack()
    {
        const QString germanFile = translated("Language_German", "MainWindow", "File");
        QVERIFY2(!germanFile.isEmpty() && germanFile != "File", "Language_German.qm does not translate \"File\"");
        QVERIFY(state("actionDeutsch").value("visible").toBool());
        QVERIFY(state("actionEnglish").value("checked").toBool());
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionDeutsch"}}));
        QTRY_COMPARE(state("menuFile").value("text").toString(), germanFile);
        QVERIFY(state("actionDeutsch").value("checked").toBool());
        QCOMPARE(state("actionPhoto").value("text").toString(), translated("Language_German", "MainWindow", "Photo"));
        QCOMPARE(state("MainWindow").value("windowTitle").toString(), QString("Brennic"));
        screenshot("main-window-german");

        const QString japaneseFile = translated("Language_Japanese", "MainWindow", "File");
        QVERIFY2(!japaneseFile.isEmpty() && japaneseFile != "File", "Language_Japanese.qm does not translate \"File\"");
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionJpanese"}}));
        QTRY_COMPARE(state("menuFile").value("text").toString(), japaneseFile);
        QCOMPARE(state("tabWidget").value("count").toInt(), 2);
        screenshot("main-window-japanese");

        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionEnglish"}}));
        QTRY_COMPARE(state("menuFile").value("text").toString(), QString("File"));
        QCOMPARE(state("actionPhoto").value("text").toString(), QString("Photo"));
        QVERIFY(state("actionEnglish").value("checked").toBool());
    }

    void resolution_changesTo1920x1080FromTheMenu()
    {
        const QJsonObject options = call({{"cmd", "popup"}, {"name", "menuOptions"}});
        QVERIFY2(options.value("visible").toBool(), qPrintable(compact(options)));
        const QJsonObject sizes = call({{"cmd", "popup"}, {"name", "menuPreview_Size"}});
        QVERIFY2(sizes.value("visible").toBool(), qPrintable(compact(sizes)));
        QVERIFY(state("action1920_1080").value("visible").toBool());
        screenshot("resolution-menu");
        REQUIRE_OK(call({{"cmd", "pick"}, {"name", "action1920_1080"}}));
        QTRY_COMPARE_WITH_TIMEOUT(statusText(), QString("1920*1080"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(pixmapSize("frameLabel"), QSize(1920, 1080), 5000);
        QVERIFY(state("action1920_1080").value("checked").toBool());
        QVERIFY(!isShown("menuOptions"));
        screenshot("main-window-1920x1080");
    }

    void cameraSettings_brightnessChangesThePicture_andDefaultsUndoIt()
    {
        REQUIRE_OK(call({{"cmd", "popup"}, {"name", "menuOptions"}}));
        REQUIRE_OK(call({{"cmd", "pick"}, {"name", "actionCamera_Settings"}}));
        QTRY_VERIFY_WITH_TIMEOUT(isShown("CameraSettingsDialog"), 5000);
        QCOMPARE(property("control_brightness", "value").toInt(), 0);
        const QString before = runDir + "/settings-before.png";
        const QString brighter = runDir + "/settings-brighter.png";
        const QString restored = runDir + "/settings-restored.png";
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", before}}));

        REQUIRE_OK(call({{"cmd", "key"}, {"name", "control_brightness"}, {"key", "End"}}));
        QTRY_COMPARE(property("value_brightness", "text").toString(), QString("64"));
        QTest::qWait(500);
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", brighter}}));
        screenshot("camera-settings", "CameraSettingsDialog");
        const double greyBefore = meanGrey(before);
        const double greyBrighter = meanGrey(brighter);
        QVERIFY2(greyBrighter > greyBefore + 30,
                 qPrintable(QString("mean grey %1 before, %2 with the brightness up").arg(greyBefore).arg(greyBrighter)));

        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "defaultsButton"}}));
        QTRY_COMPARE(property("control_brightness", "value").toInt(), 0);
        QTest::qWait(500);
        REQUIRE_OK(call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", restored}}));
        const double greyRestored = meanGrey(restored);
        QVERIFY2(qAbs(greyRestored - greyBefore) < 10,
                 qPrintable(QString("mean grey %1 before, %2 after Defaults").arg(greyBefore).arg(greyRestored)));
        QVERIFY(property("errorLabel", "text").toString().isEmpty());
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "closeButton"}}));
        QTRY_VERIFY(!call({{"cmd", "find"}, {"name", "CameraSettingsDialog"}}).value("found").toBool());
    }

    void options_directoriesCrosshairAndDateTime()
    {
        QVERIFY(QDir().mkpath(chosenPhotoDir()));
        QVERIFY(QDir().mkpath(chosenVideoDir()));
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionPhotos_Directory"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("class").toString(),
                                  QString("QFileDialog"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"file", chosenPhotoDir()}}));
        QTRY_VERIFY(call({{"cmd", "modal"}}).value("modal").isNull());
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionVideos_Directory"}}));
        QTRY_COMPARE_WITH_TIMEOUT(call({{"cmd", "modal"}}).value("modal").toObject().value("class").toString(),
                                  QString("QFileDialog"), 5000);
        REQUIRE_OK(call({{"cmd", "answer"}, {"file", chosenVideoDir()}}));
        QTRY_VERIFY(call({{"cmd", "modal"}}).value("modal").isNull());

        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionOff_2"}}));
        QTRY_VERIFY(state("actionOff_2").value("checked").toBool());
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionON"}}));
        QTRY_VERIFY(state("actionON").value("checked").toBool());
        QTest::qWait(500);

        // The next photo goes into the chosen folder and carries the red date-time stamp.
        REQUIRE_OK(call({{"cmd", "trigger"}, {"name", "actionPhoto"}}));
        QTRY_COMPARE_WITH_TIMEOUT(count("PhotolistView"), 6, 5000);
        photos = listedPaths("PhotolistView");
        checkPhoto(photos.last(), chosenPhotoDir(), QSize(1920, 1080));
        const QImage stamped(photos.last());
        int red = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 200; ++x) {
                const QColor c = stamped.pixelColor(x, y);
                red += c.red() - qMax(c.green(), c.blue()) > 80;
            }
        QVERIFY2(red >= 40, qPrintable(QString("%1 red stamp pixels").arg(red)));
    }

    void close_endsTheProgramAndLeavesItsFiles()
    {
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "MainWindow"}}));
        QVERIFY2(app->waitForExit(30000), "the program did not end after its window was closed");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QVERIFY2(app->exitCode() == 0, qPrintable(app->output()));

        QSettings stored(settingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.status(), QSettings::NoError);
        QCOMPARE(stored.value("Directorys/Photo").toString(), chosenPhotoDir());
        QCOMPARE(stored.value("Directorys/Video").toString(), chosenVideoDir());
        QCOMPARE(stored.value("VideoSize").toSize(), QSize(1920, 1080));
        QCOMPARE(stored.value("ShowCrossing").toBool(), false);
        QCOMPARE(stored.value("ShowDateTimeString").toBool(), true);
        QCOMPARE(stored.value("LastDeviceType").toInt(), 1);
        QCOMPARE(stored.value("ShowScaleBar").toBool(), true);
        // The magnification of the current calibration, read from its name.
        QCOMPARE(stored.value("SystemMagnification").toDouble(), 10.0);
        QCOMPARE(stored.value("Language").toString(),
                 QString(QFile::exists(exeDir + "/Language_Eng.qm") ? "Language_Eng" : "en_US"));

        QCOMPARE(cataloguePaths(appDataDir() + "/PhotolistView.db"), photos);
        QCOMPARE(cataloguePaths(appDataDir() + "/VideolistView.db"), QStringList{video});
    }

    void secondStart_restoresTheListsAndKeepsTheSettings()
    {
        QSettings before(settingsFile(), QSettings::IniFormat);
        QVariantMap settingsBefore;
        for (const QString &key : before.allKeys())
            settingsBefore.insert(key, before.value(key));
        startProgram();
        QCOMPARE(listedPaths("PhotolistView"), photos);
        QCOMPARE(listedPaths("VideolistView"), QStringList{video});
        // Each entry has room for its thumbnail and its file name below it, also when
        // the photos differ in shape (the last one is wider than the others).
        for (const QJsonValue &item : items("PhotolistView")) {
            const QString name = QFileInfo(item.toObject().value("toolTip").toString()).fileName();
            const int thumbnailHeight = QImage(appDataDir() + "/" + name).height();
            QVERIFY2(item.toObject().value("rect").toObject().value("h").toInt() >= thumbnailHeight + 14,
                     qPrintable(compact(item.toObject())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(state("frameLabel").value("hasPixmap").toBool(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(statusText(), QString("1920*1080"), 5000);
        QVERIFY(state("action1920_1080").value("checked").toBool());
        QVERIFY(state("actionOff_2").value("checked").toBool());
        QVERIFY(state("actionON").value("checked").toBool());
        QVERIFY(state("actionEnglish").value("checked").toBool());
        QCOMPARE(state("menuFile").value("text").toString(), QString("File"));
        // The scale bar stays on; its 5:4 calibration does not fit the 16:9 live picture now.
        QVERIFY(state("actionScaleBarOn").value("checked").toBool());
        QVERIFY2(state("actionScaleBarInfo").value("text").toString().contains("does not fit"),
                 qPrintable(state("actionScaleBarInfo").value("text").toString()));
        screenshot("second-start");
        // The measured photo still opens with its calibration.
        openListed("PhotolistView", 4);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("PreviewWindow"), 5000);
        QCOMPARE(state("PreviewWindow/calibrationCombo").value("text").toString(), QString("10x"));
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "PreviewWindow"}}));
        QTRY_VERIFY(!isShown("PreviewWindow"));

        REQUIRE_OK(call({{"cmd", "close"}, {"name", "MainWindow"}}));
        QVERIFY(app->waitForExit(30000));
        QCOMPARE(app->exitCode(), 0);
        // Everything is kept; only a language without an entry of its own ("en_US", the
        // untranslated texts) is stored as "None" once the menu has found no match.
        QSettings after(settingsFile(), QSettings::IniFormat);
        QVariantMap settingsAfter;
        for (const QString &key : after.allKeys())
            settingsAfter.insert(key, after.value(key));
        if (settingsBefore.value("Language") == "en_US" && settingsAfter.value("Language") == "None")
            settingsAfter.insert("Language", "en_US");
        QCOMPARE(settingsAfter, settingsBefore);
    }

    void withoutCamera_theMessageShows()
    {
        // No --demo and an empty device tree: no camera is attached.
        const QString emptySysfs = runDir + "/no-devices";
        QVERIFY(QDir().mkpath(emptySysfs));
        app = std::make_unique<AutomationClient>();
        QProcessEnvironment environment = programEnvironment();
        environment.insert("BRENNIC_SYSFS_ROOT", emptySysfs);
        QString error;
        QVERIFY2(app->start(exeDir + "/brennic", {}, environment, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(isShown("MainWindow"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(isShown("=" + noCameraText), 5000);
        QVERIFY(!state("actionPhoto").value("enabled").toBool());
        QVERIFY(!state("actionVideo").value("enabled").toBool());
        QVERIFY(!state("frameLabel").value("hasPixmap").toBool());
        screenshot("no-camera");
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "MainWindow"}}));
        QVERIFY(app->waitForExit(30000));
        QCOMPARE(app->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUserDay)
#include "tst_userday.moc"
