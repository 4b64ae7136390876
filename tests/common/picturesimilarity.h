#pragma once

#include <opencv2/core/mat.hpp>

// How alike two pictures look, as the structural similarity (SSIM) measures it.
class PictureSimilarity
{
public:
    // The mean SSIM of two 8-bit pictures of one size and channel count (Wang et
    // al., 11x11 Gaussian window), over all channels: 1 for equal pictures.
    static double ssim(const cv::Mat &a, const cv::Mat &b);
};
