/*
 * Tests how a recording ends when writing to disk fails. A feeder thread pushes noisy frames into
 * a buffer, and a processing thread hands them to a counting sink and a RecorderSink. The recorder
 * writes to a small scratch disk, a folder that gets removed, a file under a size limit, or a
 * read-only disk. Each test checks the probe's interruption and status reports, then checks that
 * frames keep flowing after the end and that the file left behind still plays. One more test
 * checks the capture thread's silence clock on a finite test stream.
 */
#include "capture/camerasource.h"
#include "capture/capturethread.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/recordersink.h"
#include "tests/capture/mediaprobe.h"
#include "tests/capture/pipelineprobe.h"
#include "tests/common/scratchdisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/core.hpp>

#include <atomic>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Noisy frames compress badly, so a recording of them fills a small disk quickly.
class NoiseFeeder : public QThread
{
public:
    // Builds six random 640x480 three-channel frames up front, so run only hands them out; the
    // fixed seed gives the same frames on every run.
    explicit NoiseFeeder(ImageBuffer *buffer)
        : buffer(buffer)
    {
        cv::RNG rng(42);
        for (int i = 0; i < 6; ++i) {
            cv::Mat frame(480, 640, CV_8UC3);
            // The upper bound 256 is exclusive, so each byte is uniform over 0 to 255.
            rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
            frames.push_back(frame);
        }
    }
    // Order matters here: stopping is set before the producer is woken, so the woken loop sees it
    // and exits, and cancelProducerWake runs only after wait() has returned.
    ~NoiseFeeder() override
    {
        stopping = true;
        buffer->wakeProducer();
        wait();
        buffer->cancelProducerWake();
    }

protected:
    void run() override
    {
        // Cycles through the six frames at roughly 30 a second until stopping is set; for example,
        // i = 7 sends frame 1.
        for (size_t i = 0; !stopping; ++i) {
            buffer->addFrame(frames[i % frames.size()]);
            QThread::msleep(33);
        }
    }

private:
    ImageBuffer *buffer;
    std::vector<cv::Mat> frames;
    std::atomic<bool> stopping{false};
};

// Returns the SHA-256 of the file's contents, or an empty array if the file cannot be opened;
// tests compare it before and after a recording to show the ballast file was left untouched.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Limits the size of files this process writes, and lets such writes fail with
// EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    // Saves the current limit and SIGXFSZ handler, ignores the signal, and then lowers only the
    // soft limit, keeping the saved hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit first and then the previous handler, so the process never runs with
    // the low limit while SIGXFSZ is back at its previous handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

// Counts the frames the processing stage hands out (they are not kept: a long
// recording would hold hundreds of them).
class CountingSink : public FrameSink
{
public:
    Delivery delivery() const override { return Delivery::NewestOnly; }
    QString name() const override { return QStringLiteral("CountingSink"); }
    // With NewestOnly delivery the sink can be handed one frame after several were skipped, so
    // missed is added in; a call with missed = 2 counts 3 frames.
    void receive(const FramePtr &, int missed) override { frames += 1 + missed; }

    std::atomic<int> frames{0};
};

// A processing thread recording noisy frames, with what it reports collected.
struct Recording
{
    // Members are built in declaration order, so the buffer exists before the thread and feeder
    // take its address. The probe is attached and both sinks are added before the thread starts,
    // and the feeder starts last.
    Recording()
        : buffer(5)
        , thread(&buffer, 640, 480)
        , feeder(&buffer)
    {
        probe.attach(recorder.get());
        thread.addSink(counter);
        thread.addSink(recorder);
        thread.start();
        feeder.start();
    }
    // Only the processing thread is stopped here; the members are then destroyed in reverse order,
    // so the feeder's own destructor stops the feeding before the buffer goes.
    ~Recording()
    {
        thread.stopProcessingThread();
        thread.wait();
    }

    int frames() const { return counter->frames; }

    ImageBuffer buffer;
    ProcessingThread thread;
    NoiseFeeder feeder;
    std::shared_ptr<CountingSink> counter = std::make_shared<CountingSink>();
    std::shared_ptr<RecorderSink> recorder = std::make_shared<RecorderSink>();
    RecordingProbe probe;
};

