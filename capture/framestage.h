#pragma once

namespace cv {
class Mat;
}

// A correction of every frame (a flat-field correction, for one), run by the
// processing stage on the clean frame before any overlay and before the sinks see
// it. Stages run in the order they were added, on the processing thread, so each
// must be quick: its time is added to every frame's.
class FrameStage
{
public:
    virtual ~FrameStage() = default;

    // Corrects frame (8-bit BGR) in place, or replaces it with a picture of the
    // same size and type. Called on the processing thread only.
    virtual void apply(cv::Mat &frame) = 0;
};
