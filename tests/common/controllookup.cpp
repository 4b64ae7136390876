/*
 * Reads every control of a camera and returns the first whose key matches, ending the test program
 * with qFatal when reading fails or no key matches.
 */
#include "tests/common/controllookup.h"

#include <QList>
#include <QtGlobal>

CameraControls::Control ControlLookup::named(CameraControls &controls, const QString &key)
{
    QList<CameraControls::Control> all;
    int error = 0;
    if (!controls.read(&all, &error))
        qFatal("controls cannot be read: %d", error);
    for (const CameraControls::Control &control : all) {
        if (control.key() == key)
            return control;
    }
    qFatal("no control %s", qPrintable(key));
}
