/*
 * Converts 8- or 16-bit frames with one, three or four channels to 8-bit BGR, sharing the source's
 * data when it already has that layout.
 */
#include "platform/framebgr.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

bool FrameBgr::convert(const cv::Mat &source, cv::Mat &target)
{
    if (source.empty())
        return false;
    cv::Mat eightBit = source;
    // 16-bit samples keep their high byte: 512 becomes 2, and 65535 rounds to 256 and saturates to
    // 255.
    if (source.depth() == CV_16U)
        source.convertTo(eightBit, CV_8U, 1.0 / 256.0);
    else if (source.depth() != CV_8U)
        return false;
    switch (eightBit.channels()) {
    case 3:
        target = eightBit;
        return true;
    case 1:
        cv::cvtColor(eightBit, target, cv::COLOR_GRAY2BGR);
        return true;
    case 4:
        cv::cvtColor(eightBit, target, cv::COLOR_BGRA2BGR);
        return true;
    default:
        return false;
    }
}
