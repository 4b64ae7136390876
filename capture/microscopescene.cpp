#include "capture/microscopescene.h"

#include "capture/specimenpainter.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace {

// The size the specimen is painted at: as large as the largest frame of the
// cameras, a little larger for the drift's margin.
const cv::Size paintedSize(2880, 2160);
// Above this many pixels the specimen is not kept at frame scale; fields are then
// drawn from the picture itself.
constexpr double largestScaledSpecimen = 16e6;
// Blur at a depth distance of 1, in frame pixels per frame pixel of width.
constexpr double blurPerWidth = 0.008;
// The magnification's change over the whole focus range.
constexpr double magnificationRange = 0.01;
// Blur levels: level k is the field reduced k times by pyrDown and brought back
// up by linear interpolation.
constexpr int blurLevels = 6;

// The painted specimen of a seed, painted once per process and shared read-only.
void painted(uint64_t seed, cv::Mat *picture, cv::Mat *depth)
{
    static std::mutex mutex;
    static std::map<uint64_t, std::pair<cv::Mat, cv::Mat>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(seed);
    if (found == cache.end()) {
        std::pair<cv::Mat, cv::Mat> made;
        SpecimenPainter::paint(paintedSize, seed, &made.first, &made.second);
        found = cache.emplace(seed, made).first;
    }
    *picture = found->second.first;
    *depth = found->second.second;
}

// Bare glass in a picture of a slide: its brightest colour that is not a stray
// pixel (the 99th percentile of each channel).
cv::Scalar brightest(const cv::Mat &picture)
{
    cv::Scalar colour;
    for (int c = 0; c < 3; ++c) {
        std::array<int64_t, 256> histogram{};
        for (int y = 0; y < picture.rows; y += 4) {
            const uint8_t *row = picture.ptr<uint8_t>(y);
            for (int x = 0; x < picture.cols; x += 4)
                ++histogram[row[3 * x + c]];
        }
        int64_t total = 0;
        for (int64_t count : histogram)
            total += count;
        int64_t seen = 0;
        int level = 0;
        while (level < 255 && seen + histogram[size_t(level)] < total * 99 / 100)
            seen += histogram[size_t(level++)];
        colour[c] = level;
    }
    return colour;
}

// The blur (standard deviation, frame pixels) of blur level k.
double levelBlur(int k)
{
    // pyrDown's kernel adds a variance of 1 per level at that level's scale, and
    // linear interpolation back up a triangle of the whole reduction's width.
    const double reduction = std::pow(4.0, k);
    return std::sqrt((reduction - 1.0) / 3.0 + reduction / 6.0);
}

} // namespace

MicroscopeScene::MicroscopeScene(const SceneSettings &settings, const cv::Size &frameSize, int64_t driftFrames)
    : m_settings(settings)
    , m_size(frameSize)
    , m_driftFrames(std::max<int64_t>(1, driftFrames))
{
    if (m_settings.picture == SceneSettings::Picture::Smooth) {
        m_settings.depth = false;
        m_settings.stageFields = 0;
        m_smooth.emplace(frameSize, m_driftFrames);
        m_glass = SpecimenPainter::glass();
        m_specimenSize = frameSize;
    } else {
        load(settings);
        place();
    }
    if (m_settings.vignetting < 1.0) {
        cv::Mat gain = illumination();
        cv::Mat bytes;
        gain.convertTo(bytes, CV_8U, 255.0);
        cv::merge(std::vector<cv::Mat>{bytes, bytes, bytes}, m_light);
    }
}

const SceneSettings &MicroscopeScene::settings() const
{
    return m_settings;
}

cv::Size MicroscopeScene::frameSize() const
{
    return m_size;
}

const std::string &MicroscopeScene::error() const
{
    return m_error;
}

bool MicroscopeScene::hasDepth() const
{
    return m_settings.depth && !m_sourceDepth.empty();
}

bool MicroscopeScene::hasStage() const
{
    return m_settings.stageFields > 0;
}

bool MicroscopeScene::drifts() const
{
    return m_settings.drift && !hasStage() && !hasDepth();
}

cv::Size MicroscopeScene::specimenSize() const
{
    return m_specimenSize;
}

cv::Rect2d MicroscopeScene::stageRange() const
{
    if (!hasStage())
        return cv::Rect2d(m_margin, m_margin, 0, 0);
    return cv::Rect2d(-m_size.width, -m_size.height, m_specimenSize.width + m_size.width,
                      m_specimenSize.height + m_size.height);
}

