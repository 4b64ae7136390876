#include "capture/focusstacker.h"

#include "capture/focusstackwarp.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The coarsest level of the pyramid keeps at least this many pixels on its short side.
constexpr int coarsestSide = 16;
// The grey copy the frames are aligned on is no longer than this on its long side.
constexpr int proxyLongSide = 720;
// The level at which the depth map is kept (half size): fine enough to follow the
// specimen, coarse enough that noise does not decide it.
constexpr int depthLevel = 1;
// A tile counts as sharper when its detail exceeds the result's by this factor and
// by this many grey levels: noise alone does not get that far.
constexpr float sharperFactor = 1.15f;
constexpr float sharperMargin = 0.3f;
// The share of the tiles (at least one) that must be sharper for a frame to be merged.
constexpr double sharperShare = 0.002;

bool isIdentity(const cv::Matx23d &m)
{
    return std::abs(m(0, 0) - 1.0) < 1e-9 && std::abs(m(1, 1) - 1.0) < 1e-9 && std::abs(m(0, 1)) < 1e-9
           && std::abs(m(1, 0)) < 1e-9 && std::abs(m(0, 2)) < 1e-6 && std::abs(m(1, 2)) < 1e-6;
}

// The size of a tile of the sharpness test for frames of size.
int tileSide(const cv::Size &size)
{
    return std::min(size.width, size.height) >= 720 ? 32 : 16;
}

// The arena's stages start their pictures at multiples of this, for aligned rows.
constexpr size_t arenaAlignment = 64;

size_t aligned(size_t bytes)
{
    return (bytes + arenaAlignment - 1) / arenaAlignment * arenaAlignment;
}

// The part of each row of a scale's picture that draws only on the inside of the
// frame: columns first .. last (none when first > last).
using Inside = std::vector<cv::Vec2i>;

// Where, on a scale of size whose pixels are scale frame pixels apart, the
// coefficients draw only on the inside of the frame that transform maps the
// reference onto, keeping margin frame pixels away from its edges.
Inside insideOf(const cv::Size &size, int scale, const cv::Matx23d &transform, const cv::Size &frame, double margin)
{
    Inside rows(size.height);
    const double low = margin;
    const double high[2] = {frame.width - 1 - margin, frame.height - 1 - margin};
    for (int y = 0; y < size.height; ++y) {
        // Where the row's pixels land is linear in x: the inside is one interval.
        double from = 0.0;
        double to = size.width - 1.0;
        for (int r = 0; r < 2; ++r) {
            const double slope = transform(r, 0) * scale;
            const double offset = transform(r, 1) * scale * y + transform(r, 2);
            if (std::abs(slope) < 1e-12) {
                if (offset < low || offset > high[r])
                    to = -1.0;
                continue;
            }
            double a = (low - offset) / slope;
            double b = (high[r] - offset) / slope;
            if (a > b)
                std::swap(a, b);
            from = std::max(from, a);
            to = std::min(to, b);
        }
        rows[y] = cv::Vec2i(int(std::ceil(std::max(0.0, from))), int(std::floor(std::min(size.width - 1.0, to))));
    }
    return rows;
}

// Every row whole.
Inside whole(const cv::Size &size)
{
    return Inside(size.height, cv::Vec2i(0, size.width - 1));
}

// energy = the sum over the three channels of |here - up|: the magnitude of the
// frame's Laplacian coefficients at one scale.
void laplacianEnergy(const cv::Mat &here, const cv::Mat &up, cv::Mat &energy)
{
    cv::parallel_for_(cv::Range(0, here.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar *a = here.ptr<uchar>(y);
            const uchar *b = up.ptr<uchar>(y);
            ushort *e = energy.ptr<ushort>(y);
            for (int x = 0; x < here.cols; ++x)
                e[x] = ushort(std::abs(a[3 * x] - b[3 * x]) + std::abs(a[3 * x + 1] - b[3 * x + 1])
                              + std::abs(a[3 * x + 2] - b[3 * x + 2]));
        }
    });
}

