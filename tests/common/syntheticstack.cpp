/*
 * Simulates a microscope focus stack with a known ground truth. The constructor renders an
 * oversized specimen and a depth map once, builds a ladder of ever more blurred copies and draws a
 * bounded random walk of shifts; all later calls read this shared state. focused picks a blur
 * level for each pixel from how far its depth lies from the frame's focal plane. frame then
 * magnifies and shifts that view to the frame size and adds noise that grows with brightness, and
 * transform gives the affine map alignedFrame uses to undo the magnification and shift. truth and
 * depth crop the sharp scene and the depth map to the area frame 0 covers.
 */
#include "tests/common/syntheticstack.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Grain whose detail reaches from single pixels to a few dozen, zero-mean and of
// unit deviation.
cv::Mat grain(const cv::Size &size, cv::RNG &rng)
{
    cv::Mat sum = cv::Mat::zeros(size, CV_32F);
    const double sigmas[] = {0.7, 1.5, 3.0, 7.0, 16.0};
    const double weights[] = {0.8, 1.0, 1.0, 0.8, 0.6};
    cv::Mat noise(size, CV_32F);
    for (int i = 0; i < 5; ++i) {
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
        cv::GaussianBlur(noise, noise, cv::Size(0, 0), sigmas[i]);
        cv::Scalar mean;
        cv::Scalar deviation;
        cv::meanStdDev(noise, mean, deviation);
        // Dividing by the measured deviation brings each blurred layer to unit deviation, which
        // blurring had reduced, so that only the weights decide each scale's share.
        sum += noise * (weights[i] / deviation[0]);
    }
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(sum, mean, deviation);
    // Standardises the sum again to zero mean and unit deviation, so the caller's fixed factor
    // sets the grain strength.
    return (sum - mean[0]) / deviation[0];
}

// A bright-field specimen: tinted background, cells with dark rims and nuclei,
// fibres and specks, all carrying grain.
cv::Mat renderScene(const cv::Size &size, cv::RNG &rng)
{
    // A 6x8 grid of random colours, scaled up with cubic interpolation, gives a background tint
    // that changes smoothly across the scene.
    cv::Mat tint(6, 8, CV_32FC3);
    rng.fill(tint, cv::RNG::UNIFORM, cv::Scalar(165, 175, 185), cv::Scalar(215, 225, 235));
    cv::Mat scene;
    cv::resize(tint, scene, size, 0, 0, cv::INTER_CUBIC);
    const double area = double(size.area());
    // Counts grow with area: a 1000x800 scene gets 800000/5000 + 6 = 166 cells, 44 fibres and 1000
    // specks.
    const int cells = int(area / 5000) + 6;
    for (int i = 0; i < cells; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Size axes(rng.uniform(8, 40), rng.uniform(6, 30));
        const double angle = rng.uniform(0.0, 180.0);
        const cv::Scalar body(rng.uniform(120, 200), rng.uniform(90, 170), rng.uniform(140, 220));
        cv::ellipse(scene, at, axes, angle, 0, 360, body, cv::FILLED, cv::LINE_AA);
        // The rim is drawn over the filled body and the nucleus over both, so this order decides
        // what stays visible.
        cv::ellipse(scene, at, axes, angle, 0, 360, cv::Scalar(70, 50, 90), rng.uniform(1, 3), cv::LINE_AA);
        const cv::Size core(std::max(2, axes.width / 3), std::max(2, axes.height / 3));
        cv::ellipse(scene, at, core, angle, 0, 360, cv::Scalar(100, 40, 80), cv::FILLED, cv::LINE_AA);
    }
    const int fibres = int(area / 20000) + 4;
    for (int i = 0; i < fibres; ++i) {
        const cv::Point from(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const double angle = rng.uniform(0.0, CV_PI);
        const double length = rng.uniform(50.0, 300.0);
        const cv::Point to(from.x + int(length * std::cos(angle)), from.y + int(length * std::sin(angle)));
        const int shade = rng.uniform(40, 110);
        cv::line(scene, from, to, cv::Scalar(shade, shade + 20, shade + 10), rng.uniform(1, 3), cv::LINE_AA);
    }
    const int specks = int(area / 800);
    for (int i = 0; i < specks; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        // uniform(0, 2) returns 0 or 1, so a speck is dark or bright with equal odds.
        const int shade = rng.uniform(0, 2) ? rng.uniform(20, 80) : rng.uniform(230, 255);
        cv::circle(scene, at, rng.uniform(1, 3), cv::Scalar::all(shade), cv::FILLED, cv::LINE_AA);
    }
    const cv::Mat texture = grain(size, rng);
    std::vector<cv::Mat> channels;
    cv::split(scene, channels);
    for (cv::Mat &channel : channels)
        channel = channel.mul(1.0 + 0.18 * texture);
    cv::merge(channels, scene);
    cv::Mat picture;
    scene.convertTo(picture, CV_8UC3);
    return picture;
}

// Slopes, a bump and raised or sunken plateaus; the plateaus' edges are drawn into
// scene as rims, as a step in a real specimen shows one. Normalised to 0..1.
cv::Mat renderDepth(const cv::Size &size, cv::RNG &rng, cv::Mat &scene)
{
    cv::Mat depth(size, CV_32F);
    const cv::Point2d bump(rng.uniform(0.3, 0.7) * size.width, rng.uniform(0.3, 0.7) * size.height);
    const double spread = 0.2 * size.width;
    for (int y = 0; y < size.height; ++y) {
        float *row = depth.ptr<float>(y);
        for (int x = 0; x < size.width; ++x) {
            // A tilt of up to 0.45 across the width and 0.15 down the height, plus a Gaussian bump
            // of height 0.3 whose spread is a fifth of the width.
            const double slope = 0.45 * x / size.width + 0.15 * y / size.height;
            const double r2 = (x - bump.x) * (x - bump.x) + (y - bump.y) * (y - bump.y);
            row[x] = float(slope + 0.3 * std::exp(-r2 / (2 * spread * spread)));
        }
    }
    for (int i = 0; i < 4; ++i) {
        cv::Mat plateau = cv::Mat::zeros(size, CV_8U);
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = int(rng.uniform(0.1, 0.22) * std::min(size.width, size.height));
        // Even i raise a disc by 0.3, odd i lower a box 2r wide and r high by 0.25. The mask
        // passed to cv::add limits each change to its plateau.
        if (i % 2 == 0) {
            cv::circle(plateau, at, radius, cv::Scalar(255), cv::FILLED);
            cv::circle(scene, at, radius, cv::Scalar(60, 70, 80), 2, cv::LINE_AA);
        } else {
            const cv::Rect box(at.x - radius, at.y - radius / 2, 2 * radius, radius);
            cv::rectangle(plateau, box, cv::Scalar(255), cv::FILLED);
            cv::rectangle(scene, box, cv::Scalar(60, 70, 80), 2, cv::LINE_AA);
        }
        cv::add(depth, cv::Scalar(i % 2 == 0 ? 0.3 : -0.25), depth, plateau);
    }
    double low = 0.0;
    double high = 1.0;
    cv::minMaxLoc(depth, &low, &high);
    // Min-max normalisation to 0..1; the floor of 1e-6 avoids dividing by zero when the map is
    // flat.
    depth = (depth - low) / std::max(1e-6, high - low);
    return depth;
}

} // namespace

