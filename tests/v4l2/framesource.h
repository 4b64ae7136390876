#pragma once

#include "capture/microscopescene.h"
#include "capture/scenesettings.h"
#include "capture/sensornoise.h"

#include <cstdint>
#include <optional>
#include <vector>

// The pictures a test camera sends in one mode: its microscope scene under sensor
// noise, as a JPEG (MJPG) or as packed YUYV 4:2:2 of the mode's size. While the
// view stays the same (the stage and focus unchanged), the frames repeat after a
// loop, drift and noise alike, so each frame of the loop is made once and kept;
// a camera then delivers them at its own pace without the cost of drawing and
// encoding again. A new view starts a new loop.
class FrameSource
{
public:
    // A source for frames of fourcc at width x height of scene, repeating every loopFrames.
    FrameSource(uint32_t fourcc, int width, int height, int64_t loopFrames, int jpegQuality,
                const SceneSettings &scene);

    // True when this source makes frames of that mode.
    bool makes(uint32_t fourcc, int width, int height, int64_t loopFrames) const;
    // The scene the frames show.
    const MicroscopeScene &scene() const;
    // The bytes of frame sequence seen at view (made on first use, then kept while the view stays).
    const std::vector<uint8_t> &frame(int64_t sequence, const MicroscopeScene::View &view);

private:
    std::vector<uint8_t> encodeJpeg(const cv::Mat &bgr) const;
    std::vector<uint8_t> packYuyv(const cv::Mat &bgr) const;

    uint32_t m_fourcc;
    int64_t m_loopFrames;
    int m_jpegQuality;
    MicroscopeScene m_scene;
    SensorNoise m_noise;
    std::optional<std::pair<double, cv::Point2d>> m_view; // the focus and stage the kept loop shows
    std::vector<std::vector<uint8_t>> m_frames;
    cv::Mat m_noisy;
};
