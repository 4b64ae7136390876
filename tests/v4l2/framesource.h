#pragma once

#include "capture/specimen.h"

#include <cstdint>
#include <vector>

// The pictures a test camera sends in one mode: the virtual microscope's drifting
// specimen, as a JPEG (MJPG) or as packed YUYV 4:2:2 of the mode's size. The
// specimen's drift repeats after a loop of frames, so each frame of the loop is
// made once and kept; a camera delivers them at its own pace without the cost of
// drawing and encoding again.
class FrameSource
{
public:
    // A source for frames of fourcc at width x height, repeating every loopFrames.
    FrameSource(uint32_t fourcc, int width, int height, int64_t loopFrames, int jpegQuality);

    // True when this source makes frames of that mode.
    bool makes(uint32_t fourcc, int width, int height, int64_t loopFrames) const;
    // The bytes of frame sequence (made on first use, then kept).
    const std::vector<uint8_t> &frame(int64_t sequence);

private:
    std::vector<uint8_t> encodeJpeg(const cv::Mat &bgr) const;
    std::vector<uint8_t> packYuyv(const cv::Mat &bgr) const;

    uint32_t m_fourcc;
    int64_t m_loopFrames;
    int m_jpegQuality;
    Specimen m_specimen;
    std::vector<std::vector<uint8_t>> m_frames;
};
