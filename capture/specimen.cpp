/*
 * Renders a bright-field slide of cells and fibres once per size and cuts each frame from it as a
 * view that drifts along a figure of eight. specimenFor() keeps the last rendered slide and hands
 * the same pixels to every Specimen of that size. frame() returns a region of that slide without
 * copying.
 */
#include "capture/specimen.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Renders the specimen once per size: a bright-field background with cells,
// nuclei and fibres, slightly blurred and grainy like a real sensor's picture.
cv::Mat renderSpecimen(const cv::Size &size)
{
    // The illumination falls off toward the corners; a small map scaled up is enough.
    cv::Mat light(32, 32, CV_8UC3);
    for (int y = 0; y < light.rows; ++y) {
        for (int x = 0; x < light.cols; ++x) {
            // Brightness falls from 1 at the centre to 0.65 at a corner: at (0,0) the distance
            // equals hypot(15.5, 15.5), so blue there is 205 × 0.65 ≈ 133.
            const float fall = 1.0f - 0.35f * std::hypot(x - 15.5f, y - 15.5f) / std::hypot(15.5f, 15.5f);
            light.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<uchar>(205 * fall),
                                                  cv::saturate_cast<uchar>(225 * fall),
                                                  cv::saturate_cast<uchar>(235 * fall));
        }
    }
    cv::Mat picture;
    cv::resize(light, picture, size, 0, 0, cv::INTER_LINEAR);

    // A fixed seed makes every render of a given size identical.
    cv::RNG rng(0x6366);
    // Sizes are set for a 1280-pixel-wide slide. A 2560-wide slide gives scale 2: fibres 6 wide
    // and cells twice as large.
    const double scale = size.width / 1280.0;
    const int fibres = 12;
    for (int i = 0; i < fibres; ++i) {
        const cv::Point from(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point to(from.x + rng.uniform(-400, 400) * scale, from.y + rng.uniform(-400, 400) * scale);
        cv::line(picture, from, to, cv::Scalar(150, 175, 190), std::max(1, int(3 * scale)), cv::LINE_AA);
    }
    // The cell count grows with area: 110 at width 1280, 380 at width 2560.
    const int cells = int(90 * scale * scale) + 20;
    for (int i = 0; i < cells; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Size axes(int(rng.uniform(18, 46) * scale), int(rng.uniform(14, 36) * scale));
        const double angle = rng.uniform(0, 180);
        const cv::Scalar body(rng.uniform(150, 200), rng.uniform(110, 160), rng.uniform(170, 215));
        cv::ellipse(picture, at, axes, angle, 0, 360, body, cv::FILLED, cv::LINE_AA);
        cv::ellipse(picture, at, axes, angle, 0, 360, cv::Scalar(110, 80, 130), std::max(1, int(2 * scale)),
                    cv::LINE_AA);
        const cv::Size core(std::max(2, axes.width / 3), std::max(2, axes.height / 3));
        cv::ellipse(picture, at, core, angle, 0, 360, cv::Scalar(120, 60, 95), cv::FILLED, cv::LINE_AA);
    }
    cv::GaussianBlur(picture, picture, cv::Size(5, 5), 0);
    cv::Mat tile(128, 128, CV_8SC3);
    cv::randn(tile, cv::Scalar::all(0), cv::Scalar::all(3));
    cv::Mat grain;
    cv::repeat(tile, size.height / tile.rows + 1, size.width / tile.cols + 1, grain);
    // The grain is signed, so the picture goes to 16 bits to take it without wrapping. Converting
    // back saturates to 0..255.
    cv::Mat signedPicture;
    picture.convertTo(signedPicture, CV_16SC3);
    cv::add(signedPicture, grain(cv::Rect(cv::Point(), size)), signedPicture, cv::noArray(), CV_16SC3);
    signedPicture.convertTo(picture, CV_8UC3);
    return picture;
}

// The last rendered slide, shared read-only by all cameras of that size.
cv::Mat specimenFor(const cv::Size &size)
{
    static std::mutex mutex;
    static cv::Mat cached;
    std::lock_guard<std::mutex> lock(mutex);
    // Only one size is cached, so alternating sizes re-render each time. Earlier holders keep
    // their own reference to the old slide.
    if (cached.size() != size)
        cached = renderSpecimen(size);
    return cached;
}

} // namespace

Specimen::Specimen(const cv::Size &frameSize, int64_t framesPerLoop)
    : m_size(frameSize)
    , m_margin(std::max(32, frameSize.width / 20))
    , m_framesPerLoop(std::max<int64_t>(1, framesPerLoop))
    , m_slide(specimenFor(cv::Size(frameSize.width + 2 * m_margin, frameSize.height + 2 * m_margin)))
{
}

cv::Size Specimen::frameSize() const
{
    return m_size;
}

cv::Mat Specimen::frame(int64_t frameIndex) const
{
    const double phase = 2.0 * M_PI * double(frameIndex % m_framesPerLoop) / double(m_framesPerLoop);
    // x spans 0..2·margin and y spans 0.2..1.8·margin, so the view stays inside the slide. At a
    // quarter loop the phase is π/2, giving x = 2·margin and y = margin.
    const int x = int(std::lround(m_margin * (1.0 + std::sin(phase))));
    const int y = int(std::lround(m_margin * (1.0 + std::sin(2.0 * phase) * 0.8)));
    // The view shares the slide's pixels, which all cameras of that size share, so writing into it
    // changes their frames too.
    return m_slide(cv::Rect(x, y, m_size.width, m_size.height));
}
