// A photo taken without a window from a camera of the V4L2 test camera: the
// camera taken is the one the window would take, it starts at the size kept for
// it, and the control values kept for it reach the device before the picture.

#include "capture/camerasettingsstore.h"
#include "capture/camerasource.h"
#include "capture/headlesscapture.h"
#include "common/commandlineoptions.h"
#include "common/globalsettings.h"
#include "tests/common/testenvironment.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestV4l2HeadlessCapture : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
        QVERIFY(scratch.isValid());
        TestEnvironment::setIdentity();
        qputenv("BRENNIC_SYSFS_ROOT", scratch.filePath("sys").toUtf8());
    }

    void cleanupTestCase()
    {
        V4l2TestCamera::load({});
        qunsetenv("BRENNIC_SYSFS_ROOT");
    }

    void keptControlsReachTheCamera_data()
    {
        QTest::addColumn<QStringList>("cameras");
        QTest::addColumn<QString>("chosen");   // the chosen camera of no known model
        QTest::addColumn<QString>("taken");    // id of the camera expected to be taken
        QTest::addColumn<QString>("key");      // its key in the per-camera settings
        QTest::addColumn<QSize>("keptSize");   // kept for that camera
        QTest::addColumn<QSize>("photoSize");
        QTest::addColumn<QStringList>("log");  // the controls set, as the camera logs them

        QTest::addRow("a model of the tables")
            << QStringList{"type1"} << QString() << "type1" << "0c45:6366" << QSize(1280, 720) << QSize(640, 480)
            << QStringList{"type1 brightness 20 20", "type1 contrast 40 40"};
        QTest::addRow("a camera of no known model at its kept size")
            << QStringList{"genericmjpg"} << QString() << "genericmjpg" << "32e4:9230" << QSize(1280, 720)
            << QSize(1280, 720) << QStringList{"genericmjpg brightness 20 20", "genericmjpg contrast 40 40"};
        QTest::addRow("the chosen one of two cameras of no known model")
            << QStringList{"genericmjpg@0", "genericyuyv@2"} << "UVC Camera (046d:0825)" << "genericyuyv"
            << "046d:0825" << QSize() << QSize(1280, 960)
            << QStringList{"genericyuyv brightness 20 20", "genericyuyv contrast 40 40"};
    }

    void keptControlsReachTheCamera()
    {
        QFETCH(QStringList, cameras);
        QFETCH(QString, chosen);
        QFETCH(QString, taken);
        QFETCH(QString, key);
        QFETCH(QSize, keptSize);
        QFETCH(QSize, photoSize);
        QFETCH(QStringList, log);

        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        GlobalSettings::instance()->lastDeviceType = 1;
        // The size stored for the models of the tables.
        GlobalSettings::instance()->videoSize = QSize(640, 480);
        CameraSettingsStore::setControlValue(key, "brightness", 20);
        CameraSettingsStore::setControlValue(key, "contrast", 40);
        if (keptSize.isValid())
            CameraSettingsStore::setVideoSize(key, keptSize);
        if (!chosen.isEmpty())
            CameraSettingsStore::setChosenCamera(chosen);
        QStringList files;
        for (const QString &camera : cameras)
            files << V4l2TestCamera::description(camera.section('@', 0, 0))
                         + (camera.contains('@') ? "@" + camera.section('@', 1) : QString());
        QVERIFY(V4l2TestCamera::load(files));
        V4l2TestCamera::clearControlLog();

        CommandLineOptions options;
        options.photoFile = scratch.filePath(taken + ".jpg");
        HeadlessCapture capture(options, CameraSource::v4l2(scratch.filePath("sys")));
        QCOMPARE(capture.run(), 0);
        QVERIFY2(capture.errorString().isEmpty(), qPrintable(capture.errorString()));

        QCOMPARE(V4l2TestCamera::controlLog(), log);
        QCOMPARE(V4l2TestCamera::controlValue(taken, "brightness"), 20);
        QCOMPARE(V4l2TestCamera::controlValue(taken, "contrast"), 40);
        QCOMPARE(QImage(options.photoFile).size(), photoSize);
    }
};

QTEST_GUILESS_MAIN(TestV4l2HeadlessCapture)
#include "tst_v4l2headlesscapture.moc"
