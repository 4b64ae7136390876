// Focus stacking on a synthetic sweep whose sharp picture is known, in three tables.
//
// "files": the sweep written as JPEG photos (quality 95) and stacked in a child
// process by the code of "brennic --focus-stack": wall time (process start
// included) and peak resident memory, for the short sweep and for a long one of the
// same size, whose memory must be no larger.
//
// "quality": SSIM against the sharp truth (grey, 11x11 Gaussian window, without a
// margin that only the first frame covers) of the stacker's result, of the best
// single frame (each brought into place with its true transform, so the best any
// frame can be), and of a plain baseline run here on the same photos: affine ECC on
// 512-pixel grey copies, then a 7-level Laplacian pyramid that keeps, per pixel
// and level, the coefficient of larger magnitude (the coarsest level averaged).
//
// "live": the stacker's cost per frame at a camera's size, the frames in memory
// as a camera delivers them, and the time from the last frame to the finished
// picture.
//
//   bench_focusstack [--tables files,quality,live] [--size 2048x1536] [--frames 7]
//                    [--long-frames 40] [--live-size 1920x1080] [--live-frames 40]
//                    [--save FOLDER (the truth, the results and the depth maps)]
//
// Figures, not tests: they vary with the machine and its load.

#include "capture/focusstackcommand.h"
#include "capture/focusstacker.h"
#include "common/commandlineoptions.h"
#include "tests/common/picturesimilarity.h"
#include "tests/common/syntheticstack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

cv::Size parseSize(const QString &text, const cv::Size &fallback)
{
    const QStringList parts = text.split('x');
    if (parts.size() != 2 || parts[0].toInt() <= 0 || parts[1].toInt() <= 0)
        return fallback;
    return cv::Size(parts[0].toInt(), parts[1].toInt());
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The plain baseline: affine ECC on 512-pixel grey copies, then a Laplacian
// pyramid keeping the larger coefficient per pixel and level.
class BaselineStacker
{
public:
    static constexpr int levels = 7;

    void add(const cv::Mat &frame)
    {
        const double scale = 512.0 / std::max(frame.cols, frame.rows);
        cv::Mat grey;
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        cv::Mat proxy;
        cv::resize(grey, proxy, cv::Size(), scale, scale, cv::INTER_AREA);
        proxy.convertTo(proxy, CV_32F);
        cv::Mat aligned = frame;
        if (reference.empty()) {
            reference = proxy;
        } else {
            cv::Mat warp = cv::Mat::eye(2, 3, CV_32F);
            try {
                cv::findTransformECC(reference, proxy, warp, cv::MOTION_AFFINE,
                                     cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-4),
                                     cv::noArray(), 5);
            } catch (const cv::Exception &) {
                warp = cv::Mat::eye(2, 3, CV_32F);
            }
            warp.at<float>(0, 2) /= float(scale);
            warp.at<float>(1, 2) /= float(scale);
            cv::warpAffine(frame, aligned, warp, frame.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                           cv::BORDER_REPLICATE);
        }
        std::vector<cv::Mat> gaussian(levels);
        aligned.convertTo(gaussian[0], CV_32FC3);
        for (int l = 1; l < levels; ++l)
            cv::pyrDown(gaussian[l - 1], gaussian[l]);
        if (pyramid.empty()) {
            pyramid.resize(levels);
            magnitude.resize(levels);
        }
        for (int l = 0; l < levels; ++l) {
            cv::Mat coefficient;
            if (l + 1 < levels) {
                cv::Mat up;
                cv::pyrUp(gaussian[l + 1], up, gaussian[l].size());
                coefficient = gaussian[l] - up;
            } else {
                coefficient = gaussian[l];
            }
            if (l + 1 == levels) {
                if (pyramid[l].empty())
                    pyramid[l] = coefficient.clone();
                else
                    pyramid[l] += coefficient;
                continue;
            }
            cv::Mat absolute = cv::abs(coefficient);
            cv::Mat sum;
            cv::transform(absolute, sum, cv::Matx13f(1, 1, 1));
            if (pyramid[l].empty()) {
                pyramid[l] = coefficient;
                magnitude[l] = sum;
                continue;
            }
            cv::Mat larger;
            cv::compare(sum, magnitude[l], larger, cv::CMP_GT);
            coefficient.copyTo(pyramid[l], larger);
            sum.copyTo(magnitude[l], larger);
        }
        ++count;
    }

    cv::Mat result() const
    {
        cv::Mat picture = pyramid[levels - 1] / double(count);
        for (int l = levels - 2; l >= 0; --l) {
            cv::Mat up;
            cv::pyrUp(picture, up, pyramid[l].size());
            picture = up + pyramid[l];
        }
        cv::Mat out;
        picture.convertTo(out, CV_8UC3);
        return out;
    }

private:
    cv::Mat reference;
    std::vector<cv::Mat> pyramid;
    std::vector<cv::Mat> magnitude;
    int count = 0;
};

