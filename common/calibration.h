#pragma once

#include "common/lengthunit.h"
#include "common/measurescale.h"

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <optional>

// Why a calibration (or a new name for one) was refused; None when it was taken.
enum class CalibrationRefusal {
    None,
    LineTooShort,      // the line drawn over the known distance is too short to be accurate
    LengthNotANumber,  // the typed length is no number
    LengthNotPositive, // zero or negative
    LengthTooLarge,    // more than a metre: no microscope picture spans that
    UnitNotPhysical,   // pixels, or no unit at all
    NameEmpty,
    NameTaken,         // another calibration has this name (case aside)
    PictureUnknown,    // the picture's size is unknown, so the scale cannot be tied to it
    NotSaved,          // taken, but the calibration file could not be written
};

// The user-visible reason for a refusal, in the current language; empty for None.
QString calibrationRefusalText(CalibrationRefusal refusal);

// One calibration: how long a pixel is in a physical unit, measured on a picture of
// a known size (for example over a stage micrometer), under a name such as "10x".
// It applies to pictures of any size with the same aspect ratio, scaled by width.
class Calibration
{
public:
    // Lines shorter than this (picture pixels) give too coarse a scale.
    static constexpr double minimumLinePixels = 10.0;
    // Known lengths above this many metres are taken for a typing slip.
    static constexpr double maximumLengthMetres = 1.0;
    // Pictures whose width-to-height ratios differ by at most this share count as alike.
    static constexpr double aspectTolerance = 0.01;

    QString id;
    QString name;
    LengthUnit unit = LengthUnit::Micrometre;
    // The length of one pixel, in unit, at referenceSize.
    double unitsPerPixel = 0.0;
    // The size of the picture the calibration was made on.
    QSize referenceSize;
    // The objective's magnification; 0 when unknown.
    double magnification = 0.0;

    // True when every field holds a usable value (a damaged stored entry is not).
    bool isSound() const;
    // True when the calibration applies to a picture of this size (same aspect ratio).
    bool fits(const QSize &picture) const;
    // The scale for a picture of this size; none when the calibration does not fit it.
    std::optional<MeasureScale> scaleFor(const QSize &picture) const;

    // The stored form, and back; none for an entry that is damaged in any field.
    QJsonObject toJson() const;
    static std::optional<Calibration> fromJson(const QJsonObject &object);

    // The magnification a name states ("10x", "40X oil", "x4", "Objective 20"): the
    // number next to an "x", else the first number; 0 when the name holds none.
    static double magnificationFromName(const QString &name);
    // A typed length: in the user's locale or with a point; none when it is no number.
    static std::optional<double> parseLength(const QString &text);
};
