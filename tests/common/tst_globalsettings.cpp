/*
 * Checks the global settings object against a fresh home and settings store in every test. It
 * covers the identity names, the defaults on an empty store, the capture folders created on disk,
 * a save followed by a reload, the folder setters refusing empty input, and branding read from an
 * ini file beside the executable. init runs before each test and clears the home, the branding
 * file and the stored settings, so instance() starts from nothing. The branding test writes its
 * file after init and only then calls instance(), so what it sees comes from that file.
 */
#include "common/globalsettings.h"
#include "tests/common/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class TestGlobalSettings : public QObject
{
    Q_OBJECT
private:
    // The branding file sits in the executable's folder, so it is deleted before every test and at
    // the end; otherwise one row's file would reach the next test.
    static QString brandingPath() { return QCoreApplication::applicationDirPath() + "/settings.ini"; }
    // The documents folder is the base of both default capture folders.
    static QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }
    // The branding file is removed before the settings are reset, so a rebuilt instance never
    // reads a file left by an earlier row.
    void init()
    {
        TestEnvironment::resetHome();
        QFile::remove(brandingPath());
        TestEnvironment::resetSettings();
    }
    void cleanupTestCase() { QFile::remove(brandingPath()); }

    // Needs no instance(); all three names come out the same after setIdentity.
    void identity_isSetBeforeSettings()
    {
        GlobalSettings::setIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QString("Quorvane"));
        QCOMPARE(QCoreApplication::organizationDomain(), QString("Quorvane"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvane"));
    }

    // With nothing stored, the branding fields stay empty except the icon, which keeps its default
    // name. A still size of 0x0 and a magnification of 0 are the defaults, not stored values.
    void emptyStore_givesDefaultsAndCreatesCaptureDirs()
    {
        GlobalSettings *s = GlobalSettings::instance();
        QCOMPARE(s->videoDir, documents() + "/Quorvex_Video");
        QCOMPARE(s->photoDir, documents() + "/Quorvex_Photo");
        QVERIFY(QDir(s->videoDir).exists());
        QVERIFY(QDir(s->photoDir).exists());
        QCOMPARE(s->language, QString("en_US"));
        QCOMPARE(s->videoSize, QSize(320, 240));
        QCOMPARE(s->stillSize, QSize(0, 0));
        QCOMPARE(s->showCrossing, true);
        QCOMPARE(s->showDateTime, false);
        QCOMPARE(s->showScaleBar, false);
        QCOMPARE(s->systemMagnification, 0.0f);
        QCOMPARE(s->lastDeviceType, 0);
        QCOMPARE(s->iconFile, QString("mainicon.png"));
        QVERIFY(s->appName.isEmpty());
        QVERIFY(s->noticeText.isEmpty());
        QVERIFY(s->version.isEmpty());
    }

    // The file name is appended to the config path with no separator, so the file lies beside the
    // config directory rather than inside it.
    void penStylePath_liesBesideConfigDir()
    {
        const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        GlobalSettings *s = GlobalSettings::instance();
        QCOMPARE(s->penStylePath, configDir + "PenStyle.dat");
        QVERIFY(QDir(configDir).exists());
    }

    // Every stored field is set to a value unlike its default, so a field that is not saved or
    // loaded fails the comparison after the reload.
    void saveThenLoad_keepsEveryValue()
    {
        GlobalSettings *s = GlobalSettings::instance();
        s->setVideoDir("/tmp/brennic-videos");
        s->setPhotoDir("/tmp/brennic-photos");
        s->systemMagnification = 2.5f;
        s->showCrossing = false;
        s->language = "Language_German";
        s->videoSize = QSize(1920, 1080);
        s->stillSize = QSize(2592, 1944);
        s->showDateTime = true;
        s->showScaleBar = true;
        s->lastDeviceType = 7;
        s->saveSettings();

        // Resetting makes the next instance() build its values from the stored data alone.
        TestEnvironment::resetSettings();
        s = GlobalSettings::instance();
        QCOMPARE(s->videoDir, QString("/tmp/brennic-videos"));
        QCOMPARE(s->photoDir, QString("/tmp/brennic-photos"));
        QCOMPARE(s->systemMagnification, 2.5f);
        QCOMPARE(s->showCrossing, false);
        QCOMPARE(s->language, QString("Language_German"));
        QCOMPARE(s->videoSize, QSize(1920, 1080));
        QCOMPARE(s->stillSize, QSize(2592, 1944));
        QCOMPARE(s->showDateTime, true);
        QCOMPARE(s->showScaleBar, true);
        QCOMPARE(s->lastDeviceType, 7);
        // The defaults are created even when other folders are stored.
        QVERIFY(QDir(documents() + "/Quorvex_Photo").exists());
        QVERIFY(QDir(documents() + "/Quorvex_Video").exists());
    }

    // Reads the store directly, under the organization name with "Settings" as the application
    // name, rather than through the class.
    void storeIsFoundUnderIdentityNames()
    {
        GlobalSettings::instance()->language = "Language_French";
        GlobalSettings::instance()->showScaleBar = true;
        GlobalSettings::instance()->saveSettings();
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Settings");
        QCOMPARE(store.value("Language").toString(), QString("Language_French"));
        // A stored bool reads back as the string "true".
        QCOMPARE(store.value("ShowScaleBar").toString(), QString("true"));
    }

    // Both an empty and a null QString are tried; neither changes a folder.
    void setDir_ignoresEmpty()
    {
        GlobalSettings *s = GlobalSettings::instance();
        const QString photo = s->photoDir;
        const QString video = s->videoDir;
        s->setPhotoDir("");
        s->setVideoDir(QString());
        QCOMPARE(s->photoDir, photo);
        QCOMPARE(s->videoDir, video);
    }

    void branding_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("version");

        // Both notice keys are joined with a comma, giving "A,B".
        QTest::addRow("full") << "[settings]\nAppname=MicroView\nCopyright=A\nCopyright2=B\nIcon=logo.png\nVersion=9.1\n"
                              << "MicroView" << "A,B" << "logo.png" << "9.1";
        // An empty second notice adds no comma, and a missing Version key gives an empty version.
        QTest::addRow("empty second notice") << "[settings]\nAppname=MicroView\nCopyright=A\nCopyright2=\nIcon=logo.png\n"
                                             << "MicroView" << "A" << "logo.png" << "";
        // Without Appname nothing else in the file is taken: the notice stays empty despite its
        // keys, and the icon keeps its default.
        QTest::addRow("no application name") << "[settings]\nCopyright=A\nCopyright2=B\nIcon=logo.png\nVersion=9.1\n"
                                              << "" << "" << "mainicon.png" << "";
        // With Appname but no Icon key the icon is empty rather than the default.
        QTest::addRow("no icon key") << "[settings]\nAppname=MicroView\n"
                                     << "MicroView" << "" << "" << "";
        // A null file means no ini is written at all, which differs from an empty one.
        QTest::addRow("no file") << QString() << "" << "" << "mainicon.png" << "";
    }

    void branding()
    {
        QFETCH(QString, file);
        // Only a null string skips the file, which lets the "no file" row run.
        if (!file.isNull()) {
            QFile ini(brandingPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(file.toUtf8());
        }
        GlobalSettings *s = GlobalSettings::instance();
        QTEST(s->appName, "appName");
        QTEST(s->noticeText, "notice");
        QTEST(s->iconFile, "icon");
        QTEST(s->version, "version");
    }
};

QTEST_GUILESS_MAIN(TestGlobalSettings)
#include "tst_globalsettings.moc"
