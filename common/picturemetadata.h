#pragma once

#include "common/measurescale.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

class TiffDirectory;

// What a picture file says about itself beside its pixels: when and with which camera
// it was taken, the camera's settings that matter, the scale it was measured at, and
// the program that wrote it. Never the user's or the machine's name.
struct PictureMetadata
{
    // Local time the frame was taken; invalid when unknown.
    QDateTime taken;
    // The camera's name as the system gives it, and its USB id ("0c45:6366").
    QString cameraName;
    QString usbId;
    // The camera's frame size (the picture written may be another, an annotated copy).
    QSize frameSize;
    // The camera settings that matter (exposure, gain, white balance), as name and value.
    QList<QPair<QString, QString>> controls;
    // The exposure time in seconds, when the camera tells it in time.
    std::optional<double> exposureSeconds;
    // The scale of the picture; not calibrated: no scale is written.
    MeasureScale scale;
    // The program and its version.
    QString program;
    QString version;

    // Capture data and calibration as TIFF/EXIF tags: main holds the picture's own
    // tags, exif the EXIF directory's (main points to exif when a caller adds it).
    void toTags(TiffDirectory &main, TiffDirectory &exif) const;
    // What tags (as TiffDirectory::read gives them) say: camera, time, capture data and
    // the scale of the comment this program writes; no scale when they hold none.
    static PictureMetadata fromTags(const QHash<quint16, QVariant> &tags);
    // The capture data as lines "Name: value", also the scale's ("Pixel size: 0.5 um"
    // with the number in full, and "Calibration: 10x"), which fromTags reads back.
    QString comment() const;
};
