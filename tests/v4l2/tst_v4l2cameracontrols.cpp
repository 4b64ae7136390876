// The controls of a V4L2 camera as the program asks and sets them, on the V4L2
// test camera: what the camera reports comes through whole, values outside a
// control's range never reach it, what it refuses comes back with the camera's
// reason, and stored values and defaults are set in an order the camera takes.

#include "platform/v4l2cameracontrols.h"
#include "tests/common/controllookup.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QtTest>

#include <cerrno>

namespace {

// The id of the loaded description, passed to controlValue and setPlugged; every line of the
// control log starts with it, as the expected logs show.
const QString cameraId = "refusing";

// Flattens each control into one line: key, quoted name, type word, min..max/step, default and
// value, then each menu item as [value name] and the flags. A single QCOMPARE then checks every
// field, and a mismatch shows the whole control that differs.
QStringList describe(const QList<CameraControls::Control> &controls)
{
    QStringList lines;
    for (const CameraControls::Control &c : controls) {
        // Any type that is neither Integer nor Boolean is written as "menu".
        const char *type = c.type == CameraControls::Type::Integer   ? "int"
                           : c.type == CameraControls::Type::Boolean ? "bool"
                                                                     : "menu";
        QString line = QString("%1 \"%2\" %3 %4..%5/%6 default=%7 value=%8")
                           .arg(c.key(), c.name, type)
                           .arg(c.minimum)
                           .arg(c.maximum)
                           .arg(c.step)
                           .arg(c.defaultValue)
                           .arg(c.value);
        // Items keep the order read returned them in, so the expected list also checks that a
        // menu's gaps (auto_exposure has no 0 or 2) are left out rather than filled.
        for (const CameraControls::MenuItem &item : c.items)
            line += QString(" [%1 %2]").arg(item.value).arg(item.name);
        // inactive is written before read-only, so a control with both flags would end "inactive
        // read-only".
        if (c.inactive)
            line += " inactive";
        if (c.readOnly)
            line += " read-only";
        lines << line;
    }
    return lines;
}

} // namespace

