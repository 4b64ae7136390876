#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Finds where a frame of a focus sweep lies on the sweep's first frame. Turning the
// focus changes the magnification a little and a stand drifts, so the answer is a
// similarity (scale, rotation, shift). It is estimated on small grey copies, coarse
// to fine, by inverse-compositional Gauss-Newton (the reference's gradients are
// worked out once, so each frame costs a few warps of a small picture), starting
// from the previous frame's answer. Brightness and contrast are evened out at every
// step, since defocus changes the local contrast.
class FocusStackAligner
{
public:
    // The least normalised correlation between a frame's aligned copy and the
    // reference for the frame to count as aligned: frames of one specimen at other
    // focus settings stay well above it, a different picture stays well below.
    static constexpr double minCorrelation = 0.5;

    // Makes proxy (8-bit grey) the reference, standing for a frame of frameSize
    // reduced by the power of two proxyScale; forgets earlier frames.
    void setReference(const cv::Mat &proxy, const cv::Size &frameSize, int proxyScale);
    // True once a reference is set.
    bool hasReference() const;

    // Finds the transform that maps a pixel of the reference frame onto the same
    // point of the frame whose proxy (made like the reference's) is given, in full-size
    // pixel coordinates, ready for warpAffine with WARP_INVERSE_MAP. False when the
    // frame cannot be aligned: the fit does not resemble the reference, covers too
    // little of it, or is implausibly far from the reference; transform is then left
    // as it was and the next frame starts from the last good answer.
    bool align(const cv::Mat &proxy, cv::Matx23d &transform);

    // The normalised correlation of the last alignment's best fit (-1 before any).
    double lastCorrelation() const;

private:
    // One level of the reference's coarse-to-fine pyramid with what Gauss-Newton
    // needs of it: the region compared, the steepest-descent images and their Hessian.
    struct Level
    {
        cv::Mat reference;  // normalised grey, float
        cv::Rect inner;     // the compared region, away from the borders
        cv::Mat descent[4]; // steepest-descent images over inner
        cv::Matx44d hessian;
        cv::Point2d centre; // in this level's pixels
    };

    // The level pyramid of a proxy, finest first, smoothed for a wide capture range.
    std::vector<cv::Mat> pyramidOf(const cv::Mat &proxy) const;
    // Refines warp (a similarity in centred coordinates of level) on picture; false
    // when the fit leaves the picture or its equations become singular.
    bool refine(const Level &level, const cv::Mat &picture, cv::Matx33d &warp, int maxSteps, double *correlation);

    std::vector<Level> m_levels;
    cv::Size m_frameSize;
    int m_proxyScale = 1;
    cv::Matx33d m_last = cv::Matx33d::eye(); // the last good warp, centred full-size coordinates
    double m_lastCorrelation = -1.0;
};
