#pragma once

#include "capture/scenesettings.h"
#include "capture/specimen.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What a virtual microscope's optics put on its sensor, before noise: a field of
// the specimen, placed by the stage (or by the slow drift of a stand without
// one), sharp where its depth matches the focus and blurred by the distance
// elsewhere, a little larger at one end of the focus range than at the other,
// under an illumination that falls off toward the corners. Renders a field only
// when the view changes, and answers with the truth behind its pictures (the
// all-sharp field, the depth of each pixel, the whole specimen) for tests and
// benchmarks. Plain OpenCV without Qt, compiled into the V4L2 test camera too.
class MicroscopeScene
{
public:
    // Where the microscope looks and what it is focused on.
    struct View
    {
        double focus = 0.5;     // the depth in focus: 0 at the focus control's minimum, 1 at its maximum
        cv::Point2d stage;      // the field's top-left corner on the specimen, in frame pixels at focus 0.5
        int64_t driftFrame = 0; // the frame's place in the drift's loop
    };

    // The scene of settings seen in frames of frameSize, its drift repeating every driftFrames.
    MicroscopeScene(const SceneSettings &settings, const cv::Size &frameSize, int64_t driftFrames);

    // The settings it was made from.
    const SceneSettings &settings() const;
    // The frame size it was made for.
    cv::Size frameSize() const;
    // Why the picture or depth file could not be read, in which case the painted
    // specimen stands in; empty when all was read.
    const std::string &error() const;
    // True when the specimen has depth, so that focus matters.
    bool hasDepth() const;
    // True when a stage places the field.
    bool hasStage() const;
    // True when the field drifts by itself.
    bool drifts() const;

    // The whole specimen's size in frame pixels at focus 0.5.
    cv::Size specimenSize() const;
    // The positions the stage reaches: from one field before the specimen's
    // top-left corner to one field beyond its far edges, in bare glass.
    cv::Rect2d stageRange() const;
    // The view at power-up: the middle of the specimen, focus 0.5, the drift's start.
    View initialView() const;
    // How much larger the picture is at focus than at focus 0.5: 1% over the
    // whole range for a specimen with depth, 1 for a flat one.
    double magnification(double focus) const;

    // The field at view as the optics form it, without noise: made when the parts
    // of the view that matter to this scene change, else the one made last.
    // Valid until the next call.
    const cv::Mat &render(const View &view);

    // The field at view with everything in focus, under the same illumination.
    cv::Mat sharp(const View &view) const;
    // The depth of each pixel of the field at view (32-bit float, 0 to 1); 0.5
    // everywhere for a flat specimen.
    cv::Mat depth(const View &view) const;
    // The specimen inside region (frame pixels of stage positions at focus 0.5),
    // sharp and evenly lit, with bare glass outside it.
    cv::Mat specimen(const cv::Rect &region) const;
    // The illumination's brightness over the field (32-bit float, 1 at the centre).
    cv::Mat illumination() const;
    // The colour of bare glass under the centre of the illumination (BGR).
    cv::Scalar glass() const;

private:
    struct Key
    {
        double focus;
        cv::Point2d stage;
        bool operator==(const Key &other) const { return focus == other.focus && stage == other.stage; }
    };

    void load(const SceneSettings &settings);
    void place();
    cv::Point2d fieldCorner(const View &view) const;
    int64_t smoothFrame(const View &view) const;
    cv::Mat transform(const cv::Point2d &corner, double magnification) const;
    cv::Mat field(const cv::Mat &source, const cv::Point2d &corner, double magnification, int border,
                  const cv::Scalar &fill, const cv::Size &size) const;
    void blurByDepth(const cv::Mat &sharp, const cv::Mat &depth, double focus, cv::Mat &out) const;
    void illuminate(cv::Mat &picture) const;

    SceneSettings m_settings;
    cv::Size m_size;
    int64_t m_driftFrames;
    std::string m_error;
    std::optional<Specimen> m_smooth; // the Smooth picture is the drifting slide of old
    cv::Mat m_picture;                // the specimen as loaded or painted (empty for a blank slide)
    cv::Mat m_pictureDepth;           // its depth map, 8-bit (empty when flat)
    cv::Scalar m_glass;
    cv::Size m_specimenSize;          // at frame scale
    int m_margin = 0;                 // room around the field without a stage, for the drift
    cv::Mat m_source;                 // the specimen at frame scale when that fits, else the picture
    cv::Mat m_sourceDepth;
    double m_sourceScale = 1.0;       // frame pixels per source pixel
    cv::Mat m_light;                  // the illumination as 8-bit BGR gains (255 = 1), empty when even
    std::optional<Key> m_key;
    cv::Mat m_rendered;
};
