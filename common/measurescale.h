#pragma once

#include "common/lengthunit.h"

#include <QString>

// How long one picture pixel is for a measurement: in pixels themselves before any
// calibration, else in the unit of the calibration that applies to the picture.
class MeasureScale
{
public:
    // One pixel per pixel, no calibration.
    MeasureScale() = default;
    // unitsPerPixel of unit per picture pixel, from the calibration named name (id).
    MeasureScale(double unitsPerPixel, LengthUnit unit, const QString &name, const QString &id);

    // True when the scale comes from a calibration (lengths are physical).
    bool isCalibrated() const { return m_unit != LengthUnit::Pixel; }
    double unitsPerPixel() const { return m_unitsPerPixel; }
    LengthUnit unit() const { return m_unit; }
    // The calibration's name and id; empty for pixels.
    QString calibrationName() const { return m_name; }
    QString calibrationId() const { return m_id; }

    // A distance of pixels picture pixels in the unit.
    double length(double pixels) const { return pixels * m_unitsPerPixel; }
    // An area of squarePixels picture pixels in the unit squared.
    double area(double squarePixels) const { return squarePixels * m_unitsPerPixel * m_unitsPerPixel; }

    // The unit's symbol ("µm", "px") and its square ("µm²", "px²").
    QString unitSymbol() const;
    QString areaSymbol() const;

    // value with four significant digits (whole numbers stay whole) in the user's
    // locale, never in exponent form: for labels and the table, not for export.
    static QString displayNumber(double value);

private:
    double m_unitsPerPixel = 1.0;
    LengthUnit m_unit = LengthUnit::Pixel;
    QString m_name;
    QString m_id;
};
