/*
 * Tests the Startup helpers and the built program's command-line answers. loadTranslation takes a
 * translator, a folder, the language from the settings and the system locale. It loads the first
 * file it finds and returns the identifier it used, or an empty string; the tables fix the order
 * in which names and folders are tried. hold must wait the full time while timers still fire. The
 * program is started with help, version and unknown options under an empty home folder that must
 * stay empty.
 */
#include "app/startup.h"
#include "tests/common/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private:
    // Copies the sample translation under the given name. QVERIFY inside a helper only returns
    // from the helper, so a failed copy is reported but the calling test carries on.
    static void placeTranslation(const QString &dir, const QString &name)
    {
        QVERIFY(QFile::copy(TestEnvironment::testDataDir() + "/sample.qm", dir + "/" + name + ".qm"));
    }

private slots:
    void translationFallback_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("settingsLanguage");
        QTest::addColumn<QString>("expected");

        // The settings language wins over the system locale; when neither file exists, nothing is
        // loaded and the result is empty.
        QTest::addRow("settings language file present")
            << QStringList{"Language_German"} << "Language_German" << "Language_German";
        QTest::addRow("settings file missing, system locale present")
            << QStringList{"de_DE"} << "Language_German" << "de_DE";
        QTest::addRow("neither present") << QStringList{} << "Language_German" << "";
        // Only Language.qm exists, yet the expected result is the settings identifier:
        // QTranslator::load also tries the name cut back at underscores, so Language_German finds
        // Language.qm.
        QTest::addRow("only the shortened name present")
            << QStringList{"Language"} << "Language_German" << "Language_German";
        // An empty settings language is passed over, and the system locale is tried.
        QTest::addRow("empty settings language") << QStringList{"de_DE"} << "" << "de_DE";
    }

    void translationFallback()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, settingsLanguage);
        QFETCH(QString, expected);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : files)
            placeTranslation(dir.path(), name);

        QTranslator translator;
        const QString loaded = Startup::loadTranslation(&translator, dir.path(), settingsLanguage, "de_DE");
        QCOMPARE(loaded, expected);
        // The translator must be filled exactly when a name is reported, and the sample file's
        // Sample/Photo entry proves which file it was.
        QCOMPARE(translator.isEmpty(), expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(translator.translate("Sample", "Photo"), QString("Foto"));
    }

    // An installed program finds its translations in <prefix>/share/brennic/translations
    // as well as beside <prefix>/bin/brennic. Each file is "name:sample" (the test's
    // sample translation) or "name:shipped" (the German translation the build ships).
    void translationFallback_installedLayout_data()
    {
        QTest::addColumn<QStringList>("exeFiles");
        QTest::addColumn<QStringList>("dataFiles");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("loadedFile");

        QTest::addRow("only in the data folder")
            << QStringList{} << QStringList{"Language_German:sample"} << "Language_German" << "sample";
        // For the same name, the executable's folder is searched before the data folder. The
        // settings language in either folder is preferred to the system locale in either folder.
        QTest::addRow("in both folders: the executable's first")
            << QStringList{"Language_German:sample"} << QStringList{"Language_German:shipped"}
            << "Language_German" << "sample";
        QTest::addRow("in both folders, the other way round")
            << QStringList{"Language_German:shipped"} << QStringList{"Language_German:sample"}
            << "Language_German" << "shipped";
        QTest::addRow("settings language in the data folder before the system locale beside the executable")
            << QStringList{"de_DE:shipped"} << QStringList{"Language_German:sample"} << "Language_German"
            << "sample";
        QTest::addRow("system locale in the data folder")
            << QStringList{} << QStringList{"de_DE:sample"} << "de_DE" << "sample";
        QTest::addRow("in neither folder") << QStringList{} << QStringList{} << "" << "";
    }

    void translationFallback_installedLayout()
    {
        QFETCH(QStringList, exeFiles);
        QFETCH(QStringList, dataFiles);
        QFETCH(QString, expected);
        QFETCH(QString, loadedFile);

        // The German translation produced by the build serves as a second, distinct file. It has
        // no Sample entry but translates MainWindow's File, so the two files can be told apart
        // after loading.
        const QString shipped = TestEnvironment::binaryDir() + "/Language_German.qm";
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString exeDir = prefix.path() + "/bin";
        // The data folder lies at ../share/brennic/translations relative to the executable folder,
        // and loadTranslation must find it when given only exeDir.
        const QString dataDir = prefix.path() + "/share/brennic/translations";
        QVERIFY(QDir().mkpath(exeDir) && QDir().mkpath(dataDir));
        auto place = [&](const QString &dir, const QStringList &files) {
            for (const QString &file : files) {
                // Each entry is split at its first colon; for example, de_DE:shipped becomes
                // de_DE.qm, copied from the build's German translation.
                const QString name = file.section(':', 0, 0);
                const QString source = file.section(':', 1) == "sample"
                    ? TestEnvironment::testDataDir() + "/sample.qm" : shipped;
                QVERIFY(QFile::copy(source, dir + "/" + name + ".qm"));
            }
        };
        place(exeDir, exeFiles);
        place(dataDir, dataFiles);

        QTranslator translator;
        QCOMPARE(Startup::loadTranslation(&translator, exeDir, "Language_German", "de_DE"), expected);
        QCOMPARE(translator.isEmpty(), expected.isEmpty());
        if (loadedFile == "sample")
            QCOMPARE(translator.translate("Sample", "Photo"), QString("Foto"));
        if (loadedFile == "shipped") {
            QCOMPARE(translator.translate("Sample", "Photo"), QString());
            QCOMPARE(translator.translate("MainWindow", "File"), QString("Datei"));
        }
    }

    void hold_lastsAtLeastTwoSecondsAndKeepsEventsFlowing()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        QElapsedTimer elapsed;
        elapsed.start();
        // Over 2000 ms, a 100 ms timer could fire about 20 times; requiring at least 5 ticks shows
        // that hold keeps processing events instead of blocking.
        Startup::hold(2000);
        QVERIFY2(elapsed.elapsed() >= 2000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(ticks >= 5);
    }

    void helpAndVersion_answerAndTouchNothingOnDisk_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answerStart");
        QTest::addRow("--help") << "--help" << "Usage: brennic [options]\n";
        QTest::addRow("-h") << "-h" << "Usage: brennic [options]\n";
        QTest::addRow("--version") << "--version" << "Brennic 3.2.1\n";
        QTest::addRow("-v") << "-v" << "Brennic 3.2.1\n";
        QTest::addRow("an unknown option") << "--nonsense" << "";
    }

    void helpAndVersion_answerAndTouchNothingOnDisk()
    {
        QFETCH(QString, option);
        QFETCH(QString, answerStart);
        // A user who never ran the program: every folder it could write to lies in here.
        QTemporaryDir home;
        // HOME points at the empty folder and the XDG variables are removed, so the per-user
        // folders derived from them also fall inside it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            environment.remove(name);
        QProcess brennic;
        brennic.setProcessEnvironment(environment);
        brennic.setWorkingDirectory(home.path());
        brennic.start(TestEnvironment::binaryDir() + "/brennic", {option});
        QVERIFY(brennic.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(brennic.readAllStandardOutput());
        if (answerStart.isEmpty()) {
            // An unknown option must end with exit code 2; its output is not checked.
            QCOMPARE(brennic.exitCode(), 2);
        } else {
            QCOMPARE(brennic.exitCode(), 0);
            QVERIFY2(out.startsWith(answerStart), qPrintable(out));
        }
        QStringList made;
        // Hidden entries are listed too, so a dot-folder created for settings or caches is caught;
        // NoDotAndDotDot keeps . and .. out of the list.
        QDirIterator everything(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
        while (everything.hasNext())
            made << everything.next();
        QCOMPARE(made, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
