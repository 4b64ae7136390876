#pragma once

#include <QMap>
#include <QString>

// What the settings store keeps per camera, beside the program's own settings and
// written at once: the control values the user set, under
// "Cameras/<vendor>:<product>/Controls/<control key>", the camera being named by
// its USB identifiers in lower-case hexadecimal ("0c45:6366").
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
};
