/*
 * Measures the colour content of a QImage by visiting every pixel in 32-bit RGB form. share counts
 * the pixels a predicate accepts and divides by the pixel count. mean averages the red, green and
 * blue of the accepted pixels. near is a per-channel tolerance test that can serve as such a
 * predicate.
 */
#include "tests/common/pixelstatistics.h"

namespace {

// Calls visit() with every pixel of the picture, as 32-bit RGB.
void forEachPixel(const QImage &picture, const std::function<void(QRgb)> &visit)
{
    // Converting first lets every input format be read the same way, as one QRgb per pixel along
    // each scan line.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            visit(line[x]);
    }
}

} // namespace

double PixelStatistics::share(const QImage &picture, const std::function<bool(QRgb)> &matches)
{
    if (picture.isNull())
        return 0.0;
    qint64 matching = 0;
    forEachPixel(picture, [&](QRgb pixel) { matching += matches(pixel) ? 1 : 0; });
    // The product is 64-bit so that large pictures cannot overflow it; 300 matching pixels in a
    // 100x10 picture give 0.3.
    return double(matching) / (qint64(picture.width()) * picture.height());
}

QColor PixelStatistics::mean(const QImage &picture, const std::function<bool(QRgb)> &matches)
{
    qint64 count = 0;
    qint64 red = 0, green = 0, blue = 0;
    forEachPixel(picture, [&](QRgb pixel) {
        if (!matches(pixel))
            return;
        ++count;
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
    });
    // Integer division truncates each channel: red sums of 301 over 2 pixels give 150.
    return count == 0 ? QColor() : QColor(int(red / count), int(green / count), int(blue / count));
}

bool PixelStatistics::near(QRgb pixel, const QColor &colour, int tolerance)
{
    // Alpha is not compared; a tolerance of 0 requires an exact match in all three channels.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}
