#pragma once

#include "common/calibration.h"
#include "common/picturemetadata.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Picture files that carry their scale and capture data in their own fields, so other
// programs read them: TIFF with resolution tags and the description ImageJ reads its
// unit from, JPEG with the JFIF density in dots per centimetre and an EXIF block, PNG
// with pHYs in pixels per metre and an eXIf chunk. Other formats are written without.
class PictureFile
{
public:
    enum class Format { Jpeg, Tiff, Png, Other };

    // The format a file name's suffix names.
    static Format formatOf(const QString &path);
    // Whether the format holds a scale and capture data.
    static bool holdsMetadata(const QString &path) { return formatOf(path) != Format::Other; }

    // Writes image to path in the format its suffix names (JPEG at quality, -1 for the
    // default), with metadata where the format holds it, in one step as AtomicFile
    // does. On failure returns false and, when reason is given, says why.
    static bool write(const QImage &image, const QString &path, const PictureMetadata &metadata, int quality = -1,
                      QString *reason = nullptr);
    // The same as bytes in memory; empty (and, when reason is given, why) when the
    // image could not be encoded.
    static QByteArray encode(const QImage &image, Format format, const PictureMetadata &metadata, int quality = -1,
                             QString *reason = nullptr);

    // What the file at path says about itself: its capture data, and the scale found in
    // the comment this program writes, else in the ImageJ description, else in the
    // format's density fields when they state a physical scale (not a screen's or
    // printer's density: metric units and pixels of at most 50 um, or over 1200 dpi).
    static PictureMetadata read(const QString &path);
    // The calibration the file carries, for a picture of its own size, named as the
    // file says (or after the file); none when it carries no physical scale.
    static std::optional<Calibration> calibration(const QString &path);
};
