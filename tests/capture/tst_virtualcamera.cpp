/*
 * Tests VirtualCamera's offered sizes and rates, the pace and movement of its frames, and the
 * plugged state it shares across cameras. Unplugging ends cameras already open, and replugging
 * does not revive them. It also tests CameraSource opening the demo camera, a GStreamer stream and
 * a v4l2 device, and the free isCamSize check. init replugs before every test, because the plugged
 * state is static and a test may leave it unplugged.
 */
#include "capture/camerasource.h"
#include "capture/capturethread.h"
#include "capture/virtualcamera.h"
#include "platform/cameradevice.h"

#include <QElapsedTimer>
#include <QtTest>

#include <opencv2/core.hpp>

class TestVirtualCamera : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        VirtualCamera::setPlugged(true);
    }

    void nearestSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // Every offered size must map to itself.
        const QList<QSize> offered = VirtualCamera::offeredSizes();
        for (const QSize &size : offered)
            QTest::addRow("offered %dx%d", size.width(), size.height()) << size << size;
        // Sizes that are not offered map to an offered one; those above the largest map to
        // 2592×1944, and those below the smallest to 640×480.
        QTest::addRow("1024x768 -> 1280x720") << QSize(1024, 768) << QSize(1280, 720);
        QTest::addRow("1280x960 -> 1280x1024") << QSize(1280, 960) << QSize(1280, 1024);
        QTest::addRow("800x600 -> 640x480") << QSize(800, 600) << QSize(640, 480);
        QTest::addRow("1600x1200 -> 1920x1080") << QSize(1600, 1200) << QSize(1920, 1080);
        QTest::addRow("3840x2160 -> 2592x1944") << QSize(3840, 2160) << QSize(2592, 1944);
        QTest::addRow("320x240 -> 640x480") << QSize(320, 240) << QSize(640, 480);
    }

    void nearestSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QCOMPARE(VirtualCamera::nearestSize(requested), expected);

        VirtualCamera camera;
        // After the request, the camera reports the nearest offered size and reads 8-bit
        // three-channel frames of that size.
        camera.requestFrameSize(requested.width(), requested.height());
        QCOMPARE(QSize(camera.frameWidth(), camera.frameHeight()), expected);
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        QCOMPARE(QSize(frame.cols, frame.rows), expected);
        QCOMPARE(frame.type(), CV_8UC3);
    }

    void framesPerSecond_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        QTest::addRow("640x480") << QSize(640, 480) << 30;
        QTest::addRow("1920x1080") << QSize(1920, 1080) << 30;
        QTest::addRow("2048x1536") << QSize(2048, 1536) << 15;
        QTest::addRow("2592x1944") << QSize(2592, 1944) << 15;
    }

    void framesPerSecond()
    {
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QCOMPARE(VirtualCamera::framesPerSecond(size), fps);
    }

    void read_deliversMovingPictureAtCameraPace()
    {
        VirtualCamera camera;
        camera.requestFrameSize(640, 480);
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        // clone keeps a copy of its own; a plain assignment would share frame's data with the
        // reads that follow.
        const cv::Mat first = frame.clone();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 15; ++i)
            QVERIFY(camera.read(frame));
        // 15 more frames at 30 per second cannot arrive in much under half a second.
        QVERIFY2(timer.elapsed() >= 450, qPrintable(QString::number(timer.elapsed())));
        // The picture must have moved between the first frame and the last.
        QVERIFY(cv::norm(first, frame, cv::NORM_L1) > 0);
    }

    void unplug_endsOpenCameraAndBlocksNewOnes()
    {
        VirtualCamera camera;
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        VirtualCamera::setPlugged(false);
        QVERIFY(!VirtualCamera::isPlugged());
        // An open camera stops reading once the camera is unplugged.
        QVERIFY(!camera.read(frame));
        VirtualCamera whileUnplugged;
        QVERIFY(!whileUnplugged.isOpened());

        VirtualCamera::setPlugged(true);
        // Like a pulled USB camera, the old one stays gone; a new one opens.
        QVERIFY(!camera.read(frame));
        VirtualCamera replugged;
        QVERIFY(replugged.isOpened());
        QVERIFY(replugged.read(frame));
    }

    void open_choosesCameraFromSource()
    {
        // The demo camera opened with index -1 comes up at 1280×1024.
        std::unique_ptr<CameraDevice> demo = CameraSource::demo().open(-1);
        QVERIFY(demo->isOpened());
        QCOMPARE(demo->frameWidth(), 1280);
        QCOMPARE(demo->frameHeight(), 1024);

        // The pipeline makes five test buffers, converts them to BGR and ends in an appsink.
        const CameraSource source = CameraSource::stream(
            "videotestsrc num-buffers=5 ! video/x-raw,width=320,height=200 ! videoconvert ! "
            "video/x-raw,format=BGR ! appsink",
            QString());
        std::unique_ptr<CameraDevice> stream = source.open(0);
        QVERIFY(stream->isOpened());
        cv::Mat frame;
        QVERIFY(stream->read(frame));
        QCOMPARE(frame.cols, 320);
        QCOMPARE(frame.rows, 200);
        QCOMPARE(frame.type(), CV_8UC3);

        // The test relies on open returning a device even when the open fails, one that reports it
        // is not opened.
        QVERIFY(!CameraSource::v4l2(QString()).open(-1)->isOpened());
    }

    void isCamSize_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("expected");
        QTest::addRow("offered size") << true << QSize(1280, 1024) << true;
        QTest::addRow("largest size") << true << QSize(2592, 1944) << true;
        QTest::addRow("size not offered") << true << QSize(1280, 960) << false;
        QTest::addRow("no camera") << false << QSize(1280, 1024) << false;
    }

    void isCamSize()
    {
        QFETCH(bool, demo);
        QFETCH(QSize, size);
        QFETCH(bool, expected);
        const CameraSource source = demo ? CameraSource::demo() : CameraSource::v4l2(QString());
        // The offered sizes from the demo camera count; a size that is not offered does not, and
        // neither does any size when there is no camera.
        QCOMPARE(::isCamSize(source, -1, size.width(), size.height()), expected);
    }
};

QTEST_GUILESS_MAIN(TestVirtualCamera)
#include "tst_virtualcamera.moc"
