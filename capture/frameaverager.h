#pragma once

#include <opencv2/core.hpp>

// The mean of a run of consecutive frames, to lower a sensor's noise: the noise of
// uncorrelated frames falls with the square root of their number. Frames are summed
// in 16-bit integers (exact for up to 257 frames of 8-bit BGR), so a frame costs one
// pass of additions; the mean is rounded once at the end. Plain OpenCV without Qt.
class FrameAverager
{
public:
    // How many 8-bit frames a 16-bit sum holds exactly (257 * 255 = 65535).
    static constexpr int maxFrames = 257;

    // Averages frameCount frames (clamped to 1..maxFrames).
    explicit FrameAverager(int frameCount);

    // Forgets the frames summed so far; the count stays.
    void reset();
    // Adds frame (8-bit BGR). A frame of another size or type than the first starts
    // the run again from it. Frames past the count are left out; returns whether the
    // frame was taken.
    bool add(const cv::Mat &frame);

    int frameCount() const { return m_target; }
    int framesAdded() const { return m_added; }
    bool isComplete() const { return m_added >= m_target; }

    // The rounded mean of the frames added so far, 8-bit BGR; empty before the first.
    cv::Mat mean() const;
    // The same mean as 32-bit floats (CV_32FC3), for work that needs its fractions.
    cv::Mat preciseMean() const;

private:
    int m_target;
    int m_added = 0;
    int m_type = -1;
    cv::Mat m_sum; // CV_16UC(channels)
};
