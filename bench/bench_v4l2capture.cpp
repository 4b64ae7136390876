// The camera pipeline on the path real microscopes take: the V4L2 test camera
// (tests/v4l2, preloaded) sends real JPEG frames at its mode's interval, OpenCV's
// V4L2 backend dequeues and decodes them, and the pipeline shows and records them
// as the headless command line does (at the rate the camera states). The program
// starts itself again with the test camera preloaded when it is not.
//
//   bench_v4l2capture [--modes 1280x720@30,1920x1080@30,2592x1944@15]
//                     [--live-seconds N] [--record-seconds N] [--camera DESCRIPTION]
//                     [--specimen realistic|smooth|blank|FILE] [--noise LEVEL|none]
//
// The camera shows the realistic specimen under a cheap sensor's noise unless its
// description or --specimen and --noise say otherwise (--specimen smooth is the
// plain slide the figures were first taken on, without noise).
//
// Figures, not tests: they vary with the machine and its load.

#include "benchtools.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/videorecorder.h"
#include "platform/monotonicclock.h"
#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Mode = BenchTools::Mode;
using FileFigures = BenchTools::FileFigures;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// CPU seconds of every thread of this process by thread id, with its name, read
// from /proc (schedstat counts in nanoseconds).
struct ThreadTimes
{
    QMap<QString, QString> names;
    QMap<QString, double> seconds;
};

ThreadTimes threadTimes()
{
    ThreadTimes times;
    const QDir tasks("/proc/self/task");
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + "/comm"));
        QFile schedstat(tasks.filePath(tid + "/schedstat"));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        times.names.insert(tid, QString::fromUtf8(comm.readAll()).trimmed());
        times.seconds.insert(tid, schedstat.readAll().split(' ').first().toDouble() / 1e9);
    }
    return times;
}

// CPU seconds spent between two readings by the capture thread, the processing
// thread with the sinks' delivery threads (live view, still picture, recorder),
// the test camera's own thread and all the others (the encoder's, whose threads
// may have ended by the second reading: what the whole process spent beyond the
// three).
struct ThreadShares
{
    double capture = 0.0;
    double processing = 0.0;
    double testCamera = 0.0;
    double others = 0.0;
};

ThreadShares sharesBetween(const ThreadTimes &before, const ThreadTimes &after, double processSeconds)
{
    ThreadShares shares;
    const QString mainThread = QString::number(getpid());
    for (auto it = after.seconds.cbegin(); it != after.seconds.cend(); ++it) {
        const double spent = it.value() - before.seconds.value(it.key(), 0.0);
        const QString name = after.names.value(it.key());
        // The camera's reader thread, which the capture thread waits on, is started
        // from the main thread and carries its name.
        const bool reader = it.key() != mainThread && name == after.names.value(mainThread);
        if (name == "CaptureThread" || reader)
            shares.capture += spent;
        else if (name.startsWith("ProcessingThr") || name.endsWith("Sink"))
            shares.processing += spent;
        else if (name == "v4l2-camera")
            shares.testCamera += spent;
    }
    shares.others = std::max(0.0, processSeconds - shares.capture - shares.processing - shares.testCamera);
    return shares;
}

// Frames of the camera's mode as it sends them (JPEG), read undecoded, and the
// CPU OpenCV's decoder spends on one of them, as the V4L2 backend calls it.
double decodingMsPerFrame(const Mode &mode, int frames)
{
    cv::VideoCapture camera(0, cv::CAP_V4L2);
    if (!camera.isOpened())
        return -1.0;
    camera.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    camera.set(cv::CAP_PROP_FRAME_WIDTH, mode.size.width());
    camera.set(cv::CAP_PROP_FRAME_HEIGHT, mode.size.height());
    camera.set(cv::CAP_PROP_CONVERT_RGB, 0);
    std::vector<cv::Mat> encoded;
    cv::Mat raw;
    while (int(encoded.size()) < frames && camera.read(raw))
        encoded.push_back(raw.clone());
    camera.release();
    if (encoded.empty())
        return -1.0;
    cv::Mat decoded;
    const double start = threadCpuSeconds();
    for (const cv::Mat &bytes : encoded)
        cv::imdecode(bytes, cv::IMREAD_COLOR, &decoded);
    if (decoded.cols != mode.size.width() || decoded.rows != mode.size.height())
        return -1.0;
    return (threadCpuSeconds() - start) * 1000.0 / encoded.size();
}