class TestRecordingFaults : public QObject
{
    Q_OBJECT
private:
    // Starts recording into fileName and waits for the start report.
    static void startRecording(Recording &recording, const QString &fileName)
    {
        // At least three frames must have passed before recording is asked for, so the pipeline is
        // known to be running; the current processed count is passed as the recording's starting
        // point.
        QTRY_VERIFY_WITH_TIMEOUT(recording.frames() >= 3, 10000);
        recording.recorder->startRecording(fileName, recording.thread.framesProcessed());
        QTRY_COMPARE_WITH_TIMEOUT(recording.probe.statusCount(RecorderSink::RecordingStarted), 1, 5000);
    }

    // Waits for the recording to end by itself with reason, finished once.
    static void verifyInterrupted(Recording &recording, const QString &fileName, const QString &reason,
                                  int timeoutMs)
    {
        // Exactly one interruption must arrive, naming this file and carrying the reason text.
        QTRY_COMPARE_WITH_TIMEOUT(recording.probe.interruptions.size(), 1, timeoutMs);
        QCOMPARE(recording.probe.interruptions.first().first, fileName);
        QCOMPARE(recording.probe.interruptions.first().second, reason);
        // The finished report must follow, and it must be the last status for this file.
        QTRY_COMPARE_WITH_TIMEOUT(recording.probe.statusCount(RecorderSink::RecordingFinished), 1, 10000);
        QCOMPARE(recording.probe.statuses.last(), qMakePair(fileName, int(RecorderSink::RecordingFinished)));
        QVERIFY(!recording.recorder->isRecording());
        // The loop goes on showing frames.
        const int shown = recording.frames();
        // More than three new frames within 5 s show the loop survived, and the interruption count
        // staying at 1 shows the failure was reported only once.
        QTRY_VERIFY_WITH_TIMEOUT(recording.frames() > shown + 3, 5000);
        QCOMPARE(recording.probe.interruptions.size(), 1);
    }

    // The file must probe as H.264 at 640x480 with at least one frame and at least minSeconds of
    // duration.
    static void verifyPlayable(const QString &fileName, double minSeconds)
    {
        const MediaProbe media = MediaProbe::probe(fileName);
        QVERIFY2(media.ok, qPrintable(fileName));
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QVERIFY2(media.frames > 0 && media.duration >= minSeconds,
                 qPrintable(QString("%1 frames, %2 s").arg(media.frames).arg(media.duration)));
    }

    // The C library's message for ENOSPC in the local encoding, which is the reason text the
    // recorder is expected to report.
    static QString noSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

private slots:
    // Registering the type by name lets ProcessingFlags travel through queued signal connections.
    void initTestCase() { qRegisterMetaType<ProcessingFlags>("ProcessingFlags"); }

    void cameraSilence_countsTheCamerasGapsOnly()
    {
        const CameraSource source = CameraSource::stream(
            "videotestsrc num-buffers=20 ! video/x-raw,width=320,height=240 ! videoconvert ! appsink", QString());
        ImageBuffer buffer(5);
        CaptureThread capture(&buffer, source, 0, 320, 240);
        QVERIFY(capture.isCameraConnected());
        QCOMPARE(capture.msSinceLastFrame(), qint64(0));

        // Nothing reads the buffer yet, so it fills to its capacity of 5.
        capture.start();
        // Nobody takes frames out: a full buffer holds the camera up, and that is no silence.
        QTRY_COMPARE(buffer.getSizeOfImageBuffer(), 5);
        // For 2.5 s the camera is held up only by the full buffer, and the silence clock must stay
        // under 100 ms.
        QTest::qWait(2500);
        QVERIFY2(capture.msSinceLastFrame() < 100, qPrintable(QString::number(capture.msSinceLastFrame())));

        // Taken out, the source runs to its end and falls silent.
        int taken = 0;
        QElapsedTimer clock;
        clock.start();
        // Drains frames until all 20 of the stream's frames are taken, or 10 s pass.
        while (taken < 20 && clock.elapsed() < 10000) {
            if (buffer.getSizeOfImageBuffer() > 0 && !buffer.getFrame().empty())
                ++taken;
            else
                QTest::qWait(5);
        }
        QCOMPARE(taken, 20);
        QCOMPARE(capture.framesCaptured(), qint64(20));
        // Once the finite source has ended, the silence grows past 2 s.
        QTRY_VERIFY_WITH_TIMEOUT(capture.msSinceLastFrame() > 2000, 5000);

        capture.stopCaptureThread();
        QVERIFY(capture.wait(5000));
        // After the thread stops, the silence clock reads 0 again, just as it did before start.
        QCOMPARE(capture.msSinceLastFrame(), qint64(0));
    }

