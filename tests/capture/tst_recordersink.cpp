/*
 * Tests RecorderSink behind a running processing thread. Start and stop requests apply to the
 * frames that follow them. Each start is answered by RecordingStarted and then by
 * RecordingFinished or RecordingFailed. The written files are checked for size, frame count,
 * codec, duration and overlays. The Pipeline fixture's reports collect pairs of file and status,
 * startRecording and stopRecording send the requests, and feed and feeder supply frames at an
 * interval; MediaProbe and cv::VideoCapture read the finished files back. One test drives a
 * RecorderSink alone with hand-made frames to choose their sequence numbers and capture times.
 */
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/recordersink.h"
#include "platform/monotonicclock.h"
#include "tests/capture/mediaprobe.h"
#include "tests/capture/overlayfixture.h"
#include "tests/capture/pipelineprobe.h"
#include "tests/common/whiteruns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/videoio.hpp>

#include <memory>

namespace {

// Pixels that read as the stamp's red on a grey frame (allowing for video coding).
int redPixels(const cv::Mat &bgr, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The Mat is in BGR order, so p[2] is red; a pixel counts when red leads green and
            // blue by more than 50.
            const cv::Vec3b p = bgr.at<cv::Vec3b>(y, x);
            count += (p[2] - p[1] > 50 && p[2] - p[0] > 50) ? 1 : 0;
        }
    return count;
}

} // namespace

