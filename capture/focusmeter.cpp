/*
 * Measures how sharp a frame is as the mean squared Sobel gradient over a region of a half-size
 * grey copy, and keeps the best score seen while the scene stays the same. measure() keeps its
 * grey and half-size buffers and a 16 x 12 grid of mean levels between calls. A new region or
 * frame size, or a grid that has moved by more than fieldChangeLevel, starts over from the current
 * score. It can also build a peaking mask of the strongest edges and pick an overlay colour far
 * from the picture's mean.
 */
#include "capture/focusmeter.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const cv::Size cellGrid(16, 12);

// The grey picture at half size in each direction, in half (reused between calls).
void makeHalfGrey(const cv::Mat &frame, cv::Mat &grey, cv::Mat &half)
{
    const cv::Mat *source = &frame;
    // Only three-channel frames are converted; a single-channel frame is resized as it is, and the
    // grey buffer is left unused.
    if (frame.channels() == 3) {
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        source = &grey;
    }
    cv::resize(*source, half, cv::Size(std::max(1, frame.cols / 2), std::max(1, frame.rows / 2)), 0, 0,
               cv::INTER_AREA);
}

// The region in half-size pixels, inside the half-size picture.
cv::Rect halfRegion(const cv::Rect &region, const cv::Size &halfSize)
{
    // Halving rounds down, and width and height keep at least 1; the clip can still leave an empty
    // region, for example one that starts on the last column of an odd-width frame.
    const cv::Rect scaled(region.x / 2, region.y / 2, std::max(1, region.width / 2), std::max(1, region.height / 2));
    return scaled & cv::Rect(cv::Point(), halfSize);
}

double gradientEnergy(const cv::Mat &half, const cv::Rect &region)
{
    if (region.area() <= 0)
        return 0.0;
    // Sobel on a view of the region reads the pixels around it, so its edge is a true gradient.
    const cv::Mat view = half(region);
    cv::Mat dx, dy;
    cv::Sobel(view, dx, CV_16S, 1, 0, 3);
    cv::Sobel(view, dy, CV_16S, 0, 1, 3);
    // Dividing by the area makes regions of different sizes comparable: a 100 x 50 half-size
    // region sums dx² + dy² over 5000 pixels and divides by 5000.
    return (cv::norm(dx, cv::NORM_L2SQR) + cv::norm(dy, cv::NORM_L2SQR)) / double(region.area());
}

cv::Rect regionIn(const cv::Rect &region, const cv::Size &frameSize)
{
    const cv::Rect inside = region & cv::Rect(cv::Point(), frameSize);
    // A region wholly outside the frame falls back to the centre region rather than scoring 0.
    return inside.area() > 0 ? inside : FocusMeter::centreRegion(frameSize);
}

} // namespace

cv::Rect FocusMeter::centreRegion(const cv::Size &frameSize)
{
    // For 1920 x 1080 this is x 480, y 270, 960 x 540: the middle half in each direction.
    return cv::Rect(frameSize.width / 4, frameSize.height / 4, std::max(1, frameSize.width / 2),
                    std::max(1, frameSize.height / 2));
}

double FocusMeter::score(const cv::Mat &frame, const cv::Rect &region)
{
    if (frame.empty() || frame.depth() != CV_8U)
        return 0.0;
    cv::Mat grey, half;
    makeHalfGrey(frame, grey, half);
    return gradientEnergy(half, halfRegion(regionIn(region, frame.size()), half.size()));
}

cv::Scalar FocusMeter::standoutColour(const cv::Scalar &meanColour)
{
    static const std::array<cv::Scalar, 5> candidates = {
        cv::Scalar(0, 255, 0), cv::Scalar(255, 0, 255), cv::Scalar(0, 0, 255), cv::Scalar(255, 255, 0),
        cv::Scalar(0, 255, 255)};
    // Picks the candidate with the largest squared distance from the mean colour; for a green mean
    // (0, 255, 0) that is magenta at 3 x 255² = 195075. Only a strictly larger distance replaces
    // the choice, so on a tie the earlier candidate stays.
    cv::Scalar best = candidates.front();
    double farthest = -1.0;
    for (const cv::Scalar &candidate : candidates) {
        double distance = 0.0;
        for (int c = 0; c < 3; ++c)
            distance += (candidate[c] - meanColour[c]) * (candidate[c] - meanColour[c]);
        if (distance > farthest) {
            farthest = distance;
            best = candidate;
        }
    }
    return best;
}

