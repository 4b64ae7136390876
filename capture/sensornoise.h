#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

// A camera sensor's noise on 8-bit BGR pictures: shot noise whose variance grows
// with the signal, plus read noise, independent from pixel to pixel, channel to
// channel and picture to picture, so that the mean of N pictures has 1/sqrt(N)
// of one picture's noise. Cheap per picture: two banks of random bytes made once
// are read at fresh offsets each time, one giving the magnitude and the other
// the sign, so that no two pictures' noise is a shifted copy of each other.
class SensorNoise
{
public:
    // Noise of standard deviation level at mid grey (128) for pictures of frameSize;
    // at most about 30 levels at full white.
    SensorNoise(double level, const cv::Size &frameSize, uint64_t seed);

    // The standard deviation at signal (0..255) for a level.
    static double deviation(double level, double signal);

    // The level given at construction.
    double level() const;
    // Writes clean plus fresh noise into noisy (8-bit BGR of the frame size; noisy
    // may be clean itself).
    void apply(const cv::Mat &clean, cv::Mat &noisy);

private:
    cv::Point nextOffset();

    double m_level;
    cv::Size m_size;
    cv::Mat m_magnitudes; // int8, 32 per standard deviation
    cv::Mat m_signs;      // int8, 0 or -1
    cv::Mat m_scale;  // per signal level: its deviation * 8 (256 per 32 of magnitude), at most 255
    cv::Mat m_spread; // the scale of each value of the picture being made noisy
    uint64_t m_state;
};