SyntheticStack::Options sweep(const cv::Size &size, int frames, unsigned seed)
{
    SyntheticStack::Options options;
    options.frameSize = size;
    options.frames = frames;
    options.seed = seed;
    return options;
}

// What the stacker makes of the photos of stack (read back from files), beside the
// best single frame and the baseline.
void qualityTable(const SyntheticStack &stack, const QStringList &files, const QString &saveFolder)
{
    const cv::Mat truth = stack.truth();
    const int margin = int(std::ceil(0.01 * std::max(truth.cols, truth.rows) / 2.0 + 1.5)) + 4;
    const cv::Rect region(margin, margin, truth.cols - 2 * margin, truth.rows - 2 * margin);
    double best = -1.0;
    int bestIndex = -1;
    std::printf("| frame | SSIM, brought into place with its true transform |\n|---|---|\n");
    for (int k = 0; k < stack.frames(); ++k) {
        const cv::Mat photo = cv::imread(files[k].toStdString(), cv::IMREAD_COLOR);
        cv::Mat aligned;
        cv::warpAffine(photo, aligned, stack.transform(k), photo.size(), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP,
                       cv::BORDER_REPLICATE);
        const double score = PictureSimilarity::ssim(aligned(region), truth(region));
        std::printf("| %d | %.4f |\n", k, score);
        if (score > best) {
            best = score;
            bestIndex = k;
        }
    }
    FocusStacker stacker;
    BaselineStacker baseline;
    QElapsedTimer stackTimer;
    double stackMs = 0.0;
    double baselineMs = 0.0;
    for (const QString &file : files) {
        const cv::Mat photo = cv::imread(file.toStdString(), cv::IMREAD_COLOR);
        stackTimer.start();
        stacker.add(photo);
        stackMs += elapsedMs(stackTimer);
        stackTimer.start();
        baseline.add(photo);
        baselineMs += elapsedMs(stackTimer);
    }
    stackTimer.start();
    const cv::Mat result = stacker.result();
    stackMs += elapsedMs(stackTimer);
    stackTimer.start();
    const cv::Mat plain = baseline.result();
    baselineMs += elapsedMs(stackTimer);
    if (!saveFolder.isEmpty()) {
        const QDir save(saveFolder);
        cv::imwrite(save.filePath("truth.png").toStdString(), truth);
        cv::imwrite(save.filePath("stacked.png").toStdString(), result);
        cv::imwrite(save.filePath("baseline.png").toStdString(), plain);
        cv::imwrite(save.filePath("depth.png").toStdString(), stacker.depthMap() * (255.0 / (files.size() - 1)));
        cv::Mat depthTruth;
        stack.depth().convertTo(depthTruth, CV_8U, 255.0);
        cv::imwrite(save.filePath("depth-truth.png").toStdString(), depthTruth);
    }
    const double ours = PictureSimilarity::ssim(result(region), truth(region));
    const double theirs = PictureSimilarity::ssim(plain(region), truth(region));
    std::printf("\n| method | SSIM against the truth | merge time (photos in memory) |\n|---|---|---|\n");
    std::printf("| best single frame (%d) | %.4f | - |\n", bestIndex, best);
    std::printf("| baseline (affine ECC, larger coefficient) | %.4f | %.0f ms |\n", theirs, baselineMs);
    std::printf("| focus stacker (%d merged, %d added nothing, %d not aligned) | %.4f | %.0f ms |\n",
                stacker.framesMerged(), stacker.framesAddedNothing(), stacker.framesNotAligned(), ours, stackMs);
    std::printf("\nstacker - best frame: %+.4f (target at least +0.05); stacker - baseline: %+.4f (target above 0)\n",
                ours - best, ours - theirs);
    std::fflush(stdout);
}

// A stack made in a child process, by the code of "brennic --focus-stack": its
// wall time, and its peak resident memory as the child's kernel high-water mark
// (VmHWM, which a fresh process starts from zero, unlike the rusage of a fork).
struct ChildRun
{
    bool ok = false;
    double seconds = 0.0;
    double peakMegabytes = 0.0;
    QString line;
};

ChildRun runChild(const QStringList &arguments)
{
    ChildRun run;
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--stack-child"} + arguments);
    if (!child.waitForFinished(600000))
        return run;
    run.seconds = elapsedMs(timer) / 1000.0;
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith("VmHWM:"))
            run.peakMegabytes = line.section(':', 1).trimmed().section(' ', 0, 0).toDouble() / 1024.0;
        else
            run.line = line;
    }
    run.ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && run.peakMegabytes > 0;
    if (!run.ok)
        run.line += QString::fromLocal8Bit(child.readAllStandardError());
    return run;
}

// The child: stacks as the command line does, then reports its peak memory.
int stackChild(const QStringList &arguments)
{
    CommandLineOptions options;
    options.focusStackFile = arguments.value(0);
    options.focusStackInputs = arguments.mid(1);
    const int code = FocusStackCommand(options).run();
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                std::printf("%s\n", line.constData());
    }
    return code;
}

