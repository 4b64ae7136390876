/*
 * Turns a picture's capture data into TIFF/EXIF tags and a text comment, and rebuilds that data
 * from tags read back. comment() writes "Key: value" lines, and toTags stores them in the EXIF
 * UserComment behind an eight-byte character-code header. fromTags strips that header, splits the
 * lines back into fields and controls, and restores the scale only from the Pixel size and
 * Calibration lines. The key strings and the date format serve both directions, so a change on one
 * side must be matched on the other.
 */
#include "common/picturemetadata.h"

#include "common/lengthunit.h"
#include "common/tiffdirectory.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The EXIF date layout, used both to write DateTime/DateTimeOriginal and to parse them back.
const char kDateFormat[] = "yyyy:MM:dd HH:mm:ss";
// Comment lines are ASCII, as EXIF asks: micrometres are written "um".
const char kPixelSizeKey[] = "Pixel size";
const char kCalibrationKey[] = "Calibration";
const char kCameraKey[] = "Camera";
const char kUsbKey[] = "USB id";
const char kFrameKey[] = "Frame size";

// Micrometres get a plain "um" so that every comment line stays ASCII.
QString asciiSymbol(LengthUnit unit)
{
    return unit == LengthUnit::Micrometre ? QString("um") : lengthUnitSymbol(unit);
}

} // namespace

QString PictureMetadata::comment() const
{
    QStringList lines;
    // Empty values are skipped, so a line is only ever written with some text after its key.
    const auto line = [&lines](const QString &key, const QString &value) {
        if (!value.isEmpty())
            lines << key + ": " + value;
    };
    line(kCameraKey, cameraName);
    line(kUsbKey, usbId);
    if (frameSize.isValid())
        line(kFrameKey, QString("%1x%2").arg(frameSize.width()).arg(frameSize.height()));
    for (const auto &control : controls)
        line(control.first, control.second);
    if (scale.isCalibrated()) {
        line(kCalibrationKey, scale.calibrationName());
        // The C locale with the shortest exact form writes, say, 0.5 as "0.5" and never "0,5".
        // fromTags reads it back with the same locale, so the value survives the round trip
        // unchanged.
        line(kPixelSizeKey, QLocale::c().toString(scale.unitsPerPixel(), 'g', QLocale::FloatingPointShortest) + " "
                                + asciiSymbol(scale.unit()));
    }
    return lines.join('\n');
}

void PictureMetadata::toTags(TiffDirectory &main, TiffDirectory &exif) const
{
    if (!cameraName.isEmpty())
        main.addAscii(TiffDirectory::Model, cameraName.toUtf8());
    if (!program.isEmpty())
        main.addAscii(TiffDirectory::Software, (program + " " + version).trimmed().toUtf8());
    if (taken.isValid()) {
        const QByteArray date = taken.toString(kDateFormat).toLatin1();
        main.addAscii(TiffDirectory::DateTime, date);
        exif.addAscii(TiffDirectory::DateTimeOriginal, date);
    }
    if (frameSize.isValid()) {
        exif.addLongs(TiffDirectory::PixelXDimension, {quint32(frameSize.width())});
        exif.addLongs(TiffDirectory::PixelYDimension, {quint32(frameSize.height())});
    }
    if (exposureSeconds && *exposureSeconds > 0.0)
        exif.addRational(TiffDirectory::ExposureTime, *exposureSeconds);
    const QString text = comment();
    if (!text.isEmpty())
        exif.addUndefined(TiffDirectory::UserComment, QByteArray("ASCII\0\0\0", 8) + text.toUtf8());
}

PictureMetadata PictureMetadata::fromTags(const QHash<quint16, QVariant> &tags)
{
    PictureMetadata metadata;
    metadata.cameraName = tags.value(TiffDirectory::Model).toString();
    const QString software = tags.value(TiffDirectory::Software).toString();
    metadata.program = software.section(' ', 0, -2);
    metadata.version = software.section(' ', -1);
    // DateTimeOriginal is preferred, and DateTime is used only when it is absent.
    const QString date = tags.value(TiffDirectory::DateTimeOriginal, tags.value(TiffDirectory::DateTime)).toString();
    metadata.taken = QDateTime::fromString(date, kDateFormat);
    if (tags.value(TiffDirectory::ExposureTime).toDouble() > 0.0)
        metadata.exposureSeconds = tags.value(TiffDirectory::ExposureTime).toDouble();

    QByteArray comment = tags.value(TiffDirectory::UserComment).toByteArray();
    // The first eight bytes name the character code.
    if (comment.size() < 8 || !comment.startsWith("ASCII"))
        return metadata;
    QString calibration;
    QString pixelSize;
    for (const QString &line : QString::fromUtf8(comment.mid(8)).split('\n')) {
        const QString key = line.section(": ", 0, 0);
        const QString value = line.section(": ", 1);
        // The Model tag wins, and the comment's camera name fills in only when the tag gave none.
        if (key == kCameraKey && metadata.cameraName.isEmpty())
            metadata.cameraName = value;
        else if (key == kUsbKey)
            metadata.usbId = value;
        else if (key == kFrameKey)
            metadata.frameSize = QSize(value.section('x', 0, 0).toInt(), value.section('x', 1).toInt());
        else if (key == kCalibrationKey)
            calibration = value;
        else if (key == kPixelSizeKey)
            pixelSize = value;
        else if (!key.isEmpty() && !value.isEmpty())
            metadata.controls << qMakePair(key, value);
    }
    bool number = false;
    const double unitsPerPixel = QLocale::c().toDouble(pixelSize.section(' ', 0, 0), &number);
    const std::optional<LengthUnit> unit = lengthUnitFromSymbol(pixelSize.section(' ', 1));
    // A scale is set only when the number parses, is positive and has a known non-pixel unit.
    // Otherwise the metadata keeps an uncalibrated scale.
    if (number && unitsPerPixel > 0.0 && unit && *unit != LengthUnit::Pixel)
        metadata.scale = MeasureScale(unitsPerPixel, *unit, calibration, QString());
    return metadata;
}