cv::Mat FocusMeter::peakingMask(const cv::Mat &halfGrey)
{
    cv::Mat dx, dy;
    cv::Sobel(halfGrey, dx, CV_16S, 1, 0, 3);
    cv::Sobel(halfGrey, dy, CV_16S, 0, 1, 3);
    // The gradient's length as max + min / 2 of its two parts: within 12% of the
    // Euclidean length in every direction, and integer, eight pixels at a time.
    cv::Mat strength(halfGrey.size(), CV_16U);
    for (int y = 0; y < strength.rows; ++y) {
        const int16_t *gx = dx.ptr<int16_t>(y);
        const int16_t *gy = dy.ptr<int16_t>(y);
        uint16_t *out = strength.ptr<uint16_t>(y);
        int x = 0;
#if CV_SIMD128
        for (; x + 8 <= strength.cols; x += 8) {
            const cv::v_uint16x8 ax = cv::v_abs(cv::v_load(gx + x)), ay = cv::v_abs(cv::v_load(gy + x));
            // A 3 x 3 Sobel on 8-bit levels reaches at most 4 x 255 = 1020 in each part, so max +
            // min/2 is at most 1530 and the 16-bit add never wraps.
            cv::v_store(out + x, cv::v_add_wrap(cv::v_max(ax, ay), cv::v_shr<1>(cv::v_min(ax, ay))));
        }
#endif
        for (; x < strength.cols; ++x) {
            const int ax = std::abs(gx[x]), ay = std::abs(gy[x]);
            out[x] = uint16_t(std::max(ax, ay) + (std::min(ax, ay) >> 1));
        }
    }
    // The threshold of the strongest edges, from every other row: plenty for a share.
    constexpr int levels = 1530 + 1;
    // One bin for each possible strength from 0 to 1530, so the clamp below never merges levels.
    std::vector<int> histogram(levels, 0);
    int sampled = 0;
    for (int y = 0; y < strength.rows; y += 2) {
        const uint16_t *row = strength.ptr<uint16_t>(y);
        for (int x = 0; x < strength.cols; ++x)
            ++histogram[std::min<int>(row[x], levels - 1)];
        sampled += strength.cols;
    }
    // Asks for at least one pixel, so even a tiny picture gets a threshold; otherwise the count is
    // peakingShare of the sampled pixels.
    const int wanted = std::max(1, int(double(sampled) * peakingShare));
    int threshold = levels - 1;
    // Counts down from the top bin until enough pixels are at or above it; the loop stops at 0 at
    // the latest, and the mask uses the higher of this threshold and peakingFloor.
    for (int counted = 0; threshold > 0; --threshold) {
        counted += histogram[threshold];
        if (counted >= wanted)
            break;
    }
    cv::Mat mask;
    cv::compare(strength, std::max(threshold, peakingFloor), mask, cv::CMP_GE);
    return mask;
}

cv::Mat FocusMeter::fieldCells(const cv::Mat &halfGrey)
{
    cv::Mat cells;
    // INTER_AREA averages each cell, so small noise evens out while a change of view still moves
    // the grid.
    cv::resize(halfGrey, cells, cellGrid, 0, 0, cv::INTER_AREA);
    cells.convertTo(cells, CV_32F);
    return cells;
}

FocusMeter::Reading FocusMeter::measure(const cv::Mat &frame, const cv::Rect &region, bool withPeaking)
{
    Reading reading;
    if (frame.empty() || frame.depth() != CV_8U)
        return reading;
    reading.region = regionIn(region, frame.size());
    makeHalfGrey(frame, m_grey, m_half);
    reading.score = gradientEnergy(m_half, halfRegion(reading.region, m_half.size()));
    if (withPeaking)
        reading.peaking = peakingMask(m_half);

    const cv::Mat cells = fieldCells(m_half);
    // No field yet, a new region or a new frame size starts a new field without comparing; only
    // otherwise is the mean absolute change per cell measured.
    bool newField = !m_haveField || reading.region != m_region || frame.size() != m_frameSize;
    if (!newField)
        newField = cv::norm(cells, m_cells, cv::NORM_L1) / double(cells.total()) > fieldChangeLevel;
    // The grid is kept together with the best score, so later frames are compared with the frame
    // that scored best, not with the previous one; a new field takes the current score as best
    // even when it is lower.
    if (newField || reading.score > m_best) {
        m_best = reading.score;
        m_cells = cells;
    }
    if (newField) {
        m_haveField = true;
        m_region = reading.region;
        m_frameSize = frame.size();
    }
    reading.best = m_best;
    reading.fieldChanged = newField;
    return reading;
}

void FocusMeter::resetBest()
{
    // The next measure() then starts a new field and takes its own score as the best.
    m_haveField = false;
    m_best = 0.0;
    m_cells.release();
}
