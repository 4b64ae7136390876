#pragma once

#include <QString>

// Helpers shared by the test programs. Every test program runs with a HOME and
// XDG folders of its own (set by the build), which these helpers keep clean.
class TestEnvironment
{
public:
    // Empties the private HOME so a test starts as on a first run.
    static void resetHome();
    // Sets the identity names the program uses, so settings land where it looks.
    static void setIdentity();
    // Drops the settings singleton and the shared calibration stores, so that the next
    // use loads them afresh (as a restart does).
    static void resetSettings();
    // The source tree and the folder that holds the built executable.
    static QString sourceDir();
    static QString binaryDir();
    // Files the build made for the tests (for example a compiled sample translation).
    static QString testDataDir();
};