MicroscopeScene::View MicroscopeScene::initialView() const
{
    View view;
    if (hasStage())
        view.stage = cv::Point2d(std::round((m_specimenSize.width - m_size.width) / 2.0),
                                 std::round((m_specimenSize.height - m_size.height) / 2.0));
    else
        view.stage = cv::Point2d(m_margin, m_margin);
    return view;
}

double MicroscopeScene::magnification(double focus) const
{
    return hasDepth() ? 1.0 + magnificationRange * (std::clamp(focus, 0.0, 1.0) - 0.5) : 1.0;
}

void MicroscopeScene::load(const SceneSettings &settings)
{
    switch (settings.picture) {
    case SceneSettings::Picture::File:
        m_picture = cv::imread(settings.pictureFile, cv::IMREAD_COLOR);
        if (m_picture.empty()) {
            m_error = settings.pictureFile + ": cannot be read as a picture";
            break;
        }
        m_glass = brightest(m_picture);
        if (settings.depth && !settings.depthFile.empty()) {
            m_pictureDepth = cv::imread(settings.depthFile, cv::IMREAD_GRAYSCALE);
            if (m_pictureDepth.empty())
                m_error = settings.depthFile + ": cannot be read as a depth map";
            else if (m_pictureDepth.size() != m_picture.size())
                cv::resize(cv::Mat(m_pictureDepth), m_pictureDepth, m_picture.size(), 0, 0, cv::INTER_LINEAR);
        }
        return;
    case SceneSettings::Picture::Blank:
        m_glass = SpecimenPainter::glass();
        return;
    case SceneSettings::Picture::Painted:
    case SceneSettings::Picture::Smooth:
        break;
    }
    painted(settings.seed, &m_picture, &m_pictureDepth);
    m_glass = SpecimenPainter::glass();
    if (!settings.depth)
        m_pictureDepth.release();
}

void MicroscopeScene::place()
{
    // A blank slide is glass at any scale: a picture of one pixel stands for it.
    const cv::Size picture = m_picture.empty() ? m_size : m_picture.size();
    double scale = 1.0;
    cv::Rect2d covered(0, 0, picture.width, picture.height);
    if (hasStage()) {
        scale = double(m_settings.stageFields) * m_size.width / picture.width;
        m_specimenSize = cv::Size(int(std::lround(picture.width * scale)), int(std::lround(picture.height * scale)));
    } else {
        // Room for the drift, or for the field to grow by half the magnification's range.
        m_margin = drifts() ? std::max(32, m_size.width / 20)
                            : int(std::ceil(magnificationRange * std::max(m_size.width, m_size.height)));
        m_specimenSize = cv::Size(m_size.width + 2 * m_margin, m_size.height + 2 * m_margin);
        scale = std::max(double(m_specimenSize.width) / picture.width, double(m_specimenSize.height) / picture.height);
        const cv::Size2d taken(m_specimenSize.width / scale, m_specimenSize.height / scale);
        covered = cv::Rect2d((picture.width - taken.width) / 2, (picture.height - taken.height) / 2, taken.width,
                             taken.height);
    }
    if (m_picture.empty())
        return;
    const bool fits = double(m_specimenSize.area()) <= std::max(largestScaledSpecimen, double(m_picture.total()));
    if (!fits) {
        // Too large to keep at frame scale: fields are drawn from the picture itself.
        m_source = m_picture;
        m_sourceDepth = m_pictureDepth;
        m_sourceScale = scale;
        return;
    }
    const cv::Rect crop(cv::Point(int(std::floor(covered.x)), int(std::floor(covered.y))),
                        cv::Point(int(std::ceil(covered.x + covered.width)), int(std::ceil(covered.y + covered.height))));
    const cv::Rect inside = crop & cv::Rect(cv::Point(), picture);
    const int interpolation = scale < 1.0 ? cv::INTER_AREA : cv::INTER_LINEAR;
    cv::resize(m_picture(inside), m_source, m_specimenSize, 0, 0, interpolation);
    if (!m_pictureDepth.empty())
        cv::resize(m_pictureDepth(inside), m_sourceDepth, m_specimenSize, 0, 0, cv::INTER_LINEAR);
    m_sourceScale = 1.0;
}

