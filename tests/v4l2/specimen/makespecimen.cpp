// Writes the realistic specimen of the test cameras and benchmarks: a detailed
// stained section painted by SpecimenPainter, as a JPEG of high quality, and its
// depth map as an 8-bit PNG.
//
//   makespecimen FOLDER [WxH]   writes FOLDER/specimen.jpg and FOLDER/specimen-depth.png,
//                               2880x2160 unless WxH says otherwise
//
// The pictures are kept in the tree (tests/v4l2/specimen), so that every run of
// the tests and benchmarks sees the same ones; run this again when the painter changes.

#include "capture/specimenpainter.h"

#include <opencv2/imgcodecs.hpp>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    cv::Size size(2880, 2160);
    if ((argc != 2 && argc != 3) || (argc == 3 && (std::sscanf(argv[2], "%dx%d", &size.width, &size.height) != 2
                                                   || size.width < 64 || size.height < 64))) {
        std::fprintf(stderr, "usage: makespecimen FOLDER [WxH]\n");
        return 2;
    }
    const std::string folder = argv[1];
    cv::Mat picture;
    cv::Mat depth;
    SpecimenPainter::paint(size, 0x6366, &picture, &depth);
    const std::string pictureFile = folder + "/specimen.jpg";
    const std::string depthFile = folder + "/specimen-depth.png";
    if (!cv::imwrite(pictureFile, picture, {cv::IMWRITE_JPEG_QUALITY, 92})
        || !cv::imwrite(depthFile, depth, {cv::IMWRITE_PNG_COMPRESSION, 9})) {
        std::fprintf(stderr, "makespecimen: cannot write into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", pictureFile.c_str(), depthFile.c_str());
    return 0;
}
