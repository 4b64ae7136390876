/*
 * Tests TimeLapseWriter in three ways. The first writes a series of specimen frames, releases the
 * writer, and checks that the length FragmentedMp4::wholeLength finds equals the file size. It
 * also probes the codec, size, frame count and duration. The crash test starts this same
 * executable again as a child with childOption; the child writes frames, reports each one on
 * stdout and is killed with the writer still open. The open test checks that bad arguments fail
 * with a reason, refuse writes and leave no file. main picks the child role or the test run from
 * its arguments.
 */
#include "capture/fragmentedmp4.h"
#include "capture/specimen.h"
#include "capture/timelapsewriter.h"
#include "tests/capture/mediaprobe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

const cv::Size frameSize(320, 240);
// Makes main run writeSeriesAndWait instead of the tests; the parent passes it at start, so both
// uses must agree.
const char *const childOption = "--write-series";

// The child process of the crash test: writes frames to fileName, saying so after
// each, then waits to be killed.
int writeSeriesAndWait(const QString &fileName, int frames)
{
    TimeLapseWriter writer;
    if (!writer.open(fileName, frameSize, 25.0))
        return 2;
    const Specimen specimen(frameSize, 100);
    for (int i = 0; i < frames; ++i) {
        if (!writer.write(specimen.frame(i)))
            return 3;
        // Flushed after each frame because stdout is a pipe to the parent; unflushed, the count
        // could stay buffered and the parent would kill a child it never heard from.
        std::printf("written %d\n", i + 1);
        std::fflush(stdout);
    }
    // Keeps the writer open and unreleased so the parent's kill lands between frames; the sleep
    // only ends the child if no kill comes.
    QThread::sleep(60);
    return 0;
}

} // namespace

class TestTimeLapseWriter : public QObject
{
    Q_OBJECT
private slots:
    void series_playsEveryFrameAtTheRate_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QSize>("inputSize");
        QTest::addRow("40 frames at 25 fps") << 40 << 25.0 << QSize(320, 240);
        QTest::addRow("one frame") << 1 << 25.0 << QSize(320, 240);
        QTest::addRow("odd-sized frames, 10 fps") << 12 << 10.0 << QSize(321, 241);
        QTest::addRow("frames of another size are fitted") << 6 << 30.0 << QSize(640, 360);
    }

    // Each frame given is one frame of the file however fast they come, and the
    // finished file is whole.
    void series_playsEveryFrameAtTheRate()
    {
        QFETCH(int, frames);
        QFETCH(double, rate);
        QFETCH(QSize, inputSize);
        QTemporaryDir folder;
        const QString fileName = folder.path() + "/series.mp4";
        TimeLapseWriter writer;
        // For the 12-frame row the writer opens at 321x241, yet the probe below still expects
        // 320x240 in the file.
        QVERIFY2(writer.open(fileName, frameSize + cv::Size(frames == 12 ? 1 : 0, frames == 12 ? 1 : 0), rate),
                 qPrintable(writer.errorString()));
        const Specimen specimen(cv::Size(inputSize.width(), inputSize.height()), 50);
        for (int i = 0; i < frames; ++i)
            QVERIFY2(writer.write(specimen.frame(i)), qPrintable(writer.errorString()));
        QCOMPARE(writer.framesWritten(), qint64(frames));
        QVERIFY2(writer.release(), qPrintable(writer.errorString()));
        QVERIFY(!writer.isOpened());

        QCOMPARE(FragmentedMp4::wholeLength(fileName), QFileInfo(fileName).size());
        const MediaProbe media = MediaProbe::probe(fileName);
        QVERIFY(media.ok);
        QVERIFY(media.formatName.contains("mp4"));
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
        QCOMPARE(media.frames, frames);
        // The tolerance is half a frame period: 40 frames at 25 fps should last 1.6 s, within 0.02
        // s.
        QVERIFY2(std::abs(media.duration - frames / rate) < 0.5 / rate, qPrintable(QString::number(media.duration)));
    }

    void crash_keepsEveryFrameWritten_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addRow("killed after the first frame") << 1;
        QTest::addRow("killed after 7 frames") << 7;
        QTest::addRow("killed after 31 frames, past a key frame") << 31;
    }

    // A writer killed with SIGKILL between frames leaves a file that plays every
    // frame it had written.
    void crash_keepsEveryFrameWritten()
    {
        QFETCH(int, frames);
        QTemporaryDir folder;
        const QString fileName = folder.path() + "/killed.mp4";
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {childOption, fileName, QString::number(frames)});
        QVERIFY(child.waitForStarted(10000));
        QByteArray said;
        const QByteArray last = "written " + QByteArray::number(frames) + "\n";
        // Reads until the line for the last frame arrives or the child stops running; a timed-out
        // wait just loops to check the state again.
        while (!said.contains(last) && child.state() == QProcess::Running)
            if (child.waitForReadyRead(20000))
                said += child.readAllStandardOutput();
        QVERIFY2(said.contains(last), said.constData());
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        // CrashExit shows the child was killed rather than returning, so the file was never
        // finished by release.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QCOMPARE(FragmentedMp4::wholeLength(fileName), QFileInfo(fileName).size());
        const MediaProbe media = MediaProbe::probe(fileName);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(media.frames, frames);
    }

    void open_failsWithAReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("rate");
        QTest::addRow("folder missing") << "missing/folder/x.mp4" << QSize(320, 240) << 25.0;
        QTest::addRow("no size") << "x.mp4" << QSize(1, 1) << 25.0;
        QTest::addRow("no rate") << "x.mp4" << QSize(320, 240) << 0.0;
    }

    void open_failsWithAReason()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(double, rate);
        QTemporaryDir folder;
        TimeLapseWriter writer;
        // After a failed open the writer stays closed, rejects a write, and must not have created
        // the file.
        QVERIFY(!writer.open(folder.path() + "/" + name, cv::Size(size.width(), size.height()), rate));
        QVERIFY(!writer.isOpened());
        QVERIFY(!writer.errorString().isEmpty());
        QVERIFY(!writer.write(cv::Mat(frameSize, CV_8UC3)));
        QVERIFY(!QFileInfo::exists(folder.path() + "/" + name));
    }
};

int main(int argc, char **argv)
{
    // Checked before QCoreApplication exists, so the child writes and waits without starting the
    // test runner; argv holds the option, file name and frame count.
    if (argc == 4 && QByteArray(argv[1]) == childOption)
        return writeSeriesAndWait(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QCoreApplication application(argc, argv);
    TestTimeLapseWriter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_timelapsewriter.moc"
