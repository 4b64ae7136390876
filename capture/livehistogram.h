#pragma once

#include <opencv2/core.hpp>

#include <array>

// The histograms of a live picture (luminance, blue, green, red) and how much of it
// is clipped, counted on an even sample of its pixels so that a frame costs little
// whatever its size. A pixel is a clipped highlight when any of its channels is at
// the top of the range, a clipped shadow when any is at the bottom; JPEG compression
// leaves a clipped area a level short of the end, so the last two levels count.
// Plain OpenCV without Qt; drawn by the live view only.
class LiveHistogram
{
public:
    static constexpr int levels = 256;
    // A channel at or above this level is clipped in the highlights.
    static constexpr int highlightLevel = 254;
    // A channel at or below this level is clipped in the shadows.
    static constexpr int shadowLevel = 1;
    // At most about this many pixels are sampled.
    static constexpr int defaultSamples = 1 << 16;

    enum Channel { Luminance, Blue, Green, Red, Channels };

    // The histograms of frame (8-bit BGR), sampled on a regular grid of about
    // maxSamples pixels; all zero for an empty or unsuited frame.
    static LiveHistogram of(const cv::Mat &frame, int maxSamples = defaultSamples);

    // How many sampled pixels fell on level of channel.
    int count(Channel channel, int level) const { return m_bins[channel][level]; }
    // The largest count of channel over all levels, for scaling a drawing.
    int peak(Channel channel) const;
    int samples() const { return m_samples; }
    int clippedHighlights() const { return m_highlights; }
    int clippedShadows() const { return m_shadows; }
    // The shares (0 to 1) of the sampled pixels that are clipped.
    double highlightShare() const { return m_samples ? double(m_highlights) / m_samples : 0.0; }
    double shadowShare() const { return m_samples ? double(m_shadows) / m_samples : 0.0; }

private:
    std::array<std::array<int, levels>, Channels> m_bins{};
    int m_samples = 0;
    int m_highlights = 0;
    int m_shadows = 0;
};
