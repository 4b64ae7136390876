/*
 * Owns one TurboJPEG decompressor handle, created by the constructor and destroyed by the
 * destructor, and uses it for every decode call. Each public call starts with readHeader, which
 * checks the handle and the bytes and reads the size and subsampling. Failures set m_error, either
 * directly or through fail, which copies the library's message. decodeScaled decodes into a new
 * picture on each call. decodeI420 decodes the raw planes into member buffers reused across calls,
 * then crops to an even size, brings chroma to half size and maps both luma and chroma to video
 * range through lookup tables built once.
 */
#include "platform/jpegdecoder.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <array>
#include <cmath>

namespace {

// A warning is as final as an error: libjpeg warns where a frame was cut short or
// its data is corrupt, and fills what it could not read with grey.
constexpr int refuseDamage = TJFLAG_STOPONWARNING;

tjhandle handleOf(void *handle)
{
    return static_cast<tjhandle>(handle);
}

// The library reads byteCount bytes straight from data, so the bytes must be 8-bit and in one
// block; a non-continuous Mat would have gaps.
bool holdsBytes(const cv::Mat &jpeg)
{
    return !jpeg.empty() && jpeg.depth() == CV_8U && jpeg.isContinuous();
}

unsigned long byteCount(const cv::Mat &jpeg)
{
    // For example, a 1x5000 CV_8UC1 row gives 5000.
    return static_cast<unsigned long>(jpeg.total() * jpeg.elemSize());
}

// JPEG's YCbCr spans 0-255 (JFIF); video's is 16-235 for Y and 16-240 for Cb and
// Cr, as the encoder and every player read it.
const cv::Mat &videoRangeLuma()
{
    // Built on first use; C++ static initialisation runs this once, even with several threads.
    // Examples: 0 maps to 16, 128 to 126, 255 to 235.
    static const cv::Mat table = [] {
        cv::Mat values(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i)
            values.at<uchar>(i) = cv::saturate_cast<uchar>(std::lround(16.0 + i * 219.0 / 255.0));
        return values;
    }();
    return table;
}

const cv::Mat &videoRangeChroma()
{
    // Examples: 0 maps to 16, 128 stays 128, 255 maps to 240.
    static const cv::Mat table = [] {
        cv::Mat values(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i)
            values.at<uchar>(i) = cv::saturate_cast<uchar>(std::lround(128.0 + (i - 128) * 224.0 / 255.0));
        return values;
    }();
    return table;
}

} // namespace

// tjInitDecompress may return null; readHeader then fails every call with a message instead of
// using the handle.
JpegDecoder::JpegDecoder()
    : m_handle(tjInitDecompress())
{
}

JpegDecoder::~JpegDecoder()
{
    if (m_handle)
        tjDestroy(handleOf(m_handle));
}

bool JpegDecoder::readSize(const cv::Mat &jpeg, cv::Size *size)
{
    int width = 0;
    int height = 0;
    int subsampling = 0;
    if (!readHeader(jpeg, &width, &height, &subsampling))
        return false;
    *size = cv::Size(width, height);
    return true;
}

bool JpegDecoder::decodeBgr(const cv::Mat &jpeg, cv::Mat &picture)
{
    return decodeScaled(jpeg, 1, Order::Bgr, Quality::Accurate, picture);
}

bool JpegDecoder::decodeScaled(const cv::Mat &jpeg, int denominator, Order order, Quality quality,
                               cv::Mat &picture)
{
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) {
        m_error = QString("no scale 1/%1").arg(denominator);
        return false;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    if (!readHeader(jpeg, &width, &height, &subsampling))
        return false;
    const tjscalingfactor factor{1, denominator};
    // TJSCALED rounds up: 1281 columns at 1/2 give 641.
    cv::Mat decoded(TJSCALED(height, factor), TJSCALED(width, factor), CV_8UC3);
    const int flags = refuseDamage
                      | (quality == Quality::Fast ? TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE : TJFLAG_ACCURATEDCT);
    // The pitch comes from decoded.step. picture is assigned only after success, so it stays
    // untouched when decoding fails.
    if (tjDecompress2(handleOf(m_handle), jpeg.data, byteCount(jpeg), decoded.data, decoded.cols,
                      int(decoded.step), decoded.rows, order == Order::Bgr ? TJPF_BGR : TJPF_RGB, flags)
        != 0)
        return fail();
    picture = decoded;
    return true;
}

