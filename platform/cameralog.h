#pragma once

#include <QLoggingCategory>

// The camera diagnostics of this folder, under the name the rest of the program
// gives them ("brennic.camera"; this folder builds on no other, so it names the
// category itself).
Q_DECLARE_LOGGING_CATEGORY(logCameraDevice)
