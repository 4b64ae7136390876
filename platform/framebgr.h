#pragma once

namespace cv {
class Mat;
}

// Brings camera and file frames into the pipeline's one layout: 8-bit BGR.
class FrameBgr
{
public:
    // Stores source as 8-bit, 3-channel BGR in target (sharing the data when it
    // already is). False for layouts that cannot be converted.
    static bool convert(const cv::Mat &source, cv::Mat &target);
};
