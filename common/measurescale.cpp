/*
 * Turns picture pixels into calibrated lengths and units, and formats numbers for display.
 */
#include "common/measurescale.h"

#include <QLocale>

#include <cmath>

MeasureScale::MeasureScale(double unitsPerPixel, LengthUnit unit, const QString &name, const QString &id)
    : m_unitsPerPixel(unitsPerPixel), m_unit(unit), m_name(name), m_id(id)
{
}

QString MeasureScale::unitSymbol() const
{
    return lengthUnitSymbol(m_unit);
}

QString MeasureScale::areaSymbol() const
{
    return unitSymbol() + QChar(0x00B2);
}

QString MeasureScale::displayNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    const double magnitude = std::fabs(value);
    int decimals = 0;
    // Four significant digits: 12.3456 has floor(log10) 1, so 2 decimals and "12.35"; 12345 gives
    // −1, clamped to 0; 0.001234 gives 6; zero keeps 0.
    if (magnitude > 0.0)
        decimals = qBound(0, 3 - int(std::floor(std::log10(magnitude))), 6);
    return QLocale().toString(value, 'f', decimals);
}
