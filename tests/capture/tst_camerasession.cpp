#include "capture/camerasession.h"
#include "capture/recordersink.h"
#include "capture/virtualcamera.h"
#include "tests/capture/mediaprobe.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestCameraSession)
#include "tst_camerasession.moc"
