#pragma once

#include "platform/cameracontrols.h"

#include <QString>

// Finding one control of a camera by its key, as the control tests do.
class ControlLookup
{
public:
    // The control keyed key as controls reads it now; ends the test program when
    // the controls cannot be read or there is no such control.
    static CameraControls::Control named(CameraControls &controls, const QString &key);
};
