#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QLocalSocket;

// The other end of AutomationServer, for tests and benchmarks: starts the real
// program with the automation socket switched on, connects, and sends requests.
class AutomationClient
{
public:
    AutomationClient();
    ~AutomationClient();

    // Starts program with arguments in environment, the socket in a fresh private
    // folder; true once connected. The program's output collects in output().
    bool start(const QString &program, const QStringList &arguments, QProcessEnvironment environment,
               QString *error);

    // Connects to a server that is already listening at socketPath.
    bool connectTo(const QString &socketPath, int timeoutMs);

    // Sends one request and waits for its reply; a failure reply when none comes.
    QJsonObject call(const QJsonObject &request, int timeoutMs = 10000);

    // Waits for the program to end on its own; false on timeout.
    bool waitForExit(int timeoutMs);
    // Ends the program (terminate, then kill) if it still runs.
    void stop();

    qint64 pid() const;
    bool isRunning() const;
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;
    // Everything the program printed so far (standard output and error together).
    QString output();

private:
    std::unique_ptr<QProcess> process;
    std::unique_ptr<QLocalSocket> socket;
    std::unique_ptr<QTemporaryDir> socketFolder;
    QByteArray printed;
    int nextId = 1;
};
