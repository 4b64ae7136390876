// A UVC microscope on the V4L2 test camera, read through OpenCV's own V4L2
// backend, pulled out, stalled and plugged back in while the window shows it.

#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "library/photoview.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/demowindow.h"
#include "tests/common/testenvironment.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestV4l2CameraRecovery : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;
    std::unique_ptr<QTemporaryDir> folders;
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const
    {
        return window->form();
    }
    QString videoDir() const
    {
        return folders->path() + "/videos";
    }
    // The system's cameras, found in the test camera's sysfs tree.
    CameraSource source() const
    {
        return CameraSource::v4l2(scratch.filePath("sys"));
    }

    bool showsLivePicture() const
    {
        return window->cameraSession().isOpen() && !ui().frameLabel->pixmap(Qt::ReturnByValue).isNull();
    }

    // Waits until the window has given the camera up, which it does after 2 s of
    // silence, the watchdog's next look and a teardown that waits for no library
    // call; the test fails when that takes much longer.
    void waitForLoss()
    {
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraSession().isOpen(), 15000);
        QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    }

    void verifyGivenUp()
    {
        QVERIFY(window->noCameraMessage()->isVisible());
        QVERIFY(ui().frameLabel->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!ui().actionPhoto->isEnabled());
        QVERIFY(window->cameraRetryTimer()->isActive());
    }

    // Plugs the camera back in and waits for the live picture at the stored size.
    void verifyReconnectsAt(const QSize &size)
    {
        QVERIFY(V4l2TestCamera::setPlugged(QString(), true));
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
        QCOMPARE(window->liveSize(), size);
        QCOMPARE(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), size);
        QVERIFY(window->noCameraMessage()->isHidden());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "the test camera library is not preloaded");
        QVERIFY(scratch.isValid());
        qputenv("BRENNIC_SYSFS_ROOT", scratch.filePath("sys").toUtf8());
        // OpenCV's own frame wait, as the user may set it: a reader of a stalled
        // camera then stays in the library far longer than a teardown may take.
        qputenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT", "10");
        TestEnvironment::setIdentity();
    }

    void init()
    {
        DemoWindow::freshStart();
        folders = std::make_unique<QTemporaryDir>();
        QVERIFY(folders->isValid());
        GlobalSettings::instance()->setPhotoDir(folders->path() + "/photos");
        GlobalSettings::instance()->setVideoDir(videoDir());
        // No other camera beside it, which the window would take while it is away.
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description("type1") + "@2"}));
    }

    void cleanup()
    {
        window.reset();
        folders.reset();
        V4l2TestCamera::load({});
    }

    void unplug_duringLiveView_givenUpAndReconnectedAtStoredSize()
    {
        DemoWindow::connect(window, 1, QSize(1920, 1080), source());
        QCOMPARE(window->liveSize(), QSize(1920, 1080));
        QCOMPARE(window->cameraSession().cameraIndex(), 2);

        QVERIFY(V4l2TestCamera::setPlugged("type1", false));
        waitForLoss();
        verifyGivenUp();
        // Attempts go on while it is away, and keep the stored model and size.
        QTest::qWait(3200);
        QVERIFY(!window->cameraSession().isOpen());
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(1920, 1080));

        verifyReconnectsAt(QSize(1920, 1080));
    }

    void unplug_duringRecording_finishesAndListsThePlayableVideo()
    {
        DemoWindow::connect(window, 1, QSize(1280, 1024), source());
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(2500);

        QVERIFY(V4l2TestCamera::setPlugged("type1", false));
        waitForLoss();
        verifyGivenUp();
        QTRY_COMPARE_WITH_TIMEOUT(ui().VideolistView->catalogue()->rowCount(), 1, 15000);
        QVERIFY(!window->recordingIconTimer()->isActive());
        QVERIFY(!ui().actionVideo->isChecked());

        const QString video = ui().VideolistView->catalogue()->pathAt(0);
        QVERIFY2(video.startsWith(videoDir() + "/") && video.endsWith(".mp4"), qPrintable(video));
        const MediaProbe media = MediaProbe::probe(video);
        QVERIFY2(media.ok, qPrintable(video));
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(QSize(media.width, media.height), QSize(1280, 1024));
        QVERIFY2(media.frames > 0 && media.duration >= 2.0,
            qPrintable(QString("%1 frames, %2 s").arg(media.frames).arg(media.duration)));

        verifyReconnectsAt(QSize(1280, 1024));
    }

    void stall_givenUpAndTornDownWithoutWaitingForTheCamera()
    {
        DemoWindow::connect(window, 1, QSize(1280, 1024), source());
        QVERIFY(V4l2TestCamera::setStalled("type1", true));
        // The camera streams on but sends nothing: the reader waits inside OpenCV.
        QTRY_VERIFY_WITH_TIMEOUT(window->cameraSession().msSinceLastFrame() > 600, 5000);
        QElapsedTimer clock;
        clock.start();
        window->disconnectCamera();
        // Bounded by the reader's waits (about 0.7 s), not by OpenCV's 10 s.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!window->cameraSession().isOpen());

        // Attempts made as after a loss get the camera back once the abandoned
        // reader's call has returned and let it go.
        QVERIFY(V4l2TestCamera::setStalled("type1", false));
        window->cameraRetryTimer()->start(CameraSession::retryIntervalMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            window->cameraSession().isOpen() && window->cameraSession().framesCaptured() > 0, 15000);

        // A stalled camera that is not torn down by hand is given up by the window.
        QVERIFY(V4l2TestCamera::setStalled("type1", true));
        waitForLoss();
        verifyGivenUp();
        QVERIFY(V4l2TestCamera::setStalled("type1", false));
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
    }

    void permissionDenied_messageSaysWhatToDo()
    {
        const QString readOnly = V4l2TestCamera::writeVariant("type1", "readonly", "access read", scratch.path());
        QVERIFY(V4l2TestCamera::load({readOnly + "@2"}));
        window = std::make_unique<MainWindow>(source());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->doCameraTimer();
        QVERIFY(!window->cameraSession().isOpen());
        QLabel *message = window->noCameraMessage();
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains("permission denied") && message->text().contains("\"video\" group")
                     && message->text().contains("/dev/video2"),
                 qPrintable(message->text()));
        QVERIFY(!ui().actionPhoto->isEnabled());
        // Attempts go on, so the camera comes once the user has the right.
        QVERIFY(window->cameraRetryTimer()->isActive());
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description("type1") + "@2"}));
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
    }
};

QTEST_MAIN(TestV4l2CameraRecovery)
#include "tst_v4l2camerarecovery.moc"