cv::Point2d MicroscopeScene::fieldCorner(const View &view) const
{
    if (hasStage())
        return view.stage;
    if (!drifts())
        return cv::Point2d(m_margin, m_margin);
    const double phase = 2.0 * M_PI * double(view.driftFrame % m_driftFrames) / double(m_driftFrames);
    return cv::Point2d(std::lround(m_margin * (1.0 + std::sin(phase))),
                       std::lround(m_margin * (1.0 + std::sin(2.0 * phase) * 0.8)));
}

int64_t MicroscopeScene::smoothFrame(const View &view) const
{
    return m_settings.drift ? view.driftFrame % m_driftFrames : 0;
}

cv::Mat MicroscopeScene::transform(const cv::Point2d &corner, double magnification) const
{
    // A frame pixel u sees the specimen at corner + centre + (u - centre) / magnification;
    // the specimen is m_sourceScale frame pixels per source pixel.
    const cv::Point2d centre(m_size.width / 2.0, m_size.height / 2.0);
    const double k = magnification * m_sourceScale;
    cv::Mat matrix = (cv::Mat_<double>(2, 3) << k, 0, centre.x - magnification * (corner.x + centre.x), 0, k,
                      centre.y - magnification * (corner.y + centre.y));
    return matrix;
}

cv::Mat MicroscopeScene::field(const cv::Mat &source, const cv::Point2d &corner, double magnification, int border,
                               const cv::Scalar &fill, const cv::Size &size) const
{
    cv::Mat out;
    const bool whole = corner.x == std::floor(corner.x) && corner.y == std::floor(corner.y);
    if (magnification == 1.0 && m_sourceScale == 1.0 && whole) {
        // A plain cut: no resampling, so the picture's detail reaches the frame untouched.
        const cv::Rect wanted(int(corner.x), int(corner.y), size.width, size.height);
        const cv::Rect inside = wanted & cv::Rect(cv::Point(), source.size());
        if (inside == wanted)
            return source(wanted).clone();
        out.create(size, source.type());
        out.setTo(fill);
        if (!inside.empty()) {
            if (border == cv::BORDER_REPLICATE)
                cv::copyMakeBorder(source(inside), out, inside.y - wanted.y, wanted.br().y - inside.br().y,
                                   inside.x - wanted.x, wanted.br().x - inside.br().x, cv::BORDER_REPLICATE);
            else
                source(inside).copyTo(out(inside - wanted.tl()));
        }
        return out;
    }
    cv::warpAffine(source, out, transform(corner, magnification), size, cv::INTER_LINEAR, border, fill);
    return out;
}

const cv::Mat &MicroscopeScene::render(const View &view)
{
    const Key key{hasDepth() ? view.focus : 0.0,
                  m_smooth ? cv::Point2d(double(smoothFrame(view)), 0.0) : fieldCorner(view)};
    if (m_key && *m_key == key)
        return m_rendered;
    m_key = key;
    if (m_smooth) {
        const cv::Mat slide = m_smooth->frame(smoothFrame(view));
        if (m_light.empty())
            m_rendered = slide;
        else
            cv::multiply(slide, m_light, m_rendered, 1.0 / 255.0);
        return m_rendered;
    }
    if (m_source.empty()) {
        m_rendered.create(m_size, CV_8UC3);
        m_rendered.setTo(m_glass);
    } else if (hasDepth()) {
        const double magnified = magnification(view.focus);
        const cv::Mat sharpField = field(m_source, key.stage, magnified, cv::BORDER_CONSTANT, m_glass, m_size);
        const cv::Mat depthField = field(m_sourceDepth, key.stage, magnified, cv::BORDER_REPLICATE, cv::Scalar(),
                                         m_size);
        blurByDepth(sharpField, depthField, view.focus, m_rendered);
    } else {
        m_rendered = field(m_source, key.stage, 1.0, cv::BORDER_CONSTANT, m_glass, m_size);
    }
    illuminate(m_rendered);
    return m_rendered;
}

