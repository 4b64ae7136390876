// The main window on cameras of the V4L2 test camera that are no model of the
// detection tables: such a camera is taken when no model is attached, named in
// the status bar, offered with its own sizes, started at its kept size or its
// largest up to 1920x1080; a model attached beside it wins; between several the
// user chooses in "Options" > "Camera", and the choice holds at the next start.
// A generic camera records a playable video and comes back after a replug with
// its size and its controls, and leaves the models' stored settings alone.

#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasettingsstore.h"
#include "capture/camerasource.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "library/photoview.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/testenvironment.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Names as the status bar shows them, the key under which CameraSettingsStore keeps the MJPG
// camera's values, and the known model's Resolution menu.
const QString mjpgName = "HD USB Camera";
const QString yuyvName = "UVC Camera (046d:0825)";
const QString mjpgKey = "32e4:9230";
const QStringList type1Entries = {"1280*1024", "1920*1080", "2048*1536", "2320*1744", "2592*1944"};

// Menu texts as the user sees them: hidden actions and separators are dropped, so entries hidden
// for the current camera do not count.
QStringList visibleTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

// Home and settings are reset before every test; start() then sets the models' settings of a type
// 1 user itself.
class TestV4l2GenericCameras : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const { return window->form(); }

    bool showsLivePicture() const
    {
        // Needs a non-null pixmap as well as an open session, so waiting on it waits for the first
        // frame.
        return window->cameraSession().isOpen() && !ui().frameLabel->pixmap(Qt::ReturnByValue).isNull();
    }

    // The test camera's sysfs tree under the scratch directory, also exported as
    // BRENNIC_SYSFS_ROOT in initTestCase.
    QString sysfs() const { return scratch.filePath("sys"); }

    // A first start with the models' settings of a type 1 user, on the described cameras.
    void start(const QStringList &cameras)
    {
        // Drops any earlier window before new cameras are loaded, so only one MainWindow looks at
        // them.
        window.reset();
        QVERIFY(V4l2TestCamera::load(cameras));
        GlobalSettings *settings = GlobalSettings::instance();
        settings->lastDeviceType = 1;
        // A model's stored size; cameraTaken checks that a generic camera leaves it as it is.
        settings->videoSize = QSize(1280, 1024);
        window = std::make_unique<MainWindow>(CameraSource::v4l2(sysfs()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Starts the first camera attempt at once instead of waiting for the timer.
        window->doCameraTimer();
        // A failed wait returns only from this helper, so callers check QTest::currentTestFailed
        // before going on.
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
    }

    // Turns "name@node" into the description path plus the same "@node": "genericmjpg@0" becomes
    // description("genericmjpg") + "@0", while "type1" with no "@" gives an empty node section and
    // the plain description.
    QStringList descriptions(const QStringList &cameras) const
    {
        QStringList files;
        for (const QString &camera : cameras) {
            const QString name = camera.section('@', 0, 0);
            const QString node = camera.section('@', 1);
            files << V4l2TestCamera::description(name) + (node.isEmpty() ? QString() : "@" + node);
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
        QVERIFY(scratch.isValid());
        TestEnvironment::setIdentity();
        qputenv("BRENNIC_SYSFS_ROOT", sysfs().toUtf8());
    }

    void init()
    {
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
    }

    void cleanup()
    {
        window.reset();
    }

    void cleanupTestCase()
    {
        // Loads no cameras, leaving the test camera empty after the last test.
        V4l2TestCamera::load({});
        qunsetenv("BRENNIC_SYSFS_ROOT");
    }

    void cameraTaken_data()
    {
        QTest::addColumn<QStringList>("cameras");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("cameraIndex");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QSize>("liveSize");
        // An empty shownName means no name in the status bar; an empty choice means the Camera
        // menu is hidden.
        QTest::addColumn<QStringList>("choice");

        const QStringList mjpgEntries = {"320*240", "640*480", "1280*720", "1920*1080", "2592*1944"};
        const QStringList yuyvEntries = {"320*240", "640*480", "800*600", "1280*960"};
        QTest::addRow("known model") << QStringList{"type1"} << QString() << 0 << QString() << type1Entries
                                     << QSize(1280, 1024) << QStringList();
        // Starts at 1920x1080 although 2592x1944 is offered: the largest size up to 1920x1080.
        QTest::addRow("generic MJPG camera") << QStringList{"genericmjpg"} << QString() << 0 << mjpgName
                                             << mjpgEntries << QSize(1920, 1080) << QStringList();
        // This camera's largest size, 1280x960, is under the limit, so it is taken.
        QTest::addRow("generic YUYV-only camera") << QStringList{"genericyuyv"} << QString() << 0 << yuyvName
                                                  << yuyvEntries << QSize(1280, 960) << QStringList();
        // The model at node 2 wins over the generic camera at node 0 and brings its stored
        // 1280x1024.
        QTest::addRow("known model beside a generic camera")
            << QStringList{"genericmjpg@0", "type1@2"} << QString() << 2 << QString() << type1Entries
            << QSize(1280, 1024) << QStringList();
        // With two generic cameras and no stored choice, the one at node 0 is taken and both are
        // offered.
        QTest::addRow("two generic cameras") << QStringList{"genericmjpg@0", "genericyuyv@2"} << QString() << 0
                                             << mjpgName << mjpgEntries << QSize(1920, 1080)
                                             << QStringList{mjpgName, yuyvName};
        // The stored choice picks the camera at node 2.
        QTest::addRow("two generic cameras, the second chosen")
            << QStringList{"genericmjpg@0", "genericyuyv@2"} << yuyvName << 2 << yuyvName << yuyvEntries
            << QSize(1280, 960) << QStringList{mjpgName, yuyvName};
    }

    void cameraTaken()
    {
        QFETCH(QStringList, cameras);
        QFETCH(QString, chosen);
        QFETCH(int, cameraIndex);
        QFETCH(QString, shownName);
        QFETCH(QStringList, entries);
        QFETCH(QSize, liveSize);
        QFETCH(QStringList, choice);
        // Stored before start so the new window sees the choice at its first attempt.
        if (!chosen.isEmpty())
            CameraSettingsStore::setChosenCamera(chosen);
        start(descriptions(cameras));
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(window->currentCameraIndex(), cameraIndex);
        QCOMPARE(window->findChild<QLabel *>("cameraNameLabel")->text(), shownName);
        QCOMPARE(visibleTexts(ui().menuPreview_Size->actions()), entries);
        QCOMPARE(window->liveSize(), liveSize);
        QCOMPARE(window->sizeInfo()->text(), QString("%1*%2").arg(liveSize.width()).arg(liveSize.height()));
        // The Camera menu is visible only when there is a choice to make.
        QCOMPARE(ui().menuCamera->menuAction()->isVisible(), !choice.isEmpty());
        QCOMPARE(visibleTexts(ui().menuCamera->actions()), choice);
        // The models' stored settings are a model's alone.
        GlobalSettings *settings = GlobalSettings::instance();
        QCOMPARE(settings->lastDeviceType, 1);
        // For a model, liveSize is its stored size anyway; for a generic camera the models'
        // videoSize must stay at the 1280x1024 set in start().
        QCOMPARE(settings->videoSize, shownName.isEmpty() ? liveSize : QSize(1280, 1024));
    }

    // A driver may offer its sizes as a range with steps and its rates as a range: the
    // Resolution menu lists the usual sizes that lie on the steps, and the camera is
    // asked for the fastest rate of the range (it powers up at the slowest).
    void sizeAndRateRanges_offerTheSizesOnTheStepsAtTheFastestRate_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QSize>("liveSize");
        QTest::addColumn<int>("fps");
        // Widths 320 + 32n and heights 240 + 16n: not 800x600, 1920x1080 nor 2592x1944.
        QTest::addRow("stepped sizes, rates 5 to 30")
            << QString() << QStringList{"640*480", "1024*768", "1280*720", "1280*1024", "1600*1200"}
            << QSize(1280, 1024) << 30;
        // A 1x1 step admits every usual size from 640x480 to 1920x1080; the largest of them is
        // taken, and 15 is the fastest rate of 2 to 15.
        QTest::addRow("any size, rates 2 to 15")
            << "size-range 640x480 1920x1080 step 1x1 2-15"
            << QStringList{"640*480", "800*600", "1024*768", "1280*720", "1280*1024", "1920*1080"}
            << QSize(1920, 1080) << 15;
    }

    void sizeAndRateRanges_offerTheSizesOnTheStepsAtTheFastestRate()
    {
        QFETCH(QString, range);
        QFETCH(QStringList, entries);
        QFETCH(QSize, liveSize);
        QFETCH(int, fps);
        // The written description keeps the id "stepped", so format("stepped") reads it either
        // way.
        QString camera = V4l2TestCamera::description("stepped");
        if (!range.isEmpty()) {
            camera = scratch.filePath("continuous.camera");
            QFile file(camera);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString("id stepped\nusb 1e4e:0110\nproduct \"Stepped Range Camera\"\nformat MJPG\n  %1\n")
                           .arg(range)
                           .toUtf8());
        }
        start({camera});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(visibleTexts(ui().menuPreview_Size->actions()), entries);
        QCOMPARE(window->liveSize(), liveSize);
        // The format the camera was last set to, i.e. the size and rate the window asked for.
        const V4l2TestCamera::Format format = V4l2TestCamera::format("stepped");
        QCOMPARE(format.size, liveSize);
        QCOMPARE(format.fps, fps);
    }

    void choice_connectsToTheChosenCamera_andHoldsAtTheNextStart()
    {
        start(descriptions({"genericmjpg@0", "genericyuyv@2"}));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->currentCameraIndex(), 0);
        // The action's name carries the node number of the second camera.
        QAction *second = ui().menuCamera->findChild<QAction *>("actionCamera_2");
        QVERIFY(second);
        second->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture() && window->currentCameraIndex() == 2, 15000);
        QCOMPARE(window->findChild<QLabel *>("cameraNameLabel")->text(), yuyvName);
        QVERIFY(ui().menuCamera->findChild<QAction *>("actionCamera_2")->isChecked());
        // The choice is stored by camera name, so it matches again at the next start.
        QCOMPARE(CameraSettingsStore::chosenCamera(), yuyvName);

        window.reset();
        // A new window with no choice set in the test; it must take node 2 from the stored choice.
        window = std::make_unique<MainWindow>(CameraSource::v4l2(sysfs()));
        window->show();
        window->doCameraTimer();
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
        QCOMPARE(window->currentCameraIndex(), 2);
    }

    void genericCamera_recordsAPlayableVideo_andComesBackAfterAReplug()
    {
        // Kept values for this camera's key before start: it must open at 1280x720 rather than its
        // largest size, and brightness 12 must be sent to it.
        CameraSettingsStore::setControlValue(mjpgKey, "brightness", 12);
        CameraSettingsStore::setVideoSize(mjpgKey, QSize(1280, 720));
        start(descriptions({"genericmjpg"}));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->liveSize(), QSize(1280, 720));
        QCOMPARE(V4l2TestCamera::controlValue("genericmjpg", "brightness"), 12);

        // A size from the menu is kept for this camera.
        QAction *entry = ui().menuPreview_Size->findChild<QAction *>("actionSize_640x480");
        QVERIFY(entry);
        entry->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->liveSize(), QSize(640, 480), 10000);
        // Frames of the old size may still be on their way.
        QTRY_COMPARE_WITH_TIMEOUT(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), QSize(640, 480), 10000);
        // The menu size is kept under this camera's key.
        QCOMPARE(CameraSettingsStore::videoSize(mjpgKey), QSize(640, 480));

        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(2000);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(ui().VideolistView->catalogue()->rowCount(), 1, 15000);
        const QString video = ui().VideolistView->catalogue()->pathAt(0);
        const MediaProbe media = MediaProbe::probe(video);
        QVERIFY2(media.ok, qPrintable(video));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        // Two seconds of recording; at least 20 frames shows frames were written throughout, not
        // just one.
        QVERIFY2(media.frames >= 20, qPrintable(QString("%1 frames").arg(media.frames)));

        QVERIFY(V4l2TestCamera::setPlugged("genericmjpg", false));
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraSession().isOpen(), 10000);
        QVERIFY(V4l2TestCamera::setPlugged("genericmjpg", true));
        // After the replug the live picture comes back without further help from the test.
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
        QCOMPARE(window->findChild<QLabel *>("cameraNameLabel")->text(), mjpgName);
        // The replugged camera returns at its kept size and brightness, and the models'
        // lastDeviceType stays 1.
        QCOMPARE(window->liveSize(), QSize(640, 480));
        QCOMPARE(V4l2TestCamera::controlValue("genericmjpg", "brightness"), 12);
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 1);
    }
};

QTEST_MAIN(TestV4l2GenericCameras)
#include "tst_v4l2genericcameras.moc"
