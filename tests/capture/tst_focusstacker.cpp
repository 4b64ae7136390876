/*
 * Tests the focus-stacking merge, its frame aligner and its warp against a synthetic focus sweep
 * whose sharp picture, depth and per-frame transforms are known. The stacking tests build a
 * SyntheticStack and feed its frames one at a time to a FocusStacker. They then check the outcome
 * of each add, the running counters, and the merged result's SSIM over the region every frame
 * covers, plus the depth map. The aligner test compares each found transform with the sweep's own
 * at the frame corners. The warp test compares FocusStackWarp with OpenCV's inverse cubic warp and
 * checks that it writes only inside its target view.
 */
#include "capture/focusstackaligner.h"
#include "capture/focusstacker.h"
#include "capture/focusstackwarp.h"
#include "tests/common/picturesimilarity.h"
#include "tests/common/syntheticstack.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

// Only size, frame count and seed are set; magnification, drift and the rest keep SyntheticStack's
// defaults, which covered() reads. Seed 2 is used below to make a frame of a different picture.
SyntheticStack::Options sweep(int frames, unsigned seed = 1)
{
    SyntheticStack::Options options;
    options.frameSize = cv::Size(320, 240);
    options.frames = frames;
    options.seed = seed;
    return options;
}

// The part of the first frame that every frame of a sweep covers.
cv::Rect covered(const SyntheticStack::Options &options)
{
    // The margin is half the width times the magnification, plus drift, rounded up, plus 4 pixels
    // of slack, and it is applied to height as well. For example, with magnification 0.02 and
    // drift 0, ceil(3.2) + 4 = 8, giving the rectangle (8, 8, 304, 224).
    const int margin = int(std::ceil(options.magnification * options.frameSize.width / 2.0 + options.drift)) + 4;
    return cv::Rect(margin, margin, options.frameSize.width - 2 * margin, options.frameSize.height - 2 * margin);
}

// The best any single frame of stack can be, over region.
double bestFrame(const SyntheticStack &stack, const cv::Rect &region)
{
    // -1 is the lowest SSIM, so any frame raises it; a stack of no frames returns -1.
    double best = -1.0;
    for (int k = 0; k < stack.frames(); ++k)
        best = std::max(best, PictureSimilarity::ssim(stack.alignedFrame(k)(region), stack.truth()(region)));
    return best;
}

// How far, at most, the corners of the frame land from where transform truth puts them.
double cornerError(const cv::Matx23d &found, const cv::Matx23d &truth, const cv::Size &size)
{
    // The difference of two affine maps is itself affine, so the worst error over the whole
    // rectangle lies at one of these four corners.
    double worst = 0.0;
    for (const cv::Point2d &corner : {cv::Point2d(0, 0), cv::Point2d(size.width - 1, 0),
                                      cv::Point2d(0, size.height - 1), cv::Point2d(size.width - 1, size.height - 1)}) {
        // The homogeneous 1 lets the 2x3 matrix apply its translation column.
        const cv::Vec3d p(corner.x, corner.y, 1.0);
        const cv::Vec2d a = found * p;
        const cv::Vec2d b = truth * p;
        worst = std::max(worst, cv::norm(a - b));
    }
    return worst;
}

} // namespace

// The running merge of a focus sweep against the sweep's known sharp truth.
class TestFocusStacker : public QObject
{
    Q_OBJECT

private slots:
    void stack_isSharperThanAnyFrame_data()
    {
        // gain is how far the stacked SSIM must exceed the best single frame's.
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("gain");
        // Two frames leave the middle of the depth between them blurred; more come
        // close to the truth everywhere.
        QTest::addRow("2 frames") << 2 << 0.03;
        QTest::addRow("7 frames") << 7 << 0.1;
        QTest::addRow("20 frames") << 20 << 0.1;
    }

