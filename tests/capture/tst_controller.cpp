/*
 * Builds a Controller from a camera source, a second argument, a buffer size and a requested width
 * and height, and checks the pipeline it owns: a capture thread that fills an image buffer and a
 * processing thread that takes frames from it. Tests start the capture thread first and watch
 * frames through a PipelineProbe attached to the processing thread. Teardown always goes through
 * tearDown's fixed order, and each stop must return promptly whether the buffer is full, the
 * source has ended or the camera is unplugged. VirtualCamera's plugged state outlives a test, so
 * init plugs it in again each time.
 */
#include "capture/camerasource.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/virtualcamera.h"
#include "tests/capture/mediaprobe.h"
#include "tests/capture/pipelineprobe.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestController : public QObject
{
    Q_OBJECT
private:
    // One demo source shared by the tests; each test builds its own Controller from it.
    const CameraSource demo = CameraSource::demo();

    // Frames from a GStreamer pipeline instead of a camera.
    static CameraSource pipeline(const QString &description)
    {
        // A stream's frames take the size its caps give, not the size asked of the Controller: a
        // 320x240 pipeline reads as width 320 even when 1280x1024 was requested.
        return CameraSource::stream(description, QString());
    }

    // The owner's tear-down order: processing thread, capture thread, buffer,
    // camera, threads.
    static void tearDown(Controller &controller)
    {
        // A thread that is not running is not stopped, so tearDown serves tests that started one
        // thread, both or none.
        if (controller.processingThread->isRunning())
            controller.stopProcessingThread();
        if (controller.captureThread->isRunning())
            controller.stopCaptureThread();
        // The buffer is cleared only after both threads have stopped, so nothing adds or takes a
        // frame while it empties.
        controller.clearImageBuffer();
        controller.disconnectCamera();
        // After the deletes both thread pointers read as null, which the first test checks.
        controller.deleteProcessingThread();
        controller.deleteCaptureThread();
    }

private slots:
    void init()
    {
        // A test that unplugs the virtual camera would otherwise leave every later test without
        // frames.
        VirtualCamera::setPlugged(true);
    }

    void pipeline_deliversFramesOfRequestedSize_andTearsDownInOrder()
    {
        // Construction logs the size it opened; ignoreMessage keeps that line out of the output
        // and fails the test if it never comes.
        QTest::ignoreMessage(QtDebugMsg, "width= 640 ,height= 480");
        Controller controller(demo, 0, 5, 640, 480);
        QVERIFY(controller.captureThread->isCameraConnected());
        QCOMPARE(controller.getInputSourceWidth(), 640);
        QCOMPARE(controller.getInputSourceHeight(), 480);
        PipelineProbe probe;
        probe.attach(controller.processingThread);
        controller.captureThread->start(QThread::IdlePriority);
        controller.processingThread->start(QThread::InheritPriority);
        // QTRY waits up to its default timeout for three frames to reach the probe.
        QTRY_VERIFY(probe.frames.size() >= 3);
        QCOMPARE(probe.frames.first().size(), QSize(640, 480));

        QElapsedTimer timer;
        timer.start();
        for (const char *line : {"About to stop processing thread...", "Stopping processing thread...",
                                 "Processing thread successfully stopped.", "About to stop capture thread...",
                                 "Stopping capture thread...", "Capture thread successfully stopped.",
                                 "Camera successfully disconnected."})
            QTest::ignoreMessage(QtDebugMsg, line);
        tearDown(controller);
        // The whole ordered teardown, with seven expected log lines, must finish within 2 s.
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 0);
        QVERIFY(!controller.processingThread);
        QVERIFY(!controller.captureThread);
    }

    void cameraThatDoesNotOpen_givesEmptyPipeline()
    {
        QTest::ignoreMessage(QtDebugMsg, "width= 0 ,height= 0");
        Controller controller(CameraSource::v4l2(QString()), -1, 5, 1280, 720);
        // A V4L2 source with an empty name and -1 does not open, so the size reads 0x0 instead of
        // the 1280x720 asked for, and the processing thread takes that size.
        QVERIFY(!controller.captureThread->isCameraConnected());
        QCOMPARE(controller.getInputSourceWidth(), 0);
        QCOMPARE(controller.processingThread->frameSize(), QSize(0, 0));
    }

    void stopCapture_withFullBufferAndProcessingStopped_returnsPromptly()
    {
        Controller controller(demo, 0, 5, 640, 480);
        controller.captureThread->start(QThread::IdlePriority);
        // With no processing thread taking frames, the capture thread fills all 5 places and then
        // has to wait for a free one.
        QTRY_COMPARE_WITH_TIMEOUT(controller.imageBuffer->getSizeOfImageBuffer(), 5, 5000);
        // The extra wait leaves the capture thread blocked on the full buffer when the stop comes,
        // which is the case the 1 s bound tests.
        QTest::qWait(100);
        QVERIFY(controller.captureThread->isRunning());

        QElapsedTimer timer;
        timer.start();
        controller.stopCaptureThread();
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(controller.captureThread->isFinished());
        QVERIFY(controller.imageBuffer->getSizeOfImageBuffer() <= 5);
        // Places are neither lost nor gained by the stop: free plus used still equals the capacity
        // of 5.
        QCOMPARE(controller.imageBuffer->freePlaceCount() + controller.imageBuffer->usedPlaceCount(), 5);
        QTest::ignoreMessage(QtDebugMsg, "Image buffer successfully cleared.");
        controller.clearImageBuffer();
        QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 0);
    }

    void stopCapture_withRoomInBuffer_takesNothingOut()
    {
        // A source that ends by itself after three frames, which leaves room for two.
        Controller controller(pipeline("videotestsrc num-buffers=3 ! video/x-raw,width=320,height=240 ! "
                                       "videoconvert ! video/x-raw,format=BGR ! appsink"),
                              0, 5, 640, 480);
        controller.captureThread->start(QThread::IdlePriority);
        // The source ends after three frames, so the buffer settles at 3 used and 2 free.
        QTRY_COMPARE_WITH_TIMEOUT(controller.imageBuffer->getSizeOfImageBuffer(), 3, 10000);
        QCOMPARE(controller.captureThread->framesCaptured(), qint64(3));
        controller.stopCaptureThread();
        // Stopping a thread that still has room takes no frame out of the buffer.
        QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 3);
        QCOMPARE(controller.imageBuffer->freePlaceCount(), 2);
    }

    void stopProcessing_whenCameraStopsDelivering_returnsPromptly()
    {
        Controller controller(demo, 0, 5, 640, 480);
        PipelineProbe probe;
        probe.attach(controller.processingThread);
        controller.captureThread->start(QThread::IdlePriority);
        controller.processingThread->start();
        QTRY_VERIFY(!probe.frames.isEmpty());
        // Unplugging after frames have flowed leaves the processing thread waiting for frames that
        // will not come.
        VirtualCamera::setPlugged(false);
        QTest::qWait(200);

        QElapsedTimer timer;
        timer.start();
        tearDown(controller);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    void destroyingRunningPipeline_finishesOpenRecording()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("teardown.mp4");
        auto controller = std::make_unique<Controller>(demo, 0, 5, 640, 480);
        PipelineProbe probe;
        probe.attach(controller->processingThread);
        controller->captureThread->start(QThread::IdlePriority);
        controller->processingThread->start();
        controller->processingThread->startAvi(file);
        QTRY_VERIFY(probe.frames.size() >= 10);

        QElapsedTimer timer;
        timer.start();
        // Resetting the pointer runs the Controller's destructor with both threads running and a
        // recording open.
        controller.reset();
        QVERIFY(timer.elapsed() < 3000);
        // The recording is reported finished exactly once, under the file name passed to startAvi,
        // and the file probes as H.264 at 640x480.
        QTRY_COMPARE(probe.statusCount(ProcessingThread::RecordingFinished), 1);
        QCOMPARE(probe.statuses.last().first, file);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QVERIFY(media.frames >= 5);
    }

    void changeSize_onStoppedThread_onlySetsSize()
    {
        Controller controller(demo, 0, 5, 640, 480);
        // On a stopped thread changeSize only records the size and logs its format; it starts
        // nothing and leaves the buffer empty.
        QTest::ignoreMessage(QtDebugMsg, "fourcc = 3 R G B");
        controller.captureThread->changeSize(1920, 1080);
        QCOMPARE(controller.getInputSourceWidth(), 1920);
        QCOMPARE(controller.getInputSourceHeight(), 1080);
        QVERIFY(!controller.captureThread->isRunning());
        QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 0);
    }

    void changeSize_onRunningThread_restartsWithNewSize()
    {
        Controller controller(demo, 0, 5, 640, 480);
        PipelineProbe probe;
        probe.attach(controller.processingThread);
        controller.captureThread->start(QThread::IdlePriority);
        controller.processingThread->start();
        QTRY_VERIFY(!probe.frames.isEmpty());
        QCOMPARE(probe.frames.last().size(), QSize(640, 480));

        // On a running thread changeSize stops it, as the log line shows, then runs it again at
        // the new size.
        QTest::ignoreMessage(QtDebugMsg, "Stopping capture thread...");
        controller.captureThread->changeSize(1280, 720);
        QVERIFY(controller.captureThread->isRunning());
        QCOMPARE(controller.getInputSourceWidth(), 1280);
        // Frames are cleared so the wait looks only at frames delivered after the change.
        probe.frames.clear();
        QTRY_VERIFY(!probe.frames.isEmpty() && probe.frames.last().size() == QSize(1280, 720));
        // The processing thread takes on the new size too, once frames of it arrive.
        QTRY_COMPARE(controller.processingThread->frameSize(), QSize(1280, 720));
    }

    void streamSource_feedsPipelineAndEndsCleanly()
    {
        Controller controller(pipeline("videotestsrc num-buffers=20 ! video/x-raw,width=320,height=240 ! "
                                       "videoconvert ! video/x-raw,format=BGR ! appsink"),
                              0, 5, 1280, 1024);
        QCOMPARE(controller.getInputSourceWidth(), 320);
        PipelineProbe probe;
        probe.attach(controller.processingThread);
        controller.captureThread->start(QThread::IdlePriority);
        controller.processingThread->start();
        // All 20 frames of the stream reach the probe before the source ends.
        QTRY_COMPARE_WITH_TIMEOUT(probe.frames.size(), 20, 10000);
        QCOMPARE(probe.frames.last().size(), QSize(320, 240));

        // The source has ended; tearing down must not wait for frames.
        QElapsedTimer timer;
        timer.start();
        tearDown(controller);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(TestController)
#include "tst_controller.moc"
