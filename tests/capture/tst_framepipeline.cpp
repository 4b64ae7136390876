/*
 * Tests FramePipeline, which owns a capture thread, an image buffer and a processing thread for
 * one camera source. It runs on the virtual demo camera and on GStreamer test sources. Each test
 * opens a pipeline with a five-place buffer, may attach ProbeSink or RecorderSink sinks to
 * processing, and starts the threads. It then checks frame sizes, buffer counts, and how long
 * stop, stopCapture, changeSize or destruction take. Each expected debug line is declared with
 * ignoreMessage before the call that logs it, so a missing line fails the test. init plugs the
 * virtual camera in again because one test unplugs it.
 */
#include "capture/camerasource.h"
#include "capture/capturethread.h"
#include "capture/framepipeline.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/recordersink.h"
#include "capture/virtualcamera.h"
#include "tests/capture/mediaprobe.h"
#include "tests/capture/pipelineprobe.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The frame pipeline on the virtual camera and on GStreamer sources: frames of
// the size asked for, and a teardown that never waits for good, whatever the
// buffer holds and whether the camera still delivers.
class TestFramePipeline : public QObject
{
    Q_OBJECT
private:
    const CameraSource demo = CameraSource::demo();

    // Frames from a GStreamer pipeline instead of a camera.
    static CameraSource stream(const QString &description)
    {
        return CameraSource::stream(description, QString());
    }

    // The pipeline around the camera at deviceIndex in source, asked for width x height.
    static std::unique_ptr<FramePipeline> open(const CameraSource &source, int deviceIndex, int width, int height)
    {
        // The last argument is the buffer's number of places, which the buffer tests check as free
        // plus used places equalling 5.
        return std::make_unique<FramePipeline>(CaptureThread::openCamera(source, deviceIndex, width, height),
                                               deviceIndex, 5);
    }

private slots:
    void init()
    {
        VirtualCamera::setPlugged(true);
    }

    void pipeline_deliversFramesOfRequestedSize_andTearsDownInOrder()
    {
        // Opening the camera logs the size it opened at.
        QTest::ignoreMessage(QtDebugMsg, "width= 640 ,height= 480");
        const auto pipeline = open(demo, 0, 640, 480);
        QVERIFY(pipeline->capture().isCameraConnected());
        QCOMPARE(pipeline->inputSize(), QSize(640, 480));
        auto probe = std::make_shared<ProbeSink>();
        pipeline->processing().addSink(probe);
        pipeline->start(QThread::IdlePriority);
        QTRY_VERIFY(probe->count() >= 3);
        QCOMPARE(probe->size(0), QSize(640, 480));

        QElapsedTimer timer;
        timer.start();
        // The expected lines require processing to stop before capture, and the camera to
        // disconnect last.
        for (const char *line : {"About to stop processing thread...", "Stopping processing thread...",
                                 "Processing thread successfully stopped.", "About to stop capture thread...",
                                 "Stopping capture thread...", "Capture thread successfully stopped.",
                                 "Camera successfully disconnected."})
            QTest::ignoreMessage(QtDebugMsg, line);
        pipeline->stop();
        QVERIFY(timer.elapsed() < 2000);
        // A full stop also empties the buffer, within two seconds.
        QCOMPARE(pipeline->buffer().getSizeOfImageBuffer(), 0);
        QVERIFY(pipeline->processing().isFinished());
        QVERIFY(pipeline->capture().isFinished());
        QVERIFY(!pipeline->capture().isCameraConnected());
    }

    void cameraThatDoesNotOpen_givesEmptyPipeline()
    {
        QTest::ignoreMessage(QtDebugMsg, "width= 0 ,height= 0");
        // An empty device at index -1 never opens, so every size reads as zero.
        const auto pipeline = open(CameraSource::v4l2(QString()), -1, 1280, 720);
        QVERIFY(!pipeline->capture().isCameraConnected());
        QCOMPARE(pipeline->inputSize().width(), 0);
        QCOMPARE(pipeline->processing().frameSize(), QSize(0, 0));
    }

    void stopCapture_withFullBufferAndProcessingStopped_returnsPromptly()
    {
        const auto pipeline = open(demo, 0, 640, 480);
        pipeline->capture().start(QThread::IdlePriority);
        // With processing not started, nothing empties the buffer, so capture fills all 5 places.
        // The 100 ms wait lets it block on the full buffer while still running.
        QTRY_COMPARE_WITH_TIMEOUT(pipeline->buffer().getSizeOfImageBuffer(), 5, 5000);
        QTest::qWait(100);
        QVERIFY(pipeline->capture().isRunning());

        QElapsedTimer timer;
        timer.start();
        pipeline->stopCapture();
        // stopCapture must release a capture thread blocked on a full buffer within one second.
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(pipeline->capture().isFinished());
        QVERIFY(pipeline->buffer().getSizeOfImageBuffer() <= 5);
        // Free and used places still add up to the capacity, so stopping loses no place.
        QCOMPARE(pipeline->buffer().freePlaceCount() + pipeline->buffer().usedPlaceCount(), 5);
        QTest::ignoreMessage(QtDebugMsg, "Image buffer successfully cleared.");
        pipeline->stop();
        QCOMPARE(pipeline->buffer().getSizeOfImageBuffer(), 0);
    }

