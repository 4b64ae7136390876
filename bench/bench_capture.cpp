// The camera pipeline's own cost, without a window: for each frame size of the
// virtual camera, the live pipeline (date-time stamp on) and a recording made the
// way the headless command line makes one, and beside it the ffmpeg command line
// encoding the same number of frames of the same size with libx264 (preset
// ultrafast) as the reference.
//
//   bench_capture [--live-seconds N] [--record-seconds N] [--sizes 640x480,1920x1080]
//
// Figures, not tests: they vary with the machine and its load.

#include "capture/camerasource.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/headlesscapture.h"
#include "capture/processingthread.h"
#include "capture/virtualcamera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/videoio.hpp>

#include <atomic>
#include <cstdio>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A running pipeline on the virtual camera, started as the headless capture starts it.
class Pipeline
{
public:
    explicit Pipeline(const QSize &size)
        : controller(CameraSource::demo(), 0, 5, size.width(), size.height())
    {
        QObject::connect(controller.processingThread, &ProcessingThread::newFrame, [this](const QImage &) {
            ++frames;
        });
        ProcessingFlags flags;
        flags.dateTime = true;
        controller.processingThread->updateProcessingFlags(flags);
        controller.captureThread->start(QThread::InheritPriority);
        controller.processingThread->start(QThread::InheritPriority);
    }
    ~Pipeline()
    {
        controller.stopProcessingThread();
        controller.stopCaptureThread();
        controller.clearImageBuffer();
        controller.disconnectCamera();
    }

    // Waits as the headless capture does for the loop's frame rate to settle.
    bool waitForSteadyRate(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        int seen = 0;
        int previous = 0;
        while (timer.elapsed() < timeoutMs) {
            const int renewals = controller.processingThread->averageRenewals();
            if (renewals != seen) {
                seen = renewals;
                const int average = controller.processingThread->getAverageFps();
                if (HeadlessCapture::frameRateSettled(renewals, average, previous))
                    return true;
                previous = average;
            }
            QThread::msleep(5);
        }
        return false;
    }

    Controller controller;
    std::atomic<qint64> frames{0};
};

struct Live
{
    double fps = 0.0;
    double cpuMsPerFrame = 0.0;
};

Live measureLive(const QSize &size, int seconds)
{
    Pipeline pipeline(size);
    pipeline.waitForSteadyRate(20000);
    QThread::msleep(500);
    const qint64 frames0 = pipeline.frames;
    const double cpu0 = processCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(seconds * 1000);
    const qint64 frames = pipeline.frames - frames0;
    const double cpu = processCpuSeconds() - cpu0;
    const double wall = timer.elapsed() / 1000.0;
    Live live;
    live.fps = frames / wall;
    live.cpuMsPerFrame = frames > 0 ? cpu * 1000.0 / frames : 0.0;
    return live;
}

struct Recording
{
    ProcessingThread::RecordingSummary summary;
    double nominalFps = 0.0;
    double fileSeconds = 0.0;
    int fileFrames = 0;
    qint64 processed = 0;
    qint64 cameraDrops = 0;
    double cpuMsPerProcessedFrame = 0.0;
    double cpuSeconds = 0.0;
};

