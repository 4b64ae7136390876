// The V4L2 test camera as a microscope: its pictures, read through the program's
// V4L2 path, carry sensor noise that averages away as it should, come from a
// picture file when told, are sharp where the specimen's depth matches
// focus_absolute, follow the stage, and show a vignetted blank slide.

#include "capture/microscopescene.h"
#include "capture/sensornoise.h"
#include "platform/v4l2cameradevice.h"
#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <optional>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The standard deviation of the difference of two pictures, over all channels.
double spreadOfDifference(const cv::Mat &a, const cv::Mat &b)
{
    cv::Mat difference;
    cv::subtract(a, b, difference, cv::noArray(), CV_32F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(difference.reshape(1), mean, deviation);
    return deviation[0];
}

cv::Mat average(const std::vector<cv::Mat> &frames, size_t from, size_t count)
{
    cv::Mat sum = cv::Mat::zeros(frames[from].size(), CV_32FC3);
    for (size_t i = from; i < from + count; ++i)
        cv::accumulate(frames[i], sum);
    return sum / double(count);
}

// Fine detail of a picture: the energy of the Laplacian of its grey, lightly
// smoothed so that JPEG's own ringing counts little.
double detail(const cv::Mat &bgr)
{
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F);
    cv::GaussianBlur(grey, grey, cv::Size(), 0.8);
    cv::Mat laplacian;
    cv::Laplacian(grey, laplacian, CV_32F);
    return cv::mean(laplacian.mul(laplacian))[0];
}

// The mean grey of a square patch.
double brightness(const cv::Mat &bgr, const cv::Rect &patch)
{
    cv::Mat grey;
    cv::cvtColor(bgr(patch), grey, cv::COLOR_BGR2GRAY);
    return cv::mean(grey)[0];
}

} // namespace

