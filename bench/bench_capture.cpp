// The camera pipeline's own cost, without a window, in two tables.
//
// "live": for each frame size of the virtual camera, the live pipeline (date-time
// stamp on) and a recording at the measured rate, as the window makes one, and
// beside it the ffmpeg command line encoding the same number of frames of the same
// size with libx264 (preset ultrafast) as the reference.
//
// "specimen": for each mode, a detailed still specimen under sensor-like noise that
// changes every frame, stored losslessly and fed as --camera-source, recorded the
// way the headless command line records (at the rate the source states, from its
// first frame); the file is checked with ffprobe and compared with its source by
// ffmpeg's ssim filter, beside the same frames encoded by
// "ffmpeg -c:v libx264 -preset ultrafast" (its default constant quality, CRF 23).
//
//   bench_capture [--tables live,specimen] [--live-seconds N] [--record-seconds N]
//                 [--sizes 640x480,1920x1080] [--modes 1280x720@30,2592x1944@15]
//
// Figures, not tests: they vary with the machine and its load.

#include "benchtools.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/headlesscapture.h"
#include "capture/videorecorder.h"
#include "capture/virtualcamera.h"
#include "platform/monotonicclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Mode = BenchTools::Mode;
using FileFigures = BenchTools::FileFigures;

// A running camera session on the virtual camera, started as the headless capture
// starts it; its live pictures are taken on this thread as a window takes them.
class Pipeline
{
public:
    explicit Pipeline(const QSize &size)
        : session(CameraSource::demo())
    {
        session.open(0, size);
        ProcessingFlags flags;
        flags.dateTime = true;
        session.setProcessingFlags(flags);
        session.start(QThread::InheritPriority, false);
    }

    // Waits as the headless capture does for the loop's frame rate to settle.
    bool waitForSteadyRate(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        int seen = 0;
        double previous = 0.0;
        while (timer.elapsed() < timeoutMs) {
            const int renewals = session.measuredFrameRateRenewals();
            if (renewals != seen) {
                seen = renewals;
                const double average = session.measuredFrameRate();
                if (HeadlessCapture::frameRateSettled(renewals, average, previous))
                    return true;
                previous = average;
            }
            BenchTools::runEvents(5);
        }
        return false;
    }

    qint64 frames() const { return session.framesProcessed(); }

    CameraSession session;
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
    BenchTools::runEvents(500);
    const qint64 frames0 = pipeline.frames();
    const double cpu0 = BenchTools::processCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    BenchTools::runEvents(seconds * 1000);
    const qint64 frames = pipeline.frames() - frames0;
    const double cpu = BenchTools::processCpuSeconds() - cpu0;
    const double wall = timer.elapsed() / 1000.0;
    Live live;
    live.fps = frames / wall;
    live.cpuMsPerFrame = frames > 0 ? cpu * 1000.0 / frames : 0.0;
    return live;
}

struct Recording
{
    RecorderSink::RecordingSummary summary;
    double nominalFps = 0.0;
    double fileSeconds = 0.0;
    int fileFrames = 0;
    qint64 processed = 0;
    qint64 cameraDrops = 0;
    double cpuMsPerProcessedFrame = 0.0;
    double cpuSeconds = 0.0;
};

