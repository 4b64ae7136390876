/*
 * Maps length units to their symbols and back, and converts between physical units through their
 * size in metres.
 */
#include "common/lengthunit.h"

QString lengthUnitSymbol(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Pixel:
        return QStringLiteral("px");
    case LengthUnit::Nanometre:
        return QStringLiteral("nm");
    case LengthUnit::Micrometre:
        // The micro sign as UTF-8 bytes, spelled out so the source file's own encoding does not
        // matter.
        return QString::fromUtf8("\xC2\xB5m");
    case LengthUnit::Millimetre:
        return QStringLiteral("mm");
    case LengthUnit::Inch:
        return QStringLiteral("in");
    }
    return QString();
}

std::optional<LengthUnit> lengthUnitFromSymbol(const QString &symbol)
{
    // The Greek small mu looks the same as the micro sign and is typed as often.
    QString text = symbol.trimmed();
    // Both mu characters become the micro sign before matching, so either one typed names
    // micrometres.
    text.replace(QChar(0x03BC), QChar(0x00B5));
    // ASCII "um" is checked on its own because no unit's symbol is spelled that way.
    if (text == QLatin1String("um"))
        return LengthUnit::Micrometre;
    for (LengthUnit unit : {LengthUnit::Pixel, LengthUnit::Nanometre, LengthUnit::Micrometre,
                            LengthUnit::Millimetre, LengthUnit::Inch}) {
        if (text == lengthUnitSymbol(unit))
            return unit;
    }
    return std::nullopt;
}

QList<LengthUnit> physicalLengthUnits()
{
    return {LengthUnit::Nanometre, LengthUnit::Micrometre, LengthUnit::Millimetre, LengthUnit::Inch};
}

double metresPerUnit(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Pixel:
        return 0.0;
    case LengthUnit::Nanometre:
        return 1e-9;
    case LengthUnit::Micrometre:
        return 1e-6;
    case LengthUnit::Millimetre:
        return 1e-3;
    case LengthUnit::Inch:
        return 0.0254;
    }
    return 0.0;
}

double convertLength(double value, LengthUnit from, LengthUnit to)
{
    if (from == to)
        return value;
    // Converts through metres: 2 in to mm is 2 × 0.0254 / 0.001 = 50.8.
    return value * metresPerUnit(from) / metresPerUnit(to);
}
