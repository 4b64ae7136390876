// The picture aids' costs and effects on 1920x1080 frames, in four tables.
//
// "flatfield": a blank field under an illumination that falls to 0.7 at the corners,
// with sensor noise: the corner-to-centre brightness ratio of a frame before and after
// the correction made from 32 averaged frames, and the correction's cost per frame
// beside a plain floating-point multiply.
// "averaging": how far the mean of N frames lowers the noise's standard deviation,
// against sqrt(N), and the cost of each frame added.
// "focus": focus peaking and the focus score of the centre together, per frame; the
// score alone; the live histogram.
// "timelapse": a time-lapse of one frame a second for an hour, fed as fast as it is
// written: the memory the process gains after its first 100 frames, ffprobe's frame
// count against the frames written, and the file size.
//
//   bench_pictureaids [--tables flatfield,averaging,focus,timelapse] [--size 1920x1080]
//                     [--repeats N] [--timelapse-frames N] [--noise SIGMA]
//
// Figures, not tests: they vary with the machine and its load.

#include "benchtools.h"
#include "capture/flatfield.h"
#include "capture/focusmeter.h"
#include "capture/frameaverager.h"
#include "capture/livehistogram.h"
#include "capture/specimen.h"
#include "capture/timelapsewriter.h"
#include "tests/capture/syntheticfield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Options
{
    QStringList tables = {"flatfield", "averaging", "focus", "timelapse"};
    cv::Size size = cv::Size(1920, 1080);
    int repeats = 200;
    int timeLapseFrames = 3600;
    double noise = 4.0;
};

// The median time of run over repeats calls, in milliseconds.
double medianMs(int repeats, const std::function<void()> &run)
{
    std::vector<double> times;
    times.reserve(repeats);
    run(); // warm up: allocations, thread pool
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + repeats / 2, times.end());
    return times[repeats / 2];
}

void flatFieldTable(const Options &options)
{
    cv::RNG rng(11);
    const cv::Mat light = SyntheticField::illumination(options.size, 0.7);
    const cv::Mat blank = SyntheticField::blank(options.size, 190.0);
    FrameAverager averager(FlatField::calibrationFrames);
    QElapsedTimer calibration;
    calibration.start();
    while (!averager.isComplete())
        averager.add(SyntheticField::frame(blank, light, options.noise, rng));
    FlatField::Refusal refusal;
    const FlatField field = FlatField::fromBlankField(averager.preciseMean(), &refusal);
    const qint64 calibrationMs = calibration.elapsed();
    if (field.isNull()) {
        std::printf("flatfield: calibration refused (%d)\n", int(refusal));
        return;
    }
    const cv::Mat frame = SyntheticField::frame(blank, light, options.noise, rng);
    cv::Mat corrected;
    field.apply(frame, corrected);
    cv::Mat work = frame.clone();
    const double applyMs = medianMs(options.repeats, [&] { field.apply(work, work); });
    // The plain floating-point form, for comparison.
    cv::Mat gains, levels, product;
    field.gains().convertTo(gains, CV_32FC3, 1.0 / (1 << FlatField::gainBits));
    const double floatMs = medianMs(options.repeats, [&] {
        frame.convertTo(levels, CV_32FC3);
        cv::multiply(levels, gains, product);
        product.convertTo(work, CV_8UC3);
    });
    std::printf("\nflatfield %dx%d, noise %.1f\n", options.size.width, options.size.height, options.noise);
    std::printf("  corner/centre before   %.3f\n", SyntheticField::cornerToCentre(frame));
    std::printf("  corner/centre after    %.3f   (target >= 0.97)\n", SyntheticField::cornerToCentre(corrected));
    std::printf("  apply, ms/frame        %.2f   (target <= 3)\n", applyMs);
    std::printf("  float multiply, ms     %.2f\n", floatMs);
    std::printf("  calibration of 32 frames incl. making them, ms %lld\n", calibrationMs);
}

void averagingTable(const Options &options)
{
    cv::RNG rng(12);
    const cv::Mat scene = SyntheticField::specimen(options.size) * 0.5 + cv::Scalar::all(64.0);
    const cv::Mat light(options.size, CV_32FC3, cv::Scalar::all(1.0));
    const double sigma = std::max(options.noise, 1.0) * 2.0;
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 32; ++i)
        frames.push_back(SyntheticField::frame(scene, light, sigma, rng));
    const double single = SyntheticField::noiseOf(frames.front(), scene);
    std::printf("\naveraging %dx%d, noise of one frame %.2f\n", options.size.width, options.size.height, single);
    std::printf("  %4s %10s %10s %8s\n", "N", "noise fell", "sqrt(N)", "off by");
    for (int n : {4, 8, 16, 32}) {
        FrameAverager averager(n);
        for (int i = 0; i < n; ++i)
            averager.add(frames[i]);
        const double ratio = single / SyntheticField::noiseOf(averager.mean(), scene);
        std::printf("  %4d %10.2f %10.2f %7.1f%%\n", n, ratio, std::sqrt(double(n)),
                    100.0 * (ratio / std::sqrt(double(n)) - 1.0));
    }
    FrameAverager averager(FrameAverager::maxFrames);
    int next = 0;
    const double addMs = medianMs(options.repeats, [&] {
        if (averager.isComplete())
            averager.reset();
        averager.add(frames[next++ % frames.size()]);
    });
    std::printf("  add, ms/frame          %.2f\n", addMs);
}

