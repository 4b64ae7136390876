#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

class DialogAnswerer;
class InputSynthesis;
class ObjectFinder;
class QElapsedTimer;
class QObject;

// The automation protocol's commands by name, each answering one request: those that
// need no object ("ping", "windows", "modal", "answer", "key", "grab", "quit", "find")
// and those on the object the request's "name" finds ("state", "items", "property",
// "paints", "set", "trigger", "pick", "popup", "mouse", "close").
class AutomationCommands
{
public:
    // Commands run on the helpers given, which must outlive the table; clock counts
    // from the server's start; actions are carried out through context's event loop.
    AutomationCommands(ObjectFinder &finder, InputSynthesis &input, DialogAnswerer &dialogs,
                       const QElapsedTimer &clock, QObject *context);
    AutomationCommands(const AutomationCommands &) = delete;
    AutomationCommands &operator=(const AutomationCommands &) = delete;

    // The reply to request: the named command's, or a failure for an unknown command
    // or an object that is not there.
    QJsonObject run(const QJsonObject &request) const;

private:
    using Command = std::function<QJsonObject(const QJsonObject &request)>;
    using ObjectCommand = std::function<QJsonObject(QObject *object, const QJsonObject &request)>;

    QJsonObject grab(const QJsonObject &request) const;

    ObjectFinder &finder;
    QHash<QString, Command> commands;
    QHash<QString, ObjectCommand> objectCommands;
};
