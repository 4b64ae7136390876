/*
 * Tests VideoRecorder from end to end. Each test opens a recorder on a file in a temporary folder
 * and feeds it frames, either paced in real time through record() or stamped with capture times.
 * It then inspects the result with MediaProbe or decodes it back through OpenCV's FFmpeg capture.
 * The framesDue rows pin down the arithmetic of how many frames are due; the other tests cover the
 * writer choice, file names, cropping and fitting of sizes, placement by timestamp, I420 input
 * against BGR, and colour. Tests that read a file back release the recorder first.
 */
#include "capture/videorecorder.h"
#include "platform/jpegdecoder.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/detailedpicture.h"
#include "tests/common/picturesimilarity.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <future>
#include <vector>

namespace {

// Writes count frames of size, pacing them at the recorder's own rate.
void record(VideoRecorder &recorder, const cv::Size &size, int count)
{
    // One matrix is reused and repainted each time; only blue changes, as 40 + i, so for 20 frames
    // the blue values run from 40 to 59 and no two frames are alike.
    cv::Mat frame(size, CV_8UC3);
    // The int cast truncates: at 25 fps the pause is 40 ms, but at 30 fps 1000 / 30 = 33.3 gives
    // 33 ms, so pacing runs slightly ahead of the rate.
    const int intervalMs = int(1000.0 / recorder.framesPerSecond());
    for (int i = 0; i < count; ++i) {
        frame.setTo(cv::Scalar(40 + i, 90, 160));
        recorder.write(frame);
        // There is no pause after the last frame, so the recording ends at the last write.
        if (i + 1 < count)
            QThread::msleep(intervalMs);
    }
}

// How the frames of a video match the pictures they were made from.
struct Likeness
{
    double ssim = -1.0; // mean SSIM, -1 when the frame counts differ
    // The mean difference in grey levels, without the finest detail: levels and
    // colours, which SSIM hardly weighs on a detailed picture.
    double toneDifference = 0.0;
};

// Decodes the video and pairs the nth decoded frame with pictures[n], summing SSIM and the blurred
// mean difference, then averaging both over the frames. It returns a default Likeness, with ssim
// -1 and toneDifference 0, whenever the decoded count and the picture count differ.
Likeness likeness(const QString &video, const std::vector<cv::Mat> &pictures)
{
    cv::VideoCapture capture(video.toStdString(), cv::CAP_FFMPEG);
    Likeness result;
    double ssim = 0.0;
    size_t count = 0;
    cv::Mat frame;
    while (capture.read(frame)) {
        // There are more decoded frames than pictures.
        if (count >= pictures.size())
            return Likeness();
        const cv::Mat &picture = pictures[count++];
        ssim += PictureSimilarity::ssim(frame, picture);
        cv::Mat smoothFrame;
        cv::Mat smoothPicture;
        // A 9×9 Gaussian with sigma 3 removes the fine detail on both sides, so what is left to
        // compare is levels and colours.
        cv::GaussianBlur(frame, smoothFrame, cv::Size(9, 9), 3.0);
        cv::GaussianBlur(picture, smoothPicture, cv::Size(9, 9), 3.0);
        // The L1 norm sums absolute differences over all three channels; dividing by total() × 3
        // gives the mean per sample, for example over 921600 samples at 640×480.
        result.toneDifference += cv::norm(smoothFrame, smoothPicture, cv::NORM_L1) / double(picture.total() * 3);
    }
    // Also catches a video with fewer frames than pictures, including one that decoded none.
    if (count != pictures.size())
        return Likeness();
    result.ssim = ssim / double(count);
    result.toneDifference /= double(count);
    return result;
}

} // namespace

