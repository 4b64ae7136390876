/*
 * Runs the brennic program as a child process recording from its demo source, then either kills it
 * with SIGKILL partway through or lets it finish, and probes the MP4 it leaves behind.
 * startRecorder blocks until the child's standard error reports the video writer open, so the kill
 * delay counts from when writing has begun. Each data row gives bounds for the probed duration,
 * and the frame count must reach at least ten per second of the lower bound.
 */
#include "capture/fragmentedmp4.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/testenvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A recording made by a separate brennic process that is killed while it records,
// as by a crash or the power going: what was written must play.
class TestCrashSafeRecording : public QObject
{
    Q_OBJECT
private:
    // Starts "brennic --demo --record seconds file --verbose" and waits until its writer
    // is open, which its diagnostics tell.
    static bool startRecorder(QProcess &brennic, const QString &fileName, int seconds)
    {
        // Separate channels let standard error be read on its own for the diagnostic line.
        brennic.setProcessChannelMode(QProcess::SeparateChannels);
        brennic.start(TestEnvironment::binaryDir() + "/brennic",
                      {"--demo", "--record", QString::number(seconds), fileName, "--verbose"});
        if (!brennic.waitForStarted(10000))
            return false;
        QByteArray log;
        QElapsedTimer clock;
        clock.start();
        // Reads in steps of up to 200 ms and adds each read to log, since the line may arrive
        // split across reads; gives up after 20 s.
        while (!log.contains("Video writer opened") && clock.elapsed() < 20000) {
            brennic.waitForReadyRead(200);
            log += brennic.readAllStandardError();
        }
        return log.contains("Video writer opened");
    }

private slots:
    void recording_playsAfterTheRecorderIsKilled_data()
    {
        QTest::addColumn<int>("killAfterMs");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::addRow("killed with SIGKILL after 3 s") << 3000 << 1.0 << 3.5;
        // -1 means no kill: the recorder is asked for 2 s and left to finish.
        QTest::addRow("finished normally after 2 s") << -1 << 1.8 << 2.4;
    }

    void recording_playsAfterTheRecorderIsKilled()
    {
        QFETCH(int, killAfterMs);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        QTemporaryDir folder;
        const QString fileName = folder.path() + "/video.mp4";

        QProcess brennic;
        // A run that will be killed asks for 30 s, so the kill always comes long before the
        // recording would end by itself.
        QVERIFY(startRecorder(brennic, fileName, killAfterMs < 0 ? 2 : 30));
        if (killAfterMs >= 0) {
            QTest::qWait(killAfterMs);
            // On Unix QProcess::kill sends SIGKILL, which the child cannot catch, so it reports
            // CrashExit.
            brennic.kill();
            QVERIFY(brennic.waitForFinished(10000));
            QCOMPARE(brennic.exitStatus(), QProcess::CrashExit);
        } else {
            QVERIFY(brennic.waitForFinished(30000));
            QCOMPARE(brennic.exitStatus(), QProcess::NormalExit);
            QCOMPARE(brennic.exitCode(), 0);
            // A finished file carries its fragment index at the end.
            QCOMPARE(FragmentedMp4::wholeLength(fileName), QFileInfo(fileName).size());
        }

        const MediaProbe media = MediaProbe::probe(fileName);
        QVERIFY2(media.ok, qPrintable(fileName));
        QVERIFY2(media.formatName.contains("mp4"), qPrintable(media.formatName));
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY2(media.duration >= minSeconds && media.duration <= maxSeconds,
                 qPrintable(QString::number(media.duration)));
        // The lower bound sets the least frame count: 1.0 s needs 10 frames, 1.8 s needs 18.
        QVERIFY2(media.frames >= int(minSeconds * 10), qPrintable(QString::number(media.frames)));
    }
};

QTEST_GUILESS_MAIN(TestCrashSafeRecording)
#include "tst_crashsaferecording.moc"
