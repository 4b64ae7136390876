#pragma once

#include <opencv2/core/mat.hpp>

// Pictures whose decoding and encoding cost and quality are those of a real
// microscope's: cells and fibres over a strongly stained background, with a
// sensor's noise, and the camera's JPEG frames of them.
class DetailedPicture
{
public:
    // An 8-bit BGR picture of size with noise grey levels (standard deviation)
    // of noise in each channel; seed picks the cells, fibres and noise.
    static cv::Mat make(const cv::Size &size, double noise = 10.0, int seed = 31);
    // picture (8-bit BGR) as an MJPG camera's frame: one row of JPEG bytes at
    // quality, with TurboJPEG's chroma subsampling (TJSAMP_422 as UVC cameras
    // send; TJSAMP_GRAY for a grey frame). Empty when it cannot be encoded.
    static cv::Mat jpeg(const cv::Mat &picture, int subsampling, int quality = 85);
};
