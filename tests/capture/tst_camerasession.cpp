#include "capture/camerasession.h"
#include "capture/recordersink.h"
#include "capture/virtualcamera.h"
#include "common/scalebar.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/whiteruns.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

Q_DECLARE_METATYPE(Calibration)

// The camera session on the virtual camera: connection, the watchdog and the retry
// timer, recording, and the teardown order that keeps a recording's file whole.
class TestCameraSession : public QObject
{
    Q_OBJECT
private:
    // Opens the virtual camera the way the window does and waits for its first picture.
    static bool openAndStart(CameraSession &session, QSignalSpy &frames, bool watchFrames)
    {
        const CameraDetection detection = session.detect();
        if (detection.cameraIndex < 0 || !session.open(detection.cameraIndex, QSize(1280, 1024)))
            return false;
        session.start(QThread::LowPriority, watchFrames);
        return frames.wait(10000) || frames.count() > 0;
    }

    // A calibration made on a 640x480 picture.
    static Calibration calibration(const QString &id, LengthUnit unit, double unitsPerPixel)
    {
        Calibration made;
        made.id = id;
        made.name = id;
        made.unit = unit;
        made.unitsPerPixel = unitsPerPixel;
        made.referenceSize = QSize(640, 480);
        return made;
    }

    // The largest difference of any channel between the two pictures inside area.
    static int largestDifference(const QImage &a, const QImage &b, const QRect &area)
    {
        int largest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue())});
            }
        }
        return largest;
    }