void focusTable(const Options &options)
{
    cv::RNG rng(13);
    const cv::Mat light(options.size, CV_32FC3, cv::Scalar::all(1.0));
    const cv::Mat frame = SyntheticField::frame(SyntheticField::specimen(options.size), light, options.noise, rng);
    FocusMeter meter;
    const double bothMs = medianMs(options.repeats, [&] { meter.measure(frame); });
    const double scoreMs = medianMs(options.repeats, [&] { meter.measure(frame, cv::Rect(), false); });
    const double histogramMs = medianMs(options.repeats, [&] { LiveHistogram::of(frame); });
    std::printf("\nfocus %dx%d\n", options.size.width, options.size.height);
    std::printf("  peaking + score, ms/frame  %.2f   (target <= 3)\n", bothMs);
    std::printf("  score alone, ms/frame      %.2f\n", scoreMs);
    std::printf("  live histogram, ms/frame   %.2f\n", histogramMs);
}

void timeLapseTable(const Options &options)
{
    QTemporaryDir folder;
    const QString fileName = folder.path() + "/timelapse.mp4";
    TimeLapseWriter writer;
    if (!writer.open(fileName, options.size)) {
        std::printf("timelapse: %s\n", qPrintable(writer.errorString()));
        return;
    }
    const Specimen specimen(options.size, options.timeLapseFrames);
    cv::RNG rng(14);
    cv::Mat noise(options.size, CV_8UC3), frame;
    qint64 residentAfterWarmUp = -1, mostResident = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < options.timeLapseFrames; ++i) {
        // A slowly drifting specimen with a little new sensor noise in every frame.
        rng.fill(noise, cv::RNG::NORMAL, 0.0, options.noise);
        cv::add(specimen.frame(i), noise, frame);
        if (!writer.write(frame)) {
            std::printf("timelapse: %s\n", qPrintable(writer.errorString()));
            return;
        }
        if (i == 99)
            residentAfterWarmUp = BenchTools::residentBytes();
        if (i >= 99)
            mostResident = std::max(mostResident, BenchTools::residentBytes());
    }
    const double writeSeconds = clock.elapsed() / 1000.0;
    writer.release();
    const BenchTools::FileFigures figures = BenchTools::probeFile(fileName);
    std::printf("\ntimelapse %dx%d, %d frames at %.0f fps\n", options.size.width, options.size.height,
                options.timeLapseFrames, TimeLapseWriter::defaultPlaybackRate);
    std::printf("  memory growth after 100 frames, MB  %.1f   (target < 10)\n",
                (mostResident - residentAfterWarmUp) / 1048576.0);
    std::printf("  ffprobe frames                      %d of %d written\n", figures.frames,
                options.timeLapseFrames);
    std::printf("  play time, s                        %.1f\n", figures.seconds);
    std::printf("  file size, MB                       %.1f (%.0f kB a frame)\n",
                QFileInfo(fileName).size() / 1048576.0,
                QFileInfo(fileName).size() / 1024.0 / std::max(1, options.timeLapseFrames));
    std::printf("  ms per frame written                %.1f\n", 1000.0 * writeSeconds / options.timeLapseFrames);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    const QStringList arguments = application.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString name = arguments.at(i), value = arguments.at(i + 1);
        if (name == "--tables") {
            options.tables = value.split(',', Qt::SkipEmptyParts);
        } else if (name == "--size") {
            const QStringList sides = value.split('x');
            if (sides.size() == 2)
                options.size = cv::Size(sides.at(0).toInt(), sides.at(1).toInt());
        } else if (name == "--repeats") {
            options.repeats = std::max(1, value.toInt());
        } else if (name == "--timelapse-frames") {
            options.timeLapseFrames = std::max(100, value.toInt());
        } else if (name == "--noise") {
            options.noise = value.toDouble();
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(name));
            return 2;
        }
    }
    if (options.tables.contains("flatfield"))
        flatFieldTable(options);
    if (options.tables.contains("averaging"))
        averagingTable(options);
    if (options.tables.contains("focus"))
        focusTable(options);
    if (options.tables.contains("timelapse"))
        timeLapseTable(options);
    return 0;
}
