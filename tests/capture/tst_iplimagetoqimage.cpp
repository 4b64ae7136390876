/*
 * Checks the conversion of OpenCV frames to QImage. An 8-bit three-channel frame becomes RGB888
 * with blue and red swapped, and an 8-bit single-channel frame becomes indexed grey with a
 * 256-entry table. Any other type gives a null picture and a debug error. The results must own
 * their pixels. The two-argument form writes into an existing picture and reuses its buffer only
 * when the size matches and no other QImage shares it.
 */
#include "capture/iplimagetoqimage.h"

#include <QtTest>

#include <opencv2/core.hpp>

class TestIplImageToQImage : public QObject
{
    Q_OBJECT
private slots:
    void colourFrame_becomesRgbDeepCopy()
    {
        // Scalar(10, 20, 30) is in BGR order, so the picture must read qRgb(30, 20, 10); the
        // distinct corner pixel at column 4, row 2 shows that rows and columns are not swapped.
        cv::Mat frame(3, 5, CV_8UC3, cv::Scalar(10, 20, 30));
        frame.at<cv::Vec3b>(2, 4) = cv::Vec3b(1, 2, 3);
        const QImage picture = IplImageToQImage(frame);
        QCOMPARE(picture.size(), QSize(5, 3));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(picture.pixel(0, 0), qRgb(30, 20, 10));
        QCOMPARE(picture.pixel(4, 2), qRgb(3, 2, 1));

        // Zeroing the source afterwards must leave the picture unchanged, which shows it holds its
        // own copy.
        frame.setTo(cv::Scalar::all(0));
        QCOMPARE(picture.pixel(0, 0), qRgb(30, 20, 10));
    }

    void colourView_withRowPadding_isConvertedRowByRow()
    {
        // The 3x3 view into a 9-wide Mat has a row step longer than its width, so reading it as
        // one block would pull in the black border.
        cv::Mat wide(4, 9, CV_8UC3, cv::Scalar(0, 0, 0));
        cv::Mat view = wide(cv::Rect(1, 1, 3, 3));
        view.setTo(cv::Scalar(50, 60, 70));
        const QImage picture = IplImageToQImage(view);
        QCOMPARE(picture.size(), QSize(3, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(picture.pixel(x, y), qRgb(70, 60, 50));
    }

    void greyFrame_becomesIndexedGreyPicture()
    {
        cv::Mat frame(2, 2, CV_8UC1, cv::Scalar(77));
        QImage picture = IplImageToQImage(frame);
        // Releasing the source before reading shows that the indexed picture does not point into
        // it.
        frame.release();
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QCOMPARE(picture.colorCount(), 256);
        QCOMPARE(picture.pixel(1, 1), qRgb(77, 77, 77));
    }

    // A same-size picture that nothing else holds keeps its pixels. One also held by another
    // QImage, one of another size, or a null picture gets new pixels.
    void conversionIntoAPicture_reusesItsPixelsOnlyWhenItIsFree_data()
    {
        QTest::addColumn<QSize>("previousSize");
        QTest::addColumn<bool>("sharedElsewhere");
        QTest::addColumn<bool>("reused");
        QTest::addRow("free, same size") << QSize(5, 3) << false << true;
        QTest::addRow("still shown elsewhere") << QSize(5, 3) << true << false;
        QTest::addRow("other size") << QSize(6, 3) << false << false;
        QTest::addRow("no picture yet") << QSize() << false << false;
    }

    void conversionIntoAPicture_reusesItsPixelsOnlyWhenItIsFree()
    {
        QFETCH(QSize, previousSize);
        QFETCH(bool, sharedElsewhere);
        QFETCH(bool, reused);
        QImage picture = previousSize.isValid()
                             ? IplImageToQImage(cv::Mat(previousSize.height(), previousSize.width(), CV_8UC3,
                                                        cv::Scalar(1, 1, 1)))
                             : QImage();
        // A second handle makes the pixels shared, so writing them in place would change what that
        // handle shows.
        QImage elsewhere = sharedElsewhere ? picture : QImage();
        const uchar *pixelsBefore = picture.constBits();

        cv::Mat frame(3, 5, CV_8UC3, cv::Scalar(10, 20, 30));
        frame.at<cv::Vec3b>(2, 4) = cv::Vec3b(1, 2, 3);
        IplImageToQImage(frame, picture);

        QCOMPARE(picture.size(), QSize(5, 3));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(picture.pixel(0, 0), qRgb(30, 20, 10));
        QCOMPARE(picture.pixel(4, 2), qRgb(3, 2, 1));
        // Equal pointers mean the conversion wrote into the old buffer.
        QCOMPARE(picture.constBits() == pixelsBefore, reused);
        // The other holder must still show the old 1,1,1 pixels, so writing the new frame did not
        // touch it.
        if (sharedElsewhere)
            QCOMPARE(elsewhere.pixel(0, 0), qRgb(1, 1, 1));
    }

    // 16-bit, float and two-channel 8-bit frames fall outside the two supported layouts.
    void unsupportedLayout_givesNullPictureAndError_data()
    {
        QTest::addColumn<int>("type");
        QTest::addRow("16-bit colour") << CV_16UC3;
        QTest::addRow("float grey") << CV_32FC1;
        QTest::addRow("8-bit two channels") << CV_8UC2;
    }

    void unsupportedLayout_givesNullPictureAndError()
    {
        QFETCH(int, type);
        const cv::Mat frame(4, 4, type, cv::Scalar::all(1));
        QTest::ignoreMessage(QtDebugMsg, "ERROR: IplImage could not be converted to QImage.");
        QVERIFY(IplImageToQImage(frame).isNull());
    }
};

QTEST_GUILESS_MAIN(TestIplImageToQImage)
#include "tst_iplimagetoqimage.moc"
