/*
 * Tests FrameAverager, which averages a set number of frames. The 8-bit mean must cut noise by
 * about the square root of the frame count. The averager must refuse frames once complete, and a
 * frame of another size must start the run again.
 */
#include "capture/frameaverager.h"
#include "tests/capture/syntheticfield.h"

#include <QtTest>

#include <cmath>

class TestFrameAverager : public QObject
{
    Q_OBJECT
private slots:
    void mean_lowersTheNoiseBySquareRootOfN_data()
    {
        QTest::addColumn<int>("frames");
        // noiseSigma is the standard deviation of the noise that SyntheticField adds to each
        // frame.
        QTest::addColumn<double>("noiseSigma");
        QTest::addRow("4 frames") << 4 << 8.0;
        QTest::addRow("16 frames") << 16 << 8.0;
        QTest::addRow("32 frames of strong noise") << 32 << 16.0;
    }

    // The saved mean (8-bit, rounded) has the noise of one frame over sqrt(N), within 10%.
    void mean_lowersTheNoiseBySquareRootOfN()
    {
        QFETCH(int, frames);
        QFETCH(double, noiseSigma);
        const cv::Size size(320, 240);
        // A textured scene well inside the range, so no noise is clipped away.
        const cv::Mat scene = SyntheticField::specimen(size) * 0.5 + cv::Scalar::all(64.0);
        const cv::Mat light(size, CV_32FC3, cv::Scalar::all(1.0));
        cv::RNG rng(5);
        FrameAverager averager(frames);
        const cv::Mat first = SyntheticField::frame(scene, light, noiseSigma, rng);
        // The single-frame noise is measured on the first frame, which also begins the average.
        const double single = SyntheticField::noiseOf(first, scene);
        QVERIFY(averager.add(first));
        while (!averager.isComplete())
            QVERIFY(averager.add(SyntheticField::frame(scene, light, noiseSigma, rng)));
        QCOMPARE(averager.framesAdded(), frames);
        // Once complete, add refuses further frames and the count stays at frames.
        QVERIFY(!averager.add(first));

        const cv::Mat mean = averager.mean();
        QCOMPARE(mean.type(), CV_8UC3);
        const double ratio = single / SyntheticField::noiseOf(mean, scene);
        // For 16 frames the noise should fall 4 times, so a ratio from 3.6 to 4.4 passes.
        QVERIFY2(std::abs(ratio / std::sqrt(double(frames)) - 1.0) <= 0.10,
                 qPrintable(QString("noise fell %1 times, expected %2").arg(ratio).arg(std::sqrt(double(frames)))));
    }

    // Frames of another size start the run again rather than being mixed in.
    void add_restartsOnAnotherSize()
    {
        FrameAverager averager(4);
        QVERIFY(averager.add(cv::Mat(cv::Size(8, 6), CV_8UC3, cv::Scalar(10, 20, 30))));
        QVERIFY(averager.add(cv::Mat(cv::Size(8, 6), CV_8UC3, cv::Scalar(12, 20, 30))));
        // A frame of a new size is accepted, but it replaces the run, so the count drops back to 1
        // and the mean is that frame alone.
        QVERIFY(averager.add(cv::Mat(cv::Size(4, 4), CV_8UC3, cv::Scalar(200, 100, 50))));
        QCOMPARE(averager.framesAdded(), 1);
        QCOMPARE(averager.mean().at<cv::Vec3b>(0, 0), cv::Vec3b(200, 100, 50));
        QVERIFY(averager.add(cv::Mat(cv::Size(4, 4), CV_8UC3, cv::Scalar(201, 100, 50))));
        // preciseMean is unrounded: (200 + 201) / 2 = 200.5, which the 8-bit mean would round.
        QCOMPARE(averager.preciseMean().at<cv::Vec3f>(0, 0), cv::Vec3f(200.5f, 100.0f, 50.0f));
    }
};

QTEST_GUILESS_MAIN(TestFrameAverager)
#include "tst_frameaverager.moc"
