#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>

#include <functional>

// What a picture shows, told by its pixels: how much of it has a kind of colour,
// and what colour that part has on average.
class PixelStatistics
{
public:
    // The part (0 to 1) of the picture's pixels for which matches() holds; 0 for a null picture.
    static double share(const QImage &picture, const std::function<bool(QRgb)> &matches);
    // The mean colour of the pixels for which matches() holds; invalid when none does.
    static QColor mean(const QImage &picture, const std::function<bool(QRgb)> &matches);
    // True for a pixel within tolerance of colour in each of red, green and blue.
    static bool near(QRgb pixel, const QColor &colour, int tolerance);
};