// Zeroes take outside the inside of each row.
void keepInside(cv::Mat &take, const Inside &inside)
{
    for (int y = 0; y < take.rows; ++y) {
        uchar *row = take.ptr<uchar>(y);
        const int first = std::min(take.cols, std::max(0, inside[y][0]));
        const int last = std::max(first - 1, std::min(take.cols - 1, inside[y][1]));
        std::fill(row, row + first, uchar(0));
        std::fill(row + last + 1, row + take.cols, uchar(0));
    }
}

// Where votes (all where empty) hold a majority, inside: the frame's coefficients
// (here - up, or here alone at the coarsest scale where up is empty) replace the
// result's, with their activity, and depth (when not empty) gets the frame's number.
void keepWhere(const cv::Mat &here, const cv::Mat &up, const cv::Mat &votes, const Inside &inside,
               const cv::Mat &activity, cv::Mat &detail, cv::Mat &kept, cv::Mat &depth, uchar frameNumber)
{
    cv::parallel_for_(cv::Range(0, here.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar *a = here.ptr<uchar>(y);
            const uchar *b = up.empty() ? nullptr : up.ptr<uchar>(y);
            const uchar *vote = votes.empty() ? nullptr : votes.ptr<uchar>(y);
            const ushort *act = activity.ptr<ushort>(y);
            short *d = detail.ptr<short>(y);
            ushort *k = kept.ptr<ushort>(y);
            uchar *n = depth.empty() ? nullptr : depth.ptr<uchar>(y);
            const int last = std::min(here.cols - 1, inside[y][1]);
            for (int x = std::max(0, inside[y][0]); x <= last; ++x) {
                if (vote && vote[x] <= 127)
                    continue;
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = short(a[3 * x + c] - (b ? b[3 * x + c] : 0));
                k[x] = act[x];
                if (n)
                    n[x] = frameNumber;
            }
        }
    });
}

} // namespace

FocusStacker::FocusStacker() = default;

cv::Size FocusStacker::frameSize() const
{
    return m_size;
}

int FocusStacker::framesSeen() const
{
    return m_seen;
}

int FocusStacker::framesMerged() const
{
    return m_merged;
}

int FocusStacker::framesAddedNothing() const
{
    return m_addedNothing;
}

int FocusStacker::framesNotAligned() const
{
    return m_notAligned;
}

void FocusStacker::cancel()
{
    m_cancelled = true;
}

bool FocusStacker::isCancelled() const
{
    return m_cancelled;
}

FocusStacker::Outcome FocusStacker::add(const cv::Mat &frame)
{
    if (m_cancelled)
        return Outcome::Cancelled;
    if (frame.type() != CV_8UC3 || frame.empty() || (!m_size.empty() && frame.size() != m_size))
        return Outcome::WrongSize;
    ++m_seen;
    Workspace &work = m_work;
    const bool first = m_levels.empty();
    if (first) {
        m_size = frame.size();
        m_proxyLevel = 0;
        while ((std::max(m_size.width, m_size.height) >> m_proxyLevel) > proxyLongSide)
            ++m_proxyLevel;
        m_scales = 0;
        while (m_scales < 10 && (std::min(m_size.width, m_size.height) >> (m_scales + 1)) >= coarsestSide)
            ++m_scales;
        // The scales' stage needs the most: the frame's expanded coarser scale
        // (3 bytes a pixel), its energy (2), two activities (2, and a quarter of
        // that for the odd scales) and the choice (1).
        const size_t pixels = size_t(m_size.area());
        const size_t scales = aligned(3 * pixels) + aligned(2 * pixels) + aligned(2 * pixels)
                              + aligned(2 * pixels / 4 + 2 * size_t(m_size.width + m_size.height)) + aligned(pixels);
        work.arena.create(1, int(std::max(scales, FocusStackWarp::scratchBytes(m_size, m_size))), CV_8U);
    }
    const cv::Mat grey = carve(0, m_size, CV_8U);
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    cv::pyrDown(grey, work.half);
    cv::pyrDown(work.half, work.quarter);
    const cv::Mat *proxy = m_proxyLevel == 0 ? &grey : m_proxyLevel == 1 ? &work.half : &work.quarter;
    for (int level = 2; level < m_proxyLevel; ++level) {
        cv::pyrDown(*proxy, work.proxy);
        proxy = &work.proxy;
    }
    tileSharpness(grey);

    cv::Matx23d transform(1, 0, 0, 0, 1, 0);
    if (first) {
        m_aligner.setReference(*proxy, m_size, 1 << m_proxyLevel);
        m_bestTiles = work.tiles.clone();
    } else {
        if (!m_aligner.align(*proxy, transform)) {
            ++m_notAligned;
            return Outcome::NotAligned;
        }
        if (!addsSomething(transform)) {
            ++m_addedNothing;
            return Outcome::AddedNothing;
        }
    }
    if (m_cancelled || !merge(frame, transform, first))
        return Outcome::Cancelled;
    if (!first)
        cv::max(m_bestTiles, work.movedTiles, m_bestTiles);
    ++m_merged;
    return Outcome::Merged;
}

