/*
 * Checks JpegDecoder against OpenCV's generic imdecode on synthetic detailed pictures, encoded at
 * several sizes and chroma subsamplings. A full-size BGR decode must match the reference by SSIM.
 * Scaled decodes must match an area-resized reference in BGR or RGB order. I420 output must match,
 * plane by plane, what cvtColor makes of the reference. A later decode must not overwrite a Mat
 * handed out earlier. Damaged input must be refused without touching the output. addPictures
 * supplies the shared data rows for two of the tests.
 */
#include "platform/jpegdecoder.h"
#include "tests/common/detailedpicture.h"
#include "tests/common/picturesimilarity.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

namespace {

cv::Mat genericDecode(const cv::Mat &jpeg)
{
    // IMREAD_COLOR always yields three-channel BGR, so the grey row is also compared against a
    // three-channel picture.
    return cv::imdecode(jpeg, cv::IMREAD_COLOR);
}

// The I420 planes that a BGR picture makes for the encoder.
cv::Mat i420Of(const cv::Mat &bgr)
{
    cv::Mat planes;
    // The result is one single-channel Mat of height*3/2 rows: the Y rows, then U, then V, each
    // chroma plane a quarter of Y's bytes. For 640x480 that is 720 rows of 640.
    cv::cvtColor(bgr, planes, cv::COLOR_BGR2YUV_I420);
    return planes;
}

double meanDifference(const cv::Mat &a, const cv::Mat &b)
{
    // The L1 norm divided by the number of values is the mean absolute difference, in levels.
    return cv::norm(a, b, cv::NORM_L1) / double(a.total() * a.channels());
}

} // namespace

class TestJpegDecoder : public QObject
{
    Q_OBJECT
private:
    void addPictures()
    {
        QTest::addColumn<QSize>("size");
        // The subsampling is carried as the int value of the turbojpeg TJSAMP enum.
        QTest::addColumn<int>("subsampling");
        QTest::addRow("1920x1080 4:2:2, as cameras send") << QSize(1920, 1080) << int(TJSAMP_422);
        QTest::addRow("1280x720 4:2:0") << QSize(1280, 720) << int(TJSAMP_420);
        QTest::addRow("640x480 4:4:4") << QSize(640, 480) << int(TJSAMP_444);
        QTest::addRow("640x480 grey") << QSize(640, 480) << int(TJSAMP_GRAY);
        // The odd sides make decodeI420 crop to even ones, here 640x358.
        QTest::addRow("odd sides 641x359 4:2:2") << QSize(641, 359) << int(TJSAMP_422);
    }

private slots:
    void fullSize_matchesTheGenericReader_data()
    {
        addPictures();
    }

    void fullSize_matchesTheGenericReader()
    {
        QFETCH(QSize, size);
        QFETCH(int, subsampling);
        const cv::Mat jpeg = DetailedPicture::jpeg(DetailedPicture::make(cv::Size(size.width(), size.height())), subsampling);
        QVERIFY(!jpeg.empty());
        JpegDecoder decoder;
        cv::Size stated;
        // readSize must report the header's size before anything is decoded.
        QVERIFY(decoder.readSize(jpeg, &stated));
        QCOMPARE(QSize(stated.width, stated.height), size);
        cv::Mat picture;
        QVERIFY2(decoder.decodeBgr(jpeg, picture), qPrintable(decoder.errorString()));
        QCOMPARE(picture.type(), CV_8UC3);
        const cv::Mat reference = genericDecode(jpeg);
        QCOMPARE(QSize(picture.cols, picture.rows), size);
        const double similarity = PictureSimilarity::ssim(picture, reference);
        // The 0.995 threshold leaves room only for the decoders' different rounding.
        QVERIFY2(similarity >= 0.995, qPrintable(QString::number(similarity)));
    }

    void scaled_isTheReducedPictureInTheAskedOrder_data()
    {
        QTest::addColumn<int>("denominator");
        QTest::addColumn<bool>("rgb");
        // Factor 1 is included so an unscaled request also goes through decodeScaled.
        for (const int denominator : {1, 2, 4, 8}) {
            QTest::addRow("1/%d BGR", denominator) << denominator << false;
            QTest::addRow("1/%d RGB", denominator) << denominator << true;
        }
    }

