#include "capture/imagebuffer.h"
#include "capture/iplimagetoqimage.h"
#include "capture/processingthread.h"
#include "platform/monotonicclock.h"
#include "tests/capture/mediaprobe.h"
#include "tests/capture/pipelineprobe.h"
#include "tests/common/whiteruns.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/videoio.hpp>

#include <memory>

namespace {

// Pixels that read as the stamp's red on a grey frame (allowing for video coding).
int redPixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += (c.red() - c.green() > 50 && c.red() - c.blue() > 50) ? 1 : 0;
        }
    return count;
}

int redPixels(const cv::Mat &bgr, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const cv::Vec3b p = bgr.at<cv::Vec3b>(y, x);
            count += (p[2] - p[1] > 50 && p[2] - p[0] > 50) ? 1 : 0;
        }
    return count;
}

const QRect stampArea(0, 5, 170, 18);

// A calibration made at 2592x1944 with half a micrometre a pixel.
Calibration tenTimes()
{
    Calibration calibration;
    calibration.id = "ten";
    calibration.name = "10x";
    calibration.unitsPerPixel = 0.5;
    calibration.referenceSize = QSize(2592, 1944);
    return calibration;
}

QList<double> repeated(int count, double value)
{
    QList<double> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

} // namespace

// A processing thread on its own buffer, with a probe on its signals; torn down
// in the pipeline's order.
struct Pipeline
{
    explicit Pipeline(const cv::Size &size = cv::Size(640, 480))
        : buffer(5)
        , thread(&buffer, size.width, size.height)
    {
        probe.attach(&thread);
    }
    ~Pipeline()
    {
        thread.stopProcessingThread();
        thread.wait();
        feeder.reset();
    }
    void feed(const cv::Size &size, int intervalMs)
    {
        feeder = std::make_unique<FrameFeeder>(&buffer, size, intervalMs);
        feeder->start();
    }

    ImageBuffer buffer;
    ProcessingThread thread;
    PipelineProbe probe;
    std::unique_ptr<FrameFeeder> feeder;
};

class TestProcessingThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<ProcessingFlags>("ProcessingFlags"); }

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
        QTest::addRow("30 fps camera, passes of 33 and 34 ms") << (repeated(8, 33) + repeated(8, 34)) << 30.0;
        QTest::addRow("15 fps camera, passes of 66 and 67 ms") << (repeated(8, 66) + repeated(8, 67)) << 15.0;
        QTest::addRow("7.5 fps camera") << repeated(16, 1000.0 / 7.5) << 7.5;
    }

    void updateFPS()
    {
        QFETCH(QList<double>, loopTimes);
        QFETCH(double, expected);
        ImageBuffer buffer(5);
        ProcessingThread thread(&buffer, 640, 480);
        for (double loopTime : loopTimes)
            thread.updateFPS(loopTime);
        QCOMPARE(thread.getAverageFps(), expected);
    }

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
        ProcessingThread thread(&buffer, width, width * 3 / 4);
        thread.setStatedFrameRate(stated);
        for (double loopTime : loopTimes)
            thread.updateFPS(loopTime);
        QCOMPARE(thread.recordingFrameRate(), expected);
    }

    void frameOfNewSize_replacesWorkImageInSamePass()
    {
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(90)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        pipeline.buffer.addFrame(cv::Mat(240, 320, CV_8UC3, cv::Scalar::all(90)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 2);
        QCOMPARE(pipeline.probe.frames.at(0).size(), QSize(640, 480));
        QCOMPARE(pipeline.probe.frames.at(1).size(), QSize(320, 240));
        QCOMPARE(pipeline.thread.frameSize(), QSize(320, 240));
    }

    void dateTimeStamp_isRedAtTopLeftOnlyWhenSwitchedOn()
    {
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        QCOMPARE(redPixels(pipeline.probe.frames.at(0), QRect(0, 0, 640, 480)), 0);

        ProcessingFlags flags;
        flags.dateTime = true;
        QMetaObject::invokeMethod(&pipeline.thread, "updateProcessingFlags", Qt::QueuedConnection,
                                  Q_ARG(ProcessingFlags, flags));
        QCoreApplication::processEvents();
        const cv::Mat grey(480, 640, CV_8UC3, cv::Scalar::all(128));
        const QDateTime sent = QDateTime::currentDateTime();
        pipeline.buffer.addFrame(grey);
        QTRY_COMPARE(pipeline.probe.frames.size(), 2);
        const QDateTime shown = QDateTime::currentDateTime();
        const QImage stamped = pipeline.probe.frames.at(1);
        QVERIFY(redPixels(stamped, stampArea) > 100);
        QCOMPARE(redPixels(stamped, QRect(0, stampArea.bottom() + 2, 640, 480 - stampArea.bottom() - 2)), 0);
        QCOMPARE(redPixels(stamped, QRect(200, 0, 440, 480)), 0);

        // Exactly the stamp of a second between sending the frame and seeing it, and
        // nothing else changed: the same grey frame with that stamp drawn on it.
        QStringList candidates;
        for (QDateTime second = sent.addMSecs(-sent.time().msec()); second <= shown; second = second.addSecs(1)) {
            const QString text = second.toString("yyyy-MM-dd hh:mm:ss");
            cv::Mat expected = grey.clone();
            ProcessingThread::drawStamp(expected, text.toLatin1());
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
        QTest::addRow("1296x972") << QSize(1296, 972) << true << 200;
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
        pipeline.thread.updateProcessingFlags(flags);
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(frame.height(), frame.width(), CV_8UC3, cv::Scalar::all(128)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        const QImage picture = pipeline.probe.frames.at(0);
        const int longest = WhiteRuns::inRows(picture, picture.height() / 2, picture.height() - 1);
        QVERIFY2(qAbs(longest - barPixels) <= 1, qPrintable(QString::number(longest)));
        // Nothing of it outside the bottom half.
        QCOMPARE(WhiteRuns::inRows(picture, 0, picture.height() / 2 - 1), 0);
    }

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
        pipeline.thread.startAvi(file);
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingStarted), 1);
        QTest::qWait(500);
        pipeline.thread.stopAvi();
        QTRY_COMPARE_WITH_TIMEOUT(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1, 10000);

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        const QImage first(decoded.data, decoded.cols, decoded.rows, int(decoded.step), QImage::Format_BGR888);
        const int longest = WhiteRuns::inRows(first, 240, 479);
        QVERIFY2(qAbs(longest - 99) <= 3, qPrintable(QString::number(longest)));
    }

    void stopAvi_writesOneMoreFrameThenReportsFinishOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("manual.mp4");
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.thread.startAvi(file);
        QVERIFY(pipeline.thread.isRecording());
        // The file opens with the first frame that follows the request.
        QTest::qWait(50);
        QVERIFY(pipeline.probe.statuses.isEmpty());
        QVERIFY(!QFile::exists(file));
        for (int i = 1; i <= 3; ++i) {
            pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
            QTRY_COMPARE(pipeline.probe.frames.size(), i);
        }
        QTRY_COMPARE(pipeline.probe.statuses.size(), 1);
        QCOMPARE(pipeline.probe.statuses.at(0), qMakePair(file, int(ProcessingThread::RecordingStarted)));
        pipeline.thread.stopAvi();
        QTest::qWait(100);
        // The loop may still have been busy with the third frame when the stop came;
        // that frame is then the one more it writes. Otherwise the file stays open
        // until the next frame arrives.
        const bool closedWithFrameInFlight = !pipeline.thread.isRecording();
        if (closedWithFrameInFlight)
            QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);
        else
            QCOMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 0);

        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 4);
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);
        QCOMPARE(pipeline.probe.statuses.last().first, file);
        QVERIFY(!pipeline.thread.isRecording());
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 5);
        QTest::qWait(50);
        QCOMPARE(pipeline.probe.statuses.size(), 2);

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.frames, int(pipeline.thread.lastRecording().frames));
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
        QTest::addRow("next start before the stop") << QStringList{"a", "b", "stop"} << QStringList{"a", "b"};
        QTest::addRow("stop twice") << QStringList{"a", "stop", "stop"} << QStringList{"a"};
    }

    void backToBackRequests_eachRecordingFinishedWithAFrame()
    {
        QFETCH(QStringList, requests);
        QFETCH(QStringList, finished);
        QTemporaryDir dir;
        Pipeline pipeline;
        pipeline.thread.start();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        for (const QString &request : requests) {
            if (request == "stop")
                pipeline.thread.stopAvi();
            else
                pipeline.thread.startAvi(dir.filePath(request + ".mp4"));
        }
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 3);
        QTRY_VERIFY(!pipeline.thread.isRecording());
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), finished.size());

        QList<QPair<QString, int>> expected;
        for (const QString &name : finished) {
            expected << qMakePair(dir.filePath(name + ".mp4"), int(ProcessingThread::RecordingStarted))
                     << qMakePair(dir.filePath(name + ".mp4"), int(ProcessingThread::RecordingFinished));
        }
        QCOMPARE(pipeline.probe.statuses, expected);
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
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        // Asked for while the camera still delivers 640x480, opened with the 320x240
        // frame that comes next.
        pipeline.thread.startAvi(file);
        pipeline.thread.stopAvi();
        pipeline.buffer.addFrame(cv::Mat(240, 320, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
    }

    // However far behind the loop runs, a timed stop takes the frames taken up to
    // its time and the one at it, no more.
    void stopAt_takesFramesUpToItsTime()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("timed.mp4");
        Pipeline pipeline(cv::Size(160, 120));
        pipeline.thread.setStatedFrameRate(10.0);
        pipeline.thread.startAvi(file);
        const qint64 base = 1000000;
        pipeline.thread.stopAviAt(base + 500);
        pipeline.thread.start();
        for (int i = 0; i < 10; ++i)
            pipeline.buffer.addFrame(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(20 * i)), base + 100 * i);
        QTRY_COMPARE(pipeline.probe.frames.size(), 10);
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);
        QVERIFY(!pipeline.thread.isRecording());

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.frames, 6);
        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        for (int i = 0; i < 6; ++i)
            QVERIFY(video.read(decoded));
        QVERIFY2(qAbs(decoded.at<cv::Vec3b>(60, 80)[1] - 100) < 8, "the last frame is the one taken at the stop");
    }

    void recordingWithoutAnyFrame_leavesNoFileAndSaysSo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("empty.mp4");
        auto pipeline = std::make_unique<Pipeline>();
        pipeline->thread.start();
        pipeline->thread.startAvi(file);
        pipeline->thread.stopAvi();
        QTest::qWait(100);
        pipeline->thread.stopProcessingThread();
        QVERIFY(pipeline->thread.wait(5000));
        QTRY_COMPARE(pipeline->probe.statuses.size(), 1);
        QCOMPARE(pipeline->probe.statuses.at(0), qMakePair(file, int(ProcessingThread::RecordingFailed)));
        QVERIFY(pipeline->thread.recordingError().contains(file));
        QVERIFY(!pipeline->thread.isRecording());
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
        QTRY_VERIFY_WITH_TIMEOUT(pipeline.thread.getAverageFps() > 0, 10000);

        pipeline.thread.startAvi(file);
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingStarted), 1);
        QTest::qWait(2000);
        // The file runs from its first frame to the frame taken at the stop, by the
        // times the frames were taken: a loop that lags on a busy machine changes
        // when they are written, not where.
        const qint64 stopAtMs = MonotonicClock::nowMs();
        pipeline.thread.stopAviAt(stopAtMs);
        const double seconds = (stopAtMs - pipeline.thread.recordingStartedAtMs()) / 1000.0;
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);

        const ProcessingThread::RecordingSummary summary = pipeline.thread.lastRecording();
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY2(media.formatName.contains("mp4"), qPrintable(media.formatName));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QCOMPARE(media.frames, int(summary.frames));
        QVERIFY2(media.duration > seconds * 0.95 - 0.1 && media.duration < seconds * 1.05 + 0.1,
                 qPrintable(QString("%1 s in the file, %2 s recorded").arg(media.duration).arg(seconds)));

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        QVERIFY(redPixels(decoded, stampArea) > 50);
        QCOMPARE(redPixels(decoded, QRect(300, 100, 300, 300)), 0);
    }

    void recording_followsWallClockWhenPaceChanges_data()
    {
        QTest::addColumn<int>("measuredIntervalMs");
        QTest::addColumn<int>("recordedIntervalMs");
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
        const double nominal = pipeline.thread.getAverageFps();

        pipeline.feeder->setInterval(recordedIntervalMs);
        pipeline.thread.startAvi(file);
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingStarted), 1);
        QTest::qWait(2500);
        const qint64 stopAtMs = MonotonicClock::nowMs();
        pipeline.thread.stopAviAt(stopAtMs);
        const double seconds = (stopAtMs - pipeline.thread.recordingStartedAtMs()) / 1000.0;
        QTRY_COMPARE(pipeline.probe.statusCount(ProcessingThread::RecordingFinished), 1);

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        const double slack = 0.05 * seconds + recordedIntervalMs / 1000.0;
        // The frame that ends the file lasts a slot of its own, and its slot is the
        // nearest one to when it was taken: up to one and a half slots more.
        const double lastSlot = 1.5 / nominal;
        QVERIFY2(media.duration > seconds - slack && media.duration < seconds + slack + lastSlot,
                 qPrintable(QString("%1 s in the file, %2 s recorded at nominal %3 fps")
                                .arg(media.duration)
                                .arg(seconds)
                                .arg(nominal)));
        QVERIFY(qAbs(media.frames / media.duration - nominal) < 1.0);
    }

    void writerThatCannotOpen_isReportedAsFailure()
    {
        Pipeline pipeline;
        const QString file = "/nonexistent-folder/never.mp4";
        pipeline.thread.start();
        pipeline.thread.startAvi(file);
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 1);
        QTRY_COMPARE(pipeline.probe.statuses.size(), 1);
        QCOMPARE(pipeline.probe.statuses.at(0), qMakePair(file, int(ProcessingThread::RecordingFailed)));
        QVERIFY(!pipeline.thread.isRecording());
        QVERIFY(pipeline.thread.recordingError().contains(file));

        pipeline.thread.stopAvi();
        pipeline.buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(100)));
        QTRY_COMPARE(pipeline.probe.frames.size(), 2);
        QTest::qWait(50);
        QCOMPARE(pipeline.probe.statuses.size(), 1);
    }

    void stopWithOpenRecording_finishesPlayableFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("interrupted.mp4");
        auto pipeline = std::make_unique<Pipeline>();
        pipeline->thread.start();
        pipeline->feed(cv::Size(640, 480), 33);
        pipeline->thread.startAvi(file);
        QTRY_VERIFY(pipeline->probe.frames.size() > 10);
        pipeline->thread.stopProcessingThread();
        QVERIFY(pipeline->thread.wait(5000));
        QTRY_COMPARE(pipeline->probe.statusCount(ProcessingThread::RecordingFinished), 1);
        const qint64 frames = pipeline->thread.lastRecording().frames;
        pipeline.reset();

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(media.frames, int(frames));
    }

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
        QCOMPARE(buffer.usedPlaceCount(), 0);

        // It can be started again and works on frames as before.
        thread.start();
        buffer.addFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(1)));
        QTRY_COMPARE(buffer.getSizeOfImageBuffer(), 0);
        thread.stopProcessingThread();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