class TestV4l2Microscope : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;
    std::optional<CameraDescription> described;
    std::optional<V4l2CameraDevice> camera;

    // Plugs in a variant of the generic microscope (640x480 and 1280x720 MJPG,
    // focus controls) with statements added, and opens it at size.
    bool open(const QString &variant, const QString &statements, const QSize &size)
    {
        camera.reset();
        const QString path = V4l2TestCamera::writeVariant("genericmjpg", variant, statements, scratch.path());
        std::string error;
        described = CameraDescription::load(path.toStdString(), &error);
        if (path.isEmpty() || !described || !V4l2TestCamera::load({path})) {
            qWarning() << "cannot plug in" << variant << error.c_str();
            return false;
        }
        camera.emplace(0);
        camera->requestFrameSize(size.width(), size.height());
        return camera->isOpened() && QSize(camera->frameWidth(), camera->frameHeight()) == size;
    }

    // The next frame (a read gives up after OpenCV's frame wait; a busy machine may take longer).
    cv::Mat frame()
    {
        cv::Mat picture;
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (camera->read(picture))
                return picture.clone();
        }
        return cv::Mat();
    }

    // A frame made after a change: the ones already queued in OpenCV's buffers
    // and the camera's own were made before it.
    cv::Mat frameAfterChange()
    {
        for (int i = 0; i < 6; ++i)
            frame();
        return frame();
    }

    static bool setControl(uint32_t id, int value)
    {
        const int fd = ::open("/dev/video0", O_RDWR);
        v4l2_control control = {id, value};
        const bool set = fd >= 0 && ::ioctl(fd, VIDIOC_S_CTRL, &control) == 0;
        if (fd >= 0)
            ::close(fd);
        return set;
    }

    MicroscopeScene scene() const
    {
        return V4l2TestCamera::scene(*described, QSize(camera->frameWidth(), camera->frameHeight()),
                                     int(camera->framesPerSecond()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "the test camera library is not preloaded");
        QVERIFY(scratch.isValid());
    }

    void cleanup()
    {
        camera.reset();
    }

    void cleanupTestCase()
    {
        V4l2TestCamera::load({});
    }

    // Frames of a still specimen differ by noise alone: the mean of N of them has
    // 1/sqrt(N) of one frame's noise, which two disjoint means show without the
    // truth (the JPEG coding of the specimen itself is common to both).
    void noise_averagesAwayAsTheRootOfTheFrames_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("frames");
        QTest::addRow("a cheap sensor, 4 frames") << "3" << 4;
        QTest::addRow("a cheap sensor, 16 frames") << "3" << 16;
        QTest::addRow("twice as noisy, 4 frames") << "6" << 4;
    }

    void noise_averagesAwayAsTheRootOfTheFrames()
    {
        QFETCH(QString, level);
        QFETCH(int, frames);
        QVERIFY(open("still", "drift off\nnoise " + level, QSize(640, 480)));
        std::vector<cv::Mat> taken;
        while (int(taken.size()) < 2 * frames) {
            const cv::Mat picture = frame();
            QVERIFY(!picture.empty());
            taken.push_back(picture);
        }
        double single = 0.0;
        for (int i = 0; i + 1 < 2 * frames; i += 2)
            single += spreadOfDifference(taken[size_t(i)], taken[size_t(i) + 1]) / std::sqrt(2.0) / frames;
        const double averaged = spreadOfDifference(average(taken, 0, size_t(frames)),
                                                   average(taken, size_t(frames), size_t(frames)))
                                / std::sqrt(2.0);
        const double lowered = single / averaged;
        QVERIFY2(std::abs(lowered / std::sqrt(frames) - 1.0) < 0.1,
                 qPrintable(QString("one frame %1, the mean of %2: %3 (lowered %4 times)")
                                .arg(single).arg(frames).arg(averaged).arg(lowered)));
        // What the description asks for at each pixel's signal, the JPEG coding
        // adding some of its own.
        const MicroscopeScene truth = scene();
        const cv::Mat clean = truth.sharp(truth.initialView());
        double variance = 0.0;
        const cv::Mat values = clean.reshape(1);
        for (int y = 0; y < values.rows; ++y) {
            for (int x = 0; x < values.cols; ++x)
                variance += std::pow(SensorNoise::deviation(level.toDouble(), values.at<uint8_t>(y, x)), 2);
        }
        const double expected = std::sqrt(variance / double(values.total()));
        QVERIFY2(single > 0.8 * expected && single < 1.5 * expected,
                 qPrintable(QString("%1 measured, %2 expected").arg(single).arg(expected)));
    }

    void fileSpecimen_isWhatTheCameraShows()
    {
        // Coloured blocks: nothing like the realistic specimen.
        cv::Mat blocks(360, 480, CV_8UC3);
        cv::RNG rng(7);
        for (int y = 0; y < blocks.rows; y += 40) {
            for (int x = 0; x < blocks.cols; x += 40)
                blocks(cv::Rect(x, y, 40, 40)).setTo(cv::Scalar(rng.uniform(40, 220), rng.uniform(40, 220),
                                                                rng.uniform(40, 220)));
        }
        const QString file = scratch.filePath("blocks.png");
        QVERIFY(cv::imwrite(file.toStdString(), blocks));
        QVERIFY(open("blocks", "specimen blocks.png\nnoise none\ndrift off", QSize(640, 480)));
        QCOMPARE(QString::fromStdString(described->scene.pictureFile), file);
        const cv::Mat shown = frame();
        QVERIFY(!shown.empty());
        MicroscopeScene truth = scene();
        QVERIFY(truth.error().empty());
        QVERIFY2(cv::PSNR(shown, truth.render(truth.initialView())) > 30, "not the file's picture");
        // The picture fills the frame: its blocks' colours are what the frame shows.
        QVERIFY(std::abs(brightness(shown, cv::Rect(300, 220, 40, 40)) - brightness(truth.sharp(truth.initialView()),
                                                                                     cv::Rect(300, 220, 40, 40)))
                < 3);
        SceneSettings realistic = described->scene;
        realistic.pictureFile = CameraDescription::realisticSpecimen();
        const MicroscopeScene other(realistic, shown.size(), 60);
        QVERIFY(cv::PSNR(shown, other.sharp(other.initialView())) < 20);
    }

    // Tiles whose depth lies near the focus keep their detail; tiles far from it
    // lose most of it. The frame is the scene's own picture at that focus, its
    // magnification included.
    void focus_sharpensTheDepthItChooses_data()
    {
        QTest::addColumn<int>("focus"); // focus_absolute, 0..1023
        QTest::addRow("near") << 300;
        QTest::addRow("middle") << 512;
        QTest::addRow("far") << 740;
    }

    void focus_sharpensTheDepthItChooses()
    {
        QFETCH(int, focus);
        QVERIFY(open("deep", "depth on\nnoise none", QSize(1280, 720)));
        QVERIFY(setControl(V4L2_CID_FOCUS_AUTO, 0));
        QVERIFY(setControl(V4L2_CID_FOCUS_ABSOLUTE, focus));
        QCOMPARE(V4l2TestCamera::controlValue(QString::fromStdString(described->id), "focus_absolute"), focus);
        const cv::Mat shown = frameAfterChange();
        QVERIFY(!shown.empty());

        MicroscopeScene truth = scene();
        MicroscopeScene::View view = truth.initialView();
        view.focus = focus / 1023.0;
        QVERIFY2(cv::PSNR(shown, truth.render(view)) > 30, "not the scene at that focus");
        const cv::Mat sharp = truth.sharp(view);
        const cv::Mat depth = truth.depth(view);
        double nearKept = 0, nearCount = 0, farKept = 0, farCount = 0;
        const int tile = 40;
        for (int y = 0; y + tile <= shown.rows; y += tile) {
            for (int x = 0; x + tile <= shown.cols; x += tile) {
                const cv::Rect at(x, y, tile, tile);
                cv::Scalar mean, spread;
                cv::meanStdDev(depth(at), mean, spread);
                const double sharpDetail = detail(sharp(at));
                if (spread[0] > 0.03 || sharpDetail < 20)
                    continue; // a depth edge, or bare glass: nothing to tell
                const double kept = detail(shown(at)) / sharpDetail;
                const double distance = std::abs(mean[0] - view.focus);
                if (distance < 0.05) {
                    nearKept += kept;
                    ++nearCount;
                } else if (distance > 0.25) {
                    farKept += kept;
                    ++farCount;
                }
            }
        }
        QVERIFY2(nearCount >= 3 && farCount >= 3, qPrintable(QString("%1 near, %2 far").arg(nearCount).arg(farCount)));
        nearKept /= nearCount;
        farKept /= farCount;
        QVERIFY2(nearKept > 0.6 && farKept < 0.25 && nearKept > 4 * farKept,
                 qPrintable(QString("detail kept near the focus %1, far from it %2").arg(nearKept).arg(farKept)));
    }

    // Focus also changes the magnification a little, as a microscope's does: from
    // one end of the range to the other, the picture grows by about 1% around
    // its centre, so a detail near a corner moves outward by 1% of its distance.
    void focus_magnifiesByAboutOnePercentOverItsRange()
    {
        SceneSettings settings;
        settings.picture = SceneSettings::Picture::File;
        settings.pictureFile = CameraDescription::realisticSpecimen();
        settings.depthFile = CameraDescription::realisticSpecimenDepth();
        settings.depth = true;
        const cv::Size size(1280, 720);
        const MicroscopeScene scene(settings, size, 60);
        MicroscopeScene::View view = scene.initialView();
        view.focus = 0.0;
        const cv::Mat near = scene.sharp(view);
        view.focus = 1.0;
        const cv::Mat far = scene.sharp(view);
        const cv::Rect corner(1280 - 200 - 40, 720 - 200 - 40, 200, 200);
        const auto grey = [&](const cv::Mat &picture) {
            cv::Mat out;
            cv::cvtColor(picture(corner), out, cv::COLOR_BGR2GRAY);
            out.convertTo(out, CV_32F);
            return out;
        };
        const cv::Point2d moved = cv::phaseCorrelate(grey(near), grey(far));
        const cv::Point2d patchCentre = (corner.tl() + corner.br()) / 2;
        const cv::Point2d expected = (patchCentre - cv::Point2d(640, 360)) * 0.01;
        QVERIFY2(cv::norm(moved - expected) < 0.3 * cv::norm(expected),
                 qPrintable(QString("moved %1, %2; expected %3, %4").arg(moved.x).arg(moved.y).arg(expected.x).arg(expected.y)));
    }

    // The stage moves the field by what it is told, at once or along a path at
    // its speed, over a specimen 5 fields wide.
    void stage_movesTheFieldByItsTravel()
    {
        QVERIFY(open("staged", "stage 5\nnoise none", QSize(640, 480)));
        const QString id = QString::fromStdString(described->id);
        MicroscopeScene truth = scene();
        QCOMPARE(truth.specimenSize().width, 5 * 640);
        QVERIFY(truth.specimenSize().height >= 4 * 480);
        const auto at = [&](double x, double y) { return truth.specimen(cv::Rect(int(x), int(y), 640, 480)); };

        QCOMPARE(V4l2TestCamera::stage(id), QPointF(0, 0));
        QVERIFY(cv::PSNR(frame(), at(0, 0)) > 30);

        QVERIFY(V4l2TestCamera::setStage(id, QPointF(1300, 900)));
        cv::Mat shown = frameAfterChange();
        QVERIFY2(cv::PSNR(shown, at(1300, 900)) > 30, "not where the stage was put");
        QVERIFY(cv::PSNR(shown, at(1301, 900)) < cv::PSNR(shown, at(1300, 900)) - 3);

        // 240 pixels at 120 a second: two seconds on the way.
        QVERIFY(V4l2TestCamera::setStagePath(id, {QPointF(1540, 900)}, 120));
        QElapsedTimer clock;
        clock.start();
        // Read on: frames the camera could not deliver meanwhile would be lost, and
        // the buffers would hold the ones from before.
        while (clock.elapsed() < 800)
            shown = frame();
        bool moving = false;
        const QPointF midway = V4l2TestCamera::stage(id, &moving);
        const double expected = 1300 + 0.12 * clock.elapsed();
        QVERIFY(moving);
        QVERIFY2(std::abs(midway.x() - expected) < 6 && midway.y() == 900,
                 qPrintable(QString("at %1, expected %2").arg(midway.x()).arg(expected)));
        shown = frame();
        double best = 0;
        int bestX = 0;
        for (int x = 1300; x <= 1540; x += 2) {
            const double match = cv::PSNR(shown, at(x, 900));
            if (match > best) {
                best = match;
                bestX = x;
            }
        }
        QVERIFY2(best > 25 && bestX > 1310 && bestX < 1530, qPrintable(QString("best at %1: %2").arg(bestX).arg(best)));
        QTRY_VERIFY_WITH_TIMEOUT((V4l2TestCamera::stage(id, &moving), !moving), 5000);
        QVERIFY2(clock.elapsed() >= 1950 && clock.elapsed() < 2300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(V4l2TestCamera::stage(id), QPointF(1540, 900));
        QVERIFY(cv::PSNR(frameAfterChange(), at(1540, 900)) > 30);
    }

    // Another process's camera is moved by its control file.
    void stage_movedThroughTheControlFile()
    {
        const QString path = V4l2TestCamera::writeVariant("genericmjpg", "filestage", "stage 4\nnoise none",
                                                          scratch.path());
        const QString control = scratch.filePath("control");
        QFile file(control);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("filestage stage 700 500\n") > 0);
        file.close();
        const QString frames = scratch.filePath("frames.raw");
        QProcess streaming;
        streaming.setProcessEnvironment(V4l2TestCamera::environment({path}, QString(), control));
        // The fixture reads the control file within a tenth of a second; the first
        // frames come after the loop is made.
        streaming.start(QStandardPaths::findExecutable("v4l2-ctl"),
                        {"-d", "/dev/video0", "--set-fmt-video=pixelformat=MJPG,width=640,height=480",
                         "--stream-mmap", "--stream-count", "30", "--stream-to=" + frames});
        QVERIFY(streaming.waitForFinished(60000));
        QCOMPARE(streaming.exitCode(), 0);
        QFile stream(frames);
        QVERIFY(stream.open(QIODevice::ReadOnly));
        const QByteArray bytes = stream.readAll();
        const int last = bytes.lastIndexOf("\xff\xd8\xff");
        QVERIFY(last > 0);
        const cv::Mat encoded(1, bytes.size() - last, CV_8UC1, const_cast<char *>(bytes.constData()) + last);
        const cv::Mat shown = cv::imdecode(encoded, cv::IMREAD_COLOR);
        QVERIFY(!shown.empty());
        std::string error;
        const auto filestage = CameraDescription::load(path.toStdString(), &error);
        QVERIFY(filestage);
        const MicroscopeScene truth = V4l2TestCamera::scene(*filestage, QSize(640, 480), 30);
        QVERIFY2(cv::PSNR(shown, truth.specimen(cv::Rect(700, 500, 640, 480))) > 30, "not where the file put it");
    }

    // An empty slide under a vignetted illumination: the corners have about 0.7
    // of the centre's brightness, the sides in between, and beyond the
    // specimen on a stage there is the same bare glass.
    void blankSlide_showsTheIlluminationAlone_data()
    {
        QTest::addColumn<QString>("statements");
        QTest::addColumn<QPointF>("stage");
        QTest::addRow("blank slide") << "specimen blank\nvignetting 0.7" << QPointF(-1, -1);
        QTest::addRow("the stage beyond the specimen") << "stage 4\nvignetting 0.7" << QPointF(-640, -480);
    }

    void blankSlide_showsTheIlluminationAlone()
    {
        QFETCH(QString, statements);
        QFETCH(QPointF, stage);
        QVERIFY(open("blankslide", statements, QSize(640, 480)));
        if (stage != QPointF(-1, -1))
            QVERIFY(V4l2TestCamera::setStage(QString::fromStdString(described->id), stage));
        frameAfterChange();
        std::vector<cv::Mat> taken;
        for (int i = 0; i < 8; ++i)
            taken.push_back(frame());
        cv::Mat mean;
        average(taken, 0, taken.size()).convertTo(mean, CV_8UC3);
        const int patch = 12;
        const double centre = brightness(mean, cv::Rect(320 - patch / 2, 240 - patch / 2, patch, patch));
        const QList<cv::Rect> corners{cv::Rect(0, 0, patch, patch), cv::Rect(640 - patch, 0, patch, patch),
                                      cv::Rect(0, 480 - patch, patch, patch),
                                      cv::Rect(640 - patch, 480 - patch, patch, patch)};
        for (const cv::Rect &corner : corners) {
            const double ratio = brightness(mean, corner) / centre;
            QVERIFY2(ratio > 0.67 && ratio < 0.74, qPrintable(QString::number(ratio)));
        }
        const double side = brightness(mean, cv::Rect(0, 240 - patch / 2, patch, patch)) / centre;
        QVERIFY2(side > 0.8 && side < 0.95, qPrintable(QString::number(side)));
        // Evenly lit glass: nothing but the illumination and noise.
        cv::Mat flattened;
        mean.convertTo(flattened, CV_32FC3);
        const MicroscopeScene truth = scene();
        cv::Mat light;
        cv::merge(std::vector<cv::Mat>(3, truth.illumination()), light);
        cv::divide(flattened, light, flattened);
        cv::Scalar level, spread;
        cv::meanStdDev(flattened, level, spread);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(spread[c] < 2.5, qPrintable(QString::number(spread[c])));
    }
};

QTEST_GUILESS_MAIN(TestV4l2Microscope)
#include "tst_v4l2microscope.moc"
