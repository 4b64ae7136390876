/*
 * Keeps per-camera settings through static functions that each open their own QSettings handle, so
 * calls share no state and a write is stored when that handle goes out of scope. Control values
 * sit in one group per camera, so they can be listed and dropped together. The live size and the
 * chosen camera sit beside that group under "Cameras/".
 */
#include "capture/camerasettingsstore.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// The program's settings store (organisation: the application name; application: "Settings").
QSettings openStore()
{
    // The user-scope native store named after the application, so every call here reaches the same
    // settings.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                     QStringLiteral("Settings"));
}

QString controlsGroup(const QString &camera)
{
    // For camera "0c45:6366" this gives "Cameras/0c45:6366/Controls". Keeping controls in their
    // own group lets childKeys() list only them and remove() drop them without touching VideoSize.
    return QStringLiteral("Cameras/") + camera + QStringLiteral("/Controls");
}

} // namespace

QString CameraSettingsStore::cameraKey(unsigned int vendorId, unsigned int productId)
{
    // Pads each identifier to four lower-case hex digits: 0x0c45 and 0x6366 give "0c45:6366". A
    // value above 0xffff is not cut; it gets more digits.
    return QStringLiteral("%1:%2").arg(vendorId, 4, 16, QLatin1Char('0')).arg(productId, 4, 16, QLatin1Char('0'));
}

QMap<QString, int> CameraSettingsStore::controlValues(const QString &camera)
{
    QMap<QString, int> values;
    QSettings store = openStore();
    store.beginGroup(controlsGroup(camera));
    // childKeys() lists only the group's direct keys; an unknown camera yields an empty map.
    for (const QString &control : store.childKeys()) {
        bool ok = false;
        const int value = store.value(control).toInt(&ok);
        // A value that is no number (a damaged store) is not applied to the camera.
        if (ok)
            values.insert(control, value);
    }
    return values;
}

void CameraSettingsStore::setControlValue(const QString &camera, const QString &control, int value)
{
    QSettings store = openStore();
    store.setValue(controlsGroup(camera) + "/" + control, value);
}

void CameraSettingsStore::clearControlValues(const QString &camera)
{
    QSettings store = openStore();
    // Removing the group name removes every key under it.
    store.remove(controlsGroup(camera));
}

QSize CameraSettingsStore::videoSize(const QString &camera)
{
    // A missing key also fails the check below, so it returns an invalid QSize too.
    const QSize size = openStore().value(QStringLiteral("Cameras/") + camera + QStringLiteral("/VideoSize")).toSize();
    // A damaged value asks the camera for no size of its own.
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

void CameraSettingsStore::setVideoSize(const QString &camera, const QSize &size)
{
    QSettings store = openStore();
    store.setValue(QStringLiteral("Cameras/") + camera + QStringLiteral("/VideoSize"), size);
}

QString CameraSettingsStore::chosenCamera()
{
    return openStore().value(QStringLiteral("Cameras/Chosen")).toString();
}

void CameraSettingsStore::setChosenCamera(const QString &name)
{
    QSettings store = openStore();
    store.setValue(QStringLiteral("Cameras/Chosen"), name);
}
