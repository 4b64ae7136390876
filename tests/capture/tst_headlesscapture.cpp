/*
 * End-to-end tests that start the program as a child process with no window and check what it
 * leaves behind: its exit code, its one report line on standard output, its error text and the
 * files it writes. Each test builds a Brennic helper, which wraps a QProcess, passes the arguments
 * (the demo camera, a GStreamer pipeline or a clip file as the source) and collects everything in
 * a Run. The resulting files are then checked with MediaProbe and decoded with OpenCV. runTool and
 * makeSpecimenClip prepare source clips with ffmpeg, meanSsim and redPixels judge picture content,
 * and ScratchDisk provides a small disk for the full-disk cases.
 */
#include "capture/headlesscapture.h"
#include "capture/virtualcamera.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/picturesimilarity.h"
#include "tests/common/scratchdisk.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cerrno>
#include <cstring>

namespace {

// What one run of the program left behind: its exit code and both output streams, read only after
// it has ended.
struct Run
{
    // Stays -1 when the process did not exit normally, such as after a kill or a crash; the
    // SIGKILL case in the time-lapse test relies on this.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program without a window and without any camera in sight except the
// ones the arguments name.
class Brennic
{
public:
    // Each instance gets its own empty temporary directory as BRENNIC_SYSFS_ROOT, and the rest of
    // the environment is kept. The "no camera attached" case, which names no source, depends on
    // this setting.
    Brennic()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRENNIC_SYSFS_ROOT", emptySysfs.path());
        process.setProcessEnvironment(environment);
        process.setProgram(TestEnvironment::binaryDir() + "/brennic");
    }

    void start(const QStringList &arguments)
    {
        process.setArguments(arguments);
        process.start();
    }