cv::Mat FocusStacker::carve(size_t offset, const cv::Size &size, int type)
{
    const size_t bytes = size_t(size.area()) * CV_ELEM_SIZE(type);
    CV_Assert(offset + bytes <= m_work.arena.total());
    return cv::Mat(size, type, m_work.arena.data + offset);
}

void FocusStacker::tileSharpness(const cv::Mat &grey)
{
    Workspace &work = m_work;
    const int side = tileSide(m_size);
    const cv::Size tiles((m_size.width + side - 1) / side, (m_size.height + side - 1) / side);
    const size_t pixels = aligned(size_t(m_size.area()));
    // The detail of the finest scale and of the next, each averaged per tile.
    cv::Mat up = carve(pixels, m_size, CV_8U);
    cv::Mat detail = carve(2 * pixels, m_size, CV_8U);
    cv::pyrUp(work.half, up, m_size);
    cv::absdiff(grey, up, detail);
    cv::Mat fine;
    cv::resize(detail, fine, tiles, 0, 0, cv::INTER_AREA);
    up = carve(pixels, work.half.size(), CV_8U);
    detail = carve(2 * pixels, work.half.size(), CV_8U);
    cv::pyrUp(work.quarter, up, work.half.size());
    cv::absdiff(work.half, up, detail);
    cv::Mat coarse;
    cv::resize(detail, coarse, tiles, 0, 0, cv::INTER_AREA);
    cv::add(fine, coarse, work.tiles, cv::noArray(), CV_32F);
}

