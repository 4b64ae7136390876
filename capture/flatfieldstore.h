#pragma once

#include "capture/flatfield.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>

// The flat-field calibrations, one file per camera and frame size in a folder
// beside the settings ("FlatField-0c45-6366-1920x1080.json"): the camera's key, the
// frame size, when it was made, and the smoothed blank field as a 16-bit PNG. Each
// file is written in one step, so a failed write keeps the calibration before it.
class FlatFieldStore
{
public:
    // What one stored calibration is for.
    struct Entry
    {
        QString camera; // "vvvv:pppp", as CameraSettingsStore keys cameras
        QSize frameSize;
        QDateTime made;
    };

    // A store in folder (made on the first save).
    explicit FlatFieldStore(const QString &folder);

    // "FlatFields" in the program's configuration folder.
    static QString defaultFolder();
    // True for a camera key of the form "vvvv:pppp" in hexadecimal.
    static bool isCameraKey(const QString &camera);

    QString folder() const { return m_folder; }

    // Keeps field as camera's calibration at its frame size, replacing one made before,
    // made at the given time. On failure returns false and says why in *reason.
    bool save(const QString &camera, const FlatField &field, const QDateTime &made, QString *reason = nullptr) const;
    // camera's calibration for frames of frameSize; null when there is none or its file is damaged.
    FlatField load(const QString &camera, const QSize &frameSize, Entry *entry = nullptr) const;
    // Every sound calibration kept for camera, whatever its size, the latest first.
    QList<Entry> entries(const QString &camera) const;
    // Deletes camera's calibration at frameSize; false when there was none or it stays.
    bool remove(const QString &camera, const QSize &frameSize) const;

private:
    QString filePath(const QString &camera, const QSize &frameSize) const;

    QString m_folder;
};
