/*
 * Computes a measurement's values from its points in picture pixels and turns them into the label
 * drawn beside it and into the names shown on screen and written to exports. The constructor fixes
 * the number of points by kind. Because of that, values() reads points 0 and 1, and point 2 for an
 * angle, without checking. values() hands raw pixel lengths and areas to the MeasureScale, and
 * label() formats what values() returns with the scale's unit symbols.
 */
#include "annotate/measurement.h"

#include <QCoreApplication>
#include <QLineF>
#include <QLocale>

#include <cmath>
#include <limits>

Measurement::Measurement(Kind kind, const QVector<QPointF> &points)
    : m_kind(kind), m_points(points)
{
    // Resizing pads a short list with (0,0) points and drops extra ones, so values() can always
    // index the points its kind needs.
    m_points.resize(pointCount(kind));
}

void Measurement::setPoint(int index, const QPointF &point)
{
    // An index outside the points is ignored, so the count set by the constructor never changes.
    if (index >= 0 && index < m_points.size())
        m_points[index] = point;
}

int Measurement::pointCount(Kind kind)
{
    return kind == Angle ? 3 : 2;
}

Measurement::Values Measurement::values(const MeasureScale &scale) const
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Fields that the kind does not set stay NaN, and the table and the exports test for a finite
    // value to leave those cells empty.
    Values v{none, none, none, none, none, none};
    const QPointF a = m_points.at(0);
    const QPointF b = m_points.at(1);
    switch (m_kind) {
    case Line:
        v.length = scale.length(QLineF(a, b).length());
        break;
    case Rectangle: {
        // The corners may come in any order: (10,40) and (4,10) give w 6, h 30 and 180 square
        // pixels before scaling.
        const double w = std::fabs(b.x() - a.x());
        const double h = std::fabs(b.y() - a.y());
        v.width = scale.length(w);
        v.height = scale.length(h);
        // The area is converted from pixels by scale.area and is not multiplied from the already
        // scaled width and height.
        v.area = scale.area(w * h);
        break;
    }
    case Circle: {
        const double d = QLineF(a, b).length();
        v.diameter = scale.length(d);
        // The area is pi times d squared over 4: a 10 pixel diameter gives about 78.54 square
        // pixels before scaling.
        v.area = scale.area(M_PI * d * d / 4.0);
        break;
    }
    case Angle: {
        const QPointF first = a - b;
        const QPointF second = m_points.at(2) - b;
        // atan2 of the cross and dot products is accurate at every angle, also near 0 and 180.
        const double cross = first.x() * second.y() - first.y() * second.x();
        const double dot = first.x() * second.x() + first.y() * second.y();
        // Taking fabs of the cross product drops the turning direction, so the result lies between
        // 0 and 180 whichever arm was drawn first. Arms (1,0) and (0,1) give cross 1 and dot 0, so
        // atan2 gives 90 degrees. Angles are not scaled.
        v.angle = std::atan2(std::fabs(cross), dot) * 180.0 / M_PI;
        break;
    }
    }
    return v;
}

QString Measurement::label(const MeasureScale &scale) const
{
    const Values v = values(scale);
    const QString unit = " " + scale.unitSymbol();
    const QString area = " " + scale.areaSymbol();
    switch (m_kind) {
    case Line:
        return MeasureScale::displayNumber(v.length) + unit;
    case Rectangle:
        return MeasureScale::displayNumber(v.width) + QString::fromUtf8(" × ") + MeasureScale::displayNumber(v.height)
               + unit + "\n" + MeasureScale::displayNumber(v.area) + area;
    case Circle:
        return QString::fromUtf8("⌀ ") + MeasureScale::displayNumber(v.diameter) + unit + "\n"
               + MeasureScale::displayNumber(v.area) + area;
    case Angle:
        // Angles get one decimal in the user's locale and a degree sign instead of the scale's
        // unit.
        return QLocale().toString(v.angle, 'f', 1) + QChar(0x00B0);
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString Measurement::kindName(Kind kind)
{
    switch (kind) {
    case Line:
        return QCoreApplication::translate("Measurement", "Line");
    case Rectangle:
        return QCoreApplication::translate("Measurement", "Rectangle");
    case Circle:
        return QCoreApplication::translate("Measurement", "Circle");
    case Angle:
        return QCoreApplication::translate("Measurement", "Angle");
    }
    return QString();
}

QString Measurement::exportName(Kind kind)
{
    // Fixed English names, not translated, so exported files read the same in every language.
    switch (kind) {
    case Line:
        return QStringLiteral("Line");
    case Rectangle:
        return QStringLiteral("Rectangle");
    case Circle:
        return QStringLiteral("Circle");
    case Angle:
        return QStringLiteral("Angle");
    }
    return QString();
}
