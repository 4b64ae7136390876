/*
 * Tests StreamCameraDevice against a short clip that writeClip makes with VideoRecorder. The tests
 * check how the device tells a pipeline description from a file path and that it plays a file at
 * the file's own rate rather than at once. They also check that frames are stamped on the file's
 * clock even when read late, and that a missing file leaves the device unopened.
 */
#include "capture/streamcameradevice.h"
#include "capture/videorecorder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <opencv2/core.hpp>

class TestStreamCameraDevice : public QObject
{
    Q_OBJECT
private:
    // A clip of 12 frames at 20 frames per second.
    static bool writeClip(const QString &file)
    {
        // Returns false only when the file cannot be opened; the 50 ms sleeps pace the writes at
        // the stated 20 frames per second.
        VideoRecorder recorder;
        if (!recorder.open(file, cv::Size(320, 240), 20.0))
            return false;
        cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(10, 200, 30));
        for (int i = 0; i < 12; ++i) {
            recorder.write(frame);
            QThread::msleep(50);
        }
        return true;
    }

private slots:
    void isPipeline_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("expected");
        QTest::addRow("pipeline") << "videotestsrc ! videoconvert ! appsink" << true;
        QTest::addRow("file") << "/data/clip.mp4" << false;
        // Containing the word appsink does not make a file name count as a pipeline.
        QTest::addRow("file named appsink") << "appsink.mp4" << false;
    }

    void isPipeline()
    {
        QFETCH(QString, source);
        QFETCH(bool, expected);
        QCOMPARE(StreamCameraDevice::isPipeline(source), expected);
    }

    void videoFile_playsAtItsRateThenEnds()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("source.mp4");
        QVERIFY(writeClip(file));

        StreamCameraDevice camera(file);
        QVERIFY(camera.isOpened());
        // A requested 1920x1080 is ignored, and the frame size stays that of the file.
        camera.requestFrameSize(1920, 1080);
        QCOMPARE(camera.frameWidth(), 320);
        QCOMPARE(camera.frameHeight(), 240);
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        QCOMPARE(frame.type(), CV_8UC3);
        QCOMPARE(frame.cols, 320);
        QElapsedTimer timer;
        timer.start();
        int frames = 1;
        while (camera.read(frame))
            ++frames;
        QVERIFY(frames >= 12);
        // At 20 frames per second the rest cannot come in much under half a second.
        QVERIFY2(timer.elapsed() >= (frames - 2) * 50 - 20, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!camera.read(frame));
    }

    // A reader held up (a busy machine) takes the frames late, yet each keeps its
    // own time on the file's clock, as a camera's queued frame keeps the time it
    // was taken.
    void videoFile_readLate_keepsEachFrameOnTheFilesClock()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("source.mp4");
        QVERIFY(writeClip(file));
        StreamCameraDevice camera(file);
        QVERIFY(camera.isOpened());
        cv::Mat frame;
        QVERIFY(camera.read(frame));
        const qint64 first = camera.lastFrameTimeMs();
        // The 230 ms pause is longer than four frame intervals, so the following reads come in
        // late.
        QThread::msleep(230);
        int frames = 1;
        for (; camera.read(frame); ++frames) {
            // Frame n is due at first + n * 50 ms whatever the delay; for example, frame 3 is due
            // at 150 ms, within 1 ms.
            const qint64 expected = first + frames * 50;
            QVERIFY2(qAbs(camera.lastFrameTimeMs() - expected) <= 1,
                     qPrintable(QString("frame %1 at %2 ms, due at %3 ms")
                                    .arg(frames)
                                    .arg(camera.lastFrameTimeMs() - first)
                                    .arg(expected - first)));
        }
        QVERIFY(frames >= 10);
    }

    void missingFile_doesNotOpen()
    {
        // A path in a folder that does not exist must leave a width of 0 and a read that fails.
        StreamCameraDevice camera("/nonexistent-folder/clip.mp4");
        QVERIFY(!camera.isOpened());
        QCOMPARE(camera.frameWidth(), 0);
        cv::Mat frame;
        QVERIFY(!camera.read(frame));
    }
};

QTEST_GUILESS_MAIN(TestStreamCameraDevice)
#include "tst_streamcameradevice.moc"
