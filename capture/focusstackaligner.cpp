#include "capture/focusstackaligner.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The coarsest level of the pyramid is no smaller than this on its short side.
constexpr int coarsestSide = 40;
// At most this many levels below the proxy.
constexpr int maxCoarserLevels = 3;
// Steps of Gauss-Newton on the coarsest level, where most of the way is made, and on the others.
constexpr int coarsestSteps = 30;
constexpr int finerSteps = 10;
// How far an aligned frame may be from the reference before the fit is not believed:
// a sweep changes the magnification by a few percent at most and a stand hardly turns.
constexpr double minScale = 0.8;
constexpr double maxScale = 1.25;
constexpr double maxRotation = 0.1; // radians
constexpr double maxShiftFraction = 0.25;
// The share of the compared region that must stay inside the frame.
constexpr double minCoverage = 0.5;

// Maps centred coordinates of a level of the given scale to those of full size.
cv::Matx33d scaled(const cv::Matx33d &warp, double scale)
{
    cv::Matx33d result = warp;
    result(0, 2) *= scale;
    result(1, 2) *= scale;
    return result;
}

// The pixel-coordinate form of a warp given in coordinates centred on centre.
cv::Matx23d pixelMatrix(const cv::Matx33d &warp, const cv::Point2d &centre)
{
    cv::Matx23d m;
    for (int r = 0; r < 2; ++r) {
        m(r, 0) = warp(r, 0);
        m(r, 1) = warp(r, 1);
    }
    m(0, 2) = warp(0, 2) + centre.x - warp(0, 0) * centre.x - warp(0, 1) * centre.y;
    m(1, 2) = warp(1, 2) + centre.y - warp(1, 0) * centre.x - warp(1, 1) * centre.y;
    return m;
}

// picture made zero-mean and of unit deviation over mask (all of it when empty).
bool normalise(cv::Mat &picture, const cv::Mat &mask)
{
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(picture, mean, deviation, mask);
    if (!(deviation[0] > 1e-3))
        return false;
    picture.convertTo(picture, CV_32F, 1.0 / deviation[0], -mean[0] / deviation[0]);
    return true;
}

} // namespace

std::vector<cv::Mat> FocusStackAligner::pyramidOf(const cv::Mat &proxy) const
{
    std::vector<cv::Mat> levels(1);
    proxy.convertTo(levels[0], CV_32F);
    // A little blur widens the range Gauss-Newton converges from and evens out the
    // differences in sharpness between the frames.
    cv::GaussianBlur(levels[0], levels[0], cv::Size(0, 0), 1.0);
    while (int(levels.size()) <= maxCoarserLevels
           && std::min(levels.back().cols, levels.back().rows) / 2 >= coarsestSide) {
        cv::Mat coarser;
        cv::pyrDown(levels.back(), coarser);
        levels.push_back(coarser);
    }
    return levels;
}

void FocusStackAligner::setReference(const cv::Mat &proxy, const cv::Size &frameSize, int proxyScale)
{
    m_levels.clear();
    m_frameSize = frameSize;
    m_proxyScale = proxyScale;
    m_last = cv::Matx33d::eye();
    m_lastCorrelation = -1.0;
    const std::vector<cv::Mat> pictures = pyramidOf(proxy);
    for (size_t k = 0; k < pictures.size(); ++k) {
        Level level;
        const double scale = double(proxyScale << k);
        level.centre = cv::Point2d((frameSize.width - 1) / 2.0 / scale, (frameSize.height - 1) / 2.0 / scale);
        const cv::Size size = pictures[k].size();
        const int marginX = std::max(2, size.width / 10);
        const int marginY = std::max(2, size.height / 10);
        level.inner = cv::Rect(marginX, marginY, size.width - 2 * marginX, size.height - 2 * marginY);
        if (level.inner.width < 8 || level.inner.height < 8)
            break;
        cv::Mat reference = pictures[k].clone();
        cv::Mat innerMask = cv::Mat::zeros(size, CV_8U);
        innerMask(level.inner).setTo(255);
        if (!normalise(reference, innerMask))
            break;
        level.reference = reference;
        cv::Mat gx;
        cv::Mat gy;
        cv::Sobel(reference, gx, CV_32F, 1, 0, 3, 1.0 / 8.0);
        cv::Sobel(reference, gy, CV_32F, 0, 1, 3, 1.0 / 8.0);
        gx = gx(level.inner);
        gy = gy(level.inner);
        cv::Mat ux(level.inner.size(), CV_32F);
        cv::Mat uy(level.inner.size(), CV_32F);
        for (int y = 0; y < ux.rows; ++y) {
            for (int x = 0; x < ux.cols; ++x) {
                ux.at<float>(y, x) = float(level.inner.x + x - level.centre.x);
                uy.at<float>(y, x) = float(level.inner.y + y - level.centre.y);
            }
        }
        // The derivatives of the warped reference by the similarity's parameters:
        // scale, rotation and the two shifts.
        level.descent[0] = gx.mul(ux) + gy.mul(uy);
        level.descent[1] = gy.mul(ux) - gx.mul(uy);
        level.descent[2] = gx.clone();
        level.descent[3] = gy.clone();
        for (int i = 0; i < 4; ++i)
            for (int j = i; j < 4; ++j)
                level.hessian(i, j) = level.hessian(j, i) = level.descent[i].dot(level.descent[j]);
        m_levels.push_back(level);
    }
}

