#pragma once

#include <opencv2/core.hpp>

#include <cstddef>

// Moves a frame into the reference's geometry by an affine transform close to a
// similarity, with cubic (Catmull-Rom) interpolation. Bilinear interpolation would
// soften every frame but the first, and OpenCV's cubic warp costs several times
// this one, which runs as two one-dimensional passes (along the rows, then down
// the columns), each summing four pixels per channel over contiguous memory.
class FocusStackWarp
{
public:
    // The bytes of working memory apply() needs for a source of sourceSize and a
    // target of targetSize.
    static size_t scratchBytes(const cv::Size &sourceSize, const cv::Size &targetSize);

    // target(x, y) = source(m(0,0) x + m(0,1) y + m(0,2), m(1,0) x + m(1,1) y + m(1,2))
    // for 8-bit BGR source and target (target already of its size; it may be a view
    // into a larger picture); outside the source its edge is repeated. m must keep the
    // columns' direction (m(1,1) well away from 0), as a similarity near the identity
    // does. scratch is at least scratchBytes() of working memory, given by the caller
    // so that it is not allocated afresh for every frame.
    static void apply(const cv::Mat &source, cv::Mat &target, const cv::Matx23d &m, uchar *scratch);
};