Recording measureRecording(const QSize &size, int seconds, const QString &file)
{
    Recording result;
    Pipeline pipeline(size);
    pipeline.waitForSteadyRate(20000);
    CameraSession &session = pipeline.session;
    result.nominalFps = session.frameRate();

    const qint64 drops0 = VirtualCamera::droppedFrameCount();
    const qint64 frames0 = pipeline.frames();
    const double cpu0 = BenchTools::processCpuSeconds();
    session.startRecording(file);
    BenchTools::runEvents(seconds * 1000);
    session.stopRecording();
    while (session.isRecording())
        BenchTools::runEvents(5);
    result.cpuSeconds = BenchTools::processCpuSeconds() - cpu0;
    result.processed = pipeline.frames() - frames0;
    result.cameraDrops = VirtualCamera::droppedFrameCount() - drops0;
    result.summary = session.lastRecording();
    result.cpuMsPerProcessedFrame = result.processed > 0 ? result.cpuSeconds * 1000.0 / result.processed : 0.0;

    const FileFigures media = BenchTools::probeFile(file);
    result.fileSeconds = media.seconds;
    result.fileFrames = media.frames;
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

// Runs a program to its end and returns its exit code (-1 when it could not run),
// with the CPU time it used, children included, in cpuSeconds.
int runMeasured(const QStringList &command, double *cpuSeconds, QByteArray *errorOutput = nullptr)
{
    QTemporaryFile errors;
    errors.open();
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors.handle(), STDERR_FILENO);
        execvp(argv.front(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0)
        return -1;
    if (cpuSeconds)
        *cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
                      + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (errorOutput) {
        errors.seek(0);
        *errorOutput = errors.readAll();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The virtual camera's specimen at size under noise that changes every frame
// (ffmpeg's temporal noise, strength 6: a sensor's grain in good light), stored as
// raw YUV 4:2:0 in NUT, which costs the reader nothing but a conversion. The top
// left corner carries the frame's number in 16 black or white squares of 16 x 16
// pixels (lowest bit first), which any encoding keeps readable: the frames of a
// still specimen differ only by noise, which the encoder smooths away.
bool makeSpecimen(const QString &file, const Mode &mode, double seconds)
{
    VirtualCamera camera;
    camera.requestFrameSize(mode.size.width(), mode.size.height());
    cv::Mat frame;
    if (!camera.read(frame) || frame.cols != mode.size.width() || frame.rows != mode.size.height())
        return false;
    const QString still = file + ".png";
    if (!cv::imwrite(still.toStdString(), frame))
        return false;
    const QString graph = QString("[0:v]noise=alls=6:allf=t[specimen];"
                                  "color=c=black:s=256x16:r=%1,format=gray,"
                                  "geq=lum='255*mod(floor(N/pow(2,floor(X/16))),2)'[number];"
                                  "[specimen][number]overlay=0:0:shortest=1,format=yuv420p")
                              .arg(mode.fps);
    return runMeasured({"ffmpeg", "-v", "error", "-y", "-loop", "1", "-framerate", QString::number(mode.fps), "-i",
                        still, "-filter_complex", graph, "-t", QString::number(seconds), "-c:v", "rawvideo",
                        "-pix_fmt", "yuv420p", file},
                       nullptr)
           == 0;
}

// The number a specimen frame carries in its top left corner.
int specimenFrameNumber(const cv::Mat &bgr)
{
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const cv::Scalar mean = cv::mean(bgr(cv::Rect(bit * 16 + 4, 4, 8, 8)));
        if ((mean[0] + mean[1] + mean[2]) / 3.0 > 128.0)
            number |= 1 << bit;
    }
    return number;
}

// Mean SSIM (ffmpeg's ssim filter, all planes) of video against source, the
// n-th frame of each paired; inputs are ffmpeg's input options and file.
double meanSsim(const QStringList &video, const QStringList &source)
{
    QByteArray log;
    if (runMeasured(QStringList{"ffmpeg", "-v", "info", "-nostats"} + video + source
                        + QStringList{"-lavfi",
                                      "[0:v]setpts=N/FRAME_RATE/TB[a];[1:v]setpts=N/FRAME_RATE/TB[b];"
                                      "[a][b]ssim=shortest=1",
                                      "-f", "null", "-"},
                    nullptr, &log)
        != 0)
        return -1.0;
    const int at = log.lastIndexOf(" All:");
    return at < 0 ? -1.0 : log.mid(at + 5).split(' ').first().toDouble();
}

// Mean SSIM of video against the first frames of source, frame by frame.
double meanSsim(const QString &video, const QString &source)
{
    return meanSsim({"-i", video}, {"-i", source});
}

// Mean SSIM of video against the source frames it shows (shown, from the
// pictures' alignment), each recorded frame paired with the source frame taken
// at its time: a repeat is compared with the picture it repeats, so the figure
// tells the encoding's quality, apart from repeats and losses, counted apart.
double meanSsimOfShown(const QString &video, const QString &source, const QList<int> &shown, const Mode &mode,
                       const QString &scratch)
{
    if (shown.isEmpty())
        return -1.0;
    const QString raw = scratch + ".yuv";
    const QString paired = scratch + ".paired.yuv";
    const auto cleanUp = [&] {
        QFile::remove(raw);
        QFile::remove(paired);
    };
    if (runMeasured({"ffmpeg", "-v", "error", "-y", "-i", source, "-f", "rawvideo", "-pix_fmt", "yuv420p", raw},
                    nullptr)
        != 0) {
        cleanUp();
        return -1.0;
    }
    const qint64 frameBytes = qint64(mode.size.width()) * mode.size.height() * 3 / 2;
    QFile in(raw);
    QFile out(paired);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        cleanUp();
        return -1.0;
    }
    for (const int frame : shown) {
        if (!in.seek(frame * frameBytes) || out.write(in.read(frameBytes)) != frameBytes) {
            cleanUp();
            return -1.0;
        }
    }
    out.close();
    const QString geometry = QString("%1x%2").arg(mode.size.width()).arg(mode.size.height());
    const double ssim = meanSsim({"-i", video}, {"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", geometry, "-r",
                                                 QString::number(mode.fps), "-i", paired});
    cleanUp();
    return ssim;
}

// Which source frame each frame of a recording shows.
struct Alignment
{
    int firstSourceFrame = -1;
    int repeats = 0;      // frames that show the same source frame as the one before
    int lostFrames = 0;   // source frames between two recorded ones that the file lacks
    QList<int> shown;     // the source frame of each recorded frame, in file order
};

// Which source frame each frame of a recording shows, read from the number the
// specimen carries.
Alignment alignToSource(const QString &video)
{
    Alignment alignment;
    cv::VideoCapture capture(video.toStdString(), cv::CAP_FFMPEG);
    cv::Mat frame;
    int previous = -1;
    while (capture.read(frame)) {
        const int number = specimenFrameNumber(frame);
        alignment.shown.append(number);
        if (previous < 0)
            alignment.firstSourceFrame = number;
        else if (number == previous)
            ++alignment.repeats;
        else if (number > previous)
            alignment.lostFrames += number - previous - 1;
        previous = number;
    }
    return alignment;
}

struct SpecimenRecording
{
    double statedFps = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    qint64 processed = 0;
    RecorderSink::RecordingSummary summary;
};

// The pipeline on the specimen, as the headless command line runs it. With a file
// name, records from the first frame at the stated rate for seconds; without,
// only shows the frames for that long.
SpecimenRecording runSpecimen(const QString &source, const Mode &mode, double seconds, const QString &file)
{
    SpecimenRecording run;
    CameraSession session(CameraSource::stream(source, QString()));
    session.open(0, mode.size);
    run.statedFps = session.statedFrameRate();
    if (!file.isEmpty()) {
        VideoRecorder::prepare();
        session.setStatedFrameRate(run.statedFps);
        session.startRecording(file);
    }
    const double cpu0 = BenchTools::processCpuSeconds();
    session.start(QThread::InheritPriority, false);
    if (file.isEmpty()) {
        BenchTools::runEvents(qint64(seconds * 1000));
    } else {
        while (session.recordingStartedAtMs() < 0 && session.isRecording())
            BenchTools::runEvents(2);
        const qint64 startedAt = session.recordingStartedAtMs();
        const qint64 endsAt = startedAt + qint64(seconds * 1000);
        while (MonotonicClock::nowMs() < endsAt)
            BenchTools::runEvents(2);
        session.stopRecording();
        run.wallSeconds = (MonotonicClock::nowMs() - startedAt) / 1000.0;
        while (session.isRecording())
            BenchTools::runEvents(2);
        run.summary = session.lastRecording();
    }
    run.cpuSeconds = BenchTools::processCpuSeconds() - cpu0;
    run.processed = session.framesProcessed();
    session.close();
    return run;
}

void specimenTable(const QList<Mode> &modes, double seconds, QTemporaryDir &dir)
{
    std::printf("\nRecordings of a detailed still specimen under changing sensor noise, fed as --camera-source\n"
                "(raw YUV 4:2:0 in Matroska), %.0f s each, date-time stamp off. The reference is \"ffmpeg -c:v libx264\n"
                "-preset ultrafast\" (CRF 23) on the same frames; SSIM is ffmpeg's ssim filter against the source.\n\n",
                seconds);
    std::printf("| mode | file fps | frames (written) | first | repeats | lost | writer repeats / skips "
                "| file s / wall s | SSIM | SSIM ffmpeg | bits/pixel | bits/pixel ffmpeg | CPU ms/frame (all) "
                "| CPU ms/frame (recording) | CPU ms/frame ffmpeg | CPU ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const Mode &mode : modes) {
        const QString tag = QString("%1x%2@%3").arg(mode.size.width()).arg(mode.size.height()).arg(mode.fps);
        // Matroska states the rate in its header; in a NUT file of large raw frames
        // FFmpeg finds none, and the recording would measure it.
        const QString source = dir.filePath(QString("specimen_%1.mkv").arg(tag));
        if (!makeSpecimen(source, mode, seconds + 4.0)) {
            std::printf("| %s | specimen could not be made |\n", qPrintable(tag));
            continue;
        }
        const SpecimenRecording live = runSpecimen(source, mode, seconds, QString());
        const QString file = dir.filePath(QString("specimen_%1.mp4").arg(tag));
        const SpecimenRecording rec = runSpecimen(source, mode, seconds, file);
        const FileFigures figures = BenchTools::probeFile(file);
        const Alignment alignment = alignToSource(file);
        const QString reference = dir.filePath("specimen_reference.mp4");
        double referenceCpu = 0.0;
        runMeasured({"ffmpeg", "-v", "error", "-y", "-i", source, "-frames:v", QString::number(figures.frames),
                     "-c:v", "libx264", "-preset", "ultrafast", reference},
                    &referenceCpu);
        const FileFigures referenceFigures = BenchTools::probeFile(reference);
        const double pixels = double(mode.size.width()) * mode.size.height();
        const auto bitsPerPixel = [pixels](const QString &name, int frames) {
            return frames > 0 ? QFileInfo(name).size() * 8.0 / (pixels * frames) : 0.0;
        };
        const double liveCpuPerFrame = live.processed > 0 ? live.cpuSeconds / live.processed : 0.0;
        const double recordingCpu = rec.cpuSeconds - liveCpuPerFrame * rec.processed;
        const double perFrame = figures.frames > 0 ? 1000.0 / figures.frames : 0.0;
        const double referencePerFrame = referenceFigures.frames > 0 ? referenceCpu * 1000.0 / referenceFigures.frames
                                                                     : 0.0;
        std::printf("| %s | %s (%.2f) | %d (%lld) | %d | %d | %d | %lld / %lld | %.2f / %.2f | %.4f | %.4f | %.3f "
                    "| %.3f | %.1f | %.1f | %.1f | %.2f |\n",
                    qPrintable(tag), qPrintable(figures.rate),
                    figures.seconds > 0 ? figures.frames / figures.seconds : 0.0, figures.frames,
                    static_cast<long long>(rec.summary.frames), alignment.firstSourceFrame, alignment.repeats,
                    alignment.lostFrames, static_cast<long long>(rec.summary.frames - rec.summary.distinctFrames),
                    static_cast<long long>(rec.summary.skippedFrames), figures.seconds, rec.wallSeconds,
                    meanSsimOfShown(file, source, alignment.shown, mode, dir.filePath("ssim")),
                    meanSsim(reference, source),
                    bitsPerPixel(file, figures.frames), bitsPerPixel(reference, referenceFigures.frames),
                    rec.cpuSeconds * perFrame, recordingCpu * perFrame, referencePerFrame,
                    referencePerFrame > 0 ? recordingCpu * perFrame / referencePerFrame : 0.0);
        std::fflush(stdout);
        QFile::remove(source);
    }
    std::printf("\nfile fps: the rate ffprobe reads, and frames over duration; frames: what ffprobe counts\n"
                "(written: what the writer handed to the encoder, which drops its oldest beyond 2 s behind);\n"
                "writer repeats / skips: the writer's own count of repeated slots and frames left out;\n"
                "first: the source frame the file\n"
                "starts with (0: from the first frame); repeats: frames that show the same source frame as the\n"
                "one before (a frame that came too late for its slot); lost: source frames missing between two\n"
                "recorded ones (both read from the number each frame carries); wall s: from the first frame to\n"
                "the stop;\n"
                "SSIM pairs each file frame with the source frame taken at its time (a repeat with the picture\n"
                "it repeats; the reference, which has none, frame by frame); CPU (all): the\n"
                "whole process per file frame; CPU (recording): that minus the live cost of the same frames on\n"
                "the same source; CPU ratio: recording over ffmpeg (goal: at most 1.3).\n");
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

void liveTable(const QList<QSize> &sizes, int liveSeconds, int recordSeconds, QTemporaryDir &dir)
{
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
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int liveSeconds = 5;
    int recordSeconds = 8;
    QStringList tables{"live", "specimen"};
    QList<QSize> sizes{QSize(640, 480), QSize(1280, 720), QSize(1920, 1080), QSize(2592, 1944)};
    QList<Mode> modes{{QSize(1280, 720), 30}, {QSize(1920, 1080), 30}, {QSize(2592, 1944), 15}};
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--live-seconds")
            liveSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--record-seconds")
            recordSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--sizes")
            sizes = parseSizes(arguments.at(i + 1));
        else if (arguments.at(i) == "--modes")
            modes = BenchTools::parseModes(arguments.at(i + 1));
        else if (arguments.at(i) == "--tables")
            tables = arguments.at(i + 1).split(',', Qt::SkipEmptyParts);
    }
    qSetMessagePattern("%{if-critical}%{message}%{endif}%{if-fatal}%{message}%{endif}");
    QTemporaryDir dir;
    if (tables.contains("live"))
        liveTable(sizes, liveSeconds, recordSeconds, dir);
    if (tables.contains("specimen"))
        specimenTable(modes, recordSeconds, dir);
    return 0;
}
