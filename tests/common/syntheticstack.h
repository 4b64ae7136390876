#pragma once

#include <opencv2/core.hpp>

#include <vector>

// A focus sweep over a specimen whose sharp picture and depth are known, for the
// focus stacking tests and benchmark. The specimen is a textured surface (grain at
// every scale, cells with rims, fibres, specks) over a depth of slopes, steps and a
// bump. Frame k is focused at depth k/(n-1) of the specimen's range: every point is
// blurred in proportion to its distance from that depth, the magnification grows
// evenly over the sweep, the stand drifts a little between frames, and the sensor
// adds shot and read noise.
class SyntheticStack
{
public:
    struct Options
    {
        cv::Size frameSize{320, 240};
        int frames = 7;
        double magnification = 0.01; // the last frame's magnification over the first's, minus one
        double drift = 1.5;          // the largest shift of a frame from the first, in pixels
        double blur = 6.0;           // the blur's sigma in pixels across the whole depth range
        double readNoise = 2.0;      // grey levels
        double shotNoise = 0.25;     // grey levels per square root of a grey level
        unsigned seed = 1;
    };

    explicit SyntheticStack(const Options &options);

    // The number of frames of the sweep.
    int frames() const;
    // Frame index of the sweep, 8-bit BGR, with the sensor's noise.
    cv::Mat frame(int index) const;
    // The specimen all sharp and without noise, in the first frame's geometry.
    cv::Mat truth() const;
    // The specimen's depth in the first frame's geometry: 0 where the first frame is
    // focused, 1 where the last is.
    cv::Mat depth() const;
    // Frame index brought back into the first frame's geometry with its true
    // transform: what the best a single frame can give looks like.
    cv::Mat alignedFrame(int index) const;
    // The transform that maps a pixel of the first frame onto the same point of frame
    // index (for warpAffine with WARP_INVERSE_MAP).
    cv::Matx23d transform(int index) const;

private:
    // The specimen seen through the focus of frame index, in the specimen's own pixels.
    cv::Mat focused(int index) const;

    Options m_options;
    int m_margin = 0;
    cv::Mat m_scene;              // the sharp specimen with a margin around the first frame
    cv::Mat m_sceneDepth;         // float depth, same geometry
    std::vector<cv::Mat> m_blurs; // the specimen blurred by each step of blurStep
    std::vector<cv::Point2d> m_shifts;
    double m_blurStep = 0.5;
};