class TestV4l2CameraControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
    }

    void init()
    {
        // A camera as it powers up, for every case.
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description(cameraId)}));
        V4l2TestCamera::clearControlLog();
    }

    void read_reportsEveryControlWithItsStateAndMenu()
    {
        V4l2CameraControls controls("/dev/video0");
        // 0 means the constructor opened the node; any other value is the errno of the failed
        // open, as open_failure_isKeptAndReported checks.
        QCOMPARE(controls.openError(), 0);
        QList<CameraControls::Control> read;
        int error = -1;
        QVERIFY(controls.read(&read, &error));
        // The controls in the camera's order, each value equal to its default since the camera was
        // just loaded; auto_exposure lists only the items 1 and 3.
        const QStringList expected = {
            "brightness \"Brightness\" int -64..64/1 default=0 value=0",
            "contrast \"Contrast\" int 0..64/2 default=32 value=32",
            "hue \"Hue\" int -40..40/1 default=0 value=0",
            "white_balance_automatic \"White Balance, Automatic\" bool 0..1/1 default=1 value=1",
            "gamma \"Gamma\" int 72..500/1 default=100 value=100",
            "gain \"Gain\" int 0..100/1 default=0 value=0",
            "power_line_frequency \"Power Line Frequency\" menu 0..2/1 default=1 value=1"
            " [0 Disabled] [1 50 Hz] [2 60 Hz]",
            "white_balance_temperature \"White Balance Temperature\" int 2800..6500/10 default=4600 value=4600"
            " inactive",
            "sharpness \"Sharpness\" int 0..6/1 default=3 value=3 read-only",
            "auto_exposure \"Auto Exposure\" menu 0..3/1 default=3 value=3 [1 Manual Mode] [3 Aperture Priority Mode]",
            "exposure_time_absolute \"Exposure Time, Absolute\" int 1..5000/1 default=157 value=157 inactive",
            "focus_absolute \"Focus, Absolute\" int 0..1023/1 default=68 value=68 inactive",
            "focus_automatic_continuous \"Focus, Automatic Continuous\" bool 0..1/1 default=1 value=1",
        };
        QCOMPARE(describe(read), expected);
    }

    // Each row gives the control's key, the value asked, the errno set must return (0 when taken)
    // and the expected control log. The log has one line per write that reached the camera,
    // "camera key asked result", where result is the value taken or the errno's name.
    void set_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("log");

        QTest::addRow("in range") << "brightness" << -20 << 0 << QStringList{"refusing brightness -20 -20"};
        QTest::addRow("range's top") << "brightness" << 64 << 0 << QStringList{"refusing brightness 64 64"};
        // 65 is one past brightness's maximum of 64, so set refuses with ERANGE itself; the empty
        // log shows nothing was written.
        QTest::addRow("above the range: not sent") << "brightness" << 65 << ERANGE << QStringList();
        // contrast's minimum is 0, so -2 fails the same way.
        QTest::addRow("below the range: not sent") << "contrast" << -2 << ERANGE << QStringList();
        QTest::addRow("menu entry") << "power_line_frequency" << 2 << 0
                                    << QStringList{"refusing power_line_frequency 2 2"};
        // 2 lies inside auto_exposure's 0..3, but no menu item has it (the items are 1 and 3), so
        // the gap is refused like an out-of-range value.
        QTest::addRow("menu gap: not sent") << "auto_exposure" << 2 << ERANGE << QStringList();
        // A boolean reads as 0..1, so 2 is out of range.
        QTest::addRow("boolean beyond 1: not sent") << "white_balance_automatic" << 2 << ERANGE << QStringList();
        // From here on the value is valid and the refusal is the camera's: the log shows the
        // write, and set returns the camera's errno unchanged.
        QTest::addRow("busy") << "gain" << 10 << EBUSY << QStringList{"refusing gain 10 EBUSY"};
        QTest::addRow("failing") << "hue" << 10 << EIO << QStringList{"refusing hue 10 EIO"};
        QTest::addRow("invalid") << "gamma" << 110 << EINVAL << QStringList{"refusing gamma 110 EINVAL"};
        // A read-only control is still sent; the EACCES comes back from the camera, as the logged
        // write shows.
        QTest::addRow("read-only") << "sharpness" << 4 << EACCES << QStringList{"refusing sharpness 4 EACCES"};
        // exposure_time_absolute reads inactive while auto_exposure is at 3, and the camera
        // refuses it with EACCES.
        QTest::addRow("held by its automatic mode")
            << "exposure_time_absolute" << 300 << EACCES << QStringList{"refusing exposure_time_absolute 300 EACCES"};
    }

    void set()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, error);
        QFETCH(QStringList, log);
        V4l2CameraControls controls("/dev/video0");
        // The control as read from the camera, with the range set checks values against.
        const CameraControls::Control target = ControlLookup::named(controls, control);
        QCOMPARE(controls.set(target, value), error);
        QCOMPARE(V4l2TestCamera::controlLog(), log);
        // The camera's value after the call: the asked one when taken, else the value read before
        // it. For example gain stays 0 after EBUSY, and brightness stays 0 after 65 is refused.
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, control), error == 0 ? value : target.value);
    }

    void set_afterUnplug_reportsTheCameraGone()
    {
        V4l2CameraControls controls("/dev/video0");
        const CameraControls::Control brightness = ControlLookup::named(controls, "brightness");
        // Unplugs the camera while controls still holds its open descriptor.
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, false));
        QCOMPARE(controls.set(brightness, 5), ENODEV);
        QList<CameraControls::Control> read;
        int error = 0;
        // read fails with the same errno and leaves the list empty.
        QVERIFY(!controls.read(&read, &error));
        QCOMPARE(error, ENODEV);
        QVERIFY(read.isEmpty());
        // Plugged in again, the camera is a new device: the old descriptor stays dead.
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, true));
        // Still ENODEV after replug: the object keeps its old descriptor and does not reopen the
        // node.
        QCOMPARE(controls.set(brightness, 5), ENODEV);
        V4l2CameraControls reopened("/dev/video0");
        // A new object opens the replugged node and accepts the Control that was read before the
        // unplug.
        QCOMPARE(reopened.set(brightness, 5), 0);
    }

    // Rows give the description to load (a name, or "readonly" for one written here), the node to
    // open and the errno the open must give.
    void open_failure_isKeptAndReported_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("error");
        // The loaded camera has no /dev/video7, so the open fails with ENOENT.
        QTest::addRow("no such node") << cameraId << "/dev/video7" << ENOENT;
        // The written description allows reading only, and V4l2CameraControls's open is refused
        // with EACCES, as access_deniedAsTheDescriptionSays shows for any open that writes.
        QTest::addRow("node open for reading only") << "readonly" << "/dev/video0" << EACCES;
    }

    void open_failure_isKeptAndReported()
    {
        QFETCH(QString, description);
        QFETCH(QString, node);
        QFETCH(int, error);
        QTemporaryDir scratch;
        QString path = V4l2TestCamera::description(description);
        if (description == "readonly") {
            // Written into scratch, which outlives load and is removed when the case ends.
            path = scratch.filePath("readonly.camera");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The size line is indented under its format line; a size with no format above it is
            // rejected, as description_errorsNameTheLine shows.
            file.write("usb 1b3f:2247\naccess read\nformat MJPG\n size 640x480 30\n"
                       "control brightness min=0 max=10 default=5\n");
        }
        QVERIFY(V4l2TestCamera::load({path}));
        V4l2CameraControls controls(node);
        // The constructor's errno is kept in openError.
        QCOMPARE(controls.openError(), error);
        QList<CameraControls::Control> read;
        int readError = 0;
        // read on a node that failed to open fails too, with that same errno.
        QVERIFY(!controls.read(&read, &readError));
        QCOMPARE(readError, error);
    }

    void apply_setsSwitchesFirst_andLeavesWhatStaysAutomatic()
    {
        V4l2CameraControls controls("/dev/video0");
        // focus_absolute and white_balance_temperature stay held: their switches are not stored.
        const QMap<QString, int> stored = {
            {"exposure_time_absolute", 500}, {"auto_exposure", 1},         {"focus_absolute", 100},
            {"white_balance_temperature", 3000}, {"brightness", 999},      {"contrast", 40},
            {"no_such_control", 5},          {"gain", 7},
        };
        // QMap hands apply its keys in alphabetical order, yet the log below is not alphabetical,
        // so apply picks its own order.
        const QList<CameraControls::Failure> failures = controls.apply(stored);
        // Traced: auto_exposure 1 goes first, then contrast and gain, and last
        // exposure_time_absolute, which the camera takes once auto_exposure is 1. brightness 999
        // (over 64) and no_such_control never reach the camera, and focus_absolute and
        // white_balance_temperature are not sent.
        QCOMPARE(V4l2TestCamera::controlLog(), QStringList({"refusing auto_exposure 1 1", "refusing contrast 40 40",
                                                            "refusing gain 7 EBUSY",
                                                            "refusing exposure_time_absolute 500 500"}));
        // Two failures: brightness's range (ERANGE, found before sending) and gain's EBUSY from
        // the camera; the unknown key adds none.
        QCOMPARE(failures.size(), 2);
        // A failure carries the control's display name, not its key.
        QCOMPARE(failures.at(0).name, QString("Brightness"));
        QCOMPARE(failures.at(0).error, ERANGE);
        QCOMPARE(failures.at(1).name, QString("Gain"));
        QCOMPARE(failures.at(1).error, EBUSY);
        // exposure_time_absolute was taken, and focus_absolute kept its power-up 68.
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "exposure_time_absolute"), 500);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "focus_absolute"), 68);
    }

    void restoreDefaults_setsValuesBeforeTheSwitchesThatHoldThem()
    {
        V4l2CameraControls controls("/dev/video0");
        // Puts brightness and both held values away from their defaults with their switches in
        // manual; the empty failure list means all five writes were taken.
        QVERIFY(controls.apply({{"brightness", 20},
                                {"auto_exposure", 1},
                                {"exposure_time_absolute", 900},
                                {"white_balance_automatic", 0},
                                {"white_balance_temperature", 3000}})
                    .isEmpty());
        // Only restoreDefaults's writes are compared.
        V4l2TestCamera::clearControlLog();
        QVERIFY(controls.restoreDefaults().isEmpty());
        // The held values go back (4600, 157) while their switches are still manual, and the
        // switches return to automatic after them. Switches first would have the camera refuse
        // those values with EACCES, as set's "held by its automatic mode" row shows. Controls
        // already at their default, such as contrast, are not written.
        QCOMPARE(V4l2TestCamera::controlLog(),
                 QStringList({"refusing brightness 0 0", "refusing white_balance_temperature 4600 4600",
                              "refusing exposure_time_absolute 157 157", "refusing white_balance_automatic 1 1",
                              "refusing auto_exposure 3 3"}));
    }
};

// Runs each private slot in declaration order with no GUI application.
QTEST_GUILESS_MAIN(TestV4l2CameraControls)
#include "tst_v4l2cameracontrols.moc"
