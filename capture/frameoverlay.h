#pragma once

#include "capture/processingflags.h"
#include "common/scalebar.h"

#include <QByteArray>
#include <QSize>

#include <optional>

namespace cv {
class Mat;
}

// What the processing stage draws into the frames the switches ask for: the
// date-time stamp and the scale bar. Used on the processing thread only.
class FrameOverlay
{
public:
    // Takes over the switches; a changed calibration is laid out afresh.
    void setFlags(const ProcessingFlags &flags);
    // True when some overlay is switched on (it may still not fit a frame).
    bool isActive() const;
    // Draws the overlays that are on into picture (8-bit BGR).
    void draw(cv::Mat &picture);

    // Draws text into image as the date-time stamp appears: red, Hershey simplex at
    // half size, its baseline starting at (0, 20).
    static void drawStamp(cv::Mat &image, const QByteArray &text);

private:
    // Draws the scale bar of calibration into picture, where it fits the picture.
    void drawScaleBar(cv::Mat &picture, const Calibration &calibration);

    ProcessingFlags m_flags;
    // The bar last laid out, kept while frame size and calibration stay the same.
    std::optional<ScaleBar> m_scaleBar;
    QSize m_scaleBarFrame;
};
