#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

// Paints a detailed bright-field microscope specimen of our own: a stained
// tissue section of packed cells with walls, nuclei and granular cytoplasm, torn
// at its edges so that bare glass shows, crossed by fibres and dotted with
// particles, and its depth map (the tissue's uneven surface, fibres lying on
// top). Deterministic for a size and seed. Plain OpenCV without Qt, so that the
// V4L2 test camera and the tool that writes the test pictures paint the same.
class SpecimenPainter
{
public:
    // The colour of bare, evenly lit glass in the painted pictures (BGR).
    static cv::Scalar glass();

    // Paints a picture of size (8-bit BGR) into *picture and its depth map into
    // *depth (8-bit: where each point is sharp, 0 at the focus control's minimum,
    // 255 at its maximum), both from seed.
    static void paint(const cv::Size &size, uint64_t seed, cv::Mat *picture, cv::Mat *depth);
};