    void stack_isSharperThanAnyFrame()
    {
        QFETCH(int, frames);
        QFETCH(double, gain);
        const SyntheticStack::Options options = sweep(frames);
        const SyntheticStack stack(options);
        FocusStacker stacker;
        for (int k = 0; k < frames; ++k) {
            const FocusStacker::Outcome outcome = stacker.add(stack.frame(k));
            // A frame from the same sweep may add nothing, but it must never be refused as not
            // aligned.
            QVERIFY2(outcome == FocusStacker::Outcome::Merged || outcome == FocusStacker::Outcome::AddedNothing,
                     qPrintable(QString("frame %1").arg(k)));
        }
        QCOMPARE(stacker.framesSeen(), frames);
        QCOMPARE(stacker.framesNotAligned(), 0);
        // Every frame seen is counted exactly once, as either merged or adding nothing.
        QCOMPARE(stacker.framesMerged() + stacker.framesAddedNothing(), frames);

        const cv::Rect region = covered(options);
        const cv::Mat result = stacker.result();
        QCOMPARE(result.type(), CV_8UC3);
        QCOMPARE(result.cols, options.frameSize.width);
        const double stacked = PictureSimilarity::ssim(result(region), stack.truth()(region));
        const double best = bestFrame(stack, region);
        QVERIFY2(stacked > best + gain, qPrintable(QString("stacked %1, best frame %2").arg(stacked).arg(best)));

        // The depth map names, where the specimen has detail, the frame focused nearest.
        const cv::Mat depth = stacker.depthMap();
        QCOMPARE(depth.type(), CV_8U);
        QCOMPARE(depth.size(), options.frameSize);
        cv::Mat truthNumber;
        // Scaling by frames - 1 turns the true depth into a frame number: with 7 frames, a depth
        // of 0.5 becomes frame 3.0, comparable with the depth map's 8-bit frame index.
        stack.depth().convertTo(truthNumber, CV_32F, frames - 1);
        cv::Mat found;
        depth.convertTo(found, CV_32F);
        cv::Mat error;
        cv::absdiff(found(region), truthNumber(region), error);
        const double meanError = cv::mean(error)[0];
        // The allowance grows with the sweep: 0.5 frames for 2 frames, 1.0 for 7, and 2.3 for 20.
        QVERIFY2(meanError < 0.1 * frames + 0.3, qPrintable(QString("mean error %1 frames").arg(meanError)));
    }

