/*
 * Checks, scales, stores and parses single calibrations. isSound() is the gate both fromJson() and
 * the store's add() pass through. fromJson() first checks each field's JSON type and that the
 * sizes are whole and in range. scaleFor() uses fits() to refuse pictures of another shape before
 * rescaling the pixel length by width. magnificationFromName() and parseLength() turn user text
 * into numbers, giving 0 or none instead of failing.
 */
#include "common/calibration.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Larger pictures than this come only from a damaged entry.
const int kMaxPictureSide = 100000;

} // namespace

QString calibrationRefusalText(CalibrationRefusal refusal)
{
    // Every enumerator returns inside the switch; the return after it covers a value outside the
    // enumeration.
    switch (refusal) {
    case CalibrationRefusal::None:
        return QString();
    case CalibrationRefusal::LineTooShort:
        // %1 is minimumLinePixels as a whole number, so the text reads "at least 10 pixels".
        return QCoreApplication::translate("Calibration", "The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.")
            .arg(int(Calibration::minimumLinePixels));
    case CalibrationRefusal::LengthNotANumber:
        return QCoreApplication::translate("Calibration", "The known length must be a number.");
    case CalibrationRefusal::LengthNotPositive:
        return QCoreApplication::translate("Calibration", "The known length must be greater than zero.");
    case CalibrationRefusal::LengthTooLarge:
        return QCoreApplication::translate("Calibration", "The known length must not be more than 1 m.");
    case CalibrationRefusal::UnitNotPhysical:
        return QCoreApplication::translate("Calibration", "Choose the unit of the known length.");
    case CalibrationRefusal::NameEmpty:
        return QCoreApplication::translate("Calibration", "The calibration needs a name, for example the objective: \"10x\".");
    case CalibrationRefusal::NameTaken:
        return QCoreApplication::translate("Calibration", "A calibration of this name exists already. Choose another name.");
    case CalibrationRefusal::PictureUnknown:
        return QCoreApplication::translate("Calibration", "The picture could not be read, so it cannot be calibrated.");
    case CalibrationRefusal::NotSaved:
        return QCoreApplication::translate("Calibration", "The calibrations could not be saved.");
    }
    return QString();
}

bool Calibration::isSound() const
{
    if (id.isEmpty() || name.trimmed().isEmpty() || unit == LengthUnit::Pixel)
        return false;
    if (referenceSize.width() <= 0 || referenceSize.height() <= 0 || referenceSize.width() > kMaxPictureSide
        || referenceSize.height() > kMaxPictureSide)
        return false;
    // With the class constants, the check below lets a pixel be at most 1.0 / 10 = 0.1 m long, the
    // longest that add() can produce from a line of at least 10 pixels and a length of at most 1
    // m.
    if (!std::isfinite(unitsPerPixel) || unitsPerPixel <= 0.0)
        return false;
    // No calibration that was accepted can make a pixel longer than this.
    if (unitsPerPixel * metresPerUnit(unit) > maximumLengthMetres / minimumLinePixels)
        return false;
    // Zero passes here because it stands for an unknown magnification.
    return std::isfinite(magnification) && magnification >= 0.0;
}

bool Calibration::fits(const QSize &picture) const
{
    // An empty picture or reference is refused before either ratio is formed, so no division by a
    // zero height takes place.
    if (picture.width() <= 0 || picture.height() <= 0 || !referenceSize.isValid() || referenceSize.isEmpty())
        return false;
    const double aspect = double(picture.width()) / picture.height();
    const double reference = double(referenceSize.width()) / referenceSize.height();
    // The tolerance is relative. With a 1920x1080 reference (1.778), a 1280x720 picture gives 0
    // and fits, while a 1280x1024 picture (1.25) gives |1.25 / 1.778 - 1| = 0.297, above 0.01, and
    // does not fit.
    return std::fabs(aspect / reference - 1.0) <= aspectTolerance;
}

std::optional<MeasureScale> Calibration::scaleFor(const QSize &picture) const
{
    if (!fits(picture))
        return std::nullopt;
    // A smaller picture of the same field of view has larger pixels.
    const double scaled = unitsPerPixel * referenceSize.width() / picture.width();
    // Worked example: 0.5 units per pixel at width 1920 becomes 0.5 * 1920 / 640 = 1.5 for a
    // 640-wide picture.
    return MeasureScale(scaled, unit, name, id);
}

QJsonObject Calibration::toJson() const
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"unit", lengthUnitSymbol(unit)},
                       {"unitsPerPixel", unitsPerPixel},
                       {"width", referenceSize.width()},
                       {"height", referenceSize.height()},
                       {"magnification", magnification}};
}

std::optional<Calibration> Calibration::fromJson(const QJsonObject &object)
{
    const QJsonValue width = object.value("width");
    const QJsonValue height = object.value("height");
    const QJsonValue perPixel = object.value("unitsPerPixel");
    const QJsonValue magnification = object.value("magnification");
    // JSON numbers are all doubles, so isDouble() is the type check for the sizes too.
    // Magnification may be absent, but not present with another type.
    if (!object.value("id").isString() || !object.value("name").isString() || !width.isDouble()
        || !height.isDouble() || !perPixel.isDouble() || !(magnification.isDouble() || magnification.isUndefined()))
        return std::nullopt;
    const std::optional<LengthUnit> unit = lengthUnitFromSymbol(object.value("unit").toString());
    if (!unit)
        return std::nullopt;
    // Sizes are whole numbers; a fraction is a sign of damage.
    if (width.toDouble() != std::floor(width.toDouble()) || height.toDouble() != std::floor(height.toDouble())
        || std::fabs(width.toDouble()) > kMaxPictureSide || std::fabs(height.toDouble()) > kMaxPictureSide)
        return std::nullopt;

    Calibration calibration;
    calibration.id = object.value("id").toString();
    calibration.name = object.value("name").toString();
    calibration.unit = *unit;
    calibration.unitsPerPixel = perPixel.toDouble();
    // Both sides were checked to be whole and no larger than kMaxPictureSide in magnitude, so
    // toInt() gives the exact value. A zero or negative side gets this far and is then refused by
    // isSound().
    calibration.referenceSize = QSize(width.toInt(), height.toInt());
    // An absent magnification reads as 0, the value for unknown.
    calibration.magnification = magnification.toDouble(0.0);
    // This refuses an empty id or name, the Pixel unit, and a non-finite, non-positive or
    // oversized unitsPerPixel.
    if (!calibration.isSound())
        return std::nullopt;
    return calibration;
}

double Calibration::magnificationFromName(const QString &name)
{
    // The first branch is a number followed by x, X or × with no letter after it. The second is x
    // before a number with no letter before the x. So "40X oil" gives group 1 "40", "x4" gives
    // group 2 "4", and "Box 5" matches neither branch.
    static const QRegularExpression nextToX(
        QStringLiteral("(?:(\\d+(?:[.,]\\d+)?)\\s*[xX\\x{00D7}](?![A-Za-z]))|(?:(?<![A-Za-z])[xX\\x{00D7}]\\s*(\\d+(?:[.,]\\d+)?))"));
    static const QRegularExpression anyNumber(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    QString number;
    const QRegularExpressionMatch byX = nextToX.match(name);
    if (byX.hasMatch())
        number = byX.captured(1).isEmpty() ? byX.captured(2) : byX.captured(1);
    else
        number = anyNumber.match(name).captured(0);
    number.replace(',', '.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

std::optional<double> Calibration::parseLength(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The user's locale is tried first. A point-decimal text that this locale refuses is then read
    // by the C locale. Non-finite results are refused either way.
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
