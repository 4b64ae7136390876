/*
 * Builds the histograms by walking an evenly spaced square grid over an 8-bit BGR frame, counting
 * each sampled pixel into the luminance and channel bins and into the clipped counts.
 */
#include "capture/livehistogram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

LiveHistogram LiveHistogram::of(const cv::Mat &frame, int maxSamples)
{
    LiveHistogram result;
    // An empty or non-8UC3 frame gives all-zero counts.
    if (frame.empty() || frame.type() != CV_8UC3)
        return result;
    // The same step across and down keeps the sample even over the picture.
    const double perSample = double(frame.total()) / double(std::max(1, maxSamples));
    // For 1920×1080 (2,073,600 pixels) and 65,536 samples, perSample is about 31.6, so step is 6,
    // giving 320×180 = 57,600 samples.
    const int step = std::max(1, int(std::ceil(std::sqrt(perSample))));
    // Starting half a step in centres the grid on the picture.
    for (int y = step / 2; y < frame.rows; y += step) {
        const uint8_t *row = frame.ptr<uint8_t>(y);
        for (int x = step / 2; x < frame.cols; x += step) {
            const uint8_t *pixel = row + 3 * x;
            const int blue = pixel[0], green = pixel[1], red = pixel[2];
            // BT.601 luma in fixed point.
            const int luma = (29 * blue + 150 * green + 77 * red + 128) >> 8;
            ++result.m_bins[Luminance][luma];
            ++result.m_bins[Blue][blue];
            ++result.m_bins[Green][green];
            ++result.m_bins[Red][red];
            if (std::max({blue, green, red}) >= highlightLevel)
                ++result.m_highlights;
            if (std::min({blue, green, red}) <= shadowLevel)
                ++result.m_shadows;
            ++result.m_samples;
        }
    }
    return result;
}

int LiveHistogram::peak(Channel channel) const
{
    return *std::max_element(m_bins[channel].begin(), m_bins[channel].end());
}