// A camera session on the test camera, the capture thread at the priority the
// window gives it; its live pictures are taken on this thread as a window takes them.
class Pipeline
{
public:
    Pipeline(const QString &sysfsRoot, const Mode &mode, bool dateTime)
        : session(CameraSource::v4l2(sysfsRoot))
    {
        session.open(0, mode.size);
        ProcessingFlags flags;
        flags.dateTime = dateTime;
        session.setProcessingFlags(flags);
    }
    // Starts the threads and waits for a second of frames and half a second more:
    // the test camera draws its whole loop first, and the threads settle.
    void start(const Mode &mode)
    {
        session.start(QThread::LowPriority, false);
        while (frames() < mode.fps)
            BenchTools::runEvents(10);
        BenchTools::runEvents(500);
    }
    bool isOpen() const { return session.isOpen(); }
    QSize size() const { return session.inputSize(); }
    qint64 frames() const { return session.framesProcessed(); }

    CameraSession session;
};

struct Live
{
    double fps = 0.0;
    double cores = 0.0;
    double cpuMsPerFrame = 0.0;
    ThreadShares perFrame;
    qint64 cameraDrops = 0;
};

Live measureLive(const QString &sysfsRoot, const Mode &mode, int seconds)
{
    Live live;
    Pipeline pipeline(sysfsRoot, mode, true);
    if (!pipeline.isOpen())
        return live;
    pipeline.start(mode);
    const V4l2TestCamera::Stats stats0 = V4l2TestCamera::stats();
    const ThreadTimes threads0 = threadTimes();
    const qint64 frames0 = pipeline.frames();
    const double cpu0 = BenchTools::processCpuSeconds();
    const qint64 start = MonotonicClock::nowMs();
    BenchTools::runEvents(qint64(seconds) * 1000);
    const qint64 frames = pipeline.frames() - frames0;
    const double wall = (MonotonicClock::nowMs() - start) / 1000.0;
    const ThreadShares shares = sharesBetween(threads0, threadTimes(), BenchTools::processCpuSeconds() - cpu0);
    // The test camera's own work stands for the USB controller's, not ours.
    const double cpu = BenchTools::processCpuSeconds() - cpu0 - shares.testCamera;
    const V4l2TestCamera::Stats stats = V4l2TestCamera::stats();
    live.fps = frames / wall;
    live.cores = cpu / wall;
    live.cameraDrops = stats.framesDropped - stats0.framesDropped;
    if (frames > 0) {
        live.cpuMsPerFrame = cpu * 1000.0 / frames;
        live.perFrame = {shares.capture * 1000.0 / frames, shares.processing * 1000.0 / frames,
                         shares.testCamera * 1000.0 / frames, shares.others * 1000.0 / frames};
    }
    return live;
}

struct Recording
{
    double wallSeconds = 0.0;
    double cpuMsPerFileFrame = 0.0;
    ThreadShares perFrame;
    qint64 cameraDrops = 0;
    qint64 cameraLate = 0;
    RecorderSink::RecordingSummary summary;
    FileFigures file;
};

// Records from the first frame at the rate the camera states, as the headless
// command line does, for seconds of the camera's clock.
Recording measureRecording(const QString &sysfsRoot, const Mode &mode, int seconds, const QString &file)
{
    Recording rec;
    Pipeline pipeline(sysfsRoot, mode, true);
    if (!pipeline.isOpen())
        return rec;
    CameraSession &session = pipeline.session;
    session.setStatedFrameRate(session.statedFrameRate());
    pipeline.start(mode);
    const V4l2TestCamera::Stats stats0 = V4l2TestCamera::stats();
    const ThreadTimes threads0 = threadTimes();
    const double cpu0 = BenchTools::processCpuSeconds();
    session.startRecording(file);
    while (session.recordingStartedAtMs() < 0 && session.isRecording())
        BenchTools::runEvents(2);
    const qint64 startedAt = session.recordingStartedAtMs();
    session.stopRecordingAt(startedAt + seconds * 1000);
    while (session.isRecording())
        BenchTools::runEvents(5);
    rec.wallSeconds = (MonotonicClock::nowMs() - startedAt) / 1000.0;
    const ThreadShares shares = sharesBetween(threads0, threadTimes(), BenchTools::processCpuSeconds() - cpu0);
    const double cpu = BenchTools::processCpuSeconds() - cpu0 - shares.testCamera;
    const V4l2TestCamera::Stats stats = V4l2TestCamera::stats();
    rec.cameraDrops = stats.framesDropped - stats0.framesDropped;
    rec.cameraLate = stats.framesLate - stats0.framesLate;
    rec.summary = session.lastRecording();
    rec.file = BenchTools::probeFile(file);
    if (rec.file.frames > 0) {
        const double frames = rec.file.frames;
        rec.cpuMsPerFileFrame = cpu * 1000.0 / frames;
        rec.perFrame = {shares.capture * 1000.0 / frames, shares.processing * 1000.0 / frames,
                        shares.testCamera * 1000.0 / frames, shares.others * 1000.0 / frames};
    }
    return rec;
}

