#include "capture/flatfield.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The smoothed field is kept this many times smaller than the frame in each
// direction: illumination and vignetting vary over hundreds of pixels.
constexpr int fieldReduction = 16;
// The blur of the reduced field, in its own pixels (32 frame pixels).
constexpr double fieldSigma = 2.0;
// Stored levels are 8-bit levels times this.
constexpr double storedScale = 256.0;

// The reduced field blurred. A blur near the border sees only the inner side, which
// at the dark corners of a vignetted field is brighter: the corners would come out
// too bright and stay too dark once corrected. So the field is first extended beyond
// its border by point reflection (2 f(edge) - f(inside)), which carries its slope on.
cv::Mat smooth(const cv::Mat &field)
{
    const int border = int(std::ceil(3.0 * fieldSigma));
    cv::Mat replicated, reflected;
    cv::copyMakeBorder(field, replicated, border, border, border, border, cv::BORDER_REPLICATE);
    cv::copyMakeBorder(field, reflected, border, border, border, border, cv::BORDER_REFLECT_101);
    cv::Mat extended = 2.0 * replicated - reflected;
    cv::GaussianBlur(extended, extended, cv::Size(), fieldSigma, fieldSigma, cv::BORDER_REFLECT_101);
    // Levels carried on past the border may fall below 0; the field itself does not.
    return cv::max(extended(cv::Rect(border, border, field.cols, field.rows)), 0.0);
}

} // namespace

FlatField FlatField::fromBlankField(const cv::Mat &blankMean, Refusal *refusal)
{
    Refusal verdict = Refusal::None;
    FlatField result;
    if (blankMean.empty() || blankMean.channels() != 3
        || (blankMean.depth() != CV_8U && blankMean.depth() != CV_32F)) {
        verdict = Refusal::Empty;
    } else {
        cv::Mat levels;
        blankMean.convertTo(levels, CV_32FC3);
        cv::Mat brightest;
        cv::Mat channels[3];
        cv::split(levels, channels);
        cv::max(channels[0], channels[1], brightest);
        cv::max(brightest, channels[2], brightest);
        const double clippedShare = double(cv::countNonZero(brightest >= clippedLevel)) / double(brightest.total());
        const cv::Scalar mean = cv::mean(levels);
        const double meanLevel = 0.114 * mean[0] + 0.587 * mean[1] + 0.299 * mean[2];
        if (clippedShare > maxClippedShare) {
            verdict = Refusal::Clipped;
        } else if (meanLevel < minMeanLevel) {
            verdict = Refusal::TooDark;
        } else {
            const cv::Size reduced(std::max(1, (levels.cols + fieldReduction - 1) / fieldReduction),
                                   std::max(1, (levels.rows + fieldReduction - 1) / fieldReduction));
            cv::Mat small;
            cv::resize(levels, small, reduced, 0, 0, cv::INTER_AREA);
            smooth(small).convertTo(result.m_field, CV_16UC3, storedScale);
            result.m_frameSize = levels.size();
            result.makeGains();
        }
    }
    if (refusal)
        *refusal = verdict;
    return result;
}

FlatField FlatField::fromStoredField(const cv::Mat &field, const cv::Size &frameSize)
{
    FlatField result;
    if (field.empty() || field.type() != CV_16UC3 || frameSize.width <= 0 || frameSize.height <= 0
        || field.cols > frameSize.width || field.rows > frameSize.height)
        return result;
    result.m_field = field.clone();
    result.m_frameSize = frameSize;
    result.makeGains();
    return result;
}

void FlatField::makeGains()
{
    cv::Mat field;
    m_field.convertTo(field, CV_32FC3, 1.0 / storedScale);
    const cv::Scalar target = cv::mean(field);
    cv::Mat full;
    cv::resize(field, full, m_frameSize, 0, 0, cv::INTER_LINEAR);
    // gain = the channel's mean level over the pixel's level, in fixed point.
    const float unit = float(1 << gainBits);
    const float largest = float(maxGain) * unit;
    m_gains.create(m_frameSize, CV_16UC3);
    for (int y = 0; y < full.rows; ++y) {
        const cv::Vec3f *level = full.ptr<cv::Vec3f>(y);
        cv::Vec<uint16_t, 3> *gain = m_gains.ptr<cv::Vec<uint16_t, 3>>(y);
        for (int x = 0; x < full.cols; ++x) {
            for (int c = 0; c < 3; ++c) {
                const float g = level[x][c] > 0.0f ? float(target[c]) / level[x][c] * unit : largest;
                gain[x][c] = uint16_t(std::lround(std::min(g, largest)));
            }
        }
    }
}

bool FlatField::apply(const cv::Mat &source, cv::Mat &target) const
{
    if (isNull() || source.type() != CV_8UC3 || source.size() != m_frameSize) {
        if (target.data != source.data)
            source.copyTo(target);
        return false;
    }
    if (target.data != source.data)
        target.create(source.size(), source.type());
    const int values = source.cols * 3;
    // Each value is scaled by its 16-bit gain as the high half of a 16x16-bit product:
    // (x * 64) * gain / 65536 is twice the result with gainBits = 11, and the rounding
    // shift by one that packs it back to 8 bits (saturating) halves it. Eight values
    // a multiply, rows in parallel.
    static_assert(gainBits == 11, "the shifts below assume 11 fractional bits");
    cv::parallel_for_(cv::Range(0, source.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uint8_t *in = source.ptr<uint8_t>(y);
            const uint16_t *gain = m_gains.ptr<uint16_t>(y);
            uint8_t *out = target.ptr<uint8_t>(y);
            int i = 0;
#if CV_SIMD128
            for (; i + 16 <= values; i += 16) {
                cv::v_uint16x8 low, high;
                cv::v_expand(cv::v_load(in + i), low, high);
                low = cv::v_mul_hi(cv::v_shl<6>(low), cv::v_load(gain + i));
                high = cv::v_mul_hi(cv::v_shl<6>(high), cv::v_load(gain + i + 8));
                cv::v_store(out + i, cv::v_rshr_pack<1>(low, high));
            }
#endif
            for (; i < values; ++i) {
                const uint32_t twice = (uint32_t(in[i]) << 6) * gain[i] >> 16;
                out[i] = uint8_t(std::min<uint32_t>((twice + 1) >> 1, 255));
            }
        }
    });
    return true;
}
