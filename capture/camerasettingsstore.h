#pragma once

#include <QMap>
#include <QSize>
#include <QString>

// What the settings store keeps per camera, beside the program's own settings and
// written at once: the control values the user set, under
// "Cameras/<vendor>:<product>/Controls/<control key>", the camera being named by
// its USB identifiers in lower-case hexadecimal ("0c45:6366"); for the cameras of
// no known model also the live size, and which of several the user chose.
class CameraSettingsStore
{
public:
    // The key of the camera with these USB identifiers: "vvvv:pppp".
    static QString cameraKey(unsigned int vendorId, unsigned int productId);

    // The control values stored for camera, by control key.
    static QMap<QString, int> controlValues(const QString &camera);
    // Keeps value as the camera's control.
    static void setControlValue(const QString &camera, const QString &control, int value);
    // Forgets every control value of camera.
    static void clearControlValues(const QString &camera);

    // The live size kept for camera ("Cameras/<key>/VideoSize"); invalid when none is.
    static QSize videoSize(const QString &camera);
    // Keeps size as camera's live size.
    static void setVideoSize(const QString &camera, const QSize &size);
    // The name of the camera the user chose among several of no known model
    // ("Cameras/Chosen"); empty when none was chosen.
    static QString chosenCamera();
    // Keeps name as the chosen camera.
    static void setChosenCamera(const QString &name);
};
