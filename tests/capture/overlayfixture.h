#pragma once

#include "common/calibration.h"

#include <QRect>
#include <QSize>

// Where the date-time stamp is drawn on a frame.
inline const QRect stampArea(0, 5, 170, 18);

// A calibration made at 2592x1944 with half a micrometre a pixel.
inline Calibration tenTimes()
{
    Calibration calibration;
    calibration.id = "ten";
    calibration.name = "10x";
    calibration.unitsPerPixel = 0.5;
    calibration.referenceSize = QSize(2592, 1944);
    return calibration;
}
