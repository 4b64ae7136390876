#include "capture/headlesscapture.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/testenvironment.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program without a window and without any camera in sight except the
// ones the arguments name.
class Brennic
{
public:
    Brennic()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRENNIC_SYSFS_ROOT", emptySysfs.path());
        process.setProcessEnvironment(environment);
        process.setProgram(TestEnvironment::binaryDir() + "/brennic");
    }

    void start(const QStringList &arguments)
    {
        process.setArguments(arguments);
        process.start();
    }

    Run finish(int timeoutMs = 60000)
    {
        Run run;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    Run run(const QStringList &arguments)
    {
        start(arguments);
        return finish();
    }

    QProcess process;

private:
    QTemporaryDir emptySysfs;
};

int redPixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ? 1 : 0;
        }
    return count;
}

} // namespace

class TestHeadlessCapture : public QObject
{
    Q_OBJECT
private slots:
    void frameRateSettled_data()
    {
        QTest::addColumn<int>("renewals");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("expected");
        QTest::addRow("first average, inflated by start-up") << 1 << 36 << 0 << false;
        QTest::addRow("second agrees with first") << 2 << 30 << 31 << true;
        QTest::addRow("second still falling") << 2 << 31 << 36 << false;
        QTest::addRow("third agrees") << 3 << 30 << 30 << true;
        QTest::addRow("never settles, fourth") << 4 << 22 << 30 << true;
    }

    void frameRateSettled()
    {
        QFETCH(int, renewals);
        QFETCH(int, average);
        QFETCH(int, previous);
        QFETCH(bool, expected);
        QCOMPARE(HeadlessCapture::frameRateSettled(renewals, average, previous), expected);
    }

    void record_writesH264Mp4OfRequestedLength()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("demo.mp4");
        Brennic brennic;
        const Run run = brennic.run({"--demo", "--resolution", "640x480", "--record", "3", file, "--date-time"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        static const QRegularExpression line("^Video \"(.+)\": (\\d+)x(\\d+), (\\d+) frames, ([0-9.]+) s\\n$");
        const QRegularExpressionMatch match = line.match(run.out);
        QVERIFY2(match.hasMatch(), qPrintable(run.out));
        QCOMPARE(match.captured(1), file);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY(media.formatName.contains("mp4"));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QCOMPARE(QString::number(media.frames), match.captured(4));
        QVERIFY2(qAbs(media.duration - 3.0) <= 0.15, qPrintable(QString::number(media.duration)));
        QVERIFY(qAbs(match.captured(5).toDouble() - media.duration) < 0.01);
    }

    void photo_savesStampedJpegOfNextFrame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("shot.jpg");
        Brennic brennic;
        const Run run = brennic.run({"--demo", "--resolution", "1280x1024", "--photo", file, "--date-time"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out, QString("Photo \"%1\": 1280x1024, 1 frame, 0.00 s\n").arg(file));

        QFile photo(file);
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QVERIFY(photo.read(2) == QByteArray("\xFF\xD8"));
        const QImage picture(file);
        QCOMPARE(picture.size(), QSize(1280, 1024));
        QVERIFY(redPixels(picture, QRect(0, 5, 170, 18)) > 50);
    }

    void cameraSource_pipelineIsRecorded()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("source.mp4");
        Brennic brennic;
        const Run run = brennic.run({"--camera-source",
                                     "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
                                     "videoconvert ! video/x-raw,format=BGR ! appsink",
                                     "--record", "2", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
        QVERIFY(qAbs(media.duration - 2.0) <= 0.1);
    }

    void failures_printErrorAndExitNonZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("no camera attached") << QStringList{"--photo", "@DIR@/x.jpg"} << "no camera found";
        QTest::addRow("unwritable photo")
            << QStringList{"--demo", "--resolution", "640x480", "--photo", "/nonexistent-folder/x.jpg"}
            << "cannot write \"/nonexistent-folder/x.jpg\"";
        QTest::addRow("unwritable video")
            << QStringList{"--demo", "--resolution", "640x480", "--record", "1", "/nonexistent-folder/x.mp4"}
            << "cannot write \"/nonexistent-folder/x.mp4\"";
        QTest::addRow("missing source file")
            << QStringList{"--camera-source", "@DIR@/missing.avi", "--photo", "@DIR@/x.jpg"} << "no camera found";
        QTest::addRow("source that ends early")
            << QStringList{"--camera-source",
                           "videotestsrc num-buffers=40 ! video/x-raw,width=160,height=120 ! videoconvert ! "
                           "video/x-raw,format=BGR ! appsink",
                           "--record", "5", "@DIR@/short.mp4"}
            << "the camera stopped delivering frames";
    }

    void failures_printErrorAndExitNonZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        arguments.replaceInStrings("@DIR@", dir.path());
        Brennic brennic;
        const Run run = brennic.run(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains("brennic: " + message), qPrintable(run.err));
    }

    void terminate_duringRecording_leavesFinishedFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("stopped.mp4");
        Brennic brennic;
        brennic.start({"--demo", "--resolution", "640x480", "--record", "60", file});
        QVERIFY(brennic.process.waitForStarted());
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += brennic.process.readAllStandardError()).contains("Video writer opened"),
                                 20000);
        QTest::qWait(1500);
        brennic.process.terminate();
        const Run run = brennic.finish(20000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("brennic: interrupted after"), qPrintable(run.err));

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY(media.duration > 1.0 && media.duration < 10.0);
    }
};

QTEST_GUILESS_MAIN(TestHeadlessCapture)
#include "tst_headlesscapture.moc"
