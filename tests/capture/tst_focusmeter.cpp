/*
 * Checks FocusMeter on a synthetic specimen blurred by a Gaussian to stand for defocus, with light
 * and noise added by SyntheticField. A meter keeps state across measure calls: each Reading
 * carries this frame's score, the best score since the field last changed, the region measured, a
 * peaking mask and whether the field changed. Tests walk a series through focus, compare peaking
 * masks of sharp and blurred frames, change the slide, light or region to restart the best score,
 * and check the contrasting colour chosen for a mean picture colour.
 */
#include "capture/focusmeter.h"
#include "tests/capture/syntheticfield.h"

#include <QtTest>

namespace {

const cv::Size frameSize(960, 720);

// The specimen as a camera sees it at a defocus of blurSigma pixels.
cv::Mat atDefocus(const cv::Mat &scene, double blurSigma, double noiseSigma, cv::RNG &rng)
{
    // A blur of 0 is the in-focus frame and takes the scene as it is.
    cv::Mat blurred = scene;
    if (blurSigma > 0.0) {
        blurred = cv::Mat();
        cv::GaussianBlur(scene, blurred, cv::Size(), blurSigma, blurSigma);
    }
    // Light of 1 everywhere, so frames differ only by blur and noise.
    const cv::Mat light(scene.size(), CV_32FC3, cv::Scalar::all(1.0));
    return SyntheticField::frame(blurred, light, noiseSigma, rng);
}

// Blur falls from 6 to 0 and rises again to 8; the in-focus frame is the fourth, index 3.
const QList<double> defocusSeries = {6.0, 3.0, 1.5, 0.0, 1.0, 2.0, 4.0, 8.0};

} // namespace

class TestFocusMeter : public QObject
{
    Q_OBJECT
private slots:
    void score_isHighestInFocus_data()
    {
        QTest::addColumn<double>("contrast");
        QTest::addColumn<double>("noiseSigma");
        QTest::addColumn<bool>("centreOnly");
        QTest::addRow("clean specimen, centre") << 1.0 << 0.0 << true;
        QTest::addRow("noisy specimen, centre") << 1.0 << 6.0 << true;
        QTest::addRow("faint, noisy specimen, dragged rectangle") << 0.25 << 4.0 << false;
    }

    // Over a series through focus, the score rises to the in-focus frame and falls
    // after it, and the meter's best score is the in-focus one.
    void score_isHighestInFocus()
    {
        QFETCH(double, contrast);
        QFETCH(double, noiseSigma);
        QFETCH(bool, centreOnly);
        cv::RNG rng(6);
        // Contrast scales the specimen about mid-grey: at 0.25 each pixel keeps a quarter of its
        // distance from 128.
        const cv::Mat scene = (SyntheticField::specimen(frameSize) - cv::Scalar::all(128.0)) * contrast + cv::Scalar::all(128.0);
        // An empty rectangle asks for the centre region, which the reading then reports.
        const cv::Rect region = centreOnly ? cv::Rect() : cv::Rect(40, 500, 300, 180);
        FocusMeter meter;
        QList<double> scores;
        for (double sigma : defocusSeries) {
            const FocusMeter::Reading reading = meter.measure(atDefocus(scene, sigma, noiseSigma, rng), region);
            QCOMPARE(reading.region, centreOnly ? FocusMeter::centreRegion(frameSize) : region);
            scores.append(reading.score);
            // Turning the focus is no change of field.
            QCOMPARE(reading.fieldChanged, scores.size() == 1);
        }
        const int inFocus = defocusSeries.indexOf(0.0);
        for (int i = 0; i < scores.size(); ++i) {
            // Each score is compared with its neighbour nearer focus: blur 6 with blur 3, and blur
            // 2 with blur 1.
            const int towards = i < inFocus ? i + 1 : i - 1;
            if (i != inFocus)
                QVERIFY2(scores[i] < scores[towards],
                         qPrintable(QString("blur %1: %2, nearer focus: %3")
                                        .arg(defocusSeries[i]).arg(scores[i]).arg(scores[towards])));
        }
        // A later blurred frame leaves the best at the in-focus score.
        QCOMPARE(meter.measure(atDefocus(scene, 4.0, noiseSigma, rng), region).best, scores[inFocus]);
    }