bool JpegDecoder::decodeI420(const cv::Mat &jpeg, cv::Mat &planes)
{
    int width = 0;
    int height = 0;
    int subsampling = 0;
    if (!readHeader(jpeg, &width, &height, &subsampling))
        return false;
    // Clearing the low bit drops an odd last column or row: 641 becomes 640, and a side of 1
    // becomes 0 and is refused.
    const int evenWidth = width & ~1;
    const int evenHeight = height & ~1;
    if (evenWidth == 0 || evenHeight == 0) {
        m_error = QString("a %1x%2 picture is too small for video").arg(width).arg(height);
        return false;
    }
    // A greyscale JPEG has only the Y plane; U and V are filled with neutral 128 below.
    const int components = subsampling == TJSAMP_GRAY ? 1 : 3;
    std::array<unsigned char *, 3> targets{};
    std::array<int, 3> strides{};
    for (int i = 0; i < components; ++i) {
        // The library gives each plane's size for the subsampling; 1280x720 at 4:2:0 gives 640x360
        // chroma planes. The buffers persist between calls.
        m_planes[i].create(tjPlaneHeight(i, height, subsampling), tjPlaneWidth(i, width, subsampling), CV_8UC1);
        targets[i] = m_planes[i].data;
        strides[i] = int(m_planes[i].step);
    }
    // Video needs no smooth upsampling, and the fast DCT is as good at its quality.
    if (tjDecompressToYUVPlanes(handleOf(m_handle), jpeg.data, byteCount(jpeg), targets.data(), width,
                                strides.data(), height, refuseDamage | TJFLAG_FASTDCT)
        != 0)
        return fail();

    // For 640x480 this is 720 rows: Y in rows 0-479, then U (320x240) and V packed after it.
    cv::Mat result(evenHeight * 3 / 2, evenWidth, CV_8UC1);
    cv::Mat luma = result.rowRange(0, evenHeight);
    // luma is a view into result, so the table writes straight into the output while the crop
    // drops odd edges.
    cv::LUT(m_planes[0](cv::Rect(0, 0, evenWidth, evenHeight)), videoRangeLuma(), luma);
    // U and V follow Y, each a quarter of its size, packed row after row.
    const cv::Size chromaSize(evenWidth / 2, evenHeight / 2);
    uchar *chromaStart = result.ptr(evenHeight);
    for (int i = 1; i < 3; ++i) {
        cv::Mat target(chromaSize, CV_8UC1, chromaStart + size_t(i - 1) * chromaSize.area());
        if (components == 1) {
            target.setTo(cv::Scalar(128));
            continue;
        }
        // The part of the plane that covers the even picture, brought to half size.
        const cv::Mat &plane = m_planes[i];
        // The share of the plane that covers the even picture. For 1280x720 at 4:2:0 this is
        // 640x360, equal to chromaSize, so the table is applied directly; at 4:2:2 it is 640x720
        // and is area-resized to 640x360 first.
        const cv::Size covering(int(std::lround(double(evenWidth) * plane.cols / width)),
                                int(std::lround(double(evenHeight) * plane.rows / height)));
        const cv::Mat source = plane(cv::Rect(cv::Point(), covering));
        if (covering == chromaSize) {
            cv::LUT(source, videoRangeChroma(), target);
        } else {
            // m_chroma is reused as scratch across calls.
            cv::resize(source, m_chroma, chromaSize, 0, 0, cv::INTER_AREA);
            cv::LUT(m_chroma, videoRangeChroma(), target);
        }
    }
    planes = result;
    return true;
}

QString JpegDecoder::errorString() const
{
    return m_error;
}

bool JpegDecoder::readHeader(const cv::Mat &jpeg, int *width, int *height, int *subsampling)
{
    if (!m_handle) {
        m_error = "the JPEG decoder could not be made";
        return false;
    }
    if (!holdsBytes(jpeg)) {
        m_error = "no JPEG data";
        return false;
    }
    int colourSpace = 0;
    if (tjDecompressHeader3(handleOf(m_handle), jpeg.data, byteCount(jpeg), width, height, subsampling,
                            &colourSpace)
        != 0)
        return fail();
    // A header can parse yet state a zero size; this case is refused here so that no empty picture
    // is allocated later.
    if (*width <= 0 || *height <= 0) {
        m_error = "a JPEG without a picture";
        return false;
    }
    return true;
}

bool JpegDecoder::fail()
{
    // Reads the message the handle holds from its last failed call, so fail is only called right
    // after one.
    m_error = QString::fromLocal8Bit(tjGetErrorStr2(handleOf(m_handle)));
    return false;
}