void mjpgTable(const QString &sysfsRoot, const QList<Mode> &modes, int liveSeconds, int recordSeconds,
               const QString &specimen, QTemporaryDir &dir)
{
    std::printf("Camera pipeline on the V4L2 test camera (MJPG, real JPEG frames at the mode's interval), date-time\n"
                "stamp on, %d s live and %d s recorded per mode, the camera showing %s. CPU is the whole\n"
                "process without the test camera's own thread; per-thread figures are per frame shown (live)\n"
                "or per file frame (recording).\n\n",
                liveSeconds, recordSeconds, qPrintable(specimen));
    std::printf("| mode | decode ms/frame | live fps | live cores | live ms/frame | capture / processing / other "
                "ms/frame | live camera drops | file fps | file frames (written) | repeats | writer skips "
                "| camera drops | file s / wall s | rec cores | rec ms/frame | capture / processing / encoder "
                "ms/frame | test camera: loop ms, live ms/frame |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    VideoRecorder::prepare();
    for (const Mode &mode : modes) {
        const QString tag = QString("%1x%2@%3").arg(mode.size.width()).arg(mode.size.height()).arg(mode.fps);
        // The camera's first stream in a mode makes its loop of frames; later ones reuse it.
        const qint64 rendered = V4l2TestCamera::stats().renderCpuNs;
        const double decoding = decodingMsPerFrame(mode, 2 * mode.fps);
        const double loopMs = (V4l2TestCamera::stats().renderCpuNs - rendered) / 1e6;
        const Live live = measureLive(sysfsRoot, mode, liveSeconds);
        const QString file = dir.filePath(QString("mjpg_%1.mp4").arg(tag));
        const Recording rec = measureRecording(sysfsRoot, mode, recordSeconds, file);
        std::printf("| %s | %.1f | %.1f | %.2f | %.1f | %.1f / %.1f / %.1f | %lld | %s (%.2f) | %d (%lld) | %lld "
                    "| %lld | %lld%s | %.2f / %.2f | %.2f | %.1f | %.1f / %.1f / %.1f | %.0f, %.2f |\n",
                    qPrintable(tag), decoding, live.fps, live.cores, live.cpuMsPerFrame, live.perFrame.capture,
                    live.perFrame.processing, live.perFrame.others, static_cast<long long>(live.cameraDrops),
                    qPrintable(rec.file.rate), rec.file.seconds > 0 ? rec.file.frames / rec.file.seconds : 0.0,
                    rec.file.frames, static_cast<long long>(rec.summary.frames),
                    static_cast<long long>(rec.summary.frames - rec.summary.distinctFrames),
                    static_cast<long long>(rec.summary.skippedFrames), static_cast<long long>(rec.cameraDrops),
                    rec.cameraLate > 0 ? qPrintable(QString(" (+%1 late)").arg(rec.cameraLate)) : "",
                    rec.file.seconds, rec.wallSeconds,
                    rec.wallSeconds > 0 ? rec.cpuMsPerFileFrame * rec.file.frames / 1000.0 / rec.wallSeconds : 0.0,
                    rec.cpuMsPerFileFrame, rec.perFrame.capture, rec.perFrame.processing, rec.perFrame.others,
                    loopMs, live.perFrame.testCamera);
        std::fflush(stdout);
    }
    std::printf("\ndecode: CPU of OpenCV's JPEG decoder (cv::imdecode, as the V4L2 backend calls it) on the\n"
                "camera's own frames, one thread; live cores: CPU seconds per second; capture: the capture\n"
                "thread and the camera's reader thread (dequeue, decode, copy into the buffer); processing:\n"
                "the processing thread and the sinks' threads (stamp, picture for display, and while recording\n"
                "the conversion to I420 and the hand-over to the encoder); other/encoder: every other thread of the process\n"
                "(GStreamer's, x264's); camera drops: frames the camera had to drop because no buffer was free\n"
                "(late: frames the test camera itself was too busy to send); file frames: what ffprobe counts\n"
                "(written: what the writer handed to the encoder, which drops its oldest beyond 2 s behind);\n"
                "writer skips: frames left out because their slot was filled; repeats: slots that repeat the\n"
                "picture before; rec cores: the recording run's CPU seconds per second; test camera: the CPU\n"
                "its own thread spent drawing, noising and encoding the loop of frames it repeats (before the\n"
                "first frame), and per frame shown while live.\n");
}

} // namespace

