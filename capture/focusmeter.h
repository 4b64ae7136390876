#pragma once

#include <opencv2/core.hpp>

// Focusing aids for the live view: focus peaking (an outline of the sharpest edges)
// and a focus score, the gradient energy of a region (the mean squared Sobel
// gradient, "Tenengrad"), which grows as the region comes into focus. Both work on
// a reduced grey copy of the frame so that they cost little at the camera's rate.
// The meter remembers the best score since the last change of field, so the user
// turns the focus knob until the score meets it again.
//
// A change of field is a new region, or a picture whose coarse content differs from
// the picture the best score was taken on: a grid of 16x12 cell means whose mean
// difference exceeds fieldChangeLevel. Moving the slide or changing the light or the
// exposure changes the cells; turning the focus hardly does, since a defocus blur
// is small against a cell (a tenth of the frame).
//
// Plain OpenCV without Qt; the peaking mask is drawn by the live view only, never
// into photos or recordings.
class FocusMeter
{
public:
    // What one frame gave.
    struct Reading
    {
        double score = 0.0;        // focus score of the region in this frame
        double best = 0.0;         // best score since the last change of field
        bool fieldChanged = false; // this frame started a new field (best == score)
        cv::Rect region;           // the region scored, in frame pixels
        cv::Mat peaking;           // CV_8U mask (255 on the sharpest edges) at half size, or empty
    };

    // The mean cell difference (8-bit levels) that counts as a change of field.
    static constexpr double fieldChangeLevel = 10.0;
    // The weakest edge (3x3 Sobel gradient length on the half-size grey: an edge in
    // focus between levels 40 apart) that peaking outlines, so that a blurred picture
    // shows no outline at all.
    static constexpr int peakingFloor = 160;
    // The share of the strongest edges among which peaking outlines the sharpest.
    static constexpr double peakingShare = 0.02;

    // The centre region that is scored when none is given: the middle half of each side.
    static cv::Rect centreRegion(const cv::Size &frameSize);
    // The focus score of region (frame pixels; clipped to the frame; empty: the centre)
    // of frame (8-bit BGR or grey): the mean of gx^2 + gy^2 of 3x3 Sobel gradients on
    // the picture at half size; 0 for an empty frame or region.
    static double score(const cv::Mat &frame, const cv::Rect &region = cv::Rect());
    // A colour (BGR) that stands out against a picture of this mean colour: among
    // pure green, magenta, red, cyan and yellow, the farthest from it.
    static cv::Scalar standoutColour(const cv::Scalar &meanColour);

    // Scores frame in region (empty: the centre) and, when withPeaking, makes its
    // peaking mask; updates the best score. An empty frame gives an empty reading.
    Reading measure(const cv::Mat &frame, const cv::Rect &region = cv::Rect(), bool withPeaking = true);
    // Forgets the best score, so the next frame starts a new field.
    void resetBest();

    // The peaking mask of a half-size grey picture: 255 where its edges are among the
    // strongest peakingShare and at least peakingFloor strong.
    static cv::Mat peakingMask(const cv::Mat &halfGrey);

private:
    // Cell means of a reduced grey picture, for telling a change of field.
    static cv::Mat fieldCells(const cv::Mat &halfGrey);

    double m_best = 0.0;
    bool m_haveField = false;
    cv::Rect m_region;
    cv::Size m_frameSize;
    cv::Mat m_cells; // CV_32F cells of the picture the best score was taken on
    // Working pictures kept between frames, so a frame allocates nothing.
    cv::Mat m_grey;
    cv::Mat m_half;
};
