/*
 * Tests the processing stage, which takes frames from an ImageBuffer, runs correction stages,
 * draws the date stamp and the scale bar, and hands the results to sinks. The Pipeline fixture
 * provides the buffer, the thread and a probe sink that keeps each delivered frame. Tests add
 * frames to the buffer and poll the probe with QTRY macros, since delivery happens on the
 * processing thread. The frame-rate tests call updateFPS and the rate helpers directly on an
 * unstarted thread to check the averaging and rounding arithmetic.
 */
#include "capture/frameoverlay.h"
#include "capture/framestage.h"
#include "capture/imagebuffer.h"
#include "capture/iplimagetoqimage.h"
#include "capture/processingthread.h"
#include "tests/capture/overlayfixture.h"
#include "tests/capture/pipelineprobe.h"
#include "tests/common/whiteruns.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Pixels that read as the stamp's red on a grey frame (allowing for video coding).
int redPixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A pixel counts when red exceeds both green and blue by more than 50. Flat grey has
            // all three equal, so an unstamped grey frame gives 0.
            count += (c.red() - c.green() > 50 && c.red() - c.blue() > 50) ? 1 : 0;
        }
    return count;
}

// Builds count copies of value, used for rows of loop times.
QList<double> repeated(int count, double value)
{
    QList<double> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

// Asks for the clean picture beside the overlaid one.
class CleanProbeSink : public ProbeSink
{
public:
    // Asking for CleanPicture makes the thread keep an unmarked picture beside the overlaid one,
    // as cleanPicture_keptApartOnlyWhenAsked checks.
    Parts needs() const override { return OverlaidPicture | CleanPicture; }
};

// Sets every pixel to a level, or adds one to it.
class LevelStage : public FrameStage
{
public:
    LevelStage(int level, bool add)
        : level(level)
        , add(add)
    {
    }
    // For 8-bit frames, += saturates at 255, so the add case does not wrap.
    void apply(cv::Mat &frame) override
    {
        if (add)
            frame += cv::Scalar::all(level);
        else
            frame.setTo(cv::Scalar::all(level));
    }

private:
    int level;
    bool add;
};

} // namespace

// The processing stage on a buffer fed by the test: frame sizes, the overlays, the
// frame-rate statistics and stopping.
class TestProcessingThread : public QObject
{
    Q_OBJECT
private slots:
    // Registering the type lets ProcessingFlags travel through the queued invokeMethod call in the
    // date-stamp test.
    void initTestCase() { qRegisterMetaType<ProcessingFlags>("ProcessingFlags"); }

    // The rows expect no rate until 16 loop times other than 0 ms have been seen. A 0 ms time adds
    // no sample. The rate is 1000 divided by the mean of those 16 times; 8 of 50 and 8 of 30
    // average 40 ms, giving 25. The rate is renewed only after the next full 16.
    void updateFPS_data()
    {
        QTest::addColumn<QList<double>>("loopTimes");
        QTest::addColumn<double>("expected");
        QTest::addRow("no pass yet") << QList<double>{} << 0.0;
        QTest::addRow("15 passes are not enough") << repeated(15, 33) << 0.0;
        QTest::addRow("16 passes of 33 ms") << repeated(16, 33) << 30.0;
        QTest::addRow("0 ms adds no sample") << (repeated(15, 33) << 0) << 0.0;
        QTest::addRow("0 ms passes are skipped") << (repeated(8, 0) + repeated(16, 50)) << 20.0;
        QTest::addRow("rate of the average pass") << (repeated(8, 50) + repeated(8, 30)) << 25.0;
        QTest::addRow("renewed after 16 more") << (repeated(16, 33) + repeated(16, 100)) << 10.0;
        QTest::addRow("kept until 16 more") << (repeated(16, 33) + repeated(15, 100)) << 30.0;
        // Sixteen passes of 33 ms give 30.3 fps, and 33 with 34 ms gives about 29.85; both are
        // expected as 30, so the stored average is rounded to a camera rate.
        QTest::addRow("30 fps camera, passes of 33 and 34 ms") << (repeated(8, 33) + repeated(8, 34)) << 30.0;
        QTest::addRow("15 fps camera, passes of 66 and 67 ms") << (repeated(8, 66) + repeated(8, 67)) << 15.0;
        // 1000 / 7.5 is about 133.3 ms, and it has to come back as exactly 7.5.
        QTest::addRow("7.5 fps camera") << repeated(16, 1000.0 / 7.5) << 7.5;
    }

