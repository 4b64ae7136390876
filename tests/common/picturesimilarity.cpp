/*
 * Computes structural similarity from local Gaussian statistics. Both pictures are converted to
 * float. Local means, variances and covariance come from an 11x11 blur with sigma 1.5. The
 * per-pixel SSIM map is then averaged in each channel and across the channels.
 */
#include "tests/common/picturesimilarity.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

double PictureSimilarity::ssim(const cv::Mat &a, const cv::Mat &b)
{
    // These small constants keep the ratio finite where local means or variances are near zero, as
    // in flat areas.
    const double c1 = 6.5025;
    const double c2 = 58.5225;
    cv::Mat x;
    cv::Mat y;
    a.convertTo(x, CV_32F);
    b.convertTo(y, CV_32F);
    const auto blur = [](const cv::Mat &in) {
        cv::Mat out;
        cv::GaussianBlur(in, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x);
    const cv::Mat my = blur(y);
    const cv::Mat mxy = mx.mul(my);
    const cv::Mat mxx = mx.mul(mx);
    const cv::Mat myy = my.mul(my);
    // Local variance is taken as blur(x²) − blur(x)², and the covariance below likewise, all with
    // the same window.
    const cv::Mat sxx = blur(x.mul(x)) - mxx;
    const cv::Mat syy = blur(y.mul(y)) - myy;
    const cv::Mat sxy = blur(x.mul(y)) - mxy;
    cv::Mat numerator = (2 * mxy + c1).mul(2 * sxy + c2);
    cv::Mat denominator = (mxx + myy + c1).mul(sxx + syy + c2);
    cv::Mat map;
    cv::divide(numerator, denominator, map);
    const cv::Scalar perChannel = cv::mean(map);
    double sum = 0.0;
    for (int i = 0; i < map.channels(); ++i)
        sum += perChannel[i];
    // Channels weigh equally; per-channel means of 0.9, 0.95 and 1.0 give 0.95.
    return sum / map.channels();
}