int main(int argc, char **argv)
{
    const char *fixture = BRENNIC_V4L2_FIXTURE_LIBRARY;
    if (!V4l2TestCamera::isPreloaded()) {
        // The test camera must be in place before OpenCV or anything else opens a node.
        QByteArray cameras = qgetenv("BRENNIC_V4L2_CAMERAS");
        if (cameras.isEmpty())
            cameras = QByteArray(BRENNIC_SOURCE_TREE) + "/tests/v4l2/cameras/type1.camera";
        for (int i = 1; i + 1 < argc; ++i) {
            if (qstrcmp(argv[i], "--camera") == 0)
                cameras = argv[i + 1];
        }
        qputenv("BRENNIC_V4L2_CAMERAS", cameras);
        qputenv("LD_PRELOAD", fixture);
        qputenv("BRENNIC_V4L2_FIXTURE", fixture);
        execv("/proc/self/exe", argv);
        std::fprintf(stderr, "Could not start again with the V4L2 test camera preloaded (%s)\n", fixture);
        return 1;
    }
    QCoreApplication app(argc, argv);
    int liveSeconds = 5;
    int recordSeconds = 8;
    QList<Mode> modes{{QSize(1280, 720), 30}, {QSize(1920, 1080), 30}, {QSize(2592, 1944), 15}};
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--live-seconds")
            liveSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--record-seconds")
            recordSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--modes")
            modes = BenchTools::parseModes(arguments.at(i + 1));
    }
    qSetMessagePattern("%{if-critical}%{message}%{endif}%{if-fatal}%{message}%{endif}");
    QTemporaryDir dir;
    // The camera's sysfs entries go where detection would look; the pipeline opens
    // its node directly.
    const QString sysfsRoot = dir.filePath("sys");
    qputenv("BRENNIC_SYSFS_ROOT", sysfsRoot.toLocal8Bit());
    // The specimen and noise asked for are added to the camera's description.
    QStringList cameras = qEnvironmentVariable("BRENNIC_V4L2_CAMERAS").split(':');
    QString statements;
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--specimen")
            statements += "specimen " + (QFileInfo::exists(arguments.at(i + 1))
                                             ? QFileInfo(arguments.at(i + 1)).absoluteFilePath()
                                             : arguments.at(i + 1)) + "\n";
        else if (arguments.at(i) == "--noise")
            statements += "noise " + arguments.at(i + 1) + "\n";
    }
    if (!statements.isEmpty()) {
        QFile original(cameras.first());
        QFile variant(dir.filePath("camera.camera"));
        if (!original.open(QIODevice::ReadOnly) || !variant.open(QIODevice::WriteOnly)
            || variant.write(original.readAll() + "\n" + statements.toUtf8()) < 0) {
            std::fprintf(stderr, "Cannot write a variant of %s\n", qPrintable(cameras.first()));
            return 1;
        }
        cameras.first() = variant.fileName();
    }
    QString error;
    if (!V4l2TestCamera::load(cameras, &error)) {
        std::fprintf(stderr, "The test camera could not be plugged in: %s\n", qPrintable(error));
        return 1;
    }
    std::string describeError;
    const auto described = CameraDescription::load(cameras.first().toStdString(), &describeError);
    QString specimen = "?";
    if (described) {
        const SceneSettings &scene = described->scene;
        specimen = scene.picture == SceneSettings::Picture::Smooth ? "the smooth slide"
                   : scene.picture == SceneSettings::Picture::Blank ? "a blank slide"
                   : scene.pictureFile == CameraDescription::realisticSpecimen()
                       ? "the realistic specimen"
                       : QFileInfo(QString::fromStdString(scene.pictureFile)).fileName();
        specimen += scene.noise > 0 ? QString(" under noise %1").arg(scene.noise) : QString(" without noise");
    }
    mjpgTable(sysfsRoot, modes, liveSeconds, recordSeconds, specimen, dir);
    return 0;
}