private slots:
    void init() { VirtualCamera::setPlugged(true); }
    void cleanup() { VirtualCamera::setPlugged(true); }

    void openAndClose_runsThePipelineAndCutsOffItsPictures()
    {
        CameraSession session(CameraSource::demo());
        QSignalSpy frames(&session, &CameraSession::newFrame);
        QVERIFY(!session.isOpen());
        QVERIFY(openAndStart(session, frames, false));
        QVERIFY(session.isOpen());
        QCOMPARE(session.cameraIndex(), 0);
        QCOMPARE(session.inputSize(), QSize(1280, 1024));
        QVERIFY(!frames.first().first().value<QImage>().isNull());

        // Open, the session makes no connection attempts.
        session.retryLater();
        QVERIFY(!session.retryTimer()->isActive());

        session.close();
        QVERIFY(!session.isOpen());
        QVERIFY(!session.isOpen());
        QCOMPARE(session.inputSize(), QSize(0, 0));
        frames.clear();
        QTest::qWait(300);
        QCOMPARE(frames.count(), 0);
        // Closing twice, or commands without a camera, do nothing.
        session.close();
        session.startRecording("never.mp4");
        session.stopRecording();
        QCOMPARE(session.recordingError(), QString());
    }

    void open_whenTheCameraDoesNotOpen_leavesNothingOpen()
    {
        CameraSession session(CameraSource::demo());
        VirtualCamera::setPlugged(false);
        QCOMPARE(session.detect().cameraIndex, -1);
        QVERIFY(!session.open(0, QSize(1280, 1024)));
        QVERIFY(!session.isOpen());
        QVERIFY(!session.isOpen());

        // Not open: the retry timer asks for attempts at the usual pace.
        QSignalSpy due(&session, &CameraSession::retryDue);
        session.retryLater();
        QVERIFY(session.retryTimer()->isActive());
        QCOMPARE(session.retryTimer()->interval(), CameraSession::retryIntervalMs);
        QVERIFY(due.wait(5000));
    }

    // An open in the background reports once, for the last one asked for: one dropped by
    // close() or superseded leaves nothing open behind it.
    void openInBackground_reportsTheLastAttemptOnly_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addRow("camera there") << true;
        QTest::addRow("camera gone") << false;
    }

    void openInBackground_reportsTheLastAttemptOnly()
    {
        QFETCH(bool, plugged);
        VirtualCamera::setPlugged(plugged);
        CameraSession session(CameraSource::demo());
        QSignalSpy finished(&session, &CameraSession::openFinished);
        session.openInBackground(0, QSize(1280, 1024));
        QVERIFY(session.isOpening());
        session.close();
        QVERIFY(!session.isOpening());
        session.openInBackground(0, QSize(640, 480));
        session.openInBackground(0, QSize(1280, 1024));
        // Nothing is opened on this thread.
        QVERIFY(!session.isOpen());

        QVERIFY(finished.wait(10000));
        // Answers to the earlier attempts, had they been let through, would have come by now.
        QTest::qWait(2000);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), plugged);
        QVERIFY(!session.isOpening());
        QCOMPARE(session.isOpen(), plugged);
        if (plugged)
            QCOMPARE(session.inputSize(), QSize(1280, 1024));
    }

    void watchdog_closesASilentCameraAndStartsRetrying()
    {
        CameraSession session(CameraSource::demo());
        QSignalSpy frames(&session, &CameraSession::newFrame);
        QSignalSpy lost(&session, &CameraSession::cameraLost);
        QVERIFY(openAndStart(session, frames, true));
        QVERIFY(session.frameWatchdog()->isActive());
        QCOMPARE(session.frameWatchdog()->interval(), CameraSession::frameWatchdogIntervalMs);

        // A camera that delivers is left alone.
        session.checkFrames();
        QVERIFY(session.isOpen());
        QCOMPARE(lost.count(), 0);

        VirtualCamera::setPlugged(false);
        QVERIFY(lost.wait(15000));
        QVERIFY(lost.first().first().toLongLong() > CameraSession::cameraSilenceLimitMs);
        QVERIFY(!session.isOpen());
        QVERIFY(!session.frameWatchdog()->isActive());
        QVERIFY(session.retryTimer()->isActive());
        QCOMPARE(session.retryTimer()->interval(), CameraSession::retryIntervalMs);
    }

    void watchdog_isOffUnlessAsked()
    {
        CameraSession session(CameraSource::demo());
        QSignalSpy frames(&session, &CameraSession::newFrame);
        QVERIFY(openAndStart(session, frames, false));
        QVERIFY(!session.frameWatchdog()->isActive());
    }

    // Another calibration at the same frame size gives the next frames its own bar,
    // not the one laid out for the size before: its length and its label.
    void scaleBar_anotherCalibrationAtTheSameSize_isLaidOutAgain_data()
    {
        QTest::addColumn<Calibration>("first");
        QTest::addColumn<int>("firstPixels");
        QTest::addColumn<Calibration>("second");
        QTest::addColumn<int>("secondPixels");
        QTest::addColumn<QString>("secondLabel");
        // A fifth of 640 pixels: 64 um rounds to 50 um (100 px), 102.4 um to 100 um
        // (125 px), 0.512 mm to 0.5 mm (125 px).
        QTest::addRow("0.5 then 0.8 um a pixel") << calibration("a", LengthUnit::Micrometre, 0.5) << 100
                                                 << calibration("b", LengthUnit::Micrometre, 0.8) << 125
                                                 << QString::fromUtf8("100 µm");
        QTest::addRow("um then mm") << calibration("a", LengthUnit::Micrometre, 0.5) << 100
                                    << calibration("c", LengthUnit::Millimetre, 0.004) << 125 << "0.5 mm";
        // Off by four, the bar keeps its length: only its label tells.
        QTest::addRow("0.5 then 2 um a pixel") << calibration("a", LengthUnit::Micrometre, 0.5) << 100
                                               << calibration("d", LengthUnit::Micrometre, 2.0) << 100
                                               << QString::fromUtf8("200 µm");
        QTest::addRow("0.8 then 0.5 um a pixel") << calibration("b", LengthUnit::Micrometre, 0.8) << 125
                                                 << calibration("a", LengthUnit::Micrometre, 0.5) << 100
                                                 << QString::fromUtf8("50 µm");
    }

    void scaleBar_anotherCalibrationAtTheSameSize_isLaidOutAgain()
    {
        QFETCH(Calibration, first);
        QFETCH(int, firstPixels);
        QFETCH(Calibration, second);
        QFETCH(int, secondPixels);
        QFETCH(QString, secondLabel);
        const QSize size(640, 480);
        // An even grey, so that the bar's box can be compared pixel for pixel.
        const QString grey = "videotestsrc is-live=true pattern=solid-color foreground-color=0xff808080 ! "
                             "video/x-raw,format=BGR,width=640,height=480,framerate=30/1 ! appsink";
        CameraSession session(CameraSource::stream(grey, QString()));
        QSignalSpy frames(&session, &CameraSession::newFrame);
        ProcessingFlags flags;
        flags.scaleBar = first;
        QVERIFY(session.open(0, size));
        session.setProcessingFlags(flags);
        session.start(QThread::LowPriority, false);
        const auto newestBar = [&frames] {
            const QImage frame = frames.isEmpty() ? QImage() : frames.last().first().value<QImage>();
            return frame.isNull() ? -1 : WhiteRuns::inRows(frame, frame.height() / 2, frame.height() - 1);
        };
        QTRY_COMPARE_WITH_TIMEOUT(newestBar(), firstPixels, 10000);

        // What the new calibration's bar looks like on the grey.
        const std::optional<ScaleBar> bar = ScaleBar::forPicture(size, *second.scaleFor(size));
        QVERIFY(bar);
        QCOMPARE(bar->label(), secondLabel);
        QImage expected(size, QImage::Format_RGB888);
        expected.fill(QColor(128, 128, 128));
        bar->paintOnto(expected);
        const QRect box = bar->boxRect().toAlignedRect().adjusted(-2, -2, 2, 2) & expected.rect();

        flags.scaleBar = second;
        session.setProcessingFlags(flags);
        frames.clear();
        const auto showsTheNewBar = [&] {
            if (frames.isEmpty())
                return false;
            const QImage shown = frames.last().first().value<QImage>();
            return newestBar() == secondPixels && largestDifference(shown, expected, box) <= 2;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(showsTheNewBar(),
                                  qPrintable(QString("a bar of %1 px, or not the new label").arg(newestBar())), 2000);
        session.close();
    }

    // A recording ended by the user, or by the teardown itself: either way the file
    // is finished and its end report comes.
    void recording_isFinishedAndReported_data()
    {
        QTest::addColumn<bool>("closeInstead");
        QTest::addRow("stopped") << false;
        QTest::addRow("closed while recording") << true;
    }

    void recording_isFinishedAndReported()
    {
        QFETCH(bool, closeInstead);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("session.mp4");

        CameraSession session(CameraSource::demo());
        QSignalSpy frames(&session, &CameraSession::newFrame);
        QSignalSpy status(&session, &CameraSession::captureStatus);
        QVERIFY(openAndStart(session, frames, false));
        session.startRecording(file);
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 10000);
        QCOMPARE(status.at(0).at(0).toString(), file);
        QCOMPARE(status.at(0).at(1).toInt(), int(RecorderSink::RecordingStarted));
        QTest::qWait(1500);

        if (closeInstead)
            session.close();
        else
            session.stopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, 10000);
        QCOMPARE(status.at(1).at(0).toString(), file);
        QCOMPARE(status.at(1).at(1).toInt(), int(RecorderSink::RecordingFinished));
        session.close();

        const MediaProbe probe = MediaProbe::probe(file);
        QVERIFY2(probe.ok, qPrintable(file));
        QCOMPARE(probe.codecName, QString("h264"));
        QCOMPARE(QSize(probe.width, probe.height), QSize(1280, 1024));
        QVERIFY2(probe.frames >= 5, qPrintable(QString::number(probe.frames)));
    }

    // The failure report comes after the teardown; its reason is still there then.
    void recording_closedBeforeItsFirstFrame_isReportedWithItsReason()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("never.mp4");
        CameraSession session(CameraSource::demo());
        QSignalSpy frames(&session, &CameraSession::newFrame);
        QSignalSpy status(&session, &CameraSession::captureStatus);
        QVERIFY(openAndStart(session, frames, false));
        VirtualCamera::setPlugged(false);
        // The frames still queued are shown; then none comes.
        QTest::qWait(500);
        session.startRecording(file);
        QTest::qWait(200);
        session.close();

        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 10000);
        QCOMPARE(status.at(0).at(0).toString(), file);
        QCOMPARE(status.at(0).at(1).toInt(), int(RecorderSink::RecordingFailed));
        QVERIFY2(session.recordingError().contains(file), qPrintable(session.recordingError()));
        QVERIFY(!QFile::exists(file));
    }
};

// A GUI application: the scale bar lays its label out with fonts.
QTEST_MAIN(TestCameraSession)
#include "tst_camerasession.moc"
