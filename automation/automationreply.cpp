/*
 * Builds reply objects carrying "ok", with "error" on failures, and defers actions to a later
 * event-loop pass.
 */
#include "automation/automationreply.h"

#include <QRect>
#include <QTimer>

QJsonObject AutomationReply::success(QJsonObject values)
{
    values.insert("ok", true);
    return values;
}

QJsonObject AutomationReply::failure(const QString &message)
{
    return QJsonObject{{"ok", false}, {"error", message}};
}

QJsonObject AutomationReply::rect(const QRect &rect)
{
    return QJsonObject{{"x", rect.x()}, {"y", rect.y()}, {"w", rect.width()}, {"h", rect.height()}};
}

void AutomationReply::afterReply(QObject *context, std::function<void()> action)
{
    // Dropped without running if context is destroyed before the timer fires.
    QTimer::singleShot(0, context, std::move(action));
}
