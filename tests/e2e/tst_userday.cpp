#include "app/automationclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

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

    QJsonObject call(const QJsonObject &request, int timeoutMs = 10000) { return app->call(request, timeoutMs); }
    QJsonObject state(const QString &name) { return call({{"cmd", "state"}, {"name", name}}); }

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
        QTRY_VERIFY_WITH_TIMEOUT(state("#QMainWindow").value("visible").toBool(), 20000);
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
        const QJsonObject window = state("#QMainWindow");
        QVERIFY2(window.value("firstShownMs").toDouble() >= 2000, qPrintable(compact(window)));
        QCOMPARE(window.value("windowTitle").toString(), QString("Brennic"));
        const QJsonObject geometry = window.value("geometry").toObject();
        QVERIFY(geometry.value("w").toInt() >= 844 && geometry.value("h").toInt() >= 545);
        screenshot("main-window");
    }

    void close_endsTheProgramCleanly()
    {
        REQUIRE_OK(call({{"cmd", "close"}, {"name", "#QMainWindow"}}));
        QVERIFY2(app->waitForExit(30000), "the program did not end after its window was closed");
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QVERIFY2(app->exitCode() == 0, qPrintable(app->output()));
    }
};

QTEST_GUILESS_MAIN(TestUserDay)
#include "tst_userday.moc"