    void nearlyFullDisk_endsTheRecordingInGoodOrder()
    {
        // A 24 MiB disk with 6 MiB of ballast, so the noisy recording runs out of room within the
        // 30 s timeout.
        ScratchDisk disk;
        if (!disk.mount(24 * 1024 * 1024))
            QSKIP(qPrintable(disk.error()));
        const QString ballast = disk.path() + "/ballast";
        disk.fill(ballast, 6 * 1024 * 1024);
        const QByteArray ballastBefore = fileHash(ballast);

        Recording recording;
        const QString fileName = disk.path() + "/video.mp4";
        startRecording(recording, fileName);
        verifyInterrupted(recording, fileName, noSpace(), 30000);

        // Stopped with room to spare: the file is whole, and the disk still has space.
        QVERIFY2(disk.freeBytes() > 0, qPrintable(QString::number(disk.freeBytes())));
        verifyPlayable(fileName, 0.5);
        QCOMPARE(fileHash(ballast), ballastBefore);
    }

    void diskFilledByAnother_duringRecording()
    {
        ScratchDisk disk;
        if (!disk.mount(32 * 1024 * 1024))
            QSKIP(qPrintable(disk.error()));
        Recording recording;
        const QString fileName = disk.path() + "/video.mp4";
        startRecording(recording, fileName);
        // Recording runs for 2.5 s before the ballast is written by the test, which is why the
        // file must later play for at least 1 s.
        QTest::qWait(2500);
        const QString ballast = disk.path() + "/ballast";
        disk.fill(ballast, 0);
        const QByteArray ballastBefore = fileHash(ballast);

        verifyInterrupted(recording, fileName, noSpace(), 10000);
        verifyPlayable(fileName, 1.0);
        QCOMPARE(fileHash(ballast), ballastBefore);
    }

    void folderRemoved_duringRecording()
    {
        QTemporaryDir root;
        const QString folder = root.path() + "/videos";
        QVERIFY(QDir().mkpath(folder));
        Recording recording;
        const QString fileName = folder + "/video.mp4";
        startRecording(recording, fileName);
        QTest::qWait(1500);
        // The folder is removed 1.5 s into the recording, so the next writes find no directory,
        // and ENOENT is the expected reason.
        QVERIFY(QDir(folder).removeRecursively());

        verifyInterrupted(recording, fileName, QString::fromLocal8Bit(std::strerror(ENOENT)), 10000);
        // The folder must still be gone afterwards, meaning ending the recording did not create it
        // again.
        QVERIFY(!QFile::exists(folder));
    }

    void writerThatFails_isNoticed()
    {
        QTemporaryDir folder;
        const QString fileName = folder.path() + "/video.mp4";
        const rlim_t sizeLimit = 48 * 1024 * 1024;
        // The limit lives in an inner scope, so it and the signal handler are restored before the
        // file is measured and probed.
        Recording recording;
        {
            // Writes past the limit fail, as on a pulled disk or an exhausted quota;
            // the disk itself shows plenty of room. At constant quality these noise
            // frames take some 15 MB a second, so the limit comes after a few seconds.
            FileSizeLimit limit(sizeLimit);
            startRecording(recording, fileName);
            verifyInterrupted(recording, fileName, "the video writer stopped writing to the file", 30000);
        }
        // No write succeeded beyond the limit, so the file can be at most 48 MiB.
        QVERIFY(QFileInfo(fileName).size() <= qint64(sizeLimit));
        verifyPlayable(fileName, 1.0);
    }

    void readOnlyDisk_refusesToStartWithTheReason()
    {
        ScratchDisk disk;
        // A read-only 4 MiB disk; startRecording is not used because it waits for a
        // RecordingStarted report that never comes here.
        if (!disk.mount(4 * 1024 * 1024, true))
            QSKIP(qPrintable(disk.error()));
        Recording recording;
        QTRY_VERIFY_WITH_TIMEOUT(recording.frames() >= 3, 10000);
        const QString fileName = disk.path() + "/video.mp4";
        recording.recorder->startRecording(fileName, recording.thread.framesProcessed());
        QTRY_COMPARE_WITH_TIMEOUT(recording.probe.statusCount(RecorderSink::RecordingFailed), 1, 5000);
        const QString reason = recording.recorder->recordingError();
        // The reported error must contain the C library's message for EROFS, and no file may be
        // left behind.
        QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(EROFS))), qPrintable(reason));
        QVERIFY(!recording.recorder->isRecording());
        QVERIFY(!QFile::exists(fileName));
    }
};

QTEST_GUILESS_MAIN(TestRecordingFaults)
#include "tst_recordingfaults.moc"
