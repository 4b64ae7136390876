/*
 * Enumerates a V4L2 node's formats, sizes and frame intervals into offers, then reduces them to
 * one mode per size and picks a starting size. query() keeps only formats in the convertible list
 * and turns each stepwise size range into the common sizes that fall on its steps. It then asks
 * for the rates of each size. choose() merges offers of equal size and sorts the result by area,
 * and startSize() and find() rely on that sorted list.
 */
#include "platform/cameramodes.h"

#include "platform/v4l2node.h"

#include <algorithm>
#include <cerrno>

#include <linux/videodev2.h>

namespace {

// Formats OpenCV's V4L2 capture turns into BGR frames.
const quint32 convertible[] = {
    V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_JPEG,   V4L2_PIX_FMT_YUYV,  V4L2_PIX_FMT_UYVY,  V4L2_PIX_FMT_NV12,
    V4L2_PIX_FMT_NV21,  V4L2_PIX_FMT_YUV420, V4L2_PIX_FMT_YVU420, V4L2_PIX_FMT_RGB24, V4L2_PIX_FMT_BGR24,
    V4L2_PIX_FMT_GREY,
};

// Sizes offered out of a stepwise or continuous range, where it holds them.
const QSize commonSizes[] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 720}, {1280, 1024},
                             {1600, 1200}, {1920, 1080}, {2592, 1944}, {3840, 2160}};

// The bounds keep a faulty driver from keeping us asking.
constexpr quint32 maxEntries = 256;

// The largest size a camera starts at on its own: more costs decoding time for little gain on screen.
constexpr int startWidthLimit = 1920;
constexpr int startHeightLimit = 1080;

// With range 320..1920 and step 16, 1280 is on the steps because (1280-320) % 16 = 0; a step of 0
// or 1 accepts any value in the range.
bool onSteps(int value, quint32 minimum, quint32 maximum, quint32 step)
{
    return quint32(value) >= minimum && quint32(value) <= maximum && (step <= 1 || (quint32(value) - minimum) % step == 0);
}

QList<double> ratesOf(const V4l2Node &node, quint32 fourcc, const QSize &size)
{
    QList<double> rates;
    for (quint32 index = 0; index < maxEntries; ++index) {
        v4l2_frmivalenum interval = {};
        interval.index = index;
        interval.pixel_format = fourcc;
        interval.width = quint32(size.width());
        interval.height = quint32(size.height());
        if (node.request(VIDIOC_ENUM_FRAMEINTERVALS, &interval) != 0)
            break;
        // A range of intervals: its shortest one is the best rate.
        const v4l2_fract fastest = interval.type == V4L2_FRMIVAL_TYPE_DISCRETE ? interval.discrete
                                                                                 : interval.stepwise.min;
        // A rate is the denominator over the numerator, so an interval of 1/30 s gives 30.0 fps; a
        // zero part is skipped to avoid dividing by zero.
        if (fastest.numerator > 0 && fastest.denominator > 0)
            rates.append(double(fastest.denominator) / fastest.numerator);
        // A stepwise or continuous answer is taken as the only entry, so the loop stops after it.
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            break;
    }
    return rates;
}

double bestRate(const CameraModes::Offer &offer)
{
    return offer.rates.isEmpty() ? 0.0 : *std::max_element(offer.rates.begin(), offer.rates.end());
}

} // namespace

bool CameraModes::query(const QString &devicePath, QList<Offer> *offers, int *error)
{
    offers->clear();
    const V4l2Node node(devicePath);
    if (!node.isOpen()) {
        *error = node.openError();
        return false;
    }
    for (quint32 formatIndex = 0; formatIndex < maxEntries; ++formatIndex) {
        v4l2_fmtdesc format = {};
        format.index = formatIndex;
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        const int result = node.request(VIDIOC_ENUM_FMT, &format);
        // EINVAL at index 0 means the node lists no formats, which still counts as success with no
        // offers.
        if (result == EINVAL)
            break; // past the last format
        if (result != 0) {
            *error = result;
            return false;
        }
        if (std::find(std::begin(convertible), std::end(convertible), format.pixelformat) == std::end(convertible))
            continue;

        QList<QSize> sizes;
        for (quint32 sizeIndex = 0; sizeIndex < maxEntries; ++sizeIndex) {
            v4l2_frmsizeenum size = {};
            size.index = sizeIndex;
            size.pixel_format = format.pixelformat;
            // Any error here only ends this format's size list; a format with no sizes adds no
            // offers.
            if (node.request(VIDIOC_ENUM_FRAMESIZES, &size) != 0)
                break;
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                sizes.append(QSize(int(size.discrete.width), int(size.discrete.height)));
                continue;
            }
            const v4l2_frmsize_stepwise &range = size.stepwise;
            for (const QSize &common : commonSizes) {
                if (onSteps(common.width(), range.min_width, range.max_width, range.step_width)
                    && onSteps(common.height(), range.min_height, range.max_height, range.step_height))
                    sizes.append(common);
            }
            break; // a range is the format's only entry
        }
        for (const QSize &size : sizes)
            offers->append({format.pixelformat, size, ratesOf(node, format.pixelformat, size)});
    }
    return true;
}

QList<CameraModes::Mode> CameraModes::choose(const QList<Offer> &offers)
{
    QList<Mode> modes;
    for (const Offer &offer : offers) {
        const auto same = std::find_if(modes.begin(), modes.end(), [&](const Mode &m) { return m.size == offer.size; });
        const Mode candidate{offer.size, offer.fourcc, bestRate(offer)};
        if (same == modes.end()) {
            modes.append(candidate);
            continue;
        }
        const bool sameIsMjpg = same->fourcc == V4L2_PIX_FMT_MJPEG;
        const bool candidateIsMjpg = offer.fourcc == V4L2_PIX_FMT_MJPEG;
        // When both or neither are MJPG, the faster rate wins; an MJPG offer replaces a non-MJPG
        // mode, but never the reverse. For example, YUYV 1280x720 at 10 followed by MJPG at 30
        // ends as MJPG at 30.
        if (sameIsMjpg == candidateIsMjpg ? candidate.fps > same->fps : candidateIsMjpg)
            *same = candidate;
    }
    // Orders by pixel area, then by width on equal area: 1280x720 (921600) comes before 1280x1024
    // (1310720).
    std::stable_sort(modes.begin(), modes.end(), [](const Mode &a, const Mode &b) {
        const qint64 areaA = qint64(a.size.width()) * a.size.height();
        const qint64 areaB = qint64(b.size.width()) * b.size.height();
        return areaA != areaB ? areaA < areaB : a.size.width() < b.size.width();
    });
    return modes;
}

QSize CameraModes::startSize(const QList<Mode> &modes, const QSize &stored)
{
    if (modes.isEmpty())
        return QSize();
    // A stored size is kept only on an exact match; otherwise the limits below decide.
    if (find(modes, stored))
        return stored;
    // Starts from the smallest mode, so that it is the result when no mode fits within the limits.
    QSize start = modes.first().size;
    for (const Mode &mode : modes) {
        if (mode.size.width() <= startWidthLimit && mode.size.height() <= startHeightLimit)
            start = mode.size; // the modes run from small to large
    }
    return start;
}

const CameraModes::Mode *CameraModes::find(const QList<Mode> &modes, const QSize &size)
{
    const auto found = std::find_if(modes.begin(), modes.end(), [&](const Mode &m) { return m.size == size; });
    // The pointer points into modes and stays valid only while that list is alive and unchanged.
    return found == modes.end() ? nullptr : &*found;
}
