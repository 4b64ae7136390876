// The frame sizes the program offers for a V4L2 camera, asked from the V4L2 test
// camera: every size the camera lists, MJPG wherever it has the size, else its
// fastest other format, each at its best rate; and the size a camera starts at.

#include "platform/cameramodes.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QtTest>

#include <linux/videodev2.h>

namespace {

// Reads the four characters from the lowest byte up, as V4L2 packs a fourcc, so V4L2_PIX_FMT_MJPEG
// reads "MJPG".
QString fourccText(quint32 fourcc)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QChar(char((fourcc >> (8 * i)) & 0xFF));
    return text;
}

// One "WxH FOURCC fps" line per mode, the form of modes_data's expected lists.
QStringList describe(const QList<CameraModes::Mode> &modes)
{
    QStringList lines;
    for (const CameraModes::Mode &mode : modes)
        lines << QString("%1x%2 %3 %4").arg(mode.size.width()).arg(mode.size.height()).arg(fourccText(mode.fourcc)).arg(mode.fps);
    return lines;
}

// Every size as MJPG at 30 fps, so startSize's choice in these rows depends on the sizes alone.
QList<CameraModes::Mode> modesOf(const QList<QSize> &sizes)
{
    QList<CameraModes::Mode> modes;
    for (const QSize &size : sizes)
        modes.append({size, V4L2_PIX_FMT_MJPEG, 30.0});
    return modes;
}

} // namespace

class TestV4l2CameraModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
    }

    void modes_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QStringList>("modes");
        // Each row gives a description name and the modes choose keeps, in order. The rates are
        // the best each size offers; type1, for example, drops to 15 from 2048x1536 up.
        QTest::addRow("microscope, MJPG at every size")
            << "type1"
            << QStringList{"640x480 MJPG 30",   "1280x720 MJPG 30",  "1280x1024 MJPG 30", "1920x1080 MJPG 30",
                           "2048x1536 MJPG 15", "2320x1744 MJPG 15", "2592x1944 MJPG 15"};
        // genericmjpg has 320x240 only in YUYV, so that size is kept in YUYV while the others take
        // MJPG.
        QTest::addRow("MJPG camera with a size only uncompressed")
            << "genericmjpg"
            << QStringList{"320x240 YUYV 30", "640x480 MJPG 30", "1280x720 MJPG 30", "1920x1080 MJPG 30",
                           "2592x1944 MJPG 15"};
        // The webcam lists YUYV first, yet MJPG is taken wherever it offers it.
        QTest::addRow("webcam listing YUYV first") << "webcam" << QStringList{"640x480 MJPG 30", "1280x720 MJPG 30"};
        // A stepped range gives no list of sizes; only usual sizes that fall on its steps come
        // out, each at the top of the range's rates.
        QTest::addRow("a stepped range: the usual sizes on its steps, at the top of its rate range")
            << "stepped"
            << QStringList{"640x480 MJPG 30", "1024x768 MJPG 30", "1280x720 MJPG 30", "1280x1024 MJPG 30",
                           "1600x1200 MJPG 30"};
        // With no MJPG, YUYV is kept at every size, its rate falling as the size grows.
        QTest::addRow("YUYV only")
            << "genericyuyv" << QStringList{"320x240 YUYV 30", "640x480 YUYV 30", "800x600 YUYV 20", "1280x960 YUYV 7"};
    }

    void modes()
    {
        QFETCH(QString, camera);
        QFETCH(QStringList, modes);
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description(camera)}));
        QList<CameraModes::Offer> offers;
        int error = -1;
        // query gathers what the node lists; choose then keeps one mode per size.
        QVERIFY(CameraModes::query("/dev/video0", &offers, &error));
        QCOMPARE(describe(CameraModes::choose(offers)), modes);
    }

    void query_failure_saysWhy()
    {
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description("genericmjpg")}));
        QList<CameraModes::Offer> offers;
        int error = 0;
        // This camera has no /dev/video5, so query fails with ENOENT.
        QVERIFY(!CameraModes::query("/dev/video5", &offers, &error));
        QCOMPARE(error, ENOENT);
        // The metadata node lists no capture format.
        QVERIFY(CameraModes::query("/dev/video1", &offers, &error));
        QVERIFY(offers.isEmpty());
        QVERIFY(V4l2TestCamera::setPlugged("genericmjpg", false));
        // Once unplugged the node is gone, so the error is ENOENT rather than ENODEV.
        QVERIFY(!CameraModes::query("/dev/video0", &offers, &error));
        QCOMPARE(error, ENOENT);
    }

    void startSize_data()
    {
        // Rows give the offered sizes, the stored size (invalid when nothing is stored) and the
        // size startSize must pick.
        QTest::addColumn<QList<QSize>>("offered");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("start");
        const QList<QSize> microscope = {{640, 480}, {1280, 720}, {1920, 1080}, {2592, 1944}};
        QTest::addRow("stored and offered") << microscope << QSize(2592, 1944) << QSize(2592, 1944);
        // With no stored size, the pick is the largest offered size no taller than 1080 rows, here
        // 1920x1080 over 2592x1944.
        QTest::addRow("nothing stored: largest up to 1920x1080") << microscope << QSize() << QSize(1920, 1080);
        // A stored size that is not offered falls back to the same rule.
        QTest::addRow("stored but not offered") << microscope << QSize(800, 600) << QSize(1920, 1080);
        // 1600x1200 is taller than 1080, so 1280x1024 is taken.
        QTest::addRow("taller than 1080 is not taken")
            << QList<QSize>{{640, 480}, {1280, 1024}, {1600, 1200}} << QSize() << QSize(1280, 1024);
        // Nothing fits within 1080 rows, so the smallest, 2592x1944, is taken.
        QTest::addRow("every size larger: the smallest")
            << QList<QSize>{{2592, 1944}, {3840, 2160}} << QSize() << QSize(2592, 1944);
        // With no sizes the result is an invalid QSize, whatever is stored.
        QTest::addRow("no sizes") << QList<QSize>{} << QSize(640, 480) << QSize();
    }

    void startSize()
    {
        QFETCH(QList<QSize>, offered);
        QFETCH(QSize, stored);
        QFETCH(QSize, start);
        QCOMPARE(CameraModes::startSize(modesOf(offered), stored), start);
    }
};

// Runs each private slot in declaration order with no GUI application.
QTEST_GUILESS_MAIN(TestV4l2CameraModes)
#include "tst_v4l2cameramodes.moc"
