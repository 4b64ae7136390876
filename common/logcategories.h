#pragma once

#include <QLoggingCategory>

// The program's diagnostic messages by subsystem, written to the error output like
// any Qt message. A window session shows them all; a headless run, which promises one
// line of result, shows none unless --verbose asks for them. QT_LOGGING_RULES still
// overrides both ("brennic.recording.debug=true").
Q_DECLARE_LOGGING_CATEGORY(logCamera)    // brennic.camera: detection, connection, the capture thread
Q_DECLARE_LOGGING_CATEGORY(logRecording) // brennic.recording: the video writer, the processing thread
Q_DECLARE_LOGGING_CATEGORY(logSettings)  // brennic.settings: the settings store and the branding file
Q_DECLARE_LOGGING_CATEGORY(logWindow)    // brennic.window: what the windows report and the folders chosen

class LogCategories
{
public:
    // Shows the messages of every category above (the default), or none of them.
    static void showDiagnostics(bool show);
};