    // Waits up to timeoutMs. A process still running after that is killed and then waited for once
    // more with QProcess's default limit, so the streams are read only after the process has
    // ended.
    Run finish(int timeoutMs = 60000)
    {
        Run run;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    // Starts the process and waits for it with finish's default limit of 60 s; tests that must act
    // while the process runs call start and finish themselves.
    Run run(const QStringList &arguments)
    {
        start(arguments);
        return finish();
    }

    // Public so that tests can write frames to the process's standard input, read its standard
    // error while it runs, and kill or terminate it.
    QProcess process;

private:
    // Kept as a member so the directory outlives the process; QTemporaryDir removes it when the
    // helper is destroyed.
    QTemporaryDir emptySysfs;
};

// Runs a tool to its end; its standard error (where ffmpeg reports) or, on
// failure, an empty string.
QString runTool(const QString &program, const QStringList &arguments)
{
    // The trailing space added on success matters: with "-v error" ffmpeg usually writes nothing,
    // and without the space a good run would look like the empty failure result that callers test
    // with isEmpty(). The tool gets at most 120 s.
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardError()) + " ";
}

// A detailed still specimen (the virtual camera's) under sensor-like noise that
// changes from frame to frame, stored losslessly.
bool makeSpecimenClip(const QString &fileName, const QSize &size, int framesPerSecond, double seconds)
{
    // One frame from the virtual camera at the requested size is saved as a PNG next to the target
    // file. ffmpeg then loops that still at framesPerSecond for the given number of seconds,
    // adding noise on every frame. For example, 10 fps for 3.0 s gives 30 frames. Only the width
    // is checked to confirm the camera honoured the size.
    VirtualCamera camera;
    camera.requestFrameSize(size.width(), size.height());
    cv::Mat frame;
    if (!camera.read(frame) || frame.cols != size.width())
        return false;
    const QString still = fileName + ".png";
    if (!cv::imwrite(still.toStdString(), frame))
        return false;
    return !runTool("ffmpeg", {"-v", "error", "-y", "-loop", "1", "-framerate", QString::number(framesPerSecond), "-i",
                               still, "-vf", "noise=alls=6:allf=t", "-t", QString::number(seconds), "-c:v", "rawvideo",
                               "-pix_fmt", "yuv420p", fileName})
                .isEmpty();
}

// Reads through OpenCV's FFmpeg backend until a read fails. Each frame goes into a new luma Mat
// created inside the loop, so the stored frames do not share the buffer that capture.read keeps
// reusing.
QList<cv::Mat> decodedLuma(const QString &video)
{
    QList<cv::Mat> frames;
    cv::VideoCapture capture(video.toStdString(), cv::CAP_FFMPEG);
    cv::Mat frame;
    while (capture.read(frame)) {
        cv::Mat luma;
        cv::cvtColor(frame, luma, cv::COLOR_BGR2GRAY);
        frames.append(luma);
    }
    return frames;
}

// Mean SSIM of video against its source, each frame against the source frame it
// shows: on a busy machine a frame may be late and its slot show the one before.
double meanSsim(const QString &video, const QString &source)
{
    // Returns -1 if either video decodes to no frames.
    const QList<cv::Mat> recorded = decodedLuma(video);
    const QList<cv::Mat> original = decodedLuma(source);
    if (recorded.isEmpty() || original.isEmpty())
        return -1.0;
    double sum = 0.0;
    for (int i = 0; i < recorded.size(); ++i) {
        int best = -1;
        double bestDistance = 0.0;
        // For each recorded frame, only source frames within 8 of its own index are searched, and
        // the closest by squared L2 distance is used. For example, i = 20 searches source frames
        // 12 to 28, and i = 0 searches 0 to 8.
        for (int j = std::max(0, i - 8); j < std::min(int(original.size()), i + 9); ++j) {
            const double distance = cv::norm(recorded.at(i), original.at(j), cv::NORM_L2SQR);
            if (best < 0 || distance < bestDistance) {
                best = j;
                bestDistance = distance;
            }
        }
        // The window is empty when the recording runs more than 8 frames past the end of the
        // source. For example, with 30 source frames, recorded frame 38 searches from 30 to 30,
        // which finds nothing, so the whole result is -1.
        if (best < 0)
            return -1.0;
        sum += PictureSimilarity::ssim(recorded.at(i), original.at(best));
    }
    return sum / recorded.size();
}

// Bounds are inclusive, because QRect's right() and bottom() are left+width-1 and top+height-1. A
// pixel counts when its red channel exceeds both green and blue by more than 60: (200,100,100)
// counts, (200,150,100) does not.
int redPixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ? 1 : 0;
        }
    return count;
}

} // namespace

