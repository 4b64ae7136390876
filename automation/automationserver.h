#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class AutomationCommands;
class DialogAnswerer;
class InputSynthesis;
class ObjectFinder;
class QLocalServer;
class QLocalSocket;

// A remote control for tests and benchmarks, off unless BRENNIC_AUTOMATION_SOCKET
// names a socket path. It serves one local client with one JSON object per line:
// find widgets and actions by object name, read their state, trigger, click, type,
// answer dialogs, grab windows into PNG files, count paints, close and quit (the
// commands are in AutomationCommands). Commands that act are answered first and
// carried out afterwards through the event loop, so that a modal dialog they open
// never holds back the reply.
class AutomationServer : public QObject
{
    Q_OBJECT
public:
    ~AutomationServer() override;

    // The environment variable that names the socket path.
    static const char *environmentVariable();

    // A listening server when the environment variable is set and its socket could be
    // opened safely; null otherwise (the reason goes to the warning log).
    static AutomationServer *startFromEnvironment(QObject *parent);

    // Listens on socketPath, whose folder must be private to this user (created 0700
    // when missing). Returns false, with the reason in *error, when that is not safe.
    bool listen(const QString &socketPath, QString *error);

    // Answers one request; public so that the protocol can be tested without a socket.
    QJsonObject handle(const QJsonObject &request);

protected:
    // Lets the object finder count paints and note first showings.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AutomationServer(QObject *parent = nullptr);

    void acceptClient();
    void readRequests();
    void send(const QJsonObject &reply);

    QLocalServer *server = nullptr;
    QPointer<QLocalSocket> client;
    QElapsedTimer clock;
    ObjectFinder *finder;
    InputSynthesis *input;
    DialogAnswerer *dialogs;
    std::unique_ptr<AutomationCommands> commands;
};