    void scaled_isTheReducedPictureInTheAskedOrder()
    {
        QFETCH(int, denominator);
        QFETCH(bool, rgb);
        const cv::Size size(1920, 1080);
        const cv::Mat jpeg = DetailedPicture::jpeg(DetailedPicture::make(size), TJSAMP_422);
        JpegDecoder decoder;
        cv::Mat picture;
        QVERIFY2(decoder.decodeScaled(jpeg, denominator, rgb ? JpegDecoder::Order::Rgb : JpegDecoder::Order::Bgr,
                                      JpegDecoder::Quality::Fast, picture),
                 qPrintable(decoder.errorString()));
        // 1920 and 1080 divide exactly by 1, 2, 4 and 8 (1080/8 = 135), so integer division gives
        // the exact expected size.
        QCOMPARE(QSize(picture.cols, picture.rows), QSize(size.width / denominator, size.height / denominator));
        cv::Mat reference;
        // INTER_AREA averages blocks, close to what a reduced JPEG decode gives. The threshold is
        // lower (0.9) because the two reductions still differ.
        cv::resize(genericDecode(jpeg), reference, picture.size(), 0, 0, cv::INTER_AREA);
        if (rgb)
            cv::cvtColor(reference, reference, cv::COLOR_BGR2RGB);
        const double similarity = PictureSimilarity::ssim(picture, reference);
        QVERIFY2(similarity >= 0.9, qPrintable(QString::number(similarity)));
    }

    void i420_isWhatTheEncoderWouldHaveMade_data()
    {
        addPictures();
    }

    void i420_isWhatTheEncoderWouldHaveMade()
    {
        QFETCH(QSize, size);
        QFETCH(int, subsampling);
        // Without a sensor's noise, which pictures of half the colour resolution
        // cannot show alike.
        const cv::Mat jpeg = DetailedPicture::jpeg(DetailedPicture::make(cv::Size(size.width(), size.height()), 0.0), subsampling);
        JpegDecoder decoder;
        cv::Mat planes;
        QVERIFY2(decoder.decodeI420(jpeg, planes), qPrintable(decoder.errorString()));
        // Odd last rows and columns are left out, as a recording leaves them out.
        const cv::Size even(size.width() & ~1, size.height() & ~1);
        QCOMPARE(planes.type(), CV_8UC1);
        // For 640x358 that is 358 + 179 = 537 rows.
        QCOMPARE(QSize(planes.cols, planes.rows), QSize(even.width, even.height * 3 / 2));
        // Plane by plane as the BGR picture converted for the encoder gives them.
        const cv::Mat reference = i420Of(genericDecode(jpeg)(cv::Rect(cv::Point(), even)));
        // Each chroma plane holds (w/2)*(h/2) bytes, which is h/4 rows of width w. For 358 rows
        // each plane is 89.5 rows. The split uses 89 rows per plane in both Mats alike, so the
        // boundary row mixes U and V the same way in each.
        const int chromaRows = even.height / 4;
        const struct
        {
            const char *name;
            int first;
            int rows;
        } parts[] = {{"Y", 0, even.height}, {"U", even.height, chromaRows}, {"V", even.height + chromaRows, chromaRows}};
        for (const auto &part : parts) {
            cv::Mat ours = planes.rowRange(part.first, part.first + part.rows);
            cv::Mat theirs = reference.rowRange(part.first, part.first + part.rows);
            // Colour planes of half size differ by how each was halved, and by
            // the rounding and clipping of the BGR picture between: compared
            // without their finest detail, and within a few levels.
            if (part.first > 0) {
                // Only the chroma planes are blurred, with the same kernel on both sides.
                cv::GaussianBlur(ours, ours, cv::Size(5, 5), 1.5);
                cv::GaussianBlur(theirs, theirs, cv::Size(5, 5), 1.5);
            }
            const double difference = meanDifference(ours, theirs);
            // Y must agree within one level on average. The blurred chroma must agree within 2.5.
            const double tolerance = part.first == 0 ? 1.0 : 2.5;
            QVERIFY2(difference < tolerance, qPrintable(QString("%1 differs by %2").arg(part.name).arg(difference)));
        }
    }

