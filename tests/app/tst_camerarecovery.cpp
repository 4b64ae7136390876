/*
 * A Qt Test suite drives a MainWindow against a virtual camera that is unplugged and plugged back
 * in through VirtualCamera::setPlugged. It checks the no-camera message, the disabled commands and
 * the timers while the camera is gone. It checks that retries keep the stored device type and
 * size, that a running recording becomes a playable mp4 when the camera is lost, and that the
 * date-time stamp choice carries over to the next connection. init points the photo and video
 * folders into a fresh temporary directory, and cleanup destroys the window before that directory
 * and plugs the camera back in for the next test.
 */
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/virtualcamera.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "library/photoview.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/demowindow.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Compared exactly, character for character, in verifyNoCameraState.
const QString noDeviceText = "No device detected, please connect your Camera directly to your PC USB port!";

} // namespace

// The virtual camera pulled out and plugged back in while the window shows it.
class TestCameraRecovery : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folders;
    // Stays null until connectCamera or a test body creates it; ui() and every state helper
    // dereference it, so none may run before that.
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const { return window->form(); }
    QString videoDir() const { return folders->path() + "/videos"; }
    static int rows(PhotoView *view) { return view->catalogue()->rowCount(); }

    bool showsLivePicture() const
    {
        // Both conditions are needed: an open session counts as live only once the label holds a
        // non-null picture.
        return window->cameraSession().isOpen() && !ui().frameLabel->pixmap(Qt::ReturnByValue).isNull();
    }

    void connectCamera(const QSize &storedSize)
    {
        DemoWindow::connect(window, 1, storedSize);
        // A failed QVERIFY inside DemoWindow::connect only returns from that helper, so this check
        // stops here instead of asserting against a window that never connected.
        if (QTest::currentTestFailed())
            return;
        // A connected camera must have the frame watchdog running; verifyNoCameraState asserts the
        // opposite.
        QVERIFY(window->frameWatchdogTimer()->isActive());
    }

    // Waits until the window has given the camera up; returns how long that took.
    qint64 waitForLoss()
    {
        QElapsedTimer clock;
        clock.start();
        // The QTRY macro returns from its enclosing function on failure, so it is wrapped in a
        // void lambda that is called at once; on a timeout the test is marked failed and about
        // 10000 ms is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window->cameraSession().isOpen(), 10000); }();
        return clock.elapsed();
    }

    void verifyNoCameraState()
    {
        QLabel *message = window->noCameraMessage();
        QCOMPARE(message->text(), noDeviceText);
        QVERIFY(message->isVisible());
        QCOMPARE(message->parentWidget(), static_cast<QWidget *>(ui().frameLabel));
        QVERIFY(ui().frameLabel->pixmap(Qt::ReturnByValue).isNull());
        // Without a picture there is no size to tell.
        QCOMPARE(window->sizeInfo()->text(), QString());
        for (QAction *command : {ui().actionPhoto, ui().actionVideo, ui().actionTimer})
            QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        QVERIFY(!window->frameWatchdogTimer()->isActive());
        // While no camera is attached, only the retry timer runs, ticking every 1500 ms.
        QVERIFY(window->cameraRetryTimer()->isActive());
        QCOMPARE(window->cameraRetryTimer()->interval(), 1500);
    }

    // Crosshair pixels on the view's lines through centre.
    int crosshairPixels(const QPoint &centre) const
    {
        // grab renders what the label shows on screen, so marks painted by the widget are counted.
        // Converting to RGB32 lets pure blue compare equal exactly.
        const QImage view = ui().frameLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        // Scans the full column at centre.x and the full row at centre.y, so the crossing pixel
        // counts twice; full lines in a 640x480 view would give 480 + 640 = 1120.
        for (int y = 0; y < view.height(); ++y)
            count += view.pixelColor(centre.x(), y) == QColor(Qt::blue);
        for (int x = 0; x < view.width(); ++x)
            count += view.pixelColor(x, centre.y()) == QColor(Qt::blue);
        return count;
    }

    // Red pixels where the date-time stamp goes, on the live picture.
    int stampPixels() const
    {
        const QImage picture = ui().frameLabel->pixmap(Qt::ReturnByValue).toImage();
        int count = 0;
        // The region is rows 5 to 22 and columns 0 to 169, clipped to the picture size. A pixel
        // counts as red when red exceeds both green and blue by more than 60: (200,40,40) counts,
        // (200,150,40) does not.
        for (int y = 5; y < 23 && y < picture.height(); ++y) {
            for (int x = 0; x < 170 && x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                count += (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ? 1 : 0;
            }
        }
        return count;
    }

    static void verifyPlayable(const QString &file, double minSeconds)
    {
        // A file passes only as H.264 in an mp4-family container with at least one frame and a
        // duration of at least minSeconds; the failure message gives the frames and seconds.
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY2(media.ok, qPrintable(file));
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY2(media.formatName.contains("mp4"), qPrintable(media.formatName));
        QVERIFY2(media.frames > 0 && media.duration >= minSeconds,
                 qPrintable(QString("%1 frames, %2 s").arg(media.frames).arg(media.duration)));
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }

    void init()
    {
        DemoWindow::freshStart();
        folders = std::make_unique<QTemporaryDir>();
        QVERIFY(folders->isValid());
        // Both folders lie inside the per-test temporary directory, so each test sees only the
        // files it made; videoDir() must match what the window writes to.
        GlobalSettings::instance()->setPhotoDir(folders->path() + "/photos");
        GlobalSettings::instance()->setVideoDir(videoDir());
    }

    void cleanup()
    {
        // The window is destroyed before its folders are removed.
        window.reset();
        folders.reset();
        // Plugging back in here lets the next test's connectCamera find a device, whatever state
        // the last test left.
        VirtualCamera::setPlugged(true);
    }

    void unplug_duringLiveView_showsMessageAndReconnectsAtStoredSize()
    {
        connectCamera(QSize(2592, 1944));
        QCOMPARE(window->liveSize(), QSize(2592, 1944));
        ui().actionDisplay_crossing->trigger();
        const QRect shown = ui().frameLabel->pictureRect();
        // The centre of the picture rectangle in label coordinates: a rect at (10,20) sized
        // 640x480 gives (330,260).
        const QPoint centre(shown.x() + shown.width() / 2, shown.y() + shown.height() / 2);
        QVERIFY(crosshairPixels(centre) > 400);
        QCOMPARE(window->sizeInfo()->text(), QString("2592*1944"));

        VirtualCamera::setPlugged(false);
        const qint64 lostAfter = waitForLoss();
        // The loss must not come more than 100 ms before the silence limit, so the window waits
        // out the silence rather than dropping the camera at once.
        QVERIFY2(lostAfter >= CameraSession::cameraSilenceLimitMs - 100, qPrintable(QString::number(lostAfter)));
        verifyNoCameraState();
        QCOMPARE(crosshairPixels(centre), 0);

        // Attempts go on while nothing is attached, and they keep the stored model and size.
        QTest::qWait(3200);
        // 3200 ms spans two 1500 ms retry ticks, and the failed attempts must leave the stored
        // device type 1 and the size 2592x1944 untouched.
        QVERIFY(!window->cameraSession().isOpen());
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 1);
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(2592, 1944));

        VirtualCamera::setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 10000);
        QCOMPARE(window->liveSize(), QSize(2592, 1944));
        QCOMPARE(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), QSize(2592, 1944));
        QCOMPARE(window->sizeInfo()->text(), QString("2592*1944"));
        QVERIFY(window->noCameraMessage()->isHidden());
        for (QAction *command : {ui().actionPhoto, ui().actionVideo, ui().actionTimer})
            QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
        QVERIFY(window->frameWatchdogTimer()->isActive());
        // Connected again: the retry timer stops at its next tick.
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraRetryTimer()->isActive(), 3000);
    }

    void unplug_duringRecording_finishesAndListsThePlayableVideo()
    {
        connectCamera(QSize(1280, 1024));
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        // Records 2.5 s before the unplug, which with the silent time gives verifyPlayable its 2.0
        // s minimum.
        QTest::qWait(2500);

        VirtualCamera::setPlugged(false);
        waitForLoss();
        verifyNoCameraState();
        // Losing the camera alone must finish the recording and list exactly one file.
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 10000);
        QVERIFY(!window->recordingIconTimer()->isActive());
        QVERIFY(!ui().actionVideo->isChecked());

        const QString first = ui().VideolistView->catalogue()->pathAt(0);
        QVERIFY2(first.startsWith(videoDir() + "/") && first.endsWith(".mp4"), qPrintable(first));
        // Drops ".mp4" (4 characters) to find the still beside the video: ".../a.mp4" becomes
        // ".../a.jpg".
        QVERIFY(QFile::exists(first.left(first.size() - 4) + ".jpg"));
        // Recorded for 2.5 s and then 2 s without frames before the camera was given up.
        verifyPlayable(first, 2.0);

        // Back again: a new recording works and the first one is still there.
        VirtualCamera::setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 10000);
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(1200);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 2, 20000);
        // The first recording keeps row 0, so the new one is last in paths() and must last at
        // least 0.5 s after 1.2 s of recording.
        QCOMPARE(ui().VideolistView->catalogue()->pathAt(0), first);
        verifyPlayable(first, 2.0);
        verifyPlayable(ui().VideolistView->catalogue()->paths().last(), 0.5);
        // Exactly two mp4 files on disk, so no extra file is left behind.
        QCOMPARE(QDir(videoDir()).entryList({"*.mp4"}, QDir::Files).size(), 2);
    }

    // "On" holds for every new processing thread, also when the check was already set.
    void dateTimeStamp_isOnAfterANewConnection_data()
    {
        // Covers both ways "On" can be set before a thread starts: on a camera that is then lost,
        // or with no camera at all.
        QTest::addColumn<bool>("chosenWithoutCamera");
        QTest::addRow("reconnection") << false;
        QTest::addRow("chosen with no camera") << true;
    }

    void dateTimeStamp_isOnAfterANewConnection()
    {
        QFETCH(bool, chosenWithoutCamera);
        if (chosenWithoutCamera) {
            VirtualCamera::setPlugged(false);
            window = std::make_unique<MainWindow>(CameraSource::demo());
            window->show();
            // The camera timer's handler is called directly rather than waiting for it; with the
            // camera unplugged the session must stay closed.
            window->doCameraTimer();
            QVERIFY(!window->cameraSession().isOpen());
            ui().actionON->trigger();
        } else {
            connectCamera(QSize(1280, 1024));
            // The count starts at 0, so the later count above 50 comes from the stamp itself.
            QCOMPARE(stampPixels(), 0);
            ui().actionON->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(stampPixels() > 50, 5000);
            VirtualCamera::setPlugged(false);
            waitForLoss();
        }
        QVERIFY(ui().actionON->isChecked());

        VirtualCamera::setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 10000);
        // The new thread had the switch before its first frame.
        QVERIFY2(stampPixels() > 50, qPrintable(QString::number(stampPixels())));
        // Choosing "Off" must clear the stamp within 5 s, showing the new thread still follows the
        // switch.
        ui().actionOff->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(stampPixels(), 0, 5000);
    }

    // A start without a camera shows the stored "On", and "Off" chosen then holds
    // for the camera that comes.
    void dateTimeMenu_showsTheStoredOnWithNoCamera()
    {
        // Set before the window is built, so the menu must take its checked state from the stored
        // value.
        GlobalSettings::instance()->showDateTime = true;
        VirtualCamera::setPlugged(false);
        window = std::make_unique<MainWindow>(CameraSource::demo());
        window->show();
        window->doCameraTimer();
        QVERIFY(!window->cameraSession().isOpen());
        QVERIFY(ui().actionON->isChecked());
        QVERIFY(!ui().actionOff->isChecked());

        ui().actionOff->trigger();
        // Choosing "Off" writes the setting at once even with no camera.
        QVERIFY(!GlobalSettings::instance()->showDateTime);
        VirtualCamera::setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 10000);
        QVERIFY(ui().actionOff->isChecked());
        // Several pictures in: a stamp would be on every one of them.
        QTest::qWait(500);
        QCOMPARE(stampPixels(), 0);
    }

    void closing_whileTheCameraIsGone_keepsTheStoredModel()
    {
        connectCamera(QSize(2048, 1536));
        VirtualCamera::setPlugged(false);
        waitForLoss();
        // close must be accepted while the camera is gone.
        QVERIFY(window->close());
        window.reset();

        // The next start with the camera back asks for the size of the last session.
        VirtualCamera::setPlugged(true);
        // The asserts show that device type 1 and 2048x1536 survived the close while no camera was
        // attached.
        TestEnvironment::resetSettings();
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 1);
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(2048, 1536));
        window = std::make_unique<MainWindow>(CameraSource::demo());
        window->show();
        window->doCameraTimer();
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 10000);
        QCOMPARE(window->liveSize(), QSize(2048, 1536));
    }
};

// The class is declared in this .cpp, so the moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestCameraRecovery)
#include "tst_camerarecovery.moc"
