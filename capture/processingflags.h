#pragma once

#include "common/calibration.h"

#include <QMetaType>

#include <optional>

// The per-frame switches the main window sends whole to the processing thread.
struct ProcessingFlags
{
    // Stamp the current date and time into each frame.
    bool dateTime = false;
    // Draw a scale bar for this calibration into each frame it fits; none: no bar.
    std::optional<Calibration> scaleBar;
};

Q_DECLARE_METATYPE(ProcessingFlags)