bool FocusStacker::addsSomething(const cv::Matx23d &transform)
{
    // The tile map seen as a picture of its own: a tile's centre lies at side * x + o
    // in the frame's pixels.
    const double side = tileSide(m_size);
    const double o = (side - 1.0) / 2.0;
    cv::Matx23d m = transform;
    for (int r = 0; r < 2; ++r)
        m(r, 2) = (m(r, 0) * o + m(r, 1) * o + m(r, 2) - o) / side;
    cv::warpAffine(m_work.tiles, m_work.movedTiles, m, m_bestTiles.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::Mat sharper;
    cv::compare(m_work.movedTiles, m_bestTiles * sharperFactor + sharperMargin, sharper, cv::CMP_GT);
    const int needed = std::max(1, int(std::lround(sharperShare * double(sharper.total()))));
    return cv::countNonZero(sharper) >= needed;
}

bool FocusStacker::merge(const cv::Mat &frame, const cv::Matx23d &transform, bool first)
{
    Workspace &work = m_work;
    const int levels = m_scales;
    std::vector<cv::Mat> &gaussian = work.gaussian;
    gaussian.resize(levels + 1);
    const bool moved = !isIdentity(transform);
    cv::Mat aligned = frame;
    if (moved) {
        gaussian[0].create(m_size, CV_8UC3);
        FocusStackWarp::apply(frame, gaussian[0], transform, work.arena.data);
        aligned = gaussian[0];
    }
    for (int l = 1; l <= levels; ++l)
        cv::pyrDown(l == 1 ? aligned : gaussian[l - 1], gaussian[l]);
    if (first) {
        m_levels.assign(levels + 1, Level());
        m_depth = cv::Mat::zeros(levels >= depthLevel ? gaussian[depthLevel].size() : m_size, CV_8U);
    }
    const uchar frameNumber = uchar(std::min(m_seen - 1, 255));
    // Where each stage's pictures lie in the arena (see add()).
    const size_t pixels = size_t(m_size.area());
    const size_t upAt = 0;
    const size_t energyAt = upAt + ::aligned(3 * pixels);
    const size_t evenAt = energyAt + ::aligned(2 * pixels);
    const size_t oddAt = evenAt + ::aligned(2 * pixels);
    const size_t takeAt = oddAt + ::aligned(2 * pixels / 4 + 2 * size_t(m_size.width + m_size.height));
    cv::Mat finer;
    for (int l = 0; l <= levels; ++l) {
        if (m_cancelled)
            return false;
        const cv::Mat &here = l == 0 ? aligned : gaussian[l];
        const cv::Size size = here.size();
        const int window = l < 2 ? 5 : 3;
        cv::Mat up;
        cv::Mat activity = carve(l % 2 == 0 ? evenAt : oddAt, size, CV_16U);
        if (l < levels) {
            up = carve(upAt, size, CV_8UC3);
            cv::pyrUp(gaussian[l + 1], up, size);
            cv::Mat energy = carve(energyAt, size, CV_16U);
            laplacianEnergy(here, up, energy);
            cv::boxFilter(energy, activity, CV_16U, cv::Size(window, window));
        } else {
            activity.setTo(0);
        }
        // The finer scales' sharpness counts at this one, so that every scale
        // takes its detail from the frame that is in focus there.
        if (!finer.empty()) {
            cv::Mat down = carve(energyAt, size, CV_16U);
            cv::pyrDown(finer, down, size);
            cv::add(activity, down, activity);
        }
        finer = activity;
        Level &level = m_levels[l];
        cv::Mat depth = l == std::min(depthLevel, levels) ? m_depth : cv::Mat();
        if (first) {
            level.detail.create(size, CV_16SC3);
            level.activity.create(size, CV_16U);
            keepWhere(here, up, cv::Mat(), whole(size), activity, level.detail, level.activity, depth, frameNumber);
            continue;
        }
        // What lies outside the frame is never chosen, nor a coefficient that draws on it.
        const Inside inside = moved ? insideOf(size, 1 << l, transform, m_size, 2.0 * (1 << l)) : whole(size);
        cv::Mat take = carve(takeAt, size, CV_8U);
        cv::compare(activity, level.activity, take, cv::CMP_GT);
        if (moved)
            keepInside(take, inside);
        // The majority of the neighbourhood decides, so that single coefficients
        // picked by noise do not speckle the result.
        cv::Mat votes = carve(energyAt, size, CV_8U);
        cv::boxFilter(take, votes, -1, cv::Size(window, window));
        keepWhere(here, up, votes, inside, activity, level.detail, level.activity, depth, frameNumber);
    }
    return true;
}

cv::Mat FocusStacker::collapse(int stop)
{
    const int top = int(m_levels.size()) - 1;
    // Two places in the arena take turns: the even scales' sums at its start, the
    // odd ones' after the largest even one.
    const size_t oddAt = aligned(size_t(m_levels[0].detail.total()) * 6);
    cv::Mat picture = carve(top % 2 == 0 ? 0 : oddAt, m_levels[top].detail.size(), CV_16SC3);
    m_levels[top].detail.copyTo(picture);
    for (int l = top - 1; l >= stop; --l) {
        cv::Mat finer = carve(l % 2 == 0 ? 0 : oddAt, m_levels[l].detail.size(), CV_16SC3);
        cv::pyrUp(picture, finer, finer.size());
        cv::add(finer, m_levels[l].detail, finer);
        picture = finer;
    }
    cv::Mat result;
    picture.convertTo(result, CV_8U);
    return result;
}

cv::Mat FocusStacker::preview(const cv::Size &bounds)
{
    if (m_levels.empty())
        return cv::Mat();
    int stop = 0;
    while (stop + 1 < int(m_levels.size())
           && (m_levels[stop].detail.cols > bounds.width || m_levels[stop].detail.rows > bounds.height))
        ++stop;
    return collapse(stop);
}

cv::Mat FocusStacker::result()
{
    return preview(m_size);
}

cv::Mat FocusStacker::depthMap() const
{
    if (m_depth.empty())
        return cv::Mat();
    cv::Mat map;
    cv::resize(m_depth, map, m_size, 0, 0, cv::INTER_NEAREST);
    return map;
}
