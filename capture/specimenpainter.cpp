#include "capture/specimenpainter.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Absorbance of the stains per unit of density, blue, green, red: hematoxylin
// (walls, nuclei) leaves blue-violet, eosin (cytoplasm) pink, the fibres brown.
const cv::Vec3f hematoxylin(0.30f, 1.05f, 0.80f);
const cv::Vec3f eosin(0.20f, 0.85f, 0.12f);
const cv::Vec3f fibreStain(0.95f, 0.70f, 0.45f);

// A smooth random field of unit spread whose features are about scale pixels across.
cv::Mat smoothField(const cv::Size &size, double scale, cv::RNG &rng)
{
    const cv::Size coarse(std::max(2, int(size.width / scale) + 2), std::max(2, int(size.height / scale) + 2));
    cv::Mat small(coarse, CV_32F);
    rng.fill(small, cv::RNG::NORMAL, 0.0, 1.0);
    // Cubic up to a quarter of the size, then linear: as smooth, at a fraction of the cost.
    cv::Mat quarter;
    cv::resize(small, quarter, cv::Size(std::max(coarse.width, size.width / 4), std::max(coarse.height, size.height / 4)),
               0, 0, cv::INTER_CUBIC);
    cv::Mat field;
    cv::resize(quarter, field, size, 0, 0, cv::INTER_LINEAR);
    return field;
}

// A fine texture with grains about radius pixels across, as bytes around 128;
// *spread is their standard deviation. Uniform bytes blurred in 8 bits are much
// cheaper than normal floats, and as good once blurred.
cv::Mat grain(const cv::Size &size, double radius, cv::RNG &rng, float *spread)
{
    cv::Mat bytes(size, CV_8U);
    rng.fill(bytes, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(bytes, bytes, cv::Size(), radius);
    cv::Scalar mean, deviation;
    cv::meanStdDev(bytes, mean, deviation);
    *spread = float(std::max(1.0, deviation[0]));
    return bytes;
}

// A smooth curve wandering across the picture, as a fibre lies on a slide.
std::vector<cv::Point> fibrePath(const cv::Size &size, double unit, cv::RNG &rng)
{
    std::vector<cv::Point> points;
    cv::Point2d at(rng.uniform(0.0, double(size.width)), rng.uniform(0.0, double(size.height)));
    double heading = rng.uniform(0.0, 2.0 * M_PI);
    double turn = 0.0;
    const int steps = rng.uniform(40, 140);
    for (int i = 0; i < steps; ++i) {
        points.emplace_back(cvRound(at.x * 16), cvRound(at.y * 16)); // 4 fractional bits
        turn = 0.85 * turn + rng.gaussian(0.05);
        heading += turn;
        at += cv::Point2d(std::cos(heading), std::sin(heading)) * (6.0 * unit);
    }
    return points;
}

} // namespace

cv::Scalar SpecimenPainter::glass()
{
    return cv::Scalar(236, 240, 243);
}

