/*
 * Lays out and paints a scale bar in a picture's lower-right corner. forPicture picks a round
 * length near a fifth of the width and sizes the font, bar and box from the height. It computes
 * all rectangles once, so paint only fills and draws them.
 */
#include "common/scalebar.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <cmath>

double ScaleBar::roundLength(double target)
{
    if (!std::isfinite(target) || target <= 0.0)
        return 0.0;
    // Snaps to 1, 2, 5 or 10 times a power of ten by the smallest ratio error. For a target of 37,
    // power 10 gives the candidates 10, 20, 50 and 100, and 50 wins.
    const double exponent = std::floor(std::log10(target));
    const double power = std::pow(10.0, exponent);
    double best = power;
    for (double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        const double candidate = mantissa * power;
        if (std::fabs(std::log(candidate / target)) < std::fabs(std::log(best / target)))
            best = candidate;
    }
    return best;
}

std::optional<ScaleBar> ScaleBar::forPicture(const QSize &picture, const MeasureScale &scale)
{
    if (!scale.isCalibrated() || picture.width() <= 0 || picture.height() <= 0 || scale.unitsPerPixel() <= 0.0)
        return std::nullopt;
    ScaleBar bar;
    // With a picture 1000 pixels wide at 0.5 um per pixel, the target is 100 um, so the length is
    // 100 and the bar is 200 pixels.
    bar.m_length = roundLength(picture.width() / 5.0 * scale.unitsPerPixel());
    bar.m_unit = scale.unitSymbol();
    const double barPixels = bar.m_length / scale.unitsPerPixel();

    // Sizes follow the picture's height, so the bar reads alike at every resolution.
    const int height = picture.height();
    // For a height of 800 pixels this gives font 27, thickness 7, margin 13 and padding 6.
    const int fontPixels = qBound(10, qRound(height / 30.0), 400);
    const int thickness = qMax(2, qRound(height / 120.0));
    const int margin = qMax(6, qRound(height / 60.0));
    const int padding = qMax(3, fontPixels / 4);
    bar.m_font.setPixelSize(fontPixels);
    bar.m_font.setBold(true);
    const QFontMetricsF metrics(bar.m_font);
    const double textWidth = metrics.horizontalAdvance(bar.label());
    const double textHeight = metrics.height();

    // The box is as wide as the longer of the bar and the label, and both are centred in it.
    const double boxWidth = qMax(barPixels, textWidth) + 2 * padding;
    const double boxHeight = padding + textHeight + padding / 2.0 + thickness + padding;
    bar.m_boxRect = QRectF(picture.width() - margin - boxWidth, picture.height() - margin - boxHeight, boxWidth,
                           boxHeight);
    const double centre = bar.m_boxRect.center().x();
    bar.m_barRect = QRectF(centre - barPixels / 2.0, bar.m_boxRect.bottom() - padding - thickness, barPixels,
                           thickness);
    bar.m_textRect = QRectF(centre - textWidth / 2.0, bar.m_boxRect.top() + padding, textWidth, textHeight);
    return bar;
}

QString ScaleBar::label() const
{
    // Round lengths have one significant digit; show exactly that many decimals.
    const int decimals = qMax(0, -int(std::floor(std::log10(m_length) + 1e-9)));
    return QLocale().toString(m_length, 'f', decimals) + " " + m_unit;
}

void ScaleBar::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(m_boxRect, QColor(0, 0, 0, 150));
    painter.fillRect(m_barRect, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(m_font);
    painter.setPen(Qt::white);
    painter.drawText(m_textRect, Qt::AlignCenter, label());
    painter.restore();
}

void ScaleBar::paintOnto(QImage &picture) const
{
    // The painter ends when the function returns, which finishes the drawing on the image.
    QPainter painter(&picture);
    paint(painter);
}