    void frameOfAnotherPicture_isLeftOutAndCounted()
    {
        const SyntheticStack::Options options = sweep(7);
        const SyntheticStack stack(options);
        const SyntheticStack other(sweep(7, 2));
        FocusStacker stacker;
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(stacker.add(stack.frame(k)) == FocusStacker::Outcome::NotAligned, false);
            // The stranger is offered right after sweep frame 3, so it is the fifth frame offered,
            // number 4 when counting from 0.
            if (k == 3)
                QCOMPARE(stacker.add(other.frame(3)), FocusStacker::Outcome::NotAligned);
        }
        QCOMPARE(stacker.framesNotAligned(), 1);
        // A refused stranger still counts as seen: 7 sweep frames plus 1.
        QCOMPARE(stacker.framesSeen(), 8);
        const cv::Rect region = covered(options);
        QVERIFY(PictureSimilarity::ssim(stacker.result()(region), stack.truth()(region)) > bestFrame(stack, region) + 0.1);
        // The stranger (number 4) is nowhere the sharpest.
        QCOMPARE(cv::countNonZero(stacker.depthMap() == 4), 0);
    }

    void frameAddingNothing_isDroppedAndCounted()
    {
        const SyntheticStack stack(sweep(3));
        FocusStacker stacker;
        const cv::Mat frame = stack.frame(1);
        QCOMPARE(stacker.add(frame), FocusStacker::Outcome::Merged);
        // The identical frame a second time has nothing sharper to give, so it is counted but not
        // merged.
        QCOMPARE(stacker.add(frame), FocusStacker::Outcome::AddedNothing);
        QCOMPARE(stacker.add(stack.frame(2)), FocusStacker::Outcome::Merged);
        QCOMPARE(stacker.framesAddedNothing(), 1);
        QCOMPARE(stacker.framesMerged(), 2);
    }

    void frameOfAnotherSize_isRefused()
    {
        const SyntheticStack stack(sweep(2));
        FocusStacker stacker;
        QCOMPARE(stacker.add(stack.frame(0)), FocusStacker::Outcome::Merged);
        cv::Mat larger;
        cv::resize(stack.frame(1), larger, cv::Size(400, 300));
        // Once the first frame fixes the size, a frame of any other size is refused.
        QCOMPARE(stacker.add(larger), FocusStacker::Outcome::WrongSize);
        cv::Mat grey;
        cv::cvtColor(stack.frame(1), grey, cv::COLOR_BGR2GRAY);
        // A one-channel frame of the right pixel size is refused the same way.
        QCOMPARE(stacker.add(grey), FocusStacker::Outcome::WrongSize);
        // Unlike a frame that is not aligned, a refused size does not count as seen.
        QCOMPARE(stacker.framesSeen(), 1);
        QCOMPARE(stacker.result().size(), cv::Size(320, 240));
    }

    void cancelled_refusesFrames()
    {
        const SyntheticStack stack(sweep(2));
        FocusStacker stacker;
        QCOMPARE(stacker.add(stack.frame(0)), FocusStacker::Outcome::Merged);
        stacker.cancel();
        // After cancel every add is refused, and the merge keeps what it had.
        QCOMPARE(stacker.add(stack.frame(1)), FocusStacker::Outcome::Cancelled);
        QCOMPARE(stacker.framesMerged(), 1);
    }

    void preview_isTheResultHalvedToFit()
    {
        const SyntheticStack stack(sweep(2));
        FocusStacker stacker;
        // Before any frame there is no result, so the preview is empty.
        QVERIFY(stacker.preview(cv::Size(100, 100)).empty());
        stacker.add(stack.frame(0));
        stacker.add(stack.frame(1));
        const cv::Mat preview = stacker.preview(cv::Size(100, 100));
        // 320x240 halved once is 160x120, which is still too big for 100x100; halved twice it is
        // 80x60, which fits.
        QCOMPARE(preview.size(), cv::Size(80, 60));
        cv::Mat reduced;
        // Two pyrDown steps build the reference for the same two halvings.
        cv::pyrDown(stacker.result(), reduced);
        cv::pyrDown(reduced, reduced);
        QVERIFY(PictureSimilarity::ssim(preview, reduced) > 0.9);
    }

    void aligner_findsEachFramesTransform()
    {
        SyntheticStack::Options options = sweep(7);
        // Drift adds a shift on top of the sweep's magnification, so the aligner must find both.
        options.drift = 3.0;
        const SyntheticStack stack(options);
        const auto grey = [&stack](int k) {
            cv::Mat picture;
            cv::cvtColor(stack.frame(k), picture, cv::COLOR_BGR2GRAY);
            return picture;
        };
        FocusStackAligner aligner;
        aligner.setReference(grey(0), options.frameSize, 1);
        for (int k = 1; k < 7; ++k) {
            cv::Matx23d found;
            QVERIFY2(aligner.align(grey(k), found), qPrintable(QString("frame %1").arg(k)));
            const double error = cornerError(found, stack.transform(k), options.frameSize);
            // Frames must be placed to within a third of a pixel at every corner.
            QVERIFY2(error < 0.3, qPrintable(QString("frame %1 off by %2 px").arg(k).arg(error)));
        }
    }

    void warp_matchesCubicInterpolation_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addRow("shift") << 1.0 << 0.0 << 2.3 << -1.6;
        QTest::addRow("magnified") << 1.01 << 0.0 << 0.4 << 0.7;
        QTest::addRow("turned") << 0.995 << 0.8 << -1.2 << 0.3;
    }

    void warp_matchesCubicInterpolation()
    {
        QFETCH(double, scale);
        QFETCH(double, degrees);
        QFETCH(double, dx);
        QFETCH(double, dy);
        // Smooth, so that OpenCV's cubic kernel (of another shape than ours) and the
        // two passes agree with a single warp to about half a grey level; a position
        // or weight gone wrong shows as more.
        cv::Mat frame;
        cv::GaussianBlur(SyntheticStack(sweep(1)).truth(), frame, cv::Size(0, 0), 1.5);
        // Rotation and scale are about the centre of the 320x240 frame; dx and dy are added to the
        // translation after that.
        cv::Matx23d m = cv::getRotationMatrix2D(cv::Point2f(160, 120), degrees, scale);
        m(0, 2) += dx;
        m(1, 2) += dy;
        cv::Mat expected;
        // WARP_INVERSE_MAP makes m map destination pixels to source positions, and the warp under
        // test is compared under the same convention.
        cv::warpAffine(frame, expected, m, frame.size(), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        // Into a view of a larger picture, as the stacker's pyramid is.
        cv::Mat larger(frame.rows + 10, frame.cols + 10, CV_8UC3, cv::Scalar::all(7));
        // The target is a view whose rows are longer than its width, so the warp must honour the
        // row step.
        cv::Mat warped = larger(cv::Rect(0, 0, frame.cols, frame.rows));
        // The scratch buffer is sized by the warp itself for these source and destination sizes.
        std::vector<uchar> scratch(FocusStackWarp::scratchBytes(frame.size(), frame.size()));
        FocusStackWarp::apply(frame, warped, m, scratch.data());
        // An 8-pixel border is left out, where the two border treatments may differ.
        const cv::Rect inner(8, 8, frame.cols - 16, frame.rows - 16);
        cv::Mat difference;
        cv::absdiff(warped(inner), expected(inner), difference);
        QVERIFY2(cv::mean(difference)[0] < 1.0, qPrintable(QString("mean difference %1").arg(cv::mean(difference)[0])));
        // Nothing beyond the view was written.
        cv::Mat beyond;
        // reshape(1) compares every channel; the 10 columns right of the view must still hold the
        // fill value 7.
        cv::compare(larger(cv::Rect(frame.cols, 0, 10, larger.rows)).reshape(1), 7, beyond, cv::CMP_NE);
        QCOMPARE(cv::countNonZero(beyond), 0);
        // Likewise, the 10 rows below the view must be untouched.
        cv::compare(larger(cv::Rect(0, frame.rows, larger.cols, 10)).reshape(1), 7, beyond, cv::CMP_NE);
        QCOMPARE(cv::countNonZero(beyond), 0);
    }
};

QTEST_GUILESS_MAIN(TestFocusStacker)
#include "tst_focusstacker.moc"