    // Peaking outlines the sharp edges of a picture in focus, and nothing of a blurred one.
    void peaking_outlinesOnlySharpEdges()
    {
        cv::RNG rng(7);
        const cv::Mat scene = SyntheticField::specimen(frameSize);
        FocusMeter meter;
        const FocusMeter::Reading sharp = meter.measure(atDefocus(scene, 0.0, 3.0, rng));
        QCOMPARE(sharp.peaking.type(), CV_8U);
        // Peaking is a one-channel mask at half the frame's size, 480x360 here.
        QCOMPARE(sharp.peaking.size(), cv::Size(frameSize.width / 2, frameSize.height / 2));
        const double sharpShare = cv::countNonZero(sharp.peaking) / double(sharp.peaking.total());
        // In focus, the marked share is over 0.5% and at most one and a half times
        // FocusMeter::peakingShare.
        QVERIFY2(sharpShare > 0.005 && sharpShare <= FocusMeter::peakingShare * 1.5, qPrintable(QString::number(sharpShare)));
        const FocusMeter::Reading blurred = meter.measure(atDefocus(scene, 8.0, 3.0, rng));
        QCOMPARE(cv::countNonZero(blurred.peaking), 0);
        // With the third argument false, no peaking mask is made.
        QVERIFY(meter.measure(atDefocus(scene, 0.0, 3.0, rng), cv::Rect(), false).peaking.empty());
    }

    // Moving the slide, changing the light or the region starts a new field, whose best
    // score is its own.
    void best_startsAgainOnAChangeOfField_data()
    {
        QTest::addColumn<int>("shiftPixels");
        QTest::addColumn<double>("lightGain");
        QTest::addColumn<bool>("newRegion");
        QTest::addColumn<bool>("changed");
        QTest::addRow("the same field") << 0 << 1.0 << false << false;
        QTest::addRow("slide moved by a fifth") << frameSize.width / 5 << 1.0 << false << true;
        QTest::addRow("light halved") << 0 << 0.5 << false << true;
        QTest::addRow("another rectangle dragged") << 0 << 1.0 << true << true;
    }

    void best_startsAgainOnAChangeOfField()
    {
        QFETCH(int, shiftPixels);
        QFETCH(double, lightGain);
        QFETCH(bool, newRegion);
        QFETCH(bool, changed);
        cv::RNG rng(8);
        // A specimen twice as wide gives real content when the view shifts; a fifth of the width
        // is 192 pixels.
        const cv::Mat wide = SyntheticField::specimen(cv::Size(frameSize.width * 2, frameSize.height));
        const cv::Mat scene = wide(cv::Rect(cv::Point(), frameSize));
        FocusMeter meter;
        const double sharp = meter.measure(atDefocus(scene, 0.0, 2.0, rng)).score;
        const cv::Mat moved = wide(cv::Rect(cv::Point(shiftPixels, 0), frameSize)) * lightGain;
        const FocusMeter::Reading next = meter.measure(atDefocus(moved, 3.0, 2.0, rng),
                                                       newRegion ? cv::Rect(0, 0, 200, 200) : cv::Rect());
        QCOMPARE(next.fieldChanged, changed);
        // A changed field's best is this frame's own score; an unchanged one keeps the sharp
        // frame's score, above this blurred one.
        QCOMPARE(next.best, changed ? next.score : sharp);
    }

    void standoutColour_isFarFromThePicture_data()
    {
        QTest::addColumn<QColor>("mean");
        QTest::addColumn<QColor>("expected");
        // A pink picture gets green, and a green or dark one gets magenta.
        QTest::addRow("pink stain") << QColor(220, 150, 200) << QColor(0, 255, 0);
        QTest::addRow("green leaf") << QColor(60, 160, 50) << QColor(255, 0, 255);
        QTest::addRow("dark field") << QColor(10, 10, 10) << QColor(255, 0, 255);
    }

    void standoutColour_isFarFromThePicture()
    {
        QFETCH(QColor, mean);
        QFETCH(QColor, expected);
        // Qt's RGB colour is passed as BGR and read back the other way round.
        const cv::Scalar colour = FocusMeter::standoutColour(cv::Scalar(mean.blue(), mean.green(), mean.red()));
        QCOMPARE(QColor(int(colour[2]), int(colour[1]), int(colour[0])), expected);
    }
};

QTEST_GUILESS_MAIN(TestFocusMeter)
#include "tst_focusmeter.moc"