SyntheticStack::SyntheticStack(const Options &options)
    : m_options(options)
{
    const cv::Size &size = options.frameSize;
    // The margin is half the frame's larger side times magnification, plus drift, plus 8 pixels.
    // For 640x480 with magnification 0.1 and drift 5 it is ceil(32 + 5) + 8 = 45.
    m_margin = int(std::ceil(options.magnification * std::max(size.width, size.height) / 2.0 + options.drift)) + 8;
    const cv::Size sceneSize(size.width + 2 * m_margin, size.height + 2 * m_margin);
    // Scene and depth draw from one generator in this order, so the seed fixes both, and changing
    // the order of the renders changes every picture.
    cv::RNG rng(options.seed * 7919u + 17u);
    m_scene = renderScene(sceneSize, rng);
    m_sceneDepth = renderDepth(sceneSize, rng, m_scene);

    // Levels lie m_blurStep apart in sigma, starting from the sharp scene. The count covers blur
    // with two to spare, so the top level has an upper neighbour: blur equal to 3 steps gives 5
    // levels, 0 to 4.
    const int steps = int(std::ceil(options.blur / m_blurStep)) + 2;
    m_blurs.push_back(m_scene);
    for (int j = 1; j < steps; ++j) {
        cv::Mat blurred;
        cv::GaussianBlur(m_scene, blurred, cv::Size(0, 0), j * m_blurStep);
        m_blurs.push_back(blurred);
    }

    m_shifts.push_back(cv::Point2d(0, 0));
    for (int k = 1; k < options.frames; ++k) {
        // A random walk whose steps have deviation drift/2, clamped to ±drift on each axis; frame
        // 0 is never shifted.
        cv::Point2d next = m_shifts.back() + cv::Point2d(rng.gaussian(options.drift / 2), rng.gaussian(options.drift / 2));
        next.x = std::max(-options.drift, std::min(options.drift, next.x));
        next.y = std::max(-options.drift, std::min(options.drift, next.y));
        m_shifts.push_back(next);
    }
}

int SyntheticStack::frames() const
{
    return m_options.frames;
}

cv::Mat SyntheticStack::truth() const
{
    // The frame-size window at the margin is exactly what frame 0 samples (m = 1, no shift), here
    // without blur or noise; clone detaches the result from m_scene.
    return m_scene(cv::Rect(cv::Point(m_margin, m_margin), m_options.frameSize)).clone();
}

