#pragma once

#include <QList>
#include <QString>

#include <optional>

// The units lengths are measured in: picture pixels before any calibration, and the
// physical units a calibration can be made in.
enum class LengthUnit { Pixel, Nanometre, Micrometre, Millimetre, Inch };

// The short symbol shown after a value and written into stored files: "px", "nm",
// "µm", "mm", "in".
QString lengthUnitSymbol(LengthUnit unit);
// The unit a stored or typed symbol names ("um" is taken for "µm"); none for other text.
std::optional<LengthUnit> lengthUnitFromSymbol(const QString &symbol);
// The physical units a calibration can be made in, smallest first.
QList<LengthUnit> physicalLengthUnits();
// How many metres one unit is; 0 for pixels, which have no physical length.
double metresPerUnit(LengthUnit unit);
// value in unit from expressed in unit to; both must be physical units.
double convertLength(double value, LengthUnit from, LengthUnit to);