// "brennic --focus-stack" on the photos of the short and the long sweep.
void filesTable(const QStringList &shortSweep, const QStringList &longSweep, const cv::Size &size,
                const QString &folder)
{
    const double megapixels = size.area() / 1e6;
    std::printf("\n| photos of %dx%d | wall time | peak memory | per megapixel of one photo | the command's line |\n"
                "|---|---|---|---|---|\n",
                size.width, size.height);
    for (const QStringList *files : {&shortSweep, &longSweep}) {
        if (files->isEmpty())
            continue;
        const ChildRun run = runChild(QStringList{QDir(folder).filePath("stacked.jpg")} + *files);
        std::printf("| %d | %.2f s | %.0f MB | %.1f MB | %s |\n", int(files->size()), run.seconds, run.peakMegabytes,
                    run.peakMegabytes / megapixels, qPrintable(run.line.trimmed()));
        std::fflush(stdout);
    }
    std::printf("targets: 7 photos of 2048x1536 in at most 3 s and at most 60 MB per megapixel; "
                "the long sweep no more memory than the short\n");
}

// The stacker fed a camera-sized sweep from memory, as the live stack feeds it.
void liveTable(const cv::Size &size, int frames)
{
    std::printf("\nBuilding a live sweep of %d frames of %dx%d...\n", frames, size.width, size.height);
    std::fflush(stdout);
    SyntheticStack::Options options = sweep(size, frames, 3);
    const SyntheticStack stack(options);
    FocusStacker stacker;
    double totalMs[3] = {0.0, 0.0, 0.0};
    int counts[3] = {0, 0, 0};
    double worstMs = 0.0;
    QElapsedTimer timer;
    for (int k = 0; k < frames; ++k) {
        const cv::Mat frame = stack.frame(k);
        timer.start();
        const FocusStacker::Outcome outcome = stacker.add(frame);
        const double ms = elapsedMs(timer);
        const int kind = outcome == FocusStacker::Outcome::Merged ? 0 : outcome == FocusStacker::Outcome::AddedNothing ? 1 : 2;
        totalMs[kind] += ms;
        ++counts[kind];
        worstMs = std::max(worstMs, ms);
    }
    timer.start();
    const cv::Mat result = stacker.result();
    const double finishMs = elapsedMs(timer);
    timer.start();
    const cv::Mat preview = stacker.preview(cv::Size(960, 540));
    const double previewMs = elapsedMs(timer);
    std::printf("\n| %dx%d, frames in memory | frames | mean time per frame |\n|---|---|---|\n", size.width,
                size.height);
    const char *names[3] = {"merged", "dropped early (added nothing)", "not aligned"};
    for (int kind = 0; kind < 3; ++kind)
        std::printf("| %s | %d | %.1f ms |\n", names[kind], counts[kind],
                    counts[kind] ? totalMs[kind] / counts[kind] : 0.0);
    std::printf("| slowest frame | - | %.1f ms |\n", worstMs);
    std::printf("| the finished picture from the running result | - | %.1f ms |\n", finishMs);
    std::printf("| a preview of at most 960x540 | - | %.1f ms |\n", previewMs);
    std::fflush(stdout);
}

QStringList writeStack(const SyntheticStack &stack, const QString &folder)
{
    QStringList files;
    for (int k = 0; k < stack.frames(); ++k) {
        const QString file = QDir(folder).filePath(QString("frame%1.jpg").arg(k, 3, 10, QChar('0')));
        cv::imwrite(file.toStdString(), stack.frame(k), {cv::IMWRITE_JPEG_QUALITY, 95});
        files << file;
    }
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == "--stack-child")
        return stackChild(arguments.mid(2));
    auto option = [&arguments](const QString &name, const QString &fallback) {
        const int at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
    };
    const QStringList tables = option("--tables", "files,quality,live").split(',');
    const cv::Size size = parseSize(option("--size", "2048x1536"), cv::Size(2048, 1536));
    const int frames = std::max(2, option("--frames", "7").toInt());

    const int longFrames = option("--long-frames", "40").toInt();

    QTemporaryDir folder;
    QTemporaryDir longFolder;
    std::printf("Building a sweep of %d frames of %dx%d...\n", frames, size.width, size.height);
    std::fflush(stdout);
    const QStringList files = writeStack(SyntheticStack(sweep(size, frames, 1)), folder.path());
    if (tables.contains("files")) {
        QStringList longFiles;
        if (longFrames > frames) {
            std::printf("Building a sweep of %d frames...\n", longFrames);
            std::fflush(stdout);
            longFiles = writeStack(SyntheticStack(sweep(size, longFrames, 2)), longFolder.path());
        }
        filesTable(files, longFiles, size, folder.path());
    }
    if (tables.contains("quality"))
        qualityTable(SyntheticStack(sweep(size, frames, 1)), files, option("--save", QString()));
    if (tables.contains("live"))
        liveTable(parseSize(option("--live-size", "1920x1080"), cv::Size(1920, 1080)),
                  std::max(2, option("--live-frames", "40").toInt()));
    return 0;
}
