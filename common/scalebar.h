#pragma once

#include "common/measurescale.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QImage;
class QPainter;

// A scale bar for a calibrated picture: a bar of a round length (1, 2 or 5 times a
// power of ten of the calibration's unit) about a fifth of the picture wide, with its
// length written above it, on a dark box in the bottom right corner. The live view,
// photos, videos and the preview window all draw it through this one class.
class ScaleBar
{
public:
    // The round length (1, 2 or 5 times a power of ten) nearest to target by ratio;
    // 0 for a target that is not a positive number.
    static double roundLength(double target);
    // The bar for a picture of this size at this scale; none for an uncalibrated
    // scale or an empty picture.
    static std::optional<ScaleBar> forPicture(const QSize &picture, const MeasureScale &scale);

    // The bar's length in the scale's unit, and in picture pixels.
    double length() const { return m_length; }
    double pixels() const { return m_barRect.width(); }
    // The length and unit written above the bar, for example "200 µm".
    QString label() const;
    // Where the bar and its box lie in the picture.
    QRectF barRect() const { return m_barRect; }
    QRectF boxRect() const { return m_boxRect; }

    // Draws box, bar and label with the painter, in picture coordinates.
    void paint(QPainter &painter) const;
    // Draws the bar into a picture that the bar was made for.
    void paintOnto(QImage &picture) const;

private:
    ScaleBar() = default;

    double m_length = 0.0;
    QString m_unit;
    QFont m_font;
    QRectF m_barRect;
    QRectF m_boxRect;
    QRectF m_textRect;
};
