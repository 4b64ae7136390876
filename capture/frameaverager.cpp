/*
 * Accumulates 8-bit frames into a 16-bit running sum and divides only when a mean is asked for.
 * add() fixes the type on the first frame and restarts on any change of shape.
 */
#include "capture/frameaverager.h"

#include <algorithm>
#include <cstdint>

FrameAverager::FrameAverager(int frameCount)
    : m_target(std::clamp(frameCount, 1, maxFrames))
{
}

void FrameAverager::reset()
{
    m_added = 0;
    m_type = -1;
    m_sum.release();
}

bool FrameAverager::add(const cv::Mat &frame)
{
    if (frame.empty() || frame.depth() != CV_8U)
        return false;
    // A change of size or type clears the run, so this frame becomes its first.
    if (m_added > 0 && (frame.size() != m_sum.size() || frame.type() != m_type))
        reset();
    if (isComplete())
        return false;
    if (m_added == 0) {
        m_type = frame.type();
        m_sum.create(frame.size(), CV_16UC(frame.channels()));
        m_sum.setTo(cv::Scalar::all(0));
    }
    const int values = frame.cols * frame.channels();
    // Rows in parallel; the inner loop is a plain widening add the compiler vectorises.
    cv::parallel_for_(cv::Range(0, frame.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uint8_t *in = frame.ptr<uint8_t>(y);
            uint16_t *sum = m_sum.ptr<uint16_t>(y);
            for (int i = 0; i < values; ++i)
                sum[i] = uint16_t(sum[i] + in[i]);
        }
    });
    ++m_added;
    return true;
}

cv::Mat FrameAverager::mean() const
{
    cv::Mat result;
    if (m_added > 0)
        m_sum.convertTo(result, m_type, 1.0 / m_added);
    return result;
}

cv::Mat FrameAverager::preciseMean() const
{
    cv::Mat result;
    if (m_added > 0)
        m_sum.convertTo(result, CV_32FC(m_sum.channels()), 1.0 / m_added);
    return result;
}
