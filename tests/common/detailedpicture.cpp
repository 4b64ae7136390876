/*
 * Builds synthetic test pictures and turns them into camera JPEG frames. make paints a colour
 * gradient, draws seeded discs and lines over it, then adds normal grain. jpeg compresses a
 * picture with TurboJPEG into a one-row byte matrix, converting it to grey first when grey
 * subsampling is asked for.
 */
#include "tests/common/detailedpicture.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <cstring>
#include <memory>

cv::Mat DetailedPicture::make(const cv::Size &size, double noise, int seed)
{
    cv::Mat picture(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(210 + 30 * x / size.width), uchar(30 + 30 * y / size.height),
                                                  uchar(160 - 40 * x / size.width));
    }
    cv::RNG rng{uint64(seed)};
    // One disc per 2000 pixels, each with a dark core of a third its radius plus one: a 1280x1024
    // picture gets 655 discs and, below, 163 lines.
    for (int i = 0; i < size.area() / 2000; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = rng.uniform(4, 30);
        cv::circle(picture, centre, radius, cv::Scalar(rng.uniform(20, 120), rng.uniform(40, 200), rng.uniform(60, 255)),
                   cv::FILLED, cv::LINE_AA);
        cv::circle(picture, centre, radius / 3 + 1, cv::Scalar(30, 20, 80), cv::FILLED, cv::LINE_AA);
    }
    for (int i = 0; i < size.area() / 8000; ++i)
        cv::line(picture, cv::Point(rng.uniform(0, size.width), rng.uniform(0, size.height)),
                 cv::Point(rng.uniform(0, size.width), rng.uniform(0, size.height)), cv::Scalar(240, 230, 250), 1,
                 cv::LINE_AA);
    // Grain is added in signed 16-bit, so negative noise subtracts instead of wrapping; the
    // conversion back saturates each value to 0..255.
    cv::Mat grain(size, CV_16SC3);
    rng.fill(grain, cv::RNG::NORMAL, 0, noise);
    cv::Mat noisy;
    picture.convertTo(noisy, CV_16SC3);
    noisy += grain;
    noisy.convertTo(picture, CV_8UC3);
    return picture;
}

cv::Mat DetailedPicture::jpeg(const cv::Mat &picture, int subsampling, int quality)
{
    // The unique_ptr destroys the TurboJPEG handle on every return, including the early one on
    // failure.
    const std::unique_ptr<void, int (*)(tjhandle)> compressor(tjInitCompress(), tjDestroy);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    cv::Mat source = picture;
    int format = TJPF_BGR;
    if (subsampling == TJSAMP_GRAY) {
        cv::cvtColor(picture, source, cv::COLOR_BGR2GRAY);
        format = TJPF_GRAY;
    }
    // The row stride is passed so that padded Mats are read correctly, and a grey source is sent
    // as TJPF_GRAY. With bytes null, TurboJPEG allocates the output buffer itself, and tjFree
    // releases it after the copy.
    if (tjCompress2(compressor.get(), source.data, source.cols, int(source.step), source.rows, format, &bytes, &size,
                    subsampling, quality, 0)
        != 0)
        return cv::Mat();
    // Copies the bytes into a Mat that OpenCV owns, so the TurboJPEG buffer can be freed straight
    // away.
    cv::Mat frame(1, int(size), CV_8UC1);
    std::memcpy(frame.data, bytes, size);
    tjFree(bytes);
    return frame;
}