// Each test starts its own process in its own temporary directory, so no test sees another's
// files.
class TestHeadlessCapture : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix the expected behaviour of frameRateSettled. A first average is never settled. A
    // later one is settled when it is within 1 of the previous one (30 after 31 is settled, 31
    // after 36 is not). A fourth renewal counts as settled whatever the values.
    void frameRateSettled_data()
    {
        QTest::addColumn<int>("renewals");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("expected");
        QTest::addRow("first average, inflated by start-up") << 1 << 36 << 0 << false;
        QTest::addRow("second agrees with first") << 2 << 30 << 31 << true;
        QTest::addRow("second still falling") << 2 << 31 << 36 << false;
        QTest::addRow("third agrees") << 3 << 30 << 30 << true;
        QTest::addRow("never settles, fourth") << 4 << 22 << 30 << true;
    }

    void frameRateSettled()
    {
        QFETCH(int, renewals);
        QFETCH(int, average);
        QFETCH(int, previous);
        QFETCH(bool, expected);
        QCOMPARE(HeadlessCapture::frameRateSettled(renewals, average, previous), expected);
    }

    // The report must be exactly one line ending in a newline, because of the ^ and $ around the
    // trailing \n. Its frame count must equal the probed one, and frames over duration must be
    // within 0.01 of 30. For example, 90 frames in 3.0 s.
    void record_writesH264Mp4OfRequestedLength()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("demo.mp4");
        Brennic brennic;
        const Run run = brennic.run({"--demo", "--resolution", "640x480", "--record", "3", file, "--date-time"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        static const QRegularExpression line(
            "^Video \"(.+)\": (\\d+)x(\\d+), (\\d+) frames, ([0-9.]+) s, ([0-9.]+) fps\\n$");
        const QRegularExpressionMatch match = line.match(run.out);
        QVERIFY2(match.hasMatch(), qPrintable(run.out));
        QCOMPARE(match.captured(1), file);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY(media.formatName.contains("mp4"));
        QCOMPARE(QSize(media.width, media.height), QSize(640, 480));
        QCOMPARE(QString::number(media.frames), match.captured(4));
        QVERIFY2(qAbs(media.duration - 3.0) <= 0.15, qPrintable(QString::number(media.duration)));
        QVERIFY(qAbs(match.captured(5).toDouble() - media.duration) < 0.01);
        // The virtual camera states its rate: 30 fps at this size.
        QCOMPARE(match.captured(6), QString("30"));
        QVERIFY(qAbs(media.frames / media.duration - 30.0) < 0.01);
    }

    // A source that states its rate is recorded at that rate, for the time asked.
    void statedRate_isTheFilesRate_data()
    {
        QTest::addColumn<QString>("framerate");
        QTest::addColumn<double>("fps");
        QTest::addRow("30 fps") << "30/1" << 30.0;
        QTest::addRow("15 fps") << "15/1" << 15.0;
        QTest::addRow("10 fps") << "10/1" << 10.0;
        QTest::addRow("7.5 fps") << "15/2" << 7.5;
    }

    void statedRate_isTheFilesRate()
    {
        QFETCH(QString, framerate);
        QFETCH(double, fps);
        QTemporaryDir dir;
        const QString file = dir.filePath("rate.mp4");
        Brennic brennic;
        const Run run = brennic.run({"--camera-source",
                                     "videotestsrc is-live=true pattern=ball ! video/x-raw,width=160,height=120,"
                                     "framerate=" + framerate + " ! videoconvert ! video/x-raw,format=BGR ! appsink",
                                     "--record", "2", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // QString::arg on a double prints 30.0 as "30" and 7.5 as "7.5", which matches the form of
        // the report line.
        QVERIFY2(run.out.endsWith(QString(", %1 fps\n").arg(fps)), qPrintable(run.out));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QVERIFY2(qAbs(media.frames / media.duration - fps) < 0.01,
                 qPrintable(QString("%1 frames in %2 s").arg(media.frames).arg(media.duration)));
        // The duration may exceed the request by less than two frame periods plus 0.05 s. At 7.5
        // fps that means under 2 + 0.267 + 0.05 = 2.317 s.
        QVERIFY2(media.duration >= 2.0 && media.duration < 2.0 + 2.0 / fps + 0.05,
                 qPrintable(QString::number(media.duration)));
    }

    void sourceWithoutStatedRate_isMeasuredAndSaysSo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("measured.mp4");
        Brennic brennic;
        // capssetter overwrites the negotiated framerate with 0/1, so the frames reach appsink
        // with no rate stated, even though videotestsrc produces 15 per second.
        const Run run = brennic.run({"--camera-source",
                                     "videotestsrc is-live=true ! video/x-raw,width=160,height=120,framerate=15/1 ! "
                                     "capssetter caps=\"video/x-raw,framerate=(fraction)0/1\" ! videoconvert ! "
                                     "video/x-raw,format=BGR ! appsink",
                                     "--record", "1", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.endsWith(" fps (measured)\n"), qPrintable(run.out));
        QVERIFY(MediaProbe::probe(file).ok);
    }

    // A clip shorter than the recording asked for is recorded whole, from its first
    // frame, and the run ends as soon as the clip does.
    void shortClip_isRecordedWholeAndEndsAtOnce()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath("clip.mp4");
        const QString copy = dir.filePath("copy.mp4");
        // The clip is 3 s at 30 fps, 90 frames, which is far shorter than the 10 s recording
        // requested below.
        QVERIFY(!runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=3",
                                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip})
                     .isEmpty());
        Brennic brennic;
        QElapsedTimer clock;
        clock.start();
        const Run run = brennic.run({"--camera-source", clip, "--record", "10", copy});
        const qint64 elapsed = clock.elapsed();
        // Running out of frames before the requested length is a failure (exit 1), even though the
        // file is kept and checked below.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QRegularExpression("brennic: the camera stopped delivering frames after 3\\.\\d\\d of 10 s")
                     .match(run.err)
                     .hasMatch(),
                 qPrintable(run.err));
        // A run that waited for the ten seconds asked for would take longer.
        QVERIFY2(elapsed < 9000, qPrintable(QString::number(elapsed)));

        const MediaProbe source = MediaProbe::probe(clip);
        const MediaProbe media = MediaProbe::probe(copy);
        QVERIFY(media.ok);
        // Every frame of the clip, and more only where a busy machine held a frame up.
        QVERIFY2(media.frames >= source.frames, qPrintable(QString("%1 of %2").arg(media.frames).arg(source.frames)));
        cv::VideoCapture original(clip.toStdString(), cv::CAP_FFMPEG);
        cv::VideoCapture recorded(copy.toStdString(), cv::CAP_FFMPEG);
        cv::Mat first;
        cv::Mat firstRecorded;
        QVERIFY(original.read(first) && recorded.read(firstRecorded));
        // Mean absolute difference per channel value of the first frames. For 320x240 that is the
        // L1 norm over 230400 values, so the limit of 4 levels allows an L1 norm of up to 921600.
        const double difference = cv::norm(first, firstRecorded, cv::NORM_L1) / double(first.total() * 3);
        QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
    }

    // Detail is kept at least as well as the ffmpeg command line keeps it.
    void recording_keepsDetailLikeLibx264Default()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("specimen.nut");
        const QString file = dir.filePath("specimen.mp4");
        const QString reference = dir.filePath("reference.mp4");
        // 1280x720 at 10 fps for 3 s, which is 30 source frames; the recording below takes only
        // 1.5 s of them.
        QVERIFY(makeSpecimenClip(source, QSize(1280, 720), 10, 3.0));
        Brennic brennic;
        const Run run = brennic.run({"--camera-source", source, "--record", "1.5", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(!runTool("ffmpeg", {"-v", "error", "-i", source, "-c:v", "libx264", "-preset", "ultrafast",
                                    "-pix_fmt", "yuv420p", reference})
                     .isEmpty());

        // meanSsim matches each recorded frame to a nearby source frame, so the shorter recording
        // is compared only against the part of the source it shows.
        const double recorded = meanSsim(file, source);
        const double libx264 = meanSsim(reference, source);
        // A reference below 0.5 would mean the comparison itself failed, for example with -1 from
        // an empty decode, and the check below would then prove nothing.
        QVERIFY2(libx264 > 0.5, qPrintable(QString::number(libx264)));
        QVERIFY2(recorded >= libx264 - 0.01,
                 qPrintable(QString("SSIM %1, libx264 at its default %2").arg(recorded).arg(libx264)));
    }

    void photo_savesStampedJpegOfNextFrame()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("shot.jpg");
        Brennic brennic;
        const Run run = brennic.run({"--demo", "--resolution", "1280x1024", "--photo", file, "--date-time"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // A photo is reported as one frame lasting 0.00 s, in the same format as a recording.
        QCOMPARE(run.out, QString("Photo \"%1\": 1280x1024, 1 frame, 0.00 s\n").arg(file));

        QFile photo(file);
        QVERIFY(photo.open(QIODevice::ReadOnly));
        // The first two bytes must be the JPEG start-of-image marker, whatever the file name says.
        QVERIFY(photo.read(2) == QByteArray("\xFF\xD8"));
        const QImage picture(file);
        QCOMPARE(picture.size(), QSize(1280, 1024));
        // The strip 170x18 pixels from the top-left corner, where the --date-time stamp is
        // expected, must contain more than 50 strongly red pixels.
        QVERIFY(redPixels(picture, QRect(0, 5, 170, 18)) > 50);
    }

    // A photo onto a full disk is refused with the reason, and a photo already
    // there under that name stays whole: nothing is written in its place.
    void photo_ontoAFullDisk_leavesTheFileThereWhole()
    {
        ScratchDisk disk;
        // Mounting a scratch disk can fail on machines that cannot provide one, so the test is
        // skipped rather than failed.
        if (!disk.mount(2 * 1024 * 1024))
            QSKIP(qPrintable(disk.error()));
        const QString file = disk.path() + "/shot.jpg";
        QImage older(320, 240, QImage::Format_RGB32);
        older.fill(Qt::darkGreen);
        QVERIFY(older.save(file, "JPEG"));
        const auto contents = [](const QString &name) {
            QFile read(name);
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        };
        const QByteArray before = contents(file);
        // The disk is filled only after the older photo is saved, so the earlier save succeeds and
        // the program's write is the one that runs out of space.
        disk.fill(disk.path() + "/ballast", 0);

        Brennic brennic;
        const Run run = brennic.run({"--demo", "--resolution", "1280x1024", "--photo", file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QString("brennic: cannot write \"%1\": %2")
                                      .arg(file, QString::fromLocal8Bit(std::strerror(ENOSPC)))),
                 qPrintable(run.err));
        QCOMPARE(contents(file), before);
        // Hidden files are listed too, so a leftover temporary file next to shot.jpg would make
        // this comparison fail.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"ballast", "shot.jpg"}));
    }

    void cameraSource_pipelineIsRecorded()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("source.mp4");
        Brennic brennic;
        const Run run = brennic.run({"--camera-source",
                                     "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
                                     "videoconvert ! video/x-raw,format=BGR ! appsink",
                                     "--record", "2", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
        // Only size and length are checked: 320x240 from the caps, and 2 s within 0.1 s.
        QVERIFY(qAbs(media.duration - 2.0) <= 0.1);
    }

    void stalledSource_recordingFinishedAndReported()
    {
        // Raw frames on the program's standard input, then silence with the pipe
        // still open: the pipeline waits for data inside GStreamer for good.
        QTemporaryDir dir;
        const QString file = dir.filePath("stalled.mp4");
        Brennic brennic;
        brennic.start({"--camera-source",
                       "fdsrc fd=0 ! rawvideoparse width=160 height=120 format=bgr framerate=30/1 ! videoconvert ! "
                       "video/x-raw,format=BGR ! appsink",
                       "--record", "60", file, "--verbose"});
        QVERIFY(brennic.process.waitForStarted());
        // One raw BGR frame of 160x120 is 57600 bytes, every byte mid-grey; rawvideoparse cuts the
        // byte stream into frames of that size.
        const QByteArray frame(160 * 120 * 3, char(0x80));
        QByteArray log;
        QElapsedTimer feeding;
        feeding.start();
        // Fed until the recording has run for a while (at most 30 s).
        qint64 recordingSince = -1;
        // Runs while under 30 s and until 2 s have passed since "Video writer opened" first
        // appeared in standard error. Writing then stops, but standard input is never closed.
        while (feeding.elapsed() < 30000 && (recordingSince < 0 || feeding.elapsed() - recordingSince < 2000)) {
            brennic.process.write(frame);
            brennic.process.waitForBytesWritten(1000);
            QTest::qWait(33);
            log += brennic.process.readAllStandardError();
            if (recordingSince < 0 && log.contains("Video writer opened"))
                recordingSince = feeding.elapsed();
        }
        QVERIFY2(recordingSince >= 0, log.constData());
        // Given up after 2 s of silence, not at the end of the minute asked for: the
        // file finished, the line printed, the process ended.
        const Run run = brennic.finish(30000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("brennic: the camera stopped delivering frames after"), qPrintable(run.err));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        // The recording had run for about 2 s, so a file that ends after 1 s and well before the
        // full minute shows the program finished it after the source fell silent.
        QVERIFY2(media.duration > 1.0 && media.duration < 30.0, qPrintable(QString::number(media.duration)));
    }

    void failures_printErrorAndExitNonZero_data()
    {
        // @DIR@ stands for the test's temporary directory and is replaced in both the arguments
        // and the message before the run.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("no camera attached") << QStringList{"--photo", "@DIR@/x.jpg"} << "no camera found";
        QTest::addRow("unwritable photo")
            << QStringList{"--demo", "--resolution", "640x480", "--photo", "/nonexistent-folder/x.jpg"}
            << "cannot write \"/nonexistent-folder/x.jpg\"";
        QTest::addRow("unwritable video")
            << QStringList{"--demo", "--resolution", "640x480", "--record", "1", "/nonexistent-folder/x.mp4"}
            << "cannot write \"/nonexistent-folder/x.mp4\"";
        QTest::addRow("missing source file")
            << QStringList{"--camera-source", "@DIR@/missing.avi", "--photo", "@DIR@/x.jpg"}
            << "cannot open the camera source \"@DIR@/missing.avi\": No such file or directory";
        // GStreamer waits for the first buffer inside the open call, which never returns.
        const QString silent =
            "videotestsrc is-live=true ! valve drop=true ! videoconvert ! video/x-raw,format=BGR ! appsink";
        QTest::addRow("source that never answers")
            << QStringList{"--camera-source", silent, "--photo", "@DIR@/x.jpg"}
            << "cannot open the camera source \"" + silent + "\": it did not answer within 5 s";
        // With framerate 0/1 and only three buffers, the stream ends before any rate could be
        // measured. This row uses the file name never.mp4, which the test checks does not exist
        // afterwards.
        QTest::addRow("source that ends before its rate is known")
            << QStringList{"--camera-source",
                           "videotestsrc num-buffers=3 ! video/x-raw,width=160,height=120,framerate=0/1 ! "
                           "videoconvert ! video/x-raw,format=BGR ! appsink",
                           "--record", "5", "@DIR@/never.mp4"}
            << "the camera stopped delivering frames; nothing was recorded";
        // No framerate is given in the caps here, and the stream ends after 40 buffers, long
        // before the 5 s requested.
        QTest::addRow("source that ends early")
            << QStringList{"--camera-source",
                           "videotestsrc num-buffers=40 ! video/x-raw,width=160,height=120 ! videoconvert ! "
                           "video/x-raw,format=BGR ! appsink",
                           "--record", "5", "@DIR@/short.mp4"}
            << "the camera stopped delivering frames";
        QTest::addRow("unwritable time-lapse")
            << QStringList{"--demo", "--resolution", "640x480", "--time-lapse", "1", "2", "/nonexistent-folder/x.mp4"}
            << "cannot write \"/nonexistent-folder/x.mp4\"";
        QTest::addRow("time-lapse from a source that ends early")
            << QStringList{"--camera-source",
                           "videotestsrc num-buffers=40 ! video/x-raw,width=160,height=120 ! videoconvert ! "
                           "video/x-raw,format=BGR ! appsink",
                           "--time-lapse", "5", "60", "@DIR@/early.mp4"}
            << "the camera stopped delivering frames";
    }

    void failures_printErrorAndExitNonZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // replaceInStrings substitutes within every argument, so @DIR@ embedded in a longer path
        // is replaced too.
        arguments.replaceInStrings("@DIR@", dir.path());
        message.replace("@DIR@", dir.path());
        Brennic brennic;
        const Run run = brennic.run(arguments);
        QCOMPARE(run.exitCode, 1);
        // On failure the report line is not printed at all; everything goes to standard error.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains("brennic: " + message), qPrintable(run.err));
        // A recording that got no frame leaves no file.
        QVERIFY(!QFile::exists(dir.filePath("never.mp4")));
        // Said once, without the diagnostics that tell the same again.
        QVERIFY2(run.err.count("brennic: ") == 1 && !run.err.contains("ERROR:"), qPrintable(run.err));
    }

    void fullDisk_saysWhyAndLeavesNoEmptyFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Three rows, two of them photos, because saving a .jpg and saving a .png must both report
        // the disk being full.
        QTest::addRow("photo") << QStringList{"--photo", "@DISK@/x.jpg"};
        QTest::addRow("photo named .png") << QStringList{"--photo", "@DISK@/x.png"};
        QTest::addRow("recording") << QStringList{"--record", "1", "@DISK@/x.mp4"};
    }

    void fullDisk_saysWhyAndLeavesNoEmptyFile()
    {
        QFETCH(QStringList, arguments);
        ScratchDisk disk;
        // 64 KiB is enough to mount and then fill; the disk is filled before the program starts,
        // so its very first write fails.
        if (!disk.mount(64 * 1024))
            QSKIP(qPrintable(disk.error()));
        disk.fill(disk.path() + "/ballast", 0);
        arguments.replaceInStrings("@DISK@", disk.path());
        // The output file is always the last argument in every row, after @DISK@ has been
        // replaced.
        const QString file = arguments.last();
        Brennic brennic;
        const Run run = brennic.run(QStringList{"--demo", "--resolution", "640x480"} + arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QString("brennic: cannot write \"%1\": %2")
                                      .arg(file, QString::fromLocal8Bit(std::strerror(ENOSPC)))),
                 qPrintable(run.err));
        // Only the ballast file may remain, so neither an empty file nor a partly written one is
        // left under the requested name.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ballast"});
    }

    void diagnostics_quietUnlessVerbose_data()
    {
        QTest::addColumn<bool>("verbose");
        QTest::addRow("quiet") << false;
        QTest::addRow("--verbose") << true;
    }

    void diagnostics_quietUnlessVerbose()
    {
        QFETCH(bool, verbose);
        QTemporaryDir dir;
        const QString file = dir.filePath("take.mp4");
        QStringList arguments{"--demo", "--resolution", "640x480", "--record", "1", file};
        if (verbose)
            arguments << "--verbose";
        Brennic brennic;
        const Run run = brennic.run(arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Standard output holds exactly the one report line whether or not --verbose is given;
        // diagnostics go only to standard error.
        QCOMPARE(run.out.count('\n'), 1);
        QVERIFY2(run.out.startsWith("Video \"" + file + "\": "), qPrintable(run.out));
        if (!verbose) {
            QCOMPARE(run.err, QString());
            return;
        }
        // The camera's and the recording's own accounts, as a window session writes them.
        for (const QString &line : {QString("Video writer opened: "), QString("Video finished: \"%1\"").arg(file),
                                    QString("Capture thread successfully stopped.")})
            QVERIFY2(run.err.contains(line), qPrintable(run.err));
    }

    // One frame per interval of the camera's clock, each one frame of the file at 25 fps.
    void timeLapse_takesOneFramePerInterval_data()
    {
        // interval and duration are passed through as command-line text, so 0.2 reaches the
        // program exactly as written.
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("frames");
        // 2 s divided by 0.2 s gives 10 frames, and 3 s at one per second gives 3; at 25 fps these
        // play for 0.40 s and 0.12 s.
        QTest::addRow("every 0.2 s for 2 s") << "0.2" << "2" << 10;
        QTest::addRow("every second for 3 s, stamped") << "1" << "3" << 3;
    }

    void timeLapse_takesOneFramePerInterval()
    {
        QFETCH(QString, interval);
        QFETCH(QString, duration);
        QFETCH(int, frames);
        QTemporaryDir dir;
        const QString file = dir.filePath("series.mp4");
        Brennic brennic;
        QElapsedTimer clock;
        clock.start();
        const Run run = brennic.run(
            {"--demo", "--resolution", "640x480", "--date-time", "--time-lapse", interval, duration, file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The last frame is taken an interval before the end, not as soon as frames come.
        QVERIFY2(clock.elapsed() >= qRound64((frames - 1) * interval.toDouble() * 1000.0),
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run.out, QString("Time-lapse \"%1\": 640x480, %2 frames, %3 s at 25 fps\n")
                              .arg(file)
                              .arg(frames)
                              .arg(frames / 25.0, 0, 'f', 2));
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(media.frames, frames);
        // A tolerance of 0.02 s, half a frame period at 25 fps.
        QVERIFY2(qAbs(media.duration - frames / 25.0) < 0.02, qPrintable(QString::number(media.duration)));
    }

    // Killed mid-series, the file plays every frame said to be written; a series until
    // stopped ends with a finished file when it is asked to stop.
    void timeLapse_endedMidSeries_playsFramesSoFar_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::addRow("SIGKILL") << true;
        QTest::addRow("SIGTERM, until stopped") << false;
    }

    void timeLapse_endedMidSeries_playsFramesSoFar()
    {
        QFETCH(bool, kill);
        QTemporaryDir dir;
        const QString file = dir.filePath("cut.mp4");
        Brennic brennic;
        // A length of 60 s gives the kill case a series still running when it is killed. The
        // terminate case passes 0, which its row name describes as running until stopped.
        brennic.start({"--demo", "--resolution", "640x480", "--time-lapse", "0.25", kill ? "60" : "0", file,
                       "--verbose"});
        QVERIFY(brennic.process.waitForStarted());
        QByteArray log;
        // The condition appends to the log on every poll, so text read in an earlier poll is not
        // lost, and the wait ends once frame 4 is logged.
        QTRY_VERIFY_WITH_TIMEOUT((log += brennic.process.readAllStandardError()).contains("Time-lapse frame 4 written"),
                                 20000);
        // Every "Time-lapse frame " line counted here is a frame the program had reported as
        // written before it was signalled.
        const int said = log.count("Time-lapse frame ");
        if (kill)
            brennic.process.kill();
        else
            brennic.process.terminate();
        const Run run = brennic.finish(20000);
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        if (kill) {
            // A killed process does not exit normally, so finish reports -1.
            QCOMPARE(run.exitCode, -1);
            // Frames written after the log was read may be there too.
            QVERIFY2(media.frames >= said && media.frames <= said + 2, qPrintable(QString::number(media.frames)));
        } else {
            QCOMPARE(run.exitCode, 0);
            static const QRegularExpression line("^Time-lapse \"(.+)\": 640x480, (\\d+) frames, ");
            const QRegularExpressionMatch match = line.match(run.out);
            QVERIFY2(match.hasMatch(), qPrintable(run.out));
            // After a terminate, the frame count in the report line must equal the frames actually
            // in the file.
            QCOMPARE(media.frames, match.captured(2).toInt());
            QVERIFY(media.frames >= said);
        }
    }

    void terminate_duringRecording_leavesFinishedFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("stopped.mp4");
        Brennic brennic;
        brennic.start({"--demo", "--resolution", "640x480", "--record", "60", file, "--verbose"});
        QVERIFY(brennic.process.waitForStarted());
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += brennic.process.readAllStandardError()).contains("Video writer opened"),
                                 20000);
        // Gives the recording about 1.5 s after the writer opened, so the file must last longer
        // than 1 s.
        QTest::qWait(1500);
        brennic.process.terminate();
        const Run run = brennic.finish(20000);
        // A terminate during a timed recording counts as a failure (exit 1), unlike the open-ended
        // time-lapse case, which exits 0.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("brennic: interrupted after"), qPrintable(run.err));

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY(media.duration > 1.0 && media.duration < 10.0);
    }
};

// Builds main with a QCoreApplication, since these tests open no window; the .moc include is
// needed because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHeadlessCapture)
#include "tst_headlesscapture.moc"
