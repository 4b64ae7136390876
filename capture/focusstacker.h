#pragma once

#include "capture/focusstackaligner.h"
#include "capture/focusstackwarp.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <vector>

// Merges the frames of a focus sweep, one at a time, into one picture that is sharp
// wherever any frame was. It keeps a single running result (a colour Laplacian
// pyramid with, per coefficient, how sharp its neighbourhood was), so its memory
// does not grow with the number of frames and the picture is ready as soon as the
// last frame is in. Each frame is aligned to the first; a frame that cannot be
// aligned is left out, one with no region sharper than the result so far is dropped
// before the costly part, and the others replace, scale by scale, the detail of the
// result where theirs is sharper. A frame's sharpness at a scale counts the detail
// of the finer scales too, and each choice follows the majority of its
// neighbourhood, so that noise does not decide and coarse scales do not take the
// blurred halo of a near object over the sharp background behind it.
// Not thread-safe, except cancel().
class FocusStacker
{
public:
    // What became of a frame given to add().
    enum class Outcome
    {
        Merged,       // its sharper regions are in the result
        AddedNothing, // aligned, but no region was sharper than the result so far
        NotAligned,   // left out: it could not be aligned to the first frame
        WrongSize,    // refused: not of the first frame's size, or not 8-bit BGR
        Cancelled,    // refused: the stack was cancelled
    };

    FocusStacker();

    // Merges frame (8-bit BGR, the size of the first frame) into the result.
    Outcome add(const cv::Mat &frame);

    // The merged picture so far, 8-bit BGR in the first frame's geometry; empty before the first frame.
    cv::Mat result();
    // The merged picture reduced by halving until it fits within bounds (never
    // enlarged): cheap, for showing a running result.
    cv::Mat preview(const cv::Size &bounds);
    // Which frame is sharpest at each pixel, as its number in the order given to
    // add() (counting every frame given, from 0; 255 for any beyond), 8-bit grey at
    // full size; empty before the first frame.
    cv::Mat depthMap() const;

    // The size of the first frame (empty before it).
    cv::Size frameSize() const;
    // Frames given to add() that were not refused.
    int framesSeen() const;
    // Frames in the result.
    int framesMerged() const;
    // Frames dropped because they were no sharper anywhere.
    int framesAddedNothing() const;
    // Frames left out because they could not be aligned.
    int framesNotAligned() const;

    // Stops the stack from any thread: a running add() returns Cancelled as soon as
    // it can, and so do later ones. The result is then incomplete.
    void cancel();
    // True once cancel() was called.
    bool isCancelled() const;

private:
    // One scale of the running result.
    struct Level
    {
        cv::Mat detail;   // 16-bit signed BGR: a Laplacian level, or the coarsest Gaussian level
        cv::Mat activity; // 16-bit: how sharp the chosen detail's neighbourhood is, finer scales included
    };

    // Where the frame being merged is worked on. Allocating tens of megabytes afresh
    // for every frame would cost more in page faults than the work done in them, so
    // the working pictures are views into one arena kept from frame to frame, laid
    // out per stage (sharpness test, warp, scales, finishing) over the same bytes.
    struct Workspace
    {
        cv::Mat arena;                 // bytes, as many as the largest stage needs
        cv::Mat half, quarter, proxy;  // the grey pyramid the frame is aligned on
        cv::Mat tiles, movedTiles;     // float sharpness per tile, as seen and as aligned
        std::vector<cv::Mat> gaussian; // the aligned frame and its Gaussian pyramid
    };

    // A picture of size and type over the arena's bytes from offset on.
    cv::Mat carve(size_t offset, const cv::Size &size, int type);
    // Sharpness per tile of the frame whose grey version is grey.
    void tileSharpness(const cv::Mat &grey);
    // True when the frame's tiles, brought into the reference's geometry, are
    // markedly sharper than the result somewhere; they are then kept so moved.
    bool addsSomething(const cv::Matx23d &transform);
    // Merges the frame, aligned by transform, into the result (or starts it).
    bool merge(const cv::Mat &frame, const cv::Matx23d &transform, bool first);
    // The result collapsed down to scale stop, 8-bit BGR.
    cv::Mat collapse(int stop);

    std::vector<Level> m_levels;
    cv::Mat m_depth;     // 8-bit frame numbers at the depth level's size
    cv::Mat m_bestTiles; // float: the sharpest tile of the result so far
    FocusStackAligner m_aligner;
    Workspace m_work;
    int m_scales = 0; // scales below the finest
    cv::Size m_size;
    int m_proxyLevel = 0;
    int m_seen = 0;
    int m_merged = 0;
    int m_addedNothing = 0;
    int m_notAligned = 0;
    std::atomic<bool> m_cancelled{false};
};