// The recorder on a processing stage fed by the test: requests carried out in
// order with the frames, every start answered, files of the right size, length
// and rate, and finished when the stream ends.
class TestRecorderSink : public QObject
{
    Q_OBJECT
private slots:
    // With the scale bar on, the first decoded frame must have a white run of about 99 px in its
    // lower half; the 3 px allowance covers video coding.
    void recording_carriesTheScaleBar()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("bar.mp4");
        Pipeline pipeline(cv::Size(640, 480));
        ProcessingFlags flags;
        flags.scaleBar = tenTimes();
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.feed(cv::Size(640, 480), 33);
        pipeline.startRecording(file);
        // Waiting for the open before the half second of recording makes sure the file holds
        // frames.
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingStarted), 1);
        QTest::qWait(500);
        pipeline.stopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1, 10000);

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        // Wraps the decoded BGR bytes without copying, using the Mat's row step so padded rows
        // read correctly.
        const QImage first(decoded.data, decoded.cols, decoded.rows, int(decoded.step), QImage::Format_BGR888);
        const int longest = WhiteRuns::inRows(first, 240, 479);
        QVERIFY2(qAbs(longest - 99) <= 3, qPrintable(QString::number(longest)));
    }

    void stopRecording_writesOneMoreFrameThenReportsFinishOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("manual.mp4");
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.startRecording(file);
        // isRecording is already true once the request is made, yet nothing is reported or
        // written.
        QVERIFY(pipeline.recorder->isRecording());
        // The file opens with the first frame that follows the request.
        QTest::qWait(50);
        QVERIFY(pipeline.reports.statuses.isEmpty());
        QVERIFY(!QFile::exists(file));
        // Each frame is awaited at the probe, so the recorder has seen all three before the stop.
        for (int i = 1; i <= 3; ++i) {
            pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
            QTRY_COMPARE(pipeline.probe->count(), i);
        }
        QTRY_COMPARE(pipeline.reports.statuses.size(), 1);
        QCOMPARE(pipeline.reports.statuses.at(0), qMakePair(file, int(RecorderSink::RecordingStarted)));
        pipeline.stopRecording();
        QTest::qWait(100);
        // The loop may still have been busy with the third frame when the stop came;
        // that frame is then the one more it writes. Otherwise the file stays open
        // until the next frame arrives.
        const bool closedWithFrameInFlight = !pipeline.recorder->isRecording();
        if (closedWithFrameInFlight)
            QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);
        else
            QCOMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 0);

        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 4);
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);
        // The finish report names the same file the start named.
        QCOMPARE(pipeline.reports.statuses.last().first, file);
        QVERIFY(!pipeline.recorder->isRecording());
        // A fifth frame after the finish must produce no further report.
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 5);
        QTest::qWait(50);
        QCOMPARE(pipeline.reports.statuses.size(), 2);

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        // The frame count in the file must match the count the recorder says it wrote.
        QCOMPARE(media.frames, int(pipeline.recorder->lastRecording().frames));
        QVERIFY(media.frames >= (closedWithFrameInFlight ? 3 : 4));
    }

    // Requests carried out in the order they came, however many arrive before the
    // next frame: every recording asked for is finished, reported and holds a frame.
    void backToBackRequests_eachRecordingFinishedWithAFrame_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("finished");
        QTest::addRow("start and stop in one go") << QStringList{"a", "stop"} << QStringList{"a"};
        QTest::addRow("two recordings of no time") << QStringList{"a", "stop", "b", "stop"} << QStringList{"a", "b"};
        // A second start while a is open finishes a before b starts, as the expected order of
        // reports shows.
        QTest::addRow("next start before the stop") << QStringList{"a", "b", "stop"} << QStringList{"a", "b"};
        // The second stop finds nothing open and must add no report.
        QTest::addRow("stop twice") << QStringList{"a", "stop", "stop"} << QStringList{"a"};
    }

    void backToBackRequests_eachRecordingFinishedWithAFrame()
    {
        QFETCH(QStringList, requests);
        QFETCH(QStringList, finished);
        QTemporaryDir dir;
        Pipeline pipeline;
        pipeline.thread.start();
        // A first frame is delivered before the requests, so all of them arrive between two
        // frames.
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        for (const QString &request : requests) {
            if (request == "stop")
                pipeline.stopRecording();
            else
                pipeline.startRecording(dir.filePath(request + ".mp4"));
        }
        // Two more frames give the queued requests frames to apply to and to finish with.
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 3);
        QTRY_VERIFY(!pipeline.recorder->isRecording());
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), finished.size());

        QList<QPair<QString, int>> expected;
        for (const QString &name : finished) {
            expected << qMakePair(dir.filePath(name + ".mp4"), int(RecorderSink::RecordingStarted))
                     << qMakePair(dir.filePath(name + ".mp4"), int(RecorderSink::RecordingFinished));
        }
        // The reports must pair Started and Finished for each file, in the order the requests
        // came.
        QCOMPARE(pipeline.reports.statuses, expected);
        for (const QString &name : finished) {
            const MediaProbe media = MediaProbe::probe(dir.filePath(name + ".mp4"));
            QVERIFY2(media.ok && media.frames >= 1, qPrintable(name));
        }
    }

    void recording_opensAtTheSizeOfItsFirstFrame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("resized.mp4");
        Pipeline pipeline(cv::Size(640, 480));
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        // Asked for while the camera still delivers 640x480, opened with the 320x240
        // frame that comes next.
        pipeline.startRecording(file);
        // The stop right after the start still lets the next frame both open and end the file.
        pipeline.stopRecording();
        pipeline.buffer.addFrame(cv::Mat(240, 320, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
    }

    // Frames still on their way to the recorder when a request comes belong to the
    // time before it: the recording starts and ends with frames made after its
    // requests, whatever the recorder had queued.
    void requests_applyToTheFramesMadeAfterThem()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("later.mp4");
        // No processing thread here: receive is called directly, so the test chooses the sequences
        // and capture times.
        RecorderSink recorder;
        RecordingProbe reports;
        reports.attach(&recorder);
        const auto frame = [](quint64 sequence, const cv::Size &size) {
            auto made = std::make_shared<CameraFrame>();
            made->picture = cv::Mat(size, CV_8UC3, cv::Scalar::all(100));
            made->sequence = sequence;
            // Capture times start at 1000 and are 100 ms apart, matching the 10 fps given in
            // framesPerSecond.
            made->capturedAtMs = 1000 + qint64(sequence) * 100;
            made->framesPerSecond = 10.0;
            return FramePtr(made);
        };
        // Asked for when frame 2 was the next to be made; frames 0 and 1, of the size
        // before, reach the recorder only afterwards.
        recorder.startRecording(file, 2);
        // The stop is tied to sequence 5, so frames 2 to 4 are written and frame 5 ends the file.
        recorder.stopRecording(5);
        for (quint64 sequence = 0; sequence < 8; ++sequence)
            recorder.receive(frame(sequence, sequence < 2 ? cv::Size(640, 480) : cv::Size(320, 240)), 0);
        QTRY_COMPARE(reports.statuses.size(), 2);
        QCOMPARE(reports.statuses.at(1), qMakePair(file, int(RecorderSink::RecordingFinished)));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
        // Frames 2, 3 and 4, then frame 5 that the stop ends the file with.
        QCOMPARE(media.frames, 4);
    }

    // However far behind the loop runs, a timed stop takes the frames taken up to
    // its time and the one at it, no more.
    void stopAt_takesFramesUpToItsTime()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("timed.mp4");
        Pipeline pipeline(cv::Size(160, 120));
        // A stated 10 fps matches the 100 ms spacing of the capture times below.
        pipeline.thread.setStatedFrameRate(10.0);
        pipeline.startRecording(file);
        const qint64 base = 1000000;
        // The stop time base + 500 is the capture time of frame 5, and it is set before the thread
        // starts or any frame exists.
        pipeline.recorder->stopRecordingAt(base + 500);
        pipeline.thread.start();
        for (int i = 0; i < 10; ++i)
            pipeline.buffer.addFrame(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(20 * i)), base + 100 * i);
        QTRY_COMPARE(pipeline.probe->count(), 10);
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);
        QVERIFY(!pipeline.recorder->isRecording());

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        // Frames 0 to 4 come before the stop time and frame 5 is at it, making 6; frames 6 to 9
        // are left out.
        QCOMPARE(media.frames, 6);
        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        for (int i = 0; i < 6; ++i)
            QVERIFY(video.read(decoded));
        // The sixth decoded frame must have green near 100, the level of frame 5; the allowance of
        // 8 covers coding loss.
        QVERIFY2(qAbs(decoded.at<cv::Vec3b>(60, 80)[1] - 100) < 8, "the last frame is the one taken at the stop");
    }

    // A start and a stop with no frame between them, followed by stopping the thread, must give
    // one RecordingFailed naming the file and leave the folder empty.
    void recordingWithoutAnyFrame_leavesNoFileAndSaysSo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("empty.mp4");
        auto pipeline = std::make_unique<Pipeline>();
        pipeline->thread.start();
        pipeline->startRecording(file);
        pipeline->stopRecording();
        QTest::qWait(100);
        pipeline->thread.stopProcessingThread();
        QVERIFY(pipeline->thread.wait(5000));
        QTRY_COMPARE(pipeline->reports.statuses.size(), 1);
        QCOMPARE(pipeline->reports.statuses.at(0), qMakePair(file, int(RecorderSink::RecordingFailed)));
        QVERIFY(pipeline->recorder->recordingError().contains(file));
        QVERIFY(!pipeline->recorder->isRecording());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void recording_isStampedH264Mp4OfRightSizeCountAndDuration()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("clip.mp4");
        Pipeline pipeline(cv::Size(640, 480));
        ProcessingFlags flags;
        flags.dateTime = true;
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.feed(cv::Size(640, 480), 33);
        // Waits for a measured rate before recording, so the recording starts on a steady feed.
        QTRY_VERIFY_WITH_TIMEOUT(pipeline.thread.getAverageFps() > 0, 10000);

        pipeline.startRecording(file);
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingStarted), 1);
        QTest::qWait(2000);
        // The file runs from its first frame to the frame taken at the stop, by the
        // times the frames were taken: a loop that lags on a busy machine changes
        // when they are written, not where.
        const qint64 stopAtMs = MonotonicClock::nowMs();
        pipeline.recorder->stopRecordingAt(stopAtMs);
        // The expected span runs from the recorder's own start time to the stop time.
        const double seconds = (stopAtMs - pipeline.recorder->recordingStartedAtMs()) / 1000.0;
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);

        const RecorderSink::RecordingSummary summary = pipeline.recorder->lastRecording();
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY2(media.formatName.contains("mp4"), qPrintable(media.formatName));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QCOMPARE(media.frames, int(summary.frames));
        // The duration must lie within 5% plus 0.1 s of the recorded span.
        QVERIFY2(media.duration > seconds * 0.95 - 0.1 && media.duration < seconds * 1.05 + 0.1,
                 qPrintable(QString("%1 s in the file, %2 s recorded").arg(media.duration).arg(seconds)));

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        // The first decoded frame must carry red stamp pixels in stampArea and none in the middle
        // of the picture.
        QVERIFY(redPixels(decoded, stampArea) > 50);
        QCOMPARE(redPixels(decoded, QRect(300, 100, 300, 300)), 0);
    }

    void recording_followsWallClockWhenPaceChanges_data()
    {
        QTest::addColumn<int>("measuredIntervalMs");
        QTest::addColumn<int>("recordedIntervalMs");
        // The rate is measured at one interval, and frames then arrive at the other while
        // recording.
        QTest::addRow("slower while recording") << 33 << 100;
        QTest::addRow("faster while recording") << 100 << 33;
    }

    void recording_followsWallClockWhenPaceChanges()
    {
        QFETCH(int, measuredIntervalMs);
        QFETCH(int, recordedIntervalMs);
        QTemporaryDir dir;
        const QString file = dir.filePath("paced.mp4");
        Pipeline pipeline(cv::Size(320, 240));
        pipeline.thread.start();
        pipeline.feed(cv::Size(320, 240), measuredIntervalMs);
        QTRY_VERIFY_WITH_TIMEOUT(pipeline.thread.getAverageFps() > 0, 10000);
        // nominal is the rate measured before the pace changes.
        const double nominal = pipeline.thread.getAverageFps();

        pipeline.feeder->setInterval(recordedIntervalMs);
        pipeline.startRecording(file);
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingStarted), 1);
        QTest::qWait(2500);
        const qint64 stopAtMs = MonotonicClock::nowMs();
        pipeline.recorder->stopRecordingAt(stopAtMs);
        const double seconds = (stopAtMs - pipeline.recorder->recordingStartedAtMs()) / 1000.0;
        QTRY_COMPARE(pipeline.reports.statusCount(RecorderSink::RecordingFinished), 1);

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        // The slack is 5% of the span plus one interval between recorded frames.
        const double slack = 0.05 * seconds + recordedIntervalMs / 1000.0;
        // The frame that ends the file lasts a slot of its own, and its slot is the
        // nearest one to when it was taken: up to one and a half slots more.
        const double lastSlot = 1.5 / nominal;
        QVERIFY2(media.duration > seconds - slack && media.duration < seconds + slack + lastSlot,
                 qPrintable(QString("%1 s in the file, %2 s recorded at nominal %3 fps")
                                .arg(media.duration)
                                .arg(seconds)
                                .arg(nominal)));
        // The file must keep the nominal rate over the real duration. At 100 ms arrivals against a
        // nominal 30 fps it holds more frames than arrived, and at 33 ms against a nominal 10 fps
        // it holds fewer.
        QVERIFY(qAbs(media.frames / media.duration - nominal) < 1.0);
    }

    // An unwritable path: the first frame triggers the open, which fails and is reported once as
    // RecordingFailed with the file named in recordingError.
    void writerThatCannotOpen_isReportedAsFailure()
    {
        Pipeline pipeline;
        const QString file = "/nonexistent-folder/never.mp4";
        pipeline.thread.start();
        pipeline.startRecording(file);
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 1);
        QTRY_COMPARE(pipeline.reports.statuses.size(), 1);
        QCOMPARE(pipeline.reports.statuses.at(0), qMakePair(file, int(RecorderSink::RecordingFailed)));
        QVERIFY(!pipeline.recorder->isRecording());
        QVERIFY(pipeline.recorder->recordingError().contains(file));

        // A stop after the failure finds nothing open and must add no report.
        pipeline.stopRecording();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe->count(), 2);
        QTest::qWait(50);
        QCOMPARE(pipeline.reports.statuses.size(), 1);
    }

    // Stopping the thread while recording must still finish a playable H.264 file whose frame
    // count matches the recorder's count.
    void stopWithOpenRecording_finishesPlayableFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("interrupted.mp4");
        auto pipeline = std::make_unique<Pipeline>();
        pipeline->thread.start();
        pipeline->feed(cv::Size(640, 480), 33);
        pipeline->startRecording(file);
        QTRY_VERIFY(pipeline->probe->count() > 10);
        pipeline->thread.stopProcessingThread();
        QVERIFY(pipeline->thread.wait(5000));
        QTRY_COMPARE(pipeline->reports.statusCount(RecorderSink::RecordingFinished), 1);
        // The count is read before reset destroys the pipeline and its recorder.
        const qint64 frames = pipeline->recorder->lastRecording().frames;
        // The file is probed only after the whole pipeline has been destroyed.
        pipeline.reset();

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(media.frames, int(frames));
    }
};

QTEST_MAIN(TestRecorderSink)
#include "tst_recordersink.moc"