    // A decode into a Mat that already holds a picture must give it new memory, not write into the
    // old buffer that others may still share.
    void eachPicture_isANewOne()
    {
        const cv::Mat first = DetailedPicture::jpeg(DetailedPicture::make(cv::Size(320, 240)), TJSAMP_422);
        const cv::Mat second = DetailedPicture::jpeg(cv::Mat(240, 320, CV_8UC3, cv::Scalar(0, 0, 255)), TJSAMP_422);
        JpegDecoder decoder;
        cv::Mat picture;
        cv::Mat planes;
        QVERIFY(decoder.decodeBgr(first, picture));
        QVERIFY(decoder.decodeI420(first, planes));
        // These copies share picture's buffer, while kept is a deep copy. If the second decode
        // reused the buffer, handedOut would change and stop matching kept.
        const cv::Mat handedOut = picture;
        const cv::Mat handedOutPlanes = planes;
        const cv::Mat kept = picture.clone();
        const cv::Mat keptPlanes = planes.clone();
        QVERIFY(decoder.decodeBgr(second, picture));
        QVERIFY(decoder.decodeI420(second, planes));
        QCOMPARE(cv::norm(handedOut, kept, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(handedOutPlanes, keptPlanes, cv::NORM_INF), 0.0);
        // The second picture must really differ from the first, so the checks above mean
        // something.
        QVERIFY(cv::norm(picture, kept, cv::NORM_INF) > 0.0);
    }

    void damagedFrame_isRefusedWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addRow("cut at half") << "half";
        QTest::addRow("cut at nine tenths") << "tail";
        QTest::addRow("headers only") << "headers";
        QTest::addRow("a stretch garbled, with a marker") << "garbled";
        QTest::addRow("no JPEG at all") << "noise";
        QTest::addRow("no bytes") << "empty";
    }

    void damagedFrame_isRefusedWhole()
    {
        QFETCH(QString, damage);
        // The JPEG is held as one row of bytes, so cols is its length in bytes.
        const cv::Mat intact = DetailedPicture::jpeg(DetailedPicture::make(cv::Size(640, 480)), TJSAMP_422);
        const int length = intact.cols;
        cv::Mat jpeg;
        if (damage == "half") {
            jpeg = intact.colRange(0, length / 2).clone();
        } else if (damage == "tail") {
            jpeg = intact.colRange(0, length * 9 / 10).clone();
        } else if (damage == "headers") {
            jpeg = intact.colRange(0, 700).clone();
        } else if (damage == "garbled") {
            jpeg = intact.clone();
            cv::RNG rng(7);
            cv::Mat stretch = jpeg.colRange(length / 2, length / 2 + 64);
            rng.fill(stretch, cv::RNG::UNIFORM, 0, 256);
            // FF D3 is a JPEG restart marker. Planting one in the random stretch makes the damage
            // look like valid structure. The "empty" case leaves jpeg as a default, empty Mat.
            jpeg.at<uchar>(length / 2 + 8) = 0xff;
            jpeg.at<uchar>(length / 2 + 9) = 0xd3;
        } else if (damage == "noise") {
            jpeg.create(1, 4000, CV_8UC1);
            cv::RNG(9).fill(jpeg, cv::RNG::UNIFORM, 0, 256);
        }

        JpegDecoder decoder;
        const cv::Mat before(480, 640, CV_8UC3, cv::Scalar(1, 2, 3));
        // picture shares before's buffer. The data pointer check below shows no decode replaced
        // it.
        cv::Mat picture = before;
        QVERIFY(!decoder.decodeBgr(jpeg, picture));
        QVERIFY(!decoder.errorString().isEmpty());
        QVERIFY(!decoder.decodeScaled(jpeg, 2, JpegDecoder::Order::Rgb, JpegDecoder::Quality::Fast, picture));
        QVERIFY(!decoder.decodeI420(jpeg, picture));
        // Nothing half-decoded comes out: the picture given is left as it was.
        QCOMPARE(picture.data, before.data);
        // The comparison is against a fresh Mat, since before shares the buffer and would change
        // along with picture.
        QCOMPARE(cv::norm(picture, cv::Mat(480, 640, CV_8UC3, cv::Scalar(1, 2, 3)), cv::NORM_INF), 0.0);
        // The decoder goes on with the next intact frame.
        QVERIFY(decoder.decodeBgr(intact, picture));
        QCOMPARE(QSize(picture.cols, picture.rows), QSize(640, 480));
    }
};

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