class TestVideoRecorder : public QObject
{
    Q_OBJECT
private slots:
    // The rows agree with rounding elapsedMs × fps / 1000 to the nearest whole number and adding
    // one for the frame at time zero. At 30 fps, 20 ms is 0.6, which gives 1 and then 2; 16 ms is
    // 0.48, which gives 0 and then 1; 51 ms is 1.53, which gives 2 and then 3. Ten seconds at 29
    // fps gives 290 + 1 = 291, and 19200 / 2592 ≈ 7.41 fps over 1000 ms gives 7 + 1 = 8.
    void framesDue_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<double>("fps");
        QTest::addColumn<qint64>("expected");
        QTest::addRow("first frame") << qint64(0) << 30.0 << qint64(1);
        QTest::addRow("second frame early by 13 ms") << qint64(20) << 30.0 << qint64(2);
        QTest::addRow("second frame late by 13 ms") << qint64(46) << 30.0 << qint64(2);
        QTest::addRow("more than half a frame late") << qint64(51) << 30.0 << qint64(3);
        QTest::addRow("early by more than half a frame") << qint64(16) << 30.0 << qint64(1);
        QTest::addRow("ten seconds at 30") << qint64(10000) << 30.0 << qint64(301);
        QTest::addRow("ten seconds at 29") << qint64(10000) << 29.0 << qint64(291);
        QTest::addRow("width rule for 2592") << qint64(1000) << 19200.0 / 2592 << qint64(8);
    }

    void framesDue()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(double, fps);
        QFETCH(qint64, expected);
        QCOMPARE(VideoRecorder::framesDue(elapsedMs, fps), expected);
    }

    // Each row gives the WriterChoice passed to open and the Writer the recorder must then report;
    // both are stored as int and cast back in the test.
    void writers_produceH264Mp4_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("writer");
        QTest::addRow("GStreamer") << int(VideoRecorder::WriterChoice::GStreamerOnly)
                                   << int(VideoRecorder::Writer::GStreamer);
        QTest::addRow("FFmpeg fallback") << int(VideoRecorder::WriterChoice::FFmpegOnly)
                                         << int(VideoRecorder::Writer::FFmpeg);
        QTest::addRow("any prefers GStreamer") << int(VideoRecorder::WriterChoice::Any)
                                               << int(VideoRecorder::Writer::GStreamer);
    }

    void writers_produceH264Mp4()
    {
        QFETCH(int, choice);
        QFETCH(int, writer);
        QTemporaryDir dir;
        const QString file = dir.filePath("clip.mp4");
        VideoRecorder recorder;
        QVERIFY(recorder.open(file, cv::Size(320, 240), 25.0, VideoRecorder::WriterChoice(choice)));
        QCOMPARE(int(recorder.writer()), writer);
        // At 25 fps record pauses 40 ms between frames, about 760 ms for the 20 frames.
        record(recorder, cv::Size(320, 240), 20);
        const qint64 frames = recorder.framesWritten();
        // More than 20 is allowed: the sleeps can overrun, and the count is checked against the
        // file below rather than against the writes.
        QVERIFY(frames >= 20);
        recorder.release();
        QVERIFY(!recorder.isOpened());

        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY(media.formatName.contains("mp4"));
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
        // The file must hold exactly the number of frames the recorder reported.
        QCOMPARE(media.frames, int(frames));
        // The duration must lie within 50 ms of frames / 25, for example 0.8 s for 20 frames.
        QVERIFY(qAbs(media.duration - frames / 25.0) < 0.05);
    }

    // The program prepares the writer on a thread of its own while the user may
    // already be recording: both must work, and nothing may be written by the first.
    void prepare_besideARecording_leavesTheRecordingWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("clip.mp4");
        // prepare runs on a thread of its own through std::async, at the same time as the open and
        // the recording on this thread.
        std::future<bool> prepared = std::async(std::launch::async, &VideoRecorder::prepare);
        VideoRecorder recorder;
        QVERIFY(recorder.open(file, cv::Size(320, 240), 25.0, VideoRecorder::WriterChoice::GStreamerOnly));
        record(recorder, cv::Size(320, 240), 15);
        recorder.release();
        // get waits for prepare to finish; it must report success.
        QVERIFY(prepared.get());
        // Hidden and system files are listed too, so any file prepare left behind would show up
        // next to the clip.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"clip.mp4"});
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
        QCOMPARE(media.frames, int(recorder.framesWritten()));
    }

    // Each name holds characters that carry meaning in a GStreamer pipeline description or, in the
    // last row, an FFmpeg protocol prefix; the file must still appear under exactly that name.
    void fileNames_cannotChangeThePipeline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("choice");
        QTest::addRow("pipeline syntax") << "a.mp4 ! fakesink name=x ! filesink location=b.mp4"
                                         << int(VideoRecorder::WriterChoice::GStreamerOnly);
        QTest::addRow("quotes and backslash") << "say \"hi\" \\ there.mp4"
                                              << int(VideoRecorder::WriterChoice::GStreamerOnly);
        QTest::addRow("property syntax") << "x.mp4 location=elsewhere.mp4"
                                         << int(VideoRecorder::WriterChoice::GStreamerOnly);
        QTest::addRow("FFmpeg protocol") << "pipe:1.mp4" << int(VideoRecorder::WriterChoice::FFmpegOnly);
    }

    void fileNames_cannotChangeThePipeline()
    {
        QFETCH(QString, name);
        QFETCH(int, choice);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // The name is relative, so the current folder is switched to the temporary one to make the
        // file land there.
        QDir::setCurrent(dir.path());
        VideoRecorder recorder;
        const bool opened = recorder.open(name, cv::Size(160, 120), 30.0, VideoRecorder::WriterChoice(choice));
        // The recorder is released whether or not the open succeeded.
        if (opened)
            record(recorder, cv::Size(160, 120), 5);
        recorder.release();
        // The old folder is restored before the first QVERIFY, because a failing check returns at
        // once and would leave the process inside a folder that is about to be deleted.
        QDir::setCurrent(previous);
        QVERIFY(opened);

        // The listing must be exactly the one name, with no second file such as b.mp4 or
        // elsewhere.mp4.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{name});
        const MediaProbe media = MediaProbe::probe(dir.filePath(name));
        QVERIFY(media.ok);
        QCOMPARE(media.codecName, QString("h264"));
    }

    void unwritableFile_failsWithReason()
    {
        VideoRecorder recorder;
        // The folder does not exist, so the open must fail.
        const QString file = "/nonexistent-folder/clip.mp4";
        QVERIFY(!recorder.open(file, cv::Size(320, 240), 30.0));
        QVERIFY(!recorder.isOpened());
        QCOMPARE(recorder.writer(), VideoRecorder::Writer::None);
        QVERIFY(recorder.errorString().contains(file));
        // A write to a recorder that never opened must count nothing.
        recorder.write(cv::Mat(240, 320, CV_8UC3));
        QCOMPARE(recorder.framesWritten(), qint64(0));
    }

    void oddFrameSize_isCroppedToEvenSize()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("odd.mp4");
        VideoRecorder recorder;
        // Each odd dimension loses one pixel: 321×241 becomes 320×240.
        QVERIFY(recorder.open(file, cv::Size(321, 241), 30.0));
        QCOMPARE(recorder.frameSize(), cv::Size(320, 240));
        // The frames are still written at 321×241, so the recorder must crop each one.
        record(recorder, cv::Size(321, 241), 3);
        recorder.release();
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));
    }

    // Each frame goes into the slot of the moment it was taken, or the free slot
    // before it when it came less than a whole slot late; slots that no frame
    // reached show the picture that was current then, and a frame whose slot is
    // already filled is left out.
    void slots_followCaptureTimes_data()
    {
        // At 10 fps each slot is 100 ms; pictures holds, for each decoded frame, the index of the
        // colour written.
        QTest::addColumn<QList<int>>("capturedAtMs");
        QTest::addColumn<QList<int>>("pictures");
        QTest::addRow("steady") << QList<int>{0, 100, 200} << QList<int>{0, 1, 2};
        QTest::addRow("late arrivals keep their own slot") << QList<int>{0, 140, 200} << QList<int>{0, 1, 2};
        QTest::addRow("over half a slot late, the next on time") << QList<int>{0, 160, 200} << QList<int>{0, 1, 2};
        // The frame at 200 ms takes slot 2; slot 1 got no frame and repeats picture 0; the frame
        // at 300 ms fills slot 3, giving 0, 0, 1, 2.
        QTest::addRow("a whole slot late repeats") << QList<int>{0, 200, 300} << QList<int>{0, 0, 1, 2};
        QTest::addRow("gap repeats the earlier picture") << QList<int>{0, 300, 400} << QList<int>{0, 0, 0, 1, 2};
        // The frame at 120 ms falls in slot 1, which the frame at 100 ms already filled, so it is
        // dropped; the frame at 200 ms takes slot 2, giving 0, 1, 3.
        QTest::addRow("two in one slot") << QList<int>{0, 100, 120, 200} << QList<int>{0, 1, 3};
    }

    void slots_followCaptureTimes()
    {
        QFETCH(QList<int>, capturedAtMs);
        QFETCH(QList<int>, pictures);
        QTemporaryDir dir;
        const QString file = dir.filePath("slots.mp4");
        // Every pair of colours differs by 160 in at least one channel, so the 20-level window
        // below can match at most one.
        const QList<cv::Scalar> colours{cv::Scalar(200, 40, 40), cv::Scalar(40, 200, 40), cv::Scalar(40, 40, 200),
                                        cv::Scalar(200, 200, 40)};
        VideoRecorder recorder;
        QVERIFY(recorder.open(file, cv::Size(160, 120), 10.0));
        // Frames handed over all at once, as after a stall: their times decide.
        const qint64 base = 1000000;
        for (int i = 0; i < capturedAtMs.size(); ++i)
            recorder.write(cv::Mat(120, 160, CV_8UC3, colours.at(i)), base + capturedAtMs.at(i));
        recorder.release();
        // The count includes the repeated slots: the row 0, 0, 1, 2 expects 4.
        QCOMPARE(recorder.framesWritten(), qint64(pictures.size()));

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QList<int> found;
        while (video.read(decoded)) {
            // The centre of the 160×120 frame, at row 60 and column 80.
            const cv::Vec3b centre = decoded.at<cv::Vec3b>(60, 80);
            int nearest = -1;
            for (int i = 0; i < colours.size(); ++i) {
                // A match needs every channel within 20; a frame matching none is recorded as -1,
                // which fails the comparison.
                if (qAbs(centre[0] - colours.at(i)[0]) < 20 && qAbs(centre[1] - colours.at(i)[1]) < 20
                    && qAbs(centre[2] - colours.at(i)[2]) < 20)
                    nearest = i;
            }
            found << nearest;
        }
        QCOMPARE(found, pictures);
    }

    // The recorder is 320×240. At 640×240 the frame scales to 320×120, centred with (240 − 120) /
    // 2 = 60 black rows above and below; at 240×480 it scales to 120×240, with x = (320 − 120) / 2
    // = 100.
    void frameOfOtherSize_isFittedKeepingItsAspect_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QRect>("picture");
        QTest::addRow("same aspect, larger") << QSize(640, 480) << QRect(0, 0, 320, 240);
        QTest::addRow("wider") << QSize(640, 240) << QRect(0, 60, 320, 120);
        QTest::addRow("taller") << QSize(240, 480) << QRect(100, 0, 120, 240);
    }

    void frameOfOtherSize_isFittedKeepingItsAspect()
    {
        QFETCH(QSize, frameSize);
        QFETCH(QRect, picture);
        QTemporaryDir dir;
        const QString file = dir.filePath("scaled.mp4");
        VideoRecorder recorder;
        QVERIFY(recorder.open(file, cv::Size(320, 240), 30.0));
        recorder.write(cv::Mat(frameSize.height(), frameSize.width(), CV_8UC3, cv::Scalar::all(230)));
        recorder.release();
        const MediaProbe media = MediaProbe::probe(file);
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(320, 240));

        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        cv::Mat grey;
        cv::cvtColor(decoded, grey, cv::COLOR_BGR2GRAY);
        // The rectangle is shrunk by 4 px on each side, away from edges that scaling and
        // compression soften.
        const QRect inner = picture.adjusted(4, 4, -4, -4);
        QVERIFY(cv::mean(grey(cv::Rect(inner.x(), inner.y(), inner.width(), inner.height())))[0] > 200);
        // Outside the picture the file is black.
        cv::Mat outside = grey.clone();
        // The picture area is blanked so that only the bars around it remain.
        outside(cv::Rect(picture.x(), picture.y(), picture.width(), picture.height())).setTo(0);
        double brightest = 0;
        cv::Mat border = outside.clone();
        // Three erosions with the default 3×3 kernel take the local minimum, removing bright
        // pixels that bleed just past the picture's edge before the maximum is read.
        cv::erode(border, border, cv::Mat(), cv::Point(-1, -1), 3);
        cv::minMaxLoc(border, nullptr, &brightest);
        QVERIFY2(brightest < 40, qPrintable(QString::number(brightest)));
    }

    // A camera's JPEG frames go to the encoder as the planes they hold, without a
    // detour through BGR, and the recording looks as good as one made from BGR.
    void i420Planes_recordAsWellAsBgrPictures_data()
    {
        // asTheyAre is whether takesI420 reports true at this size for the chosen writer.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("asTheyAre");
        QTest::addColumn<double>("tolerance");     // of the SSIM
        QTest::addColumn<double>("toneTolerance"); // of the tone difference, in grey levels
        QTest::addRow("GStreamer, planes as they are") << int(VideoRecorder::WriterChoice::GStreamerOnly) << true
                                                       << 0.005 << 0.5;
        // The fallback writer takes BGR: the planes are made BGR at some loss of colour detail.
        QTest::addRow("FFmpeg, planes made BGR") << int(VideoRecorder::WriterChoice::FFmpegOnly) << false << 0.02
                                                 << 1.0;
    }

    // The same 15 JPEG frames are recorded twice, once decoded to BGR and once as I420 planes
    // through writeI420. Both recordings are then judged against the BGR decodes for SSIM and
    // tone.
    void i420Planes_recordAsWellAsBgrPictures()
    {
        QFETCH(int, choice);
        QFETCH(bool, asTheyAre);
        QFETCH(double, tolerance);
        QFETCH(double, toneTolerance);
        const cv::Size size(640, 480);
        const int count = 15;
        const double fps = 30.0;
        // A detailed, noisy specimen drifting across the field, as the camera sends it.
        const cv::Mat slide = DetailedPicture::make(cv::Size(size.width + 2 * count, size.height));
        std::vector<cv::Mat> frames;
        std::vector<cv::Mat> shown;
        JpegDecoder decoder;
        for (int i = 0; i < count; ++i) {
            // clone copies the window into a matrix of its own before it is JPEG-encoded with
            // 4:2:2 chroma subsampling.
            frames.push_back(DetailedPicture::jpeg(slide(cv::Rect(cv::Point(2 * i, 0), size)).clone(), TJSAMP_422));
            cv::Mat picture;
            // shown holds the BGR decode of each JPEG, the reference both recordings are measured
            // against.
            QVERIFY(decoder.decodeBgr(frames.back(), picture));
            shown.push_back(picture);
        }

        QTemporaryDir dir;
        // Indexed by the bool: false for the BGR recording, true for the planes.
        Likeness similarity[2];
        for (const bool planes : {false, true}) {
            const QString file = dir.filePath(planes ? "planes.mp4" : "bgr.mp4");
            VideoRecorder recorder;
            QVERIFY(recorder.open(file, size, fps, VideoRecorder::WriterChoice(choice)));
            QCOMPARE(recorder.takesI420(size), asTheyAre);
            for (int i = 0; i < count; ++i) {
                // The times step by i × 1000 / 30 truncated, 0, 33, 66, ..., so each frame stays
                // inside its own 33.3 ms slot.
                const qint64 takenMs = 1000 + qint64(i * 1000 / fps);
                cv::Mat picture;
                if (planes) {
                    QVERIFY(decoder.decodeI420(frames[size_t(i)], picture));
                    recorder.writeI420(picture, takenMs);
                } else {
                    QVERIFY(decoder.decodeBgr(frames[size_t(i)], picture));
                    recorder.write(picture, takenMs);
                }
            }
            // Each of the 15 writes must have produced a frame of its own.
            QCOMPARE(recorder.distinctFrames(), qint64(count));
            recorder.release();
            // likeness needs the counts to match, or it returns ssim -1.
            QCOMPARE(MediaProbe::probe(file).frames, count);
            similarity[planes] = likeness(file, shown);
            QVERIFY2(similarity[planes].ssim > 0.8, qPrintable(QString::number(similarity[planes].ssim)));
        }
        const QString figures = QString("SSIM planes %1, BGR %2; tones differ by %3, %4")
                                    .arg(similarity[true].ssim)
                                    .arg(similarity[false].ssim)
                                    .arg(similarity[true].toneDifference)
                                    .arg(similarity[false].toneDifference);
        // The planes may fall short of the BGR recording by at most tolerance: if the BGR
        // recording scores 0.95, the GStreamer planes must reach 0.945.
        QVERIFY2(similarity[true].ssim >= similarity[false].ssim - tolerance, qPrintable(figures));
        QVERIFY2(similarity[true].toneDifference <= similarity[false].toneDifference + toneTolerance,
                 qPrintable(figures));
    }

    void colours_surviveEncoding()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("colour.mp4");
        VideoRecorder recorder;
        QVERIFY(recorder.open(file, cv::Size(320, 240), 30.0));
        // BGR (200, 120, 40), so the channels are far apart and a swapped order would show.
        recorder.write(cv::Mat(240, 320, CV_8UC3, cv::Scalar(200, 120, 40)));
        recorder.release();
        cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat decoded;
        QVERIFY(video.read(decoded));
        const cv::Vec3b centre = decoded.at<cv::Vec3b>(120, 160);
        // Each channel of the decoded centre pixel must be within 5 levels of what was written.
        QVERIFY2(qAbs(centre[0] - 200) < 6 && qAbs(centre[1] - 120) < 6 && qAbs(centre[2] - 40) < 6,
                 qPrintable(QString("%1 %2 %3").arg(centre[0]).arg(centre[1]).arg(centre[2])));
    }
};

QTEST_GUILESS_MAIN(TestVideoRecorder)
#include "tst_videorecorder.moc"
