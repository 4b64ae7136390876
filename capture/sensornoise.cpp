#include "capture/sensornoise.h"

#include <algorithm>
#include <cmath>

namespace {

// Room around the frame in each bank: the offsets range over it.
constexpr int margin = 64;
// The banks' magnitudes: this much per standard deviation.
constexpr double unit = 32.0;
// Read noise's share of the variance at mid grey; the rest is shot noise.
constexpr double readShare = 0.25;

uint64_t splitMix(uint64_t *state)
{
    uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

SensorNoise::SensorNoise(double level, const cv::Size &frameSize, uint64_t seed)
    : m_level(std::max(0.0, level))
    , m_size(frameSize)
    , m_scale(1, 256, CV_8U)
    , m_state(seed)
{
    for (int signal = 0; signal < 256; ++signal)
        m_scale.at<uint8_t>(signal) = cv::saturate_cast<uint8_t>(deviation(m_level, signal) * 256.0 / unit);
    if (m_level <= 0.0)
        return;
    cv::RNG rng(seed);
    const cv::Size banked(frameSize.width + margin, frameSize.height + margin);
    m_magnitudes.create(banked, CV_8SC3);
    rng.fill(m_magnitudes, cv::RNG::NORMAL, 0.0, unit); // saturated to +-127: +-4 deviations
    m_signs.create(banked, CV_8SC3);
    rng.fill(m_signs, cv::RNG::UNIFORM, 0, 2);
    m_signs = -m_signs; // 0 or -1: an all-ones mask
}

double SensorNoise::deviation(double level, double signal)
{
    return level * std::sqrt(readShare + (1.0 - readShare) * std::max(0.0, signal) / 128.0);
}

double SensorNoise::level() const
{
    return m_level;
}

cv::Point SensorNoise::nextOffset()
{
    const uint64_t bits = splitMix(&m_state);
    return cv::Point(int(bits % margin), int((bits >> 16) % margin));
}

void SensorNoise::apply(const cv::Mat &clean, cv::Mat &noisy)
{
    CV_Assert(clean.type() == CV_8UC3 && clean.size() == m_size);
    if (noisy.data != clean.data)
        noisy.create(clean.size(), CV_8UC3);
    if (m_level <= 0.0) {
        if (noisy.data != clean.data)
            clean.copyTo(noisy);
        return;
    }
    const cv::Point magnitudeAt = nextOffset();
    const cv::Point signAt = nextOffset();
    // The spread of each pixel's noise from its signal, through OpenCV's fast table
    // lookup, so that the loop below has no lookup of its own and vectorises.
    cv::LUT(clean, m_scale, m_spread);
    const int values = m_size.width * 3;
    for (int y = 0; y < m_size.height; ++y) {
        const int8_t *magnitude = m_magnitudes.ptr<int8_t>(y + magnitudeAt.y) + 3 * magnitudeAt.x;
        const int8_t *sign = m_signs.ptr<int8_t>(y + signAt.y) + 3 * signAt.x;
        const uint8_t *spread = m_spread.ptr<uint8_t>(y);
        const uint8_t *in = clean.ptr<uint8_t>(y);
        uint8_t *out = noisy.ptr<uint8_t>(y);
        for (int i = 0; i < values; ++i) {
            // Flips the magnitude's sign where the mask is all ones: (m ^ -1) + 1 == -m.
            const int16_t z = int16_t((magnitude[i] ^ sign[i]) - sign[i]);
            const int16_t value = int16_t(in[i] + int16_t((z * int16_t(spread[i]) + 128) >> 8));
            out[i] = uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
        }
    }
}
