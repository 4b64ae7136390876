#pragma once

#include <QString>

#include <opencv2/core/mat.hpp>

// Decodes the JPEG frames of MJPG cameras with libjpeg-turbo's TurboJPEG API into
// the layout each use of a frame needs, at a fraction of the cost of the generic
// image reader. A frame the library warns about (a transfer cut short, corrupted
// bytes) is refused whole, so no half-decoded picture ever leaves a decoder. One
// decoder serves one thread at a time.
class JpegDecoder
{
public:
    // How a picture is decoded: Accurate (integer DCT, smooth chroma upsampling)
    // for what is kept, Fast (fast DCT, plain upsampling) for what is only shown.
    enum class Quality { Accurate, Fast };
    // The channel order of a decoded colour picture.
    enum class Order { Bgr, Rgb };

    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // The picture size that jpeg (one row of bytes) states; false when it has no
    // readable header.
    bool readSize(const cv::Mat &jpeg, cv::Size *size);
    // Decodes jpeg (one row of bytes) at full size and full quality into picture as
    // 8-bit BGR. The picture is always a new one, so a picture handed out before
    // keeps its pixels; false, with picture untouched, for a damaged frame.
    bool decodeBgr(const cv::Mat &jpeg, cv::Mat &picture);
    // Decodes jpeg into picture scaled by 1/denominator (1, 2, 4 or 8; each side
    // rounded up) in order, with quality. Otherwise as decodeBgr().
    bool decodeScaled(const cv::Mat &jpeg, int denominator, Order order, Quality quality, cv::Mat &picture);
    // Decodes jpeg into planes as I420 for a video encoder: one 8-bit plane of
    // width x 1.5 height holding Y, then U, then V at half size, in the limited
    // range of BT.601 video; odd last rows and columns are left out. Otherwise as
    // decodeBgr().
    bool decodeI420(const cv::Mat &jpeg, cv::Mat &planes);

    // Why the last call failed (the library's own message).
    QString errorString() const;

private:
    // Reads the header of jpeg; sets the library's error text on failure.
    bool readHeader(const cv::Mat &jpeg, int *width, int *height, int *subsampling);
    // Notes the library's message for a failed call and returns false.
    bool fail();

    void *m_handle = nullptr; // the TurboJPEG decompressor
    QString m_error;
    // The planes as the JPEG holds them, before they are brought to I420.
    cv::Mat m_planes[3];
    cv::Mat m_chroma;
};
