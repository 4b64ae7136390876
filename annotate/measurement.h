#pragma once

#include "common/measurescale.h"

#include <QPointF>
#include <QString>
#include <QVector>

// One measurement on a picture, by its points in picture pixels: a line (its
// length), a rectangle (width, height, area) from two opposite corners, a circle
// (diameter, area) from the two ends of a diameter, or an angle (degrees) from the
// end of one arm, the vertex and the end of the other arm.
class Measurement
{
public:
    enum Kind { Line, Rectangle, Circle, Angle };

    // The values of a measurement; those its kind does not have are not numbers (NaN).
    struct Values
    {
        double length;
        double width;
        double height;
        double diameter;
        double area;
        double angle; // degrees, 0 to 180
    };

    // kind with its points: two for a line, rectangle and circle, three for an angle.
    Measurement(Kind kind, const QVector<QPointF> &points);

    Kind kind() const { return m_kind; }
    QVector<QPointF> points() const { return m_points; }
    // Replaces the point at index (while the measurement is being drawn).
    void setPoint(int index, const QPointF &point);
    // How many points a measurement of this kind takes.
    static int pointCount(Kind kind);

    // The values at scale (lengths in its unit, areas in its unit squared).
    Values values(const MeasureScale &scale) const;
    // The label drawn beside the measurement: its values with their units, for
    // example "12.34 µm" or "90.0°".
    QString label(const MeasureScale &scale) const;
    // The kind's name as the user sees it, in the current language.
    static QString kindName(Kind kind);
    // The kind's name in exported tables: "Line", "Rectangle", "Circle", "Angle".
    static QString exportName(Kind kind);

private:
    Kind m_kind;
    QVector<QPointF> m_points;
};
