#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

// The microscope slide that the virtual cameras show: a rendered specimen a little
// larger than the frame, of which each frame shows a view drifting along a slow
// figure of eight. Plain OpenCV without Qt, so that the V4L2 test camera under
// tests/ compiles this same file and shows the same picture.
class Specimen
{
public:
    // A slide for frames of frameSize whose drift repeats every framesPerLoop frames.
    Specimen(const cv::Size &frameSize, int64_t framesPerLoop);

    // The frame size given at construction.
    cv::Size frameSize() const;
    // The view shown as frame frameIndex, 8-bit BGR; it shares the slide's pixels.
    cv::Mat frame(int64_t frameIndex) const;

private:
    cv::Size m_size;
    int m_margin;
    int64_t m_framesPerLoop;
    cv::Mat m_slide;
};
