#pragma once

#include <QImage>

namespace cv {
class Mat;
}

// Turns an 8-bit frame into a displayable picture. Three channels (BGR) give a
// deep copy in RGB888; one channel gives a grey Indexed8 picture that shares the
// frame's pixels (and keeps them alive). Anything else logs an error and gives a
// null picture.
QImage IplImageToQImage(const cv::Mat &iplImage);

// The same into picture, writing over its pixels instead of allocating new ones
// when nothing else shares them and it already has the frame's size and format
// (a live view converts many megabytes a second). Otherwise picture is replaced.
void IplImageToQImage(const cv::Mat &iplImage, QImage &picture);
