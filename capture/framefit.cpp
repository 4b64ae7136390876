/*
 * Fits a BGR frame to a fixed output size. The result is the frame itself, a view of it in
 * cropped, or a scaled, black-bordered copy in fitted, so the returned reference lasts only as
 * long as these.
 */
#include "capture/framefit.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

const cv::Mat &FrameFit::into(const cv::Mat &frame, const cv::Size &size, cv::Mat &cropped, cv::Mat &fitted)
{
    if (frame.size() == size)
        return frame;
    const int extraColumns = frame.cols - size.width;
    const int extraRows = frame.rows - size.height;
    // Only a surplus of zero or one pixel per side is cropped. For example, 641x481 into 640x480
    // takes the top-left 640x480 view without copying pixels.
    if (extraColumns >= 0 && extraColumns <= 1 && extraRows >= 0 && extraRows <= 1) {
        cropped = frame(cv::Rect(cv::Point(), size));
        return cropped;
    }
    // A file keeps its frame size and aspect whatever comes in.
    const double scale = std::min(double(size.width) / frame.cols, double(size.height) / frame.rows);
    // For example, 1280x720 into 640x480 gives scale min(0.5, 0.667) = 0.5 and inner 640x360,
    // centred at y = 60. The clamp keeps at least one pixel and keeps rounding inside size.
    const cv::Size inner(std::clamp(int(std::lround(frame.cols * scale)), 1, size.width),
                         std::clamp(int(std::lround(frame.rows * scale)), 1, size.height));
    fitted.create(size, CV_8UC3);
    fitted.setTo(cv::Scalar::all(0));
    const cv::Rect area((size.width - inner.width) / 2, (size.height - inner.height) / 2, inner.width,
                        inner.height);
    cv::Mat target = fitted(area);
    // target already has size inner and the frame's 8-bit three-channel type, so resize writes
    // into fitted's pixels rather than allocating new ones.
    cv::resize(frame, target, inner, 0, 0, cv::INTER_AREA);
    return fitted;
}
