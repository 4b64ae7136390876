/*
 * Checks LiveHistogram::of on synthetic frames: the level counts per colour channel and for
 * luminance, the shares of clipped highlights and shadows, and the cap on samples, both when
 * sampling a large picture and when every pixel of a small one is counted. An empty Mat must give
 * an all-zero result.
 */
#include "capture/livehistogram.h"

#include <QtTest>

class TestLiveHistogram : public QObject
{
    Q_OBJECT
private slots:
    void histogram_countsLevelsAndClipping_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxSamples");
        QTest::addRow("1920x1080, sampled") << QSize(1920, 1080) << LiveHistogram::defaultSamples;
        QTest::addRow("small picture, every pixel") << QSize(200, 100) << LiveHistogram::defaultSamples;
    }

    // A picture of three bands: 10% blown out in red only, 5% black in blue only, the
    // rest one grey.
    void histogram_countsLevelsAndClipping()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxSamples);
        cv::Mat frame(cv::Size(size.width(), size.height()), CV_8UC3, cv::Scalar(90, 120, 150));
        const int width = size.width();
        // Scalar is in BGR order, so this left band has red 255 and blue and green 100.
        frame(cv::Rect(0, 0, width / 10, frame.rows)).setTo(cv::Scalar(100, 100, 255));
        // This right band has blue 0, green 30 and red 60.
        frame(cv::Rect(width - width / 20, 0, width / 20, frame.rows)).setTo(cv::Scalar(0, 30, 60));
        const LiveHistogram histogram = LiveHistogram::of(frame, maxSamples);

        QVERIFY(histogram.samples() > 0);
        QVERIFY(histogram.samples() <= maxSamples);
        // The shares are compared within 0.01 rather than exactly, since the large case only sees
        // a sample of the pixels.
        QVERIFY2(std::abs(histogram.highlightShare() - 0.10) < 0.01, qPrintable(QString::number(histogram.highlightShare())));
        QVERIFY2(std::abs(histogram.shadowShare() - 0.05) < 0.01, qPrintable(QString::number(histogram.shadowShare())));
        // The grey's luma is 0.114 * 90 + 0.587 * 120 + 0.299 * 150 = 125.7.
        QCOMPARE(histogram.peak(LiveHistogram::Luminance), histogram.count(LiveHistogram::Luminance, 126));
        // Only the left band has red 255, so the red count at 255 must equal the clipped-highlight
        // count.
        QCOMPARE(histogram.count(LiveHistogram::Red, 255), histogram.clippedHighlights());
        // Blue takes only 90, 100 and 0 across the three bands, so those three counts must add up
        // to every sample.
        QCOMPARE(histogram.count(LiveHistogram::Blue, 90) + histogram.count(LiveHistogram::Blue, 100)
                     + histogram.count(LiveHistogram::Blue, 0),
                 histogram.samples());
    }

    void histogram_ofNothingIsEmpty()
    {
        // A default Mat has no pixels; samples, shares and peaks must all come out as zero.
        const LiveHistogram histogram = LiveHistogram::of(cv::Mat());
        QCOMPARE(histogram.samples(), 0);
        QCOMPARE(histogram.highlightShare(), 0.0);
        QCOMPARE(histogram.peak(LiveHistogram::Green), 0);
    }
};

QTEST_GUILESS_MAIN(TestLiveHistogram)
#include "tst_livehistogram.moc"
