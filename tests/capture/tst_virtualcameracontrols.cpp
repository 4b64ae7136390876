// The virtual microscope's controls: each changes its picture the way a camera's
// does, a control held by an automatic mode refuses and changes nothing, and an
// unplugged camera's controls are gone while a replugged one starts at defaults.

#include "capture/specimen.h"
#include "capture/virtualcamera.h"
#include "capture/virtualcameracontrols.h"
#include "tests/common/controllookup.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cerrno>

namespace {

using Settings = QList<QPair<QString, int>>;

// What a picture measures: its mean level, its spread of levels, how far its
// colours lie from grey, and how much bluer than red it is.
struct Measures
{
    double level = 0;
    double spread = 0;
    double colourfulness = 0;
    double blueOverRed = 0;
};

Measures measure(const cv::Mat &bgr)
{
    Measures m;
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, deviation;
    cv::meanStdDev(grey, mean, deviation);
    m.level = mean[0];
    m.spread = deviation[0];
    const cv::Scalar channels = cv::mean(bgr);
    // The mean blue minus the mean red; a positive value means the picture is bluer.
    m.blueOverRed = channels[0] - channels[2];
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    // Channel 1 of HSV is saturation, which is 0 for pure greys.
    m.colourfulness = cv::mean(hsv)[1];
    return m;
}

// The specimen as the camera shows it now.
cv::Mat adjustedSpecimen()
{
    // adjustment() is static, so it reflects controls set through any VirtualCameraControls
    // object.
    const cv::Mat slide = Specimen(cv::Size(640, 480), 360).frame(0);
    cv::Mat adjusted;
    VirtualCameraControls::adjustment().apply(slide, adjusted);
    return adjusted;
}

} // namespace