    void stopCapture_withRoomInBuffer_takesNothingOut()
    {
        // A source that ends by itself after three frames, which leaves room for two.
        const auto pipeline = open(stream("videotestsrc num-buffers=3 ! video/x-raw,width=320,height=240 ! "
                                          "videoconvert ! video/x-raw,format=BGR ! appsink"),
                                   0, 640, 480);
        pipeline->capture().start(QThread::IdlePriority);
        QTRY_COMPARE_WITH_TIMEOUT(pipeline->buffer().getSizeOfImageBuffer(), 3, 10000);
        QCOMPARE(pipeline->capture().framesCaptured(), qint64(3));
        pipeline->stopCapture();
        // Stopping capture with room left removes none of the 3 frames, and 2 places stay free.
        QCOMPARE(pipeline->buffer().getSizeOfImageBuffer(), 3);
        QCOMPARE(pipeline->buffer().freePlaceCount(), 2);
    }

    void stopProcessing_whenCameraStopsDelivering_returnsPromptly()
    {
        const auto pipeline = open(demo, 0, 640, 480);
        auto probe = std::make_shared<ProbeSink>();
        pipeline->processing().addSink(probe);
        pipeline->start(QThread::IdlePriority);
        QTRY_VERIFY(probe->count() > 0);
        // After unplugging, processing waits for frames that never come, and stop must still
        // return promptly.
        VirtualCamera::setPlugged(false);
        QTest::qWait(200);

        QElapsedTimer timer;
        timer.start();
        pipeline->stop();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    void destroyingRunningPipeline_finishesOpenRecording()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("teardown.mp4");
        auto pipeline = open(demo, 0, 640, 480);
        auto probe = std::make_shared<ProbeSink>();
        auto recorder = std::make_shared<RecorderSink>();
        RecordingProbe reports;
        reports.attach(recorder.get());
        pipeline->processing().addSink(probe);
        pipeline->processing().addSink(recorder);
        pipeline->start(QThread::IdlePriority);
        // Recording starts at the number of frames processed so far.
        recorder->startRecording(file, pipeline->processing().framesProcessed());
        QTRY_VERIFY(probe->count() >= 10);

        QElapsedTimer timer;
        timer.start();
        // Destroying a running pipeline must finish the open recording: exactly one
        // RecordingFinished for that file, and an H.264 file at 640x480.
        pipeline.reset();
        QVERIFY(timer.elapsed() < 3000);
        QTRY_COMPARE(reports.statusCount(RecorderSink::RecordingFinished), 1);
        QCOMPARE(reports.statuses.last().first, file);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QVERIFY(media.frames >= 5);
    }

    void changeSize_onStoppedThread_onlySetsSize()
    {
        const auto pipeline = open(demo, 0, 640, 480);
        // On a stopped thread, changing size only reopens at the new size and logs the fourcc; it
        // does not start capture or fill the buffer.
        QTest::ignoreMessage(QtDebugMsg, "fourcc = 3 R G B");
        pipeline->changeSize(QSize(1920, 1080));
        QCOMPARE(pipeline->inputSize(), QSize(1920, 1080));
        QVERIFY(!pipeline->capture().isRunning());
        QCOMPARE(pipeline->buffer().getSizeOfImageBuffer(), 0);
    }

    void changeSize_onRunningThread_restartsWithNewSize()
    {
        const auto pipeline = open(demo, 0, 640, 480);
        auto probe = std::make_shared<ProbeSink>();
        pipeline->processing().addSink(probe);
        pipeline->start(QThread::IdlePriority);
        QTRY_VERIFY(probe->count() > 0);
        QCOMPARE(probe->size(probe->count() - 1), QSize(640, 480));

        // On a running thread, the capture stops and restarts, and later frames arrive at the new
        // size.
        QTest::ignoreMessage(QtDebugMsg, "Stopping capture thread...");
        pipeline->changeSize(QSize(1280, 720));
        QVERIFY(pipeline->capture().isRunning());
        QCOMPARE(pipeline->inputSize().width(), 1280);
        const int before = probe->count();
        QTRY_VERIFY(probe->count() > before && probe->size(probe->count() - 1) == QSize(1280, 720));
        QTRY_COMPARE(pipeline->processing().frameSize(), QSize(1280, 720));
    }

    void streamSource_feedsPipelineAndEndsCleanly()
    {
        const auto pipeline = open(stream("videotestsrc num-buffers=20 ! video/x-raw,width=320,height=240 ! "
                                          "videoconvert ! video/x-raw,format=BGR ! appsink"),
                                   0, 1280, 1024);
        // The stream's own 320-pixel width wins over the 1280x1024 that was asked for.
        QCOMPARE(pipeline->inputSize().width(), 320);
        auto probe = std::make_shared<ProbeSink>();
        pipeline->processing().addSink(probe);
        pipeline->start(QThread::IdlePriority);
        QTRY_COMPARE_WITH_TIMEOUT(probe->count(), 20, 10000);
        QCOMPARE(probe->size(19), QSize(320, 240));

        // The source has ended; tearing down must not wait for frames.
        QElapsedTimer timer;
        timer.start();
        // The source has sent all 20 frames, so nothing more will arrive while the pipeline stops.
        pipeline->stop();
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(TestFramePipeline)
#include "tst_framepipeline.moc"
