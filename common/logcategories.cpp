/*
 * Defines the four diagnostic categories under the brennic prefix and turns them all on or off
 * with one filter rule.
 */
#include "common/logcategories.h"

Q_LOGGING_CATEGORY(logCamera, "brennic.camera")
Q_LOGGING_CATEGORY(logRecording, "brennic.recording")
Q_LOGGING_CATEGORY(logSettings, "brennic.settings")
Q_LOGGING_CATEGORY(logWindow, "brennic.window")

void LogCategories::showDiagnostics(bool show)
{
    QLoggingCategory::setFilterRules(show ? QStringLiteral("brennic.*=true") : QStringLiteral("brennic.*=false"));
}