bool FocusStackAligner::hasReference() const
{
    return !m_levels.empty();
}

double FocusStackAligner::lastCorrelation() const
{
    return m_lastCorrelation;
}

bool FocusStackAligner::refine(const Level &level, const cv::Mat &picture, cv::Matx33d &warp, int maxSteps,
                               double *correlation)
{
    const cv::Rect &inner = level.inner;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const double extent = std::hypot(inner.width, inner.height) / 2.0;
    cv::Mat warped;
    cv::Mat valid;
    cv::Mat invalid;
    cv::Mat error;
    for (int step = 0; step <= maxSteps; ++step) {
        // The picture as it lies under the reference's compared region.
        cv::Matx23d m = pixelMatrix(warp, level.centre);
        m(0, 2) += m(0, 0) * inner.x + m(0, 1) * inner.y;
        m(1, 2) += m(1, 0) * inner.x + m(1, 1) * inner.y;
        cv::warpAffine(picture, warped, m, inner.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                       cv::BORDER_CONSTANT, cv::Scalar::all(notANumber));
        cv::compare(warped, warped, valid, cv::CMP_EQ);
        const int covered = cv::countNonZero(valid);
        if (covered < minCoverage * inner.area())
            return false;
        cv::patchNaNs(warped, 0.0);
        if (!normalise(warped, valid))
            return false;
        if (step == maxSteps) {
            if (correlation) {
                cv::Scalar mean;
                cv::Scalar deviation;
                const cv::Mat reference = level.reference(inner);
                cv::meanStdDev(reference, mean, deviation, valid);
                cv::Mat product;
                cv::multiply(warped, reference - mean[0], product);
                *correlation = cv::mean(product, valid)[0] / std::max(1e-9, deviation[0]);
            }
            return true;
        }
        cv::subtract(warped, level.reference(inner), error);
        cv::Matx44d hessian = level.hessian;
        if (covered < inner.area()) {
            cv::bitwise_not(valid, invalid);
            error.setTo(0.0, invalid);
            // The pixels outside the picture leave the equations.
            std::vector<cv::Point> outside;
            cv::findNonZero(invalid, outside);
            for (const cv::Point &at : outside) {
                double d[4];
                for (int i = 0; i < 4; ++i)
                    d[i] = level.descent[i].at<float>(at);
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        hessian(i, j) -= d[i] * d[j];
            }
        }
        cv::Vec4d gradient;
        for (int i = 0; i < 4; ++i)
            gradient[i] = level.descent[i].dot(error);
        cv::Vec4d delta;
        if (!cv::solve(hessian, gradient, delta, cv::DECOMP_CHOLESKY))
            return false;
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(delta[i]))
                return false;
        const cv::Matx33d update(1.0 + delta[0], -delta[1], delta[2], delta[1], 1.0 + delta[0], delta[3], 0.0, 0.0,
                                 1.0);
        warp = warp * update.inv();
        const bool settled = std::hypot(delta[0], delta[1]) * extent < 0.005 && std::hypot(delta[2], delta[3]) < 0.005;
        // One more pass measures the correlation of the settled fit.
        if (settled)
            maxSteps = step + 1;
    }
    return true;
}

bool FocusStackAligner::align(const cv::Mat &proxy, cv::Matx23d &transform)
{
    m_lastCorrelation = -1.0;
    if (m_levels.empty())
        return false;
    const std::vector<cv::Mat> pictures = pyramidOf(proxy);
    if (pictures.size() < m_levels.size() || pictures[0].size() != m_levels[0].reference.size())
        return false;
    cv::Matx33d warp = m_last;
    for (int k = int(m_levels.size()) - 1; k >= 0; --k) {
        const double scale = double(m_proxyScale << k);
        cv::Matx33d levelWarp = scaled(warp, 1.0 / scale);
        if (!refine(m_levels[k], pictures[k], levelWarp, k == int(m_levels.size()) - 1 ? coarsestSteps : finerSteps,
                    k == 0 ? &m_lastCorrelation : nullptr))
            return false;
        warp = scaled(levelWarp, scale);
    }
    const double scale = std::sqrt(std::abs(warp(0, 0) * warp(1, 1) - warp(0, 1) * warp(1, 0)));
    const double rotation = std::atan2(warp(1, 0), warp(0, 0));
    const double shift = std::hypot(warp(0, 2), warp(1, 2));
    if (m_lastCorrelation < minCorrelation || scale < minScale || scale > maxScale
        || std::abs(rotation) > maxRotation
        || shift > maxShiftFraction * std::max(m_frameSize.width, m_frameSize.height))
        return false;
    m_last = warp;
    transform = pixelMatrix(warp, cv::Point2d((m_frameSize.width - 1) / 2.0, (m_frameSize.height - 1) / 2.0));
    return true;
}
