#pragma once

#include <opencv2/core.hpp>

// How a writer of fixed-size video puts in a frame of another size.
class FrameFit
{
public:
    // frame (8-bit BGR) at size: itself when it has that size; a view of it without
    // its odd last row or column (in cropped) when it is larger by that; otherwise
    // scaled to fit inside size keeping its aspect, with black borders (in fitted).
    static const cv::Mat &into(const cv::Mat &frame, const cv::Size &size, cv::Mat &cropped, cv::Mat &fitted);
};