cv::Mat SyntheticStack::depth() const
{
    return m_sceneDepth(cv::Rect(cv::Point(m_margin, m_margin), m_options.frameSize)).clone();
}

cv::Matx23d SyntheticStack::transform(int index) const
{
    // Magnification rises linearly from 1 at frame 0 to 1 + magnification at the last frame; with
    // a single frame it stays 1.
    const double m = m_options.frames > 1 ? 1.0 + m_options.magnification * index / (m_options.frames - 1) : 1.0;
    const cv::Point2d centre((m_options.frameSize.width - 1) / 2.0, (m_options.frameSize.height - 1) / 2.0);
    const cv::Point2d &shift = m_shifts[index];
    // Sends a pixel p of frame 0's view to where the same point lies in frame index: m·(p − centre
    // − shift) + centre. This inverts frame's sampling, and alignedFrame applies it with
    // WARP_INVERSE_MAP.
    return cv::Matx23d(m, 0, centre.x - m * centre.x - m * shift.x, 0, m, centre.y - m * centre.y - m * shift.y);
}

cv::Mat SyntheticStack::focused(int index) const
{
    // The focal plane sweeps depth 0 to 1 across the frames; a single frame is focused at 0.5.
    const float focus = m_options.frames > 1 ? float(index) / float(m_options.frames - 1) : 0.5f;
    const float perDepth = float(m_options.blur / m_blurStep);
    const int last = int(m_blurs.size()) - 1;
    cv::Mat picture(m_scene.size(), CV_8UC3);
    for (int y = 0; y < picture.rows; ++y) {
        const float *depth = m_sceneDepth.ptr<float>(y);
        uchar *out = picture.ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x) {
            // The blur level, in steps, is perDepth times the distance from focus, capped at the
            // top level. With perDepth 3, depth 0.8 and focus 0.3, t = 1.5, so levels 1 and 2 are
            // mixed half and half.
            const float t = std::min(float(last), perDepth * std::abs(depth[x] - focus));
            // Capping j at last − 1 keeps j + 1 in range; at t = last, f becomes 1 and the top
            // level is taken whole.
            const int j = std::min(last - 1, int(t));
            const float f = t - j;
            const uchar *a = m_blurs[j].ptr<uchar>(y) + 3 * x;
            const uchar *b = m_blurs[j + 1].ptr<uchar>(y) + 3 * x;
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = cv::saturate_cast<uchar>((1.0f - f) * a[c] + f * b[c]);
        }
    }
    return picture;
}

cv::Mat SyntheticStack::frame(int index) const
{
    const double m = m_options.frames > 1 ? 1.0 + m_options.magnification * index / (m_options.frames - 1) : 1.0;
    const cv::Point2d frameCentre((m_options.frameSize.width - 1) / 2.0, (m_options.frameSize.height - 1) / 2.0);
    const cv::Point2d sceneCentre = frameCentre + cv::Point2d(m_margin, m_margin);
    const cv::Point2d &shift = m_shifts[index];
    // A frame pixel q shows the specimen at sceneCentre + (q - frameCentre) / m + shift.
    const cv::Matx23d toScene(1.0 / m, 0, sceneCentre.x - frameCentre.x / m + shift.x, 0, 1.0 / m,
                              sceneCentre.y - frameCentre.y / m + shift.y);
    cv::Mat optical;
    // With WARP_INVERSE_MAP the matrix is read as output-to-source, so toScene is used as written;
    // reflection supplies any sample that falls outside the scene.
    cv::warpAffine(focused(index), optical, toScene, m_options.frameSize, cv::INTER_CUBIC | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REFLECT101);
    cv::Mat signal;
    optical.convertTo(signal, CV_32FC3);
    cv::Mat variance;
    // Per-pixel variance is shotNoise² · signal + readNoise², so the noise deviation grows with
    // brightness.
    signal.convertTo(variance, CV_32FC3, m_options.shotNoise * m_options.shotNoise,
                     m_options.readNoise * m_options.readNoise);
    cv::Mat deviation;
    cv::sqrt(variance, deviation);
    cv::Mat noise(signal.size(), CV_32FC3);
    // Each frame's noise has its own seed, so a frame comes out the same however often and in
    // whatever order it is requested.
    cv::RNG rng(m_options.seed * 104729u + unsigned(index) * 31u + 5u);
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
    cv::Mat picture;
    cv::Mat noisy;
    cv::add(signal, noise.mul(deviation), noisy);
    noisy.convertTo(picture, CV_8UC3);
    return picture;
}

cv::Mat SyntheticStack::alignedFrame(int index) const
{
    cv::Mat aligned;
    // Undoes the frame's magnification and drift so that each aligned frame lines up with frame 0
    // and with truth(); replicated edges fill where the frame had no content.
    cv::warpAffine(frame(index), aligned, transform(index), m_options.frameSize, cv::INTER_CUBIC | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
    return aligned;
}
