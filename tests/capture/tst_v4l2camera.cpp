// The path every real microscope takes, driven through the V4L2 test camera:
// detection in the sysfs tree the camera writes, the capture node opened by
// OpenCV's own V4L2 backend, each size taken in the format and at the rate
// chosen for it (a size the camera does not list: the nearest in MJPG), and the
// camera's frames decoded, and damaged frames dropped.

#include "capture/cameradetection.h"
#include "capture/headlesscapture.h"
#include "platform/boundedcameradevice.h"
#include "platform/jpegdecoder.h"
#include "platform/sysfsdeviceregistry.h"
#include "platform/v4l2cameradevice.h"
#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cerrno>

namespace {

// The best match of picture among the frames of the camera's specimen loop.
double bestSpecimenMatch(const cv::Mat &picture, const CameraDescription &camera, int fps)
{
    const MicroscopeScene scene = V4l2TestCamera::scene(camera, QSize(picture.cols, picture.rows), fps);
    MicroscopeScene::View view = scene.initialView();
    double best = 0;
    for (view.driftFrame = 0; view.driftFrame < V4l2TestCamera::loopFrames(camera, fps); ++view.driftFrame)
        best = std::max(best, cv::PSNR(picture, scene.sharp(view)));
    return best;
}

} // namespace