void MicroscopeScene::blurByDepth(const cv::Mat &sharp, const cv::Mat &depth, double focus, cv::Mat &out) const
{
    // Defocus blur grows with the distance from the focused depth. Rather than a
    // blur per pixel, a few blur levels of the whole field are made and each
    // pixel mixes the two around its own blur.
    const double widest = blurPerWidth * m_size.width;
    int levels = 1;
    while (levels < blurLevels && levelBlur(levels) < widest)
        ++levels;
    std::vector<cv::Mat> blurred{sharp};
    cv::Mat reduced = sharp;
    for (int k = 1; k <= levels; ++k) {
        cv::pyrDown(reduced, reduced);
        cv::Mat level;
        cv::resize(reduced, level, m_size, 0, 0, cv::INTER_LINEAR);
        blurred.push_back(level);
    }
    // Per depth byte: the lower level and the weight (of 256) of the next one.
    std::array<std::pair<int, int>, 256> mix;
    for (int d = 0; d < 256; ++d) {
        const double sigma = widest * std::abs(d / 255.0 - focus);
        double level = sigma <= levelBlur(1) ? sigma / levelBlur(1) : 1.0 + std::log2(sigma / levelBlur(1));
        level = std::min(level, double(levels));
        int lower = std::min(int(level), levels - 1);
        mix[size_t(d)] = {lower, int(std::lround((level - lower) * 256.0))};
    }
    out.create(m_size, CV_8UC3);
    std::vector<const uint8_t *> rows(blurred.size());
    for (int y = 0; y < m_size.height; ++y) {
        for (size_t k = 0; k < blurred.size(); ++k)
            rows[k] = blurred[k].ptr<uint8_t>(y);
        const uint8_t *depthRow = depth.ptr<uint8_t>(y);
        uint8_t *target = out.ptr<uint8_t>(y);
        for (int x = 0; x < m_size.width; ++x) {
            const auto [lower, weight] = mix[depthRow[x]];
            const uint8_t *a = rows[size_t(lower)] + 3 * x;
            const uint8_t *b = rows[size_t(lower) + 1] + 3 * x;
            for (int c = 0; c < 3; ++c)
                target[3 * x + c] = uint8_t((a[c] * (256 - weight) + b[c] * weight + 128) >> 8);
        }
    }
}

void MicroscopeScene::illuminate(cv::Mat &picture) const
{
    if (!m_light.empty())
        cv::multiply(picture, m_light, picture, 1.0 / 255.0);
}

cv::Mat MicroscopeScene::sharp(const View &view) const
{
    cv::Mat out;
    if (m_smooth) {
        out = m_smooth->frame(smoothFrame(view)).clone();
    } else if (m_source.empty()) {
        out.create(m_size, CV_8UC3);
        out.setTo(m_glass);
    } else {
        out = field(m_source, fieldCorner(view), magnification(view.focus), cv::BORDER_CONSTANT, m_glass, m_size);
    }
    illuminate(out);
    return out;
}

cv::Mat MicroscopeScene::depth(const View &view) const
{
    cv::Mat out;
    if (!hasDepth())
        return cv::Mat(m_size, CV_32F, cv::Scalar(0.5));
    field(m_sourceDepth, fieldCorner(view), magnification(view.focus), cv::BORDER_REPLICATE, cv::Scalar(), m_size)
        .convertTo(out, CV_32F, 1.0 / 255.0);
    return out;
}

cv::Mat MicroscopeScene::specimen(const cv::Rect &region) const
{
    if (m_smooth) {
        cv::Mat out(region.size(), CV_8UC3, m_glass);
        const cv::Mat slide = m_smooth->frame(0);
        // The smooth slide is the frame-sized view at the drift's start.
        const cv::Rect inside = region & cv::Rect(cv::Point(), slide.size());
        if (!inside.empty())
            slide(inside).copyTo(out(inside - region.tl()));
        return out;
    }
    if (m_source.empty())
        return cv::Mat(region.size(), CV_8UC3, m_glass);
    // At magnification 1 the transform is the specimen's plain scale and shift,
    // whatever the output's size.
    const cv::Mat matrix = transform(cv::Point2d(region.x, region.y), 1.0);
    cv::Mat out;
    cv::warpAffine(m_source, out, matrix, region.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, m_glass);
    return out;
}

cv::Mat MicroscopeScene::illumination() const
{
    cv::Mat gain(m_size, CV_32F);
    const double corner = std::clamp(m_settings.vignetting, 0.0, 1.0);
    const cv::Point2d centre((m_size.width - 1) / 2.0, (m_size.height - 1) / 2.0);
    const double reach = centre.x * centre.x + centre.y * centre.y;
    for (int y = 0; y < m_size.height; ++y) {
        float *row = gain.ptr<float>(y);
        for (int x = 0; x < m_size.width; ++x) {
            const double distance = ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)) / reach;
            row[x] = float(1.0 - (1.0 - corner) * distance);
        }
    }
    return gain;
}

cv::Scalar MicroscopeScene::glass() const
{
    return m_glass;
}
