#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class QObject;
class QRect;

// The shapes of the automation protocol's replies, and the rule that commands which
// act are answered first and carried out afterwards.
class AutomationReply
{
public:
    // {"ok": true} with values added.
    static QJsonObject success(QJsonObject values = QJsonObject());
    // {"ok": false, "error": message}.
    static QJsonObject failure(const QString &message);
    // A rectangle as {"x", "y", "w", "h"}.
    static QJsonObject rect(const QRect &rect);
    // Runs action through context's event loop once the reply has gone out, so that a
    // modal dialog it opens never holds the reply back.
    static void afterReply(QObject *context, std::function<void()> action);
};
