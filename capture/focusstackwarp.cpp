#include "capture/focusstackwarp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Positions are resolved to a 64th of a pixel, well below what a picture shows.
constexpr int fractionBits = 6;
constexpr int fractions = 1 << fractionBits;
// Positions along a row are stepped in fixed point with this many fraction bits.
constexpr int stepBits = 32;

// Catmull-Rom weights for each 64th of a pixel past the second of four pixels.
struct WeightTable
{
    WeightTable()
    {
        for (int q = 0; q < fractions; ++q) {
            const float t = float(q) / fractions;
            const float t2 = t * t;
            const float t3 = t2 * t;
            w[q] = {0.5f * (-t3 + 2.0f * t2 - t), 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f),
                    0.5f * (-3.0f * t3 + 4.0f * t2 + t), 0.5f * (t3 - t2)};
        }
    }
    std::array<std::array<float, 4>, fractions> w;
};

const WeightTable &weights()
{
    static const WeightTable table;
    return table;
}

int64_t toFixed(double value)
{
    return int64_t(std::llround(value * double(int64_t(1) << stepBits)));
}

// target(x, y) = source(x, p) with p = start + y * rowStep + x * step, interpolated
// down the columns, for a target as wide as source; rows outside the source repeat
// its edge. Along a row p changes
// slowly, so runs of one position share their four rows and weights, and the sum
// runs over contiguous bytes.
void columnPass(const cv::Mat &source, cv::Mat &target, double start, double rowStep, double step)
{
    const WeightTable &table = weights();
    const int height = source.rows;
    const int width = source.cols;
    const int rows = target.rows;
    CV_Assert(target.cols == width);
    const int64_t last = int64_t(height - 1) << stepBits;
    const int64_t along = toFixed(step);
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &range) {
        std::vector<int> positions(width);
        for (int y = range.start; y < range.end; ++y) {
            const int64_t first = toFixed(start + rowStep * y);
            for (int x = 0; x < width; ++x)
                positions[x] = int(std::min(last, std::max(int64_t(0), first + along * x)) >> (stepBits - fractionBits));
            uchar *__restrict out = target.ptr<uchar>(y);
            for (int x = 0; x < width;) {
                int end = x + 1;
                while (end < width && positions[end] == positions[x])
                    ++end;
                const int i = positions[x] >> fractionBits;
                const std::array<float, 4> &w = table.w[positions[x] & (fractions - 1)];
                const float w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
                const uchar *__restrict r0 = source.ptr<uchar>(std::max(0, i - 1));
                const uchar *__restrict r1 = source.ptr<uchar>(i);
                const uchar *__restrict r2 = source.ptr<uchar>(std::min(height - 1, i + 1));
                const uchar *__restrict r3 = source.ptr<uchar>(std::min(height - 1, i + 2));
                for (int n = 3 * x; n < 3 * end; ++n) {
                    const float sum = w0 * r0[n] + w1 * r1[n] + w2 * r2[n] + w3 * r3[n] + 0.5f;
                    out[n] = uchar(sum < 0.0f ? 0.0f : sum > 255.0f ? 255.0f : sum);
                }
                x = end;
            }
        }
    });
}

} // namespace

size_t FocusStackWarp::scratchBytes(const cv::Size &sourceSize, const cv::Size &targetSize)
{
    // The transposed source, and the first pass's result in transposed form; the
    // second transposition goes where the first was.
    const size_t middle = size_t(sourceSize.height) * size_t(targetSize.width) * 3;
    return std::max(size_t(sourceSize.area()) * 3, middle) + middle;
}

void FocusStackWarp::apply(const cv::Mat &source, cv::Mat &target, const cv::Matx23d &m, uchar *scratch)
{
    CV_Assert(source.type() == CV_8UC3 && target.type() == CV_8UC3 && std::abs(m(1, 1)) > 1e-3);
    const double a = m(0, 0), b = m(0, 1), c = m(0, 2);
    const double d = m(1, 0), e = m(1, 1), f = m(1, 2);
    // First along the rows: middle(x, v) = source(a1 x + b1 v + c1, v), which with
    // the second pass, target(x, y) = middle(x, d x + e y + f), gives the transform
    // asked for. The first pass runs down the columns of the transposed source.
    const double a1 = a - b * d / e;
    const double b1 = b / e;
    const double c1 = c - b * f / e;
    const cv::Size size = target.size();
    cv::Mat turned(source.cols, source.rows, CV_8UC3, scratch);
    const size_t middleBytes = size_t(source.rows) * size_t(size.width) * 3;
    cv::Mat middle(size.width, source.rows, CV_8UC3, scratch + std::max(source.total() * 3, middleBytes));
    cv::transpose(source, turned);
    columnPass(turned, middle, c1, a1, b1);
    cv::Mat across(source.rows, size.width, CV_8UC3, scratch);
    cv::transpose(middle, across);
    columnPass(across, target, f, e, d);
}