QJsonObject probe(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_read_frames:format=duration", "-of", "json", file});
    ffprobe.waitForFinished(120000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

Recording measureRecording(const QSize &size, int seconds, const QString &file)
{
    Recording result;
    Pipeline pipeline(size);
    pipeline.waitForSteadyRate(20000);
    ProcessingThread *processing = pipeline.controller.processingThread;
    result.nominalFps = processing->recordingFrameRate();

    const qint64 drops0 = VirtualCamera::droppedFrameCount();
    const qint64 frames0 = pipeline.frames;
    const double cpu0 = processCpuSeconds();
    processing->startAvi(file);
    QThread::msleep(seconds * 1000);
    processing->stopAvi();
    while (processing->isRecording())
        QThread::msleep(5);
    result.cpuSeconds = processCpuSeconds() - cpu0;
    result.processed = pipeline.frames - frames0;
    result.cameraDrops = VirtualCamera::droppedFrameCount() - drops0;
    result.summary = processing->lastRecording();
    result.cpuMsPerProcessedFrame = result.processed > 0 ? result.cpuSeconds * 1000.0 / result.processed : 0.0;

    const QJsonObject media = probe(file);
    result.fileSeconds = media.value("format").toObject().value("duration").toString().toDouble();
    const QJsonArray streams = media.value("streams").toArray();
    result.fileFrames = streams.isEmpty() ? 0 : streams.first().toObject().value("nb_read_frames").toString().toInt();
    return result;
}

struct Reference
{
    double cpuMsPerFrame = 0.0;
    double fps = 0.0;
    int frames = 0;
};

// Encodes the recording's own frames again with the ffmpeg command line, fed as
// raw BGR through a pipe; only the ffmpeg process's CPU time is counted.
Reference measureReference(const QString &recording, const QSize &size, double fps, const QString &output)
{
    Reference reference;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return reference;
    const QByteArray geometry = QString("%1x%2").arg(size.width()).arg(size.height()).toLatin1();
    const QByteArray rate = QByteArray::number(fps, 'f', 3);
    const QByteArray target = output.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[0], STDIN_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execlp("ffmpeg", "ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgr24", "-s",
               geometry.constData(), "-r", rate.constData(), "-i", "-", "-c:v", "libx264", "-preset", "ultrafast",
               "-pix_fmt", "yuv420p", target.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[0]);
    signal(SIGPIPE, SIG_IGN);

    cv::VideoCapture video(recording.toStdString(), cv::CAP_FFMPEG);
    cv::Mat frame;
    QElapsedTimer timer;
    timer.start();
    while (video.read(frame)) {
        if (!frame.isContinuous())
            frame = frame.clone();
        const size_t bytes = frame.total() * frame.elemSize();
        size_t sent = 0;
        while (sent < bytes) {
            const ssize_t n = write(pipeFds[1], frame.data + sent, bytes - sent);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        ++reference.frames;
    }
    close(pipeFds[1]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
                       + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    reference.cpuMsPerFrame = reference.frames > 0 ? cpu * 1000.0 / reference.frames : 0.0;
    reference.fps = reference.frames / (timer.elapsed() / 1000.0);
    return reference;
}

QList<QSize> parseSizes(const QString &text)
{
    QList<QSize> sizes;
    for (const QString &item : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('x');
        if (parts.size() == 2)
            sizes.append(QSize(parts.at(0).toInt(), parts.at(1).toInt()));
    }
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int liveSeconds = 5;
    int recordSeconds = 8;
    QList<QSize> sizes{QSize(640, 480), QSize(1280, 720), QSize(1920, 1080), QSize(2592, 1944)};
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--live-seconds")
            liveSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--record-seconds")
            recordSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--sizes")
            sizes = parseSizes(arguments.at(i + 1));
    }
    qSetMessagePattern("%{if-critical}%{message}%{endif}%{if-fatal}%{message}%{endif}");

    QTemporaryDir dir;

    std::printf("Camera pipeline on the virtual camera, date-time stamp on, %d s live and %d s recorded per size.\n",
                liveSeconds, recordSeconds);
    std::printf("CPU is the whole process (all threads) per frame; the reference is\n"
                "\"ffmpeg -f rawvideo -pix_fmt bgr24 -i - -c:v libx264 -preset ultrafast\" on the same frames.\n\n");
    std::printf("| size | camera fps | live fps | live CPU ms/frame | rec fps | frames lost | rate skips | repeats "
                "| file s / asked s | duration error | rec CPU ms/frame | rec extra CPU ms/file frame "
                "| ffmpeg CPU ms/frame | CPU ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const QSize &size : sizes) {
        const Live live = measureLive(size, liveSeconds);
        const QString file = dir.filePath(QString("rec_%1x%2.mp4").arg(size.width()).arg(size.height()));
        const Recording rec = measureRecording(size, recordSeconds, file);
        const Reference reference = measureReference(
            file, QSize(rec.summary.frameSize.width(), rec.summary.frameSize.height()), rec.nominalFps,
            dir.filePath("reference.mp4"));

        const double recFps = rec.summary.distinctFrames / double(recordSeconds);
        const qint64 repeats = rec.summary.frames - rec.summary.distinctFrames;
        const double durationError = (rec.fileSeconds - recordSeconds) / recordSeconds * 100.0;
        const double recordingCpu = rec.cpuSeconds - live.cpuMsPerFrame / 1000.0 * rec.processed;
        const double extraPerFileFrame = rec.fileFrames > 0 ? recordingCpu * 1000.0 / rec.fileFrames : 0.0;
        const double ratio = reference.cpuMsPerFrame > 0 ? extraPerFileFrame / reference.cpuMsPerFrame : 0.0;
        std::printf("| %dx%d | %d | %.1f | %.1f | %.1f | %lld | %lld | %lld | %.2f / %d | %+.1f%% | %.1f | %.1f | %.1f "
                    "| %.2f |\n",
                    size.width(), size.height(), VirtualCamera::framesPerSecond(size), live.fps, live.cpuMsPerFrame,
                    recFps, static_cast<long long>(rec.cameraDrops),
                    static_cast<long long>(rec.summary.skippedFrames), static_cast<long long>(repeats),
                    rec.fileSeconds, recordSeconds, durationError, rec.cpuMsPerProcessedFrame, extraPerFileFrame,
                    reference.cpuMsPerFrame, ratio);
        std::fflush(stdout);
    }
    std::printf("\nrec fps: different pictures per second in the file; frames lost: camera frames the pipeline\n"
                "did not take in time; rate skips: frames left out because the recording's rate (the loop's\n"
                "measured average) is below the camera's; repeats: slots filled with the previous picture.\n"
                "rec extra CPU: CPU of the recording run minus the live cost of the same frames, per file frame;\n"
                "CPU ratio: that extra over the ffmpeg reference (goal: at most 1.3).\n");
    return 0;
}