class TestVirtualCameraControls : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // An unplug and replug gives a camera at its defaults.
        VirtualCamera::setPlugged(false);
        // Together with the unplug above, this gives each test controls at their defaults,
        // whatever the previous test set.
        VirtualCamera::setPlugged(true);
    }

    void defaults_leaveThePictureAsItIs()
    {
        QVERIFY(VirtualCameraControls::adjustment().isIdentity());
        VirtualCameraControls controls;
        QVERIFY(controls.restoreDefaults().isEmpty());
        const cv::Mat slide = Specimen(cv::Size(320, 240), 360).frame(0);
        cv::Mat adjusted;
        // A default PictureAdjustment must change no pixel by even one level, which is what an
        // infinity norm of 0 shows.
        PictureAdjustment().apply(slide, adjusted);
        QCOMPARE(cv::norm(slide, adjusted, cv::NORM_INF), 0.0);
    }

    void control_changesThePicture_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<double>("change"); // at least this much, in its direction

        QTest::addRow("brightness up") << Settings{{"brightness", 40}} << "level" << 30.0;
        QTest::addRow("brightness down") << Settings{{"brightness", -40}} << "level" << -30.0;
        QTest::addRow("less contrast") << Settings{{"contrast", 8}} << "spread" << -10.0;
        QTest::addRow("more contrast") << Settings{{"contrast", 56}} << "spread" << 10.0;
        QTest::addRow("no saturation") << Settings{{"saturation", 0}} << "colourfulness" << -20.0;
        // Automatic white balance is turned off first, because the temperature is held and refuses
        // changes while it is on.
        QTest::addRow("set for warm light: bluer")
            << Settings{{"white_balance_automatic", 0}, {"white_balance_temperature", 2800}} << "blueOverRed" << 20.0;
        QTest::addRow("set for daylight: redder")
            << Settings{{"white_balance_automatic", 0}, {"white_balance_temperature", 6500}} << "blueOverRed" << -20.0;
        // The exposure mode is set first, so that the exposure time is no longer held when it is
        // set.
        QTest::addRow("longer exposure")
            << Settings{{"auto_exposure", 1}, {"exposure_time_absolute", 500}} << "level" << 40.0;
        QTest::addRow("shorter exposure")
            << Settings{{"auto_exposure", 1}, {"exposure_time_absolute", 60}} << "level" << -40.0;
    }

    void control_changesThePicture()
    {
        QFETCH(Settings, settings);
        QFETCH(QString, measure);
        QFETCH(double, change);
        // Any measure name other than the first three falls through to blueOverRed.
        const auto pick = [&](const Measures &m) {
            return measure == "level"           ? m.level
                   : measure == "spread"        ? m.spread
                   : measure == "colourfulness" ? m.colourfulness
                                                : m.blueOverRed;
        };
        // The QString named measure hides the function, hence the :: prefix.
        const double before = pick(::measure(adjustedSpecimen()));
        VirtualCameraControls controls;
        for (const auto &setting : settings)
            QCOMPARE(controls.set(ControlLookup::named(controls, setting.first), setting.second), 0);
        const double after = pick(::measure(adjustedSpecimen()));
        // The sign of change gives the direction: +30 needs a rise of at least 30, and −30 a fall
        // of at least 30.
        QVERIFY2(change > 0 ? after - before >= change : after - before <= change,
                 qPrintable(QString("%1 went from %2 to %3").arg(measure).arg(before).arg(after)));
        // Back to the defaults, the picture is the slide again.
        QVERIFY(controls.restoreDefaults().isEmpty());
        QVERIFY(VirtualCameraControls::adjustment().isIdentity());
    }

    void heldControls_refuseAndLeaveThePictureAlone()
    {
        VirtualCameraControls controls;
        const CameraControls::Control exposure = ControlLookup::named(controls, "exposure_time_absolute");
        const CameraControls::Control temperature = ControlLookup::named(controls, "white_balance_temperature");
        // At the defaults, the automatic modes hold both controls, so both are marked inactive.
        QVERIFY(exposure.inactive);
        QVERIFY(temperature.inactive);
        // A held control is refused with EACCES, and the picture stays as it is.
        QCOMPARE(controls.set(exposure, 1000), EACCES);
        QCOMPARE(controls.set(temperature, 3000), EACCES);
        QVERIFY(VirtualCameraControls::adjustment().isIdentity());
        // Out of range is never taken, whatever the mode.
        QCOMPARE(controls.set(ControlLookup::named(controls, "brightness"), 65), ERANGE);
        QCOMPARE(controls.set(ControlLookup::named(controls, "auto_exposure"), 2), ERANGE);
    }

    void unplug_endsTheControls_replugStartsAtDefaults()
    {
        VirtualCameraControls controls;
        QCOMPARE(controls.set(ControlLookup::named(controls, "brightness"), 30), 0);
        // The control is read afresh to see the stored value of 30.
        const CameraControls::Control brightness = ControlLookup::named(controls, "brightness");
        QCOMPARE(brightness.value, 30);

        VirtualCamera::setPlugged(false);
        // Once the camera is unplugged, set and read both fail with ENODEV.
        QCOMPARE(controls.set(brightness, 10), ENODEV);
        QList<CameraControls::Control> read;
        int error = 0;
        QVERIFY(!controls.read(&read, &error));
        QCOMPARE(error, ENODEV);

        VirtualCamera::setPlugged(true);
        // Replugging does not revive the old controls; a new object reads brightness 0, and the
        // picture is the slide again.
        QCOMPARE(controls.set(brightness, 10), ENODEV);
        VirtualCameraControls replugged;
        QCOMPARE(ControlLookup::named(replugged, "brightness").value, 0);
        QVERIFY(VirtualCameraControls::adjustment().isIdentity());
    }

    void frames_carryTheSettingsFromTheNextOneOn()
    {
        VirtualCamera camera;
        camera.requestFrameSize(640, 480);
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        const double before = measure(frame).level;
        VirtualCameraControls controls;
        // The brightness is changed between two reads, and the second frame must be more than 40
        // levels brighter.
        QCOMPARE(controls.set(ControlLookup::named(controls, "brightness"), 64), 0);
        QVERIFY(camera.read(frame));
        const double after = measure(frame).level;
        QVERIFY2(after - before > 40, qPrintable(QString("level %1 -> %2").arg(before).arg(after)));
    }
};

QTEST_GUILESS_MAIN(TestVirtualCameraControls)
#include "tst_virtualcameracontrols.moc"
