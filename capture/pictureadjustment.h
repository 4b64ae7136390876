#pragma once

#include <opencv2/core.hpp>

// A camera's picture settings as one linear map per pixel, the way the virtual
// microscope's sensor and image processor would apply them: exposure and white
// balance scale the channels, saturation moves each pixel toward or away from its
// grey, contrast spreads the levels around mid grey and brightness shifts them.
// Plain OpenCV without Qt.
class PictureAdjustment
{
public:
    double gain = 1.0;       // exposure: scales every channel
    double redGain = 1.0;    // white balance: scales red
    double blueGain = 1.0;   // white balance: scales blue
    double saturation = 1.0; // 0 grey, 1 unchanged
    double contrast = 1.0;   // around mid grey; 1 unchanged
    double brightness = 0.0; // added, in 8-bit levels

    // True when the adjustment leaves every picture as it is.
    bool isIdentity() const;
    // Writes the adjusted source (8-bit BGR) into target, which may not share source's pixels.
    void apply(const cv::Mat &source, cv::Mat &target) const;
};