    void updateFPS()
    {
        QFETCH(QList<double>, loopTimes);
        QFETCH(double, expected);
        ImageBuffer buffer(5);
        // The thread is never started; updateFPS runs on the test thread.
        ProcessingThread thread(&buffer, 640, 480);
        for (double loopTime : loopTimes)
            thread.updateFPS(loopTime);
        QCOMPARE(thread.getAverageFps(), expected);
    }

    // Each measured rate is expected at a nearby camera rate: 30, 25, 15, 12.5, 10 or 7.5. Zero
    // stays 0, and 0.1 is expected as 0.5, so a small non-zero rate does not round to nothing.
    void roundFrameRate_keepsCameraRates_data()
    {
        QTest::addColumn<double>("measured");
        QTest::addColumn<double>("expected");
        QTest::addRow("30.3") << 30.3 << 30.0;
        QTest::addRow("29.6") << 29.6 << 30.0;
        QTest::addRow("29.97") << 29.97 << 30.0;
        QTest::addRow("25.4") << 25.4 << 25.0;
        QTest::addRow("15.2") << 15.2 << 15.0;
        QTest::addRow("14.85") << 14.85 << 15.0;
        QTest::addRow("12.4") << 12.4 << 12.5;
        QTest::addRow("10.1") << 10.1 << 10.0;
        QTest::addRow("7.6") << 7.6 << 7.5;
        QTest::addRow("7.4") << 7.4 << 7.5;
        QTest::addRow("nothing measured") << 0.0 << 0.0;
        QTest::addRow("below half a frame") << 0.1 << 0.5;
    }

    void roundFrameRate_keepsCameraRates()
    {
        QFETCH(double, measured);
        QFETCH(double, expected);
        QCOMPARE(ProcessingThread::roundFrameRate(measured), expected);
    }

