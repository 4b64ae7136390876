#pragma once

#include <QMetaType>

// The per-frame switches the main window sends whole to the processing thread.
struct ProcessingFlags
{
    // Stamp the current date and time into each frame.
    bool dateTime = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)