void SpecimenPainter::paint(const cv::Size &size, uint64_t seed, cv::Mat *picture, cv::Mat *depth)
{
    cv::RNG rng(seed);
    // Sizes are given for a picture 2880 pixels wide and scale with it.
    const double unit = size.width / 2880.0;
    const cv::Rect whole(cv::Point(), size);

    // The section covers most of the slide; its torn edge leaves bays of bare glass.
    cv::Mat tissue = smoothField(size, 700 * unit, rng) + 0.45 * smoothField(size, 160 * unit, rng);
    cv::threshold(tissue, tissue, -0.7, 1.0, cv::THRESH_BINARY);
    cv::GaussianBlur(tissue, tissue, cv::Size(), 2.0 * unit + 0.5);

    // Stain densities, painted cell by cell.
    cv::Mat h = cv::Mat::zeros(size, CV_32F);
    cv::Mat e = cv::Mat::zeros(size, CV_32F);
    const double cellSize = 58 * unit;
    cv::Subdiv2D subdivision(cv::Rect(-int(cellSize), -int(cellSize), size.width + 2 * int(cellSize),
                                      size.height + 2 * int(cellSize)));
    for (double y = -cellSize / 2; y < size.height + cellSize; y += cellSize * 0.87) {
        for (double x = -cellSize / 2; x < size.width + cellSize; x += cellSize) {
            const float sx = float(x + rng.uniform(-0.45, 0.45) * cellSize);
            const float sy = float(y + rng.uniform(-0.45, 0.45) * cellSize);
            subdivision.insert(cv::Point2f(std::clamp(sx, float(-cellSize + 1), float(size.width + cellSize - 1)),
                                           std::clamp(sy, float(-cellSize + 1), float(size.height + cellSize - 1))));
        }
    }
    std::vector<std::vector<cv::Point2f>> facets;
    std::vector<cv::Point2f> centres;
    subdivision.getVoronoiFacetList({}, facets, centres);
    const int wall = std::max(1, int(std::lround(2.2 * unit)));
    for (size_t i = 0; i < facets.size(); ++i) {
        std::vector<cv::Point> polygon;
        for (const cv::Point2f &corner : facets[i])
            polygon.emplace_back(cvRound(corner.x * 16), cvRound(corner.y * 16));
        cv::fillConvexPoly(e, polygon, cv::Scalar(rng.uniform(0.25, 0.75)), cv::LINE_AA, 4);
        cv::polylines(h, std::vector<std::vector<cv::Point>>{polygon}, true, cv::Scalar(0.55), wall, cv::LINE_AA, 4);
        // Most cells show a nucleus, off centre, dark and grainy.
        if (rng.uniform(0.0, 1.0) < 0.8) {
            const cv::Point2f centre = centres[i] + cv::Point2f(float(rng.gaussian(0.12 * cellSize)),
                                                                float(rng.gaussian(0.12 * cellSize)));
            const cv::Size axes(std::max(2, int(rng.uniform(0.13, 0.22) * cellSize)),
                                std::max(2, int(rng.uniform(0.10, 0.17) * cellSize)));
            cv::ellipse(h, cv::Point(cvRound(centre.x * 16), cvRound(centre.y * 16)), cv::Size(axes.width * 16, axes.height * 16),
                        rng.uniform(0.0, 180.0), 0, 360, cv::Scalar(rng.uniform(1.1, 1.7)), cv::FILLED, cv::LINE_AA, 4);
        }
    }
    // Chromatin and cytoplasm are grainy; the stain takes unevenly across the section.
    float fineSpread = 1.0f;
    float coarseSpread = 1.0f;
    const cv::Mat fine = grain(size, 0.9 * unit + 0.4, rng, &fineSpread);
    const cv::Mat coarse = grain(size, 3.0 * unit + 0.5, rng, &coarseSpread);
    const cv::Mat uneven = smoothField(size, 400 * unit, rng);

    // The surface the section lies on: tilted and gently uneven; glass is the slide's own level.
    cv::Mat height = smoothField(size, 500 * unit, rng);
    for (int y = 0; y < size.height; ++y) {
        float *row = height.ptr<float>(y);
        const float *inSection = tissue.ptr<float>(y);
        for (int x = 0; x < size.width; ++x)
            row[x] = 0.18f + 0.36f * float(x) / size.width + 0.14f * float(y) / size.height + 0.09f * row[x]
                     + 0.12f * inSection[x];
    }

    // Fibres lie on top of the section, each at a height of its own.
    cv::Mat f = cv::Mat::zeros(size, CV_32F);
    const int fibres = std::max(6, int(std::lround(44.0 * double(size.area()) / (2880.0 * 2160.0))));
    for (int i = 0; i < fibres; ++i) {
        std::vector<cv::Point> path = fibrePath(size, unit, rng);
        const int thickness = std::max(1, int(std::lround(rng.uniform(2.0, 7.0) * unit)));
        const float lying = float(rng.uniform(0.62, 0.98));
        const double stain = rng.uniform(0.5, 1.1);
        // Drawn in its own bounding box only: a fibre covers a small part of the picture.
        cv::Rect box = cv::boundingRect(path);
        box = cv::Rect(box.x / 16 - thickness - 2, box.y / 16 - thickness - 2, box.width / 16 + 2 * thickness + 5,
                       box.height / 16 + 2 * thickness + 5) & whole;
        if (box.empty())
            continue;
        for (cv::Point &point : path)
            point -= cv::Point(box.x * 16, box.y * 16);
        cv::Mat mask = cv::Mat::zeros(box.size(), CV_8U);
        cv::polylines(mask, std::vector<std::vector<cv::Point>>{path}, false, cv::Scalar(255), thickness, cv::LINE_AA, 4);
        cv::Mat cover;
        mask.convertTo(cover, CV_32F, stain / 255.0);
        f(box) += cover;
        height(box).setTo(lying, mask > 96);
    }

    // Particles with dark rims at every height, as dust and bubbles show.
    cv::Mat rims = cv::Mat::zeros(size, CV_32F);
    const int particles = int(320 * double(size.area()) / (2880.0 * 2160.0)) + 8;
    for (int i = 0; i < particles; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = std::max(2, int(rng.uniform(2.0, 11.0) * unit));
        cv::circle(rims, centre, radius, cv::Scalar(rng.uniform(0.6, 1.4)), std::max(1, radius / 3), cv::LINE_AA);
        cv::circle(height, centre, radius, cv::Scalar(rng.uniform(0.0, 1.0)), cv::FILLED);
    }

    // Light through the stains (Beer-Lambert), then the lens's own slight blur. One
    // pass, with the exponential from a table: cv::exp on whole planes costs seconds.
    constexpr float tableStep = 1.0f / 512.0f;
    constexpr int tableSize = 8 * 512;
    std::vector<float> transmitted(tableSize + 1);
    for (int i = 0; i <= tableSize; ++i)
        transmitted[size_t(i)] = std::exp(-float(i) * tableStep);
    const cv::Scalar light = glass();
    cv::Mat merged(size, CV_32FC3);
    for (int y = 0; y < size.height; ++y) {
        const float *hRow = h.ptr<float>(y);
        const float *eRow = e.ptr<float>(y);
        const float *fRow = f.ptr<float>(y);
        const float *rimRow = rims.ptr<float>(y);
        const uint8_t *fineRow = fine.ptr<uint8_t>(y);
        const uint8_t *coarseRow = coarse.ptr<uint8_t>(y);
        const float *unevenRow = uneven.ptr<float>(y);
        const float *tissueRow = tissue.ptr<float>(y);
        cv::Vec3f *out = merged.ptr<cv::Vec3f>(y);
        for (int x = 0; x < size.width; ++x) {
            const float inSection = tissueRow[x];
            const float fineGrain = (float(fineRow[x]) - 127.5f) / fineSpread;
            const float coarseGrain = (float(coarseRow[x]) - 127.5f) / coarseSpread;
            const float hDensity = std::max(0.0f, hRow[x] * (1.0f + 0.25f * fineGrain + 0.15f * unevenRow[x]))
                                   * inSection;
            const float eDensity = std::max(0.0f, eRow[x] * (1.0f + 0.35f * coarseGrain + 0.2f * fineGrain
                                                             + 0.2f * unevenRow[x])) * inSection;
            for (int c = 0; c < 3; ++c) {
                const float absorbance = hDensity * hematoxylin[c] + eDensity * eosin[c] + fRow[x] * fibreStain[c]
                                         + rimRow[x] * 0.9f;
                const int index = std::min(tableSize, int(absorbance / tableStep + 0.5f));
                out[x][c] = float(light[c]) * transmitted[size_t(index)];
            }
        }
    }
    cv::GaussianBlur(merged, merged, cv::Size(), 0.7 * unit + 0.3);
    merged.convertTo(*picture, CV_8UC3);

    cv::max(height, 0.0, height);
    cv::min(height, 1.0, height);
    height.convertTo(*depth, CV_8U, 255.0);
}