    // A non-zero stated rate wins. Otherwise the average is used once 16 passes exist, and 40 ms
    // gives 25. Otherwise a default by width applies: 30 at 640, 15 at 1280 and 10 at 1920, where
    // only 10 passes are too few for an average.
    void recordingFrameRate_statedThenAverageThenWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<double>>("loopTimes");
        QTest::addColumn<double>("stated");
        QTest::addColumn<double>("expected");
        QTest::addRow("640 wide") << 640 << QList<double>{} << 0.0 << 30.0;
        QTest::addRow("1280 wide") << 1280 << QList<double>{} << 0.0 << 15.0;
        QTest::addRow("1920 wide") << 1920 << repeated(10, 33) << 0.0 << 10.0;
        QTest::addRow("average known") << 1920 << repeated(16, 40) << 0.0 << 25.0;
        QTest::addRow("stated before any pass") << 2592 << QList<double>{} << 15.0 << 15.0;
        QTest::addRow("stated over the average") << 1280 << repeated(16, 40) << 7.5 << 7.5;
    }

    void recordingFrameRate_statedThenAverageThenWidth()
    {
        QFETCH(int, width);
        QFETCH(QList<double>, loopTimes);
        QFETCH(double, stated);
        QFETCH(double, expected);
        ImageBuffer buffer(5);
        // The height is three quarters of the width, giving a 4:3 frame.
        ProcessingThread thread(&buffer, width, width * 3 / 4);
        thread.setStatedFrameRate(stated);
        for (double loopTime : loopTimes)
            thread.updateFPS(loopTime);
        QCOMPARE(thread.recordingFrameRate(), expected);
    }

    // A 320x240 frame after a 640x480 one must come out at its own size in that same pass, and
    // frameSize() must then report the new size.
    void frameOfNewSize_replacesWorkImageInSamePass()
    {
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(90)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        pipeline.buffer.addFrame(cv::Mat(240, 320, CV_8UC3, cv::Scalar::all(90)));
        QTRY_COMPARE(pipeline.probe->count(), 2);
        QCOMPARE(pipeline.probe->size(0), QSize(640, 480));
        QCOMPARE(pipeline.probe->size(1), QSize(320, 240));
        QCOMPARE(pipeline.thread.frameSize(), QSize(320, 240));
    }

    // The stamp is off by default, so no pixel of the flat grey frame reads as red.
    void dateTimeStamp_isRedAtTopLeftOnlyWhenSwitchedOn()
    {
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        QCOMPARE(redPixels(pipeline.probe->picture(0), QRect(0, 0, 640, 480)), 0);

        ProcessingFlags flags;
        flags.dateTime = true;
        // The thread object belongs to the test thread, so the queued call runs from this thread's
        // event queue; processEvents delivers it before the next frame is added.
        QMetaObject::invokeMethod(&pipeline.thread, "updateProcessingFlags", Qt::QueuedConnection,
                                  Q_ARG(ProcessingFlags, flags));
        QCoreApplication::processEvents();
        const cv::Mat grey(480, 640, CV_8UC3, cv::Scalar::all(128));
        // sent and shown bracket the processing of this frame, so the second in the stamp lies
        // between them.
        const QDateTime sent = QDateTime::currentDateTime();
        pipeline.buffer.addFrame(grey);
        QTRY_COMPARE(pipeline.probe->count(), 2);
        const QDateTime shown = QDateTime::currentDateTime();
        const QImage stamped = pipeline.probe->picture(1);
        // The stamp must lie inside stampArea and nowhere below it or right of x = 200.
        QVERIFY(redPixels(stamped, stampArea) > 100);
        QCOMPARE(redPixels(stamped, QRect(0, stampArea.bottom() + 2, 640, 480 - stampArea.bottom() - 2)), 0);
        QCOMPARE(redPixels(stamped, QRect(200, 0, 440, 480)), 0);

        // Exactly the stamp of a second between sending the frame and seeing it, and
        // nothing else changed: the same grey frame with that stamp drawn on it.
        QStringList candidates;
        // Starts from sent cut down to whole seconds and tries each second up to shown, drawing
        // that stamp with FrameOverlay::drawStamp on a clean grey copy. An exact match of whole
        // pictures proves both the stamp text and that no other pixel changed.
        for (QDateTime second = sent.addMSecs(-sent.time().msec()); second <= shown; second = second.addSecs(1)) {
            const QString text = second.toString("yyyy-MM-dd hh:mm:ss");
            cv::Mat expected = grey.clone();
            FrameOverlay::drawStamp(expected, text.toLatin1());
            if (IplImageToQImage(expected) == stamped)
                return;
            candidates << text;
        }
        QFAIL(qPrintable("the frame carries none of the stamps " + candidates.join(", ")));
    }

    void scaleBar_isDrawnIntoFramesTheCalibrationFits_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<int>("barPixels");
        // 640 wide at 2.025 um a pixel: a fifth is 259 um, so 200 um, 98.8 px.
        QTest::addRow("640x480") << QSize(640, 480) << true << 99;
        // The row expects the bar at 200 px for a 1296-wide frame.
        QTest::addRow("1296x972") << QSize(1296, 972) << true << 200;
        // A 16:9 frame does not fit the calibration, so no bar is drawn.
        QTest::addRow("1280x720, another aspect") << QSize(1280, 720) << true << 0;
        QTest::addRow("switched off") << QSize(640, 480) << false << 0;
    }

    void scaleBar_isDrawnIntoFramesTheCalibrationFits()
    {
        QFETCH(QSize, frame);
        QFETCH(bool, switchedOn);
        QFETCH(int, barPixels);
        Pipeline pipeline(cv::Size(frame.width(), frame.height()));
        ProcessingFlags flags;
        if (switchedOn)
            flags.scaleBar = tenTimes();
        // The flags are set before start, so the very first frame already carries the bar.
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(frame.height(), frame.width(), CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        const QImage picture = pipeline.probe->picture(0);
        // The longest white run in the lower half must match the expected bar length within one
        // pixel.
        const int longest = WhiteRuns::inRows(picture, picture.height() / 2, picture.height() - 1);
        QVERIFY2(qAbs(longest - barPixels) <= 1, qPrintable(QString::number(longest)));
        // Nothing of it outside the bottom half.
        QCOMPARE(WhiteRuns::inRows(picture, 0, picture.height() / 2 - 1), 0);
    }

    // The overlays go into a copy only when a sink reads the clean picture as well;
    // otherwise the one picture is drawn on and no pixels are copied.
    void cleanPicture_keptApartOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<bool>("cleanAsked");
        QTest::addRow("stamp on, clean asked") << true << true;
        QTest::addRow("stamp on, clean not asked") << true << false;
        QTest::addRow("stamp off, clean asked") << false << true;
    }
    // With the stamp on and a clean sink attached, the picture and the clean copy must have
    // separate pixels. With the stamp off they share one buffer. Without a clean sink, clean stays
    // empty.
    void cleanPicture_keptApartOnlyWhenAsked()
    {
        QFETCH(bool, stamp);
        QFETCH(bool, cleanAsked);
        Pipeline pipeline;
        // The sink is created in every row but attached only when cleanAsked.
        auto clean = std::make_shared<CleanProbeSink>();
        if (cleanAsked)
            pipeline.thread.addSink(clean);
        ProcessingFlags flags;
        flags.dateTime = stamp;
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        const FramePtr frame = pipeline.probe->frame(0);
        QCOMPARE(redPixels(IplImageToQImage(frame->picture), stampArea) > 100, stamp);
        if (!cleanAsked) {
            QVERIFY(frame->clean.empty());
            return;
        }
        QTRY_COMPARE(clean->count(), 1);
        // Both sinks must receive the same FramePtr, not separate frames.
        QCOMPARE(clean->frame(0), frame);
        QCOMPARE(frame->clean.size(), frame->picture.size());
        QCOMPARE(redPixels(IplImageToQImage(frame->clean), QRect(0, 0, 640, 480)), 0);
        QCOMPARE(frame->clean.data == frame->picture.data, !stamp);
    }

    // Corrections run in the order added, on the clean frame, before the overlays;
    // one removed no longer touches the frames.
    void stages_correctTheFrameInOrderBeforeTheOverlays()
    {
        // flat sets 50 and then brighter adds 10, giving 60. In the other order the result would
        // be 50, so reading 60 proves the order they were added in.
        Pipeline pipeline;
        auto flat = std::make_shared<LevelStage>(50, false);
        auto brighter = std::make_shared<LevelStage>(10, true);
        pipeline.thread.addStage(flat);
        pipeline.thread.addStage(brighter);
        ProcessingFlags flags;
        flags.dateTime = true;
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        const QImage corrected = pipeline.probe->picture(0);
        QCOMPARE(corrected.pixelColor(320, 240), QColor(60, 60, 60));
        // The stamp still shows over the corrected grey, so the overlays ran after the stages.
        QVERIFY(redPixels(corrected, stampArea) > 100);

        // Once flat is removed, the 128 frame only gets +10, giving 138.
        pipeline.thread.removeStage(flat.get());
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe->count(), 2);
        QCOMPARE(pipeline.probe->picture(1).pixelColor(320, 240), QColor(138, 138, 138));
    }

    // stopProcessingThread must release a thread blocked on an empty buffer within a second and
    // leave no used place. The thread must then start again and take a new frame.
    void stopWhileNoFrameArrives_returnsPromptly()
    {
        ImageBuffer buffer(5);
        ProcessingThread thread(&buffer, 640, 480);
        thread.start();
        QTest::qWait(100);
        QElapsedTimer timer;
        timer.start();
        QTest::ignoreMessage(QtDebugMsg, "Stopping processing thread...");
        thread.stopProcessingThread();
        QVERIFY(thread.wait(5000));
        QVERIFY(timer.elapsed() < 1000);
        // A used count of 0 shows that the wake which ended the wait is not left counted as a
        // frame.
        QCOMPARE(buffer.usedPlaceCount(), 0);

        // It can be started again and works on frames as before.
        thread.start();
        buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(1)));
        // The buffer empties after the add only if the restarted loop took the frame.
        QTRY_COMPARE(buffer.getSizeOfImageBuffer(), 0);
        thread.stopProcessingThread();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