class TestV4l2Camera : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;
    QString sysfs;

    // Plugs in the cameras (descriptions by name, "name@N" to put one at
    // /dev/videoN), with their sysfs entries where detection looks; their
    // descriptions go to *described.
    bool plugIn(const QStringList &cameras, std::vector<CameraDescription> *described = nullptr)
    {
        QStringList files;
        for (const QString &camera : cameras) {
            const QString name = camera.section('@', 0, 0);
            const QString node = camera.contains('@') ? "@" + camera.section('@', 1) : QString();
            const QString local = scratch.filePath(name + ".camera");
            files << (QFile::exists(local) ? local : V4l2TestCamera::description(name)) + node;
        }
        QString error;
        if (!V4l2TestCamera::load(files, &error)) {
            qWarning() << error;
            return false;
        }
        if (described) {
            std::string parseError;
            const auto list = CameraDescription::loadList(files.join(':').toStdString(), &parseError);
            if (!list) {
                qWarning() << parseError.c_str();
                return false;
            }
            *described = *list;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "the test camera library is not preloaded");
        QVERIFY(scratch.isValid());
        sysfs = scratch.filePath("sys");
        qputenv("BRENNIC_SYSFS_ROOT", sysfs.toUtf8());

        // A microscope whose product string the driver cuts inside a character.
        QVERIFY(!V4l2TestCamera::writeVariant("longname", "accented",
            "product \"" + QString(30, 'a') + QString::fromUtf8("\xc3\xa9\xc3\xa9") + "\"", scratch.path())
                     .isEmpty());
        // One whose node the user may read but not write, as OpenCV opens it.
        QVERIFY(!V4l2TestCamera::writeVariant("type1", "readonly", "access read", scratch.path()).isEmpty());
        // Ones whose every third frame comes damaged.
        QVERIFY(!V4l2TestCamera::writeVariant("type1", "truncating", "damage truncated 3", scratch.path()).isEmpty());
        QVERIFY(!V4l2TestCamera::writeVariant("type1", "corrupting", "damage corrupted 3", scratch.path()).isEmpty());
    }

    void cleanupTestCase()
    {
        V4l2TestCamera::load({});
    }

    void detectedOpenedAndDecoded_data()
    {
        QTest::addColumn<QStringList>("cameras");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("cameraIndex");
        QTest::addColumn<QString>("deviceName");
        // The name the driver gives the camera's capture node, which detection matches.
        QTest::addColumn<QByteArray>("nodeName");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("answered");
        QTest::addColumn<QString>("format");

        QTest::addRow("type 1 alone") << QStringList{"type1"} << 1 << 0 << "USB2.0 Microscope" << QByteArray("USB2.0 Microscope") << QSize(1920, 1080)
                                      << QSize(1920, 1080) << "MJPG";
        QTest::addRow("type 1 behind a built-in webcam")
            << QStringList{"webcam@0", "type1@2"} << 1 << 2 << "USB2.0 Microscope" << QByteArray("USB2.0 Microscope")
            << QSize(2592, 1944)
            << QSize(2592, 1944) << "MJPG";
        QTest::addRow("type 6 asked for 1280x1024 takes 1280x960")
            << QStringList{"type6"} << 6 << 0 << "USB Microscope" << QByteArray("USB Microscope") << QSize(1280, 1024) << QSize(1280, 960) << "MJPG";
        QTest::addRow("type 4 has no camera index")
            << QStringList{"type4"} << 4 << -1 << "None" << QByteArray() << QSize() << QSize() << QString();
        QTest::addRow("0603:8612 is type 7 at 1280x720")
            << QStringList{"type7"} << 7 << 0 << "USB Camera" << QByteArray("USB Camera") << QSize(1280, 720) << QSize(1280, 720) << "MJPG";
        QTest::addRow("a camera without MJPG streams YUYV") << QStringList{"type2yuyv"} << 2 << 0 << "USB 2.0 Camera"
                                                            << QByteArray("USB 2.0 Camera")
                                                            << QSize(1280, 1024) << QSize(1280, 1024) << "YUYV";
        QTest::addRow("product string longer than 31 bytes")
            << QStringList{"longname"} << 1 << 0 << "USB2.0 Digital Microscope Camera 5MP HD-2"
            << QByteArray("USB2.0 Digital Microscope Camer") << QSize(1280, 1024)
            << QSize(1280, 1024) << "MJPG";
        QTest::addRow("product string cut inside a character")
            << QStringList{"webcam@0", "accented@2"} << 1 << 2
            << QString(30, 'a') + QString::fromUtf8("\xc3\xa9\xc3\xa9") << QByteArray(30, 'a') + "\xc3" << QSize(1920, 1080) << QSize(1920, 1080)
            << "MJPG";
        QTest::addRow("no product string, before a built-in webcam")
            << QStringList{"noname@0", "webcam@2"} << 1 << 0 << "UVC Camera (0c45:6366)" << QByteArray("UVC Camera (0c45:6366)") << QSize(2592, 1944)
            << QSize(2592, 1944) << "MJPG";
        QTest::addRow("no camera of the tables, only a webcam")
            << QStringList{"webcam"} << 7 << -1 << "None" << QByteArray() << QSize() << QSize() << QString();
    }

    void detectedOpenedAndDecoded()
    {
        QFETCH(QStringList, cameras);
        QFETCH(int, deviceType);
        QFETCH(int, cameraIndex);
        QFETCH(QString, deviceName);
        QFETCH(QByteArray, nodeName);
        QFETCH(QSize, asked);
        QFETCH(QSize, answered);
        QFETCH(QString, format);
        std::vector<CameraDescription> described;
        QVERIFY(plugIn(cameras, &described));

        const CameraDetection found = detectCamera(SysfsDeviceRegistry(sysfs));
        QCOMPARE(found.deviceType, deviceType);
        QCOMPARE(found.cameraIndex, cameraIndex);
        QCOMPARE(found.deviceName, deviceName);
        if (cameraIndex < 0)
            return;
        QFile node(QString("%1/class/video4linux/video%2/name").arg(sysfs).arg(cameraIndex));
        QVERIFY(node.open(QIODevice::ReadOnly));
        QCOMPARE(node.readAll(), nodeName + "\n");

        V4l2CameraDevice camera(cameraIndex);
        QVERIFY(camera.isOpened());
        camera.requestFrameSize(asked.width(), asked.height());
        QCOMPARE(QSize(camera.frameWidth(), camera.frameHeight()), answered);
        const int fourcc = camera.fourcc();
        QCOMPARE(QString::fromLatin1(reinterpret_cast<const char *>(&fourcc), 4), format);

        // A read gives up after OpenCV's frame wait; a first large frame, made on a
        // busy machine, may take longer than that.
        cv::Mat frame;
        bool read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt)
            read = camera.read(frame);
        QVERIFY(read);
        QCOMPARE(QSize(frame.cols, frame.rows), answered);
        QCOMPARE(frame.type(), CV_8UC3);
        // The picture is the camera's specimen, decoded.
        const auto opened = std::find_if(described.begin(), described.end(),
            [&](const CameraDescription &camera) { return camera.captureNode == cameraIndex; });
        QVERIFY(opened != described.end());
        int fps = 0;
        for (const CameraDescription::Format &offered : opened->formats) {
            for (const CameraDescription::FrameSize &size : offered.sizes) {
                if (CameraDescription::fourccText(offered.fourcc) == format.toStdString()
                    && QSize(size.width, size.height) == answered)
                    fps = size.fps.front();
            }
        }
        QVERIFY(fps > 0);
        QVERIFY2(bestSpecimenMatch(frame, *opened, fps) > 30, "not the specimen's picture");
    }

    void stalledCamera_readFailsWithinTheBoundedFrameWait()
    {
        QVERIFY(plugIn({"type1"}));
        V4l2CameraDevice camera(0);
        QVERIFY(camera.isOpened());
        camera.requestFrameSize(1280, 1024);
        cv::Mat frame;
        bool read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt)
            read = camera.read(frame);
        QVERIFY(read);

        // Frames the driver had queued still come; then a read waits for one that
        // never does, and gives up after the program's wait, not OpenCV's 10 s.
        QVERIFY(V4l2TestCamera::setStalled(QString(), true));
        qint64 failedAfter = -1;
        for (int attempt = 0; attempt < 10 && failedAfter < 0; ++attempt) {
            QElapsedTimer clock;
            clock.start();
            if (!camera.read(frame))
                failedAfter = clock.elapsed();
        }
        QVERIFY(failedAfter >= 0);
        QVERIFY2(failedAfter < 5000, qPrintable(QString::number(failedAfter)));

        // The same camera delivers again once its frames come.
        QVERIFY(V4l2TestCamera::setStalled(QString(), false));
        read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt)
            read = camera.read(frame);
        QVERIFY(read);
        QCOMPARE(QSize(frame.cols, frame.rows), QSize(1280, 1024));
    }

    void eachSizeTakenInItsFormatAtItsBestRate_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QSize>("before"); // asked first, when valid
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QString>("format"); // what the camera is set to
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");

        QTest::addRow("a size offered only in YUYV beside MJPG sizes")
            << "genericmjpg" << QSize() << QSize(320, 240) << "YUYV" << QSize(320, 240) << 30;
        QTest::addRow("MJPG again after a YUYV size")
            << "genericmjpg" << QSize(320, 240) << QSize(1280, 720) << "MJPG" << QSize(1280, 720) << 30;
        QTest::addRow("a large size in MJPG rather than slow YUYV")
            << "genericmjpg" << QSize() << QSize(2592, 1944) << "MJPG" << QSize(2592, 1944) << 15;
        QTest::addRow("the fastest rate again after a slow size")
            << "genericmjpg" << QSize(2592, 1944) << QSize(1920, 1080) << "MJPG" << QSize(1920, 1080) << 30;
        QTest::addRow("a camera of YUYV only")
            << "genericyuyv" << QSize() << QSize(800, 600) << "YUYV" << QSize(800, 600) << 20;
        QTest::addRow("a camera of YUYV only, back to its fastest rate")
            << "genericyuyv" << QSize(1280, 960) << QSize(640, 480) << "YUYV" << QSize(640, 480) << 30;
        QTest::addRow("a webcam listing its slow YUYV first")
            << "webcam" << QSize() << QSize(1280, 720) << "MJPG" << QSize(1280, 720) << 30;
        QTest::addRow("a size not offered: the nearest one at its best rate")
            << "type6" << QSize(2048, 1536) << QSize(1280, 1024) << "MJPG" << QSize(1280, 960) << 30;
    }

    void eachSizeTakenInItsFormatAtItsBestRate()
    {
        QFETCH(QString, camera);
        QFETCH(QSize, before);
        QFETCH(QSize, asked);
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QVERIFY(plugIn({camera}));

        V4l2CameraDevice device(0);
        QVERIFY(device.isOpened());
        if (before.isValid())
            device.requestFrameSize(before.width(), before.height());
        device.requestFrameSize(asked.width(), asked.height());

        const V4l2TestCamera::Format set = V4l2TestCamera::format(camera);
        QCOMPARE(set.fourcc, format);
        QCOMPARE(set.size, size);
        QCOMPARE(set.fps, fps);
        QCOMPARE(QSize(device.frameWidth(), device.frameHeight()), size);
        QCOMPARE(qRound(device.framesPerSecond()), fps);
        // The first frame of a large size may take the test camera longer than one frame wait.
        cv::Mat frame;
        bool read = false;
        for (int attempt = 0; attempt < 5 && !read; ++attempt)
            read = device.read(frame);
        QVERIFY(read);
        QCOMPARE(QSize(frame.cols, frame.rows), size);
        QCOMPARE(frame.type(), CV_8UC3);
    }

    void damagedFrames_droppedAndCountedWhileFramesGoOn_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addRow("cut short") << "truncating";
        QTest::addRow("garbled") << "corrupting";
    }

    void damagedFrames_droppedAndCountedWhileFramesGoOn()
    {
        QFETCH(QString, camera);
        std::vector<CameraDescription> described;
        QVERIFY(plugIn({camera}, &described));
        const QSize size(640, 480);
        const int fps = 30;
        // Read through the bounded reader, as the program reads, which passes the count on.
        BoundedCameraDevice device(
            [] { return std::unique_ptr<CameraDevice>(new V4l2CameraDevice(0)); }, 5000);
        QVERIFY(device.isOpened());
        device.requestFrameSize(size.width(), size.height());
        QCOMPARE(QSize(device.frameWidth(), device.frameHeight()), size);

        // Every third frame of the stream is damaged: the intact ones come, and
        // the damaged ones among them are counted. (The backend may leave the
        // stream's first frame or two out, so where the run starts is not known.)
        std::vector<cv::Mat> intact;
        for (int attempt = 0; attempt < 100 && intact.size() < 12; ++attempt) {
            cv::Mat frame;
            if (device.read(frame))
                intact.push_back(frame.clone());
        }
        QCOMPARE(int(intact.size()), 12);
        const qint64 damaged = device.damagedFrames();
        QVERIFY2(std::abs(3 * damaged - (12 + damaged)) <= 2, qPrintable(QString::number(damaged)));
        for (const cv::Mat &frame : intact) {
            QCOMPARE(QSize(frame.cols, frame.rows), size);
            QVERIFY2(bestSpecimenMatch(frame, described.front(), fps) > 30, "a frame not decoded whole");
        }
    }

    void mjpgFrames_handedOverAsTheCamerasBytes()
    {
        std::vector<CameraDescription> described;
        QVERIFY(plugIn({"type1"}, &described));
        BoundedCameraDevice device(
            [] { return std::unique_ptr<CameraDevice>(new V4l2CameraDevice(0)); }, 5000);
        QVERIFY(device.isOpened());
        device.requestFrameSize(1280, 720);
        CameraDevice::RawFrame first;
        bool read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt)
            read = device.readRaw(first);
        QVERIFY(read);
        CameraDevice::RawFrame second;
        QVERIFY(device.readRaw(second));

        // Each frame keeps its own bytes: a JPEG of the camera's size, which
        // decodes to the camera's picture.
        for (const CameraDevice::RawFrame *frame : {&first, &second}) {
            QVERIFY(frame->bgr.empty());
            QCOMPARE(frame->jpeg.rows, 1);
            QVERIFY(frame->jpeg.data != nullptr && frame->jpeg.data[0] == 0xff && frame->jpeg.data[1] == 0xd8);
            JpegDecoder decoder;
            cv::Mat picture;
            QVERIFY2(decoder.decodeBgr(frame->jpeg, picture), qPrintable(decoder.errorString()));
            QCOMPARE(QSize(picture.cols, picture.rows), QSize(1280, 720));
            QVERIFY2(bestSpecimenMatch(picture, described.front(), 30) > 30, "not the specimen's picture");
        }
        QVERIFY(first.jpeg.data != second.jpeg.data);

        // A camera of uncompressed frames hands over its picture.
        QVERIFY(plugIn({"genericyuyv"}));
        BoundedCameraDevice yuyv([] { return std::unique_ptr<CameraDevice>(new V4l2CameraDevice(0)); }, 5000);
        QVERIFY(yuyv.isOpened());
        yuyv.requestFrameSize(640, 480);
        CameraDevice::RawFrame frame;
        read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt)
            read = yuyv.readRaw(frame);
        QVERIFY(read);
        QVERIFY(frame.jpeg.empty());
        QCOMPARE(QSize(frame.bgr.cols, frame.bgr.rows), QSize(640, 480));
        QCOMPARE(frame.bgr.type(), CV_8UC3);
    }

    void permissionDenied_saysWhatToDo()
    {
        QVERIFY(plugIn({"webcam@0", "readonly@2"}));
        QCOMPARE(detectCamera(SysfsDeviceRegistry(sysfs)).cameraIndex, 2);
        V4l2CameraDevice camera(2);
        QVERIFY(!camera.isOpened());
        QCOMPARE(camera.openError(), EACCES);

        // Without a window, the one line printed says what to change.
        CommandLineOptions options;
        options.photoFile = scratch.filePath("denied.jpg");
        HeadlessCapture headless(options, CameraSource::v4l2(sysfs));
        QCOMPARE(headless.run(), 1);
        const QString error = headless.errorString();
        QVERIFY2(error.contains("/dev/video2: permission denied") && error.contains("\"video\" group")
                     && error.contains("read and write access"),
                 qPrintable(error));
        QVERIFY(!QFile::exists(options.photoFile));
    }
};

QTEST_GUILESS_MAIN(TestV4l2Camera)
#include "tst_v4l2camera.moc"
