/*
 * Starts a program with an environment variable that names a local socket path, waits for the
 * program to open that socket, then sends it newline-terminated compact JSON requests. Each
 * request carries an increasing id and is matched to the reply with the same id. Whenever the
 * client waits, it collects the program's merged stdout and stderr into printed, which output()
 * returns. stop(), also run by the destructor, drops the socket and ends the process.
 */
#include "automation/automationclient.h"

#include "automation/automationserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>

AutomationClient::AutomationClient() = default;

AutomationClient::~AutomationClient()
{
    stop();
}

bool AutomationClient::start(const QString &program, const QStringList &arguments,
                             QProcessEnvironment environment, QString *error)
{
    // A short path: socket names are limited to about a hundred bytes. The server
    // insists on a folder of its own that only this user can enter.
    socketFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brennic-auto-XXXXXX");
    if (!socketFolder->isValid()) {
        *error = "cannot create a folder for the socket";
        return false;
    }
    // Only the owner may read, write or enter the socket folder.
    QFile::setPermissions(socketFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socketPath = socketFolder->filePath("socket");
    // The path is passed under the variable name AutomationServer defines, so the program knows
    // where to listen.
    environment.insert(AutomationServer::environmentVariable(), socketPath);

    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted(10000)) {
        *error = "cannot start " + program + ": " + process->errorString();
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    // Connecting is retried for up to about 20 s, each attempt with a fresh socket, until the
    // program's server is listening.
    while (waited.elapsed() < 20000) {
        if (connectTo(socketPath, 500))
            return true;
        // Draining the output here also keeps an exited program's last words for the error
        // message.
        process->waitForReadyRead(0);
        printed += process->readAll();
        if (process->state() == QProcess::NotRunning) {
            *error = "the program ended before it opened its automation socket:\n" + output();
            return false;
        }
        QThread::msleep(50);
    }
    *error = "the automation socket did not open:\n" + output();
    return false;
}

bool AutomationClient::connectTo(const QString &socketPath, int timeoutMs)
{
    socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    return socket->waitForConnected(timeoutMs);
}

QJsonObject AutomationClient::call(const QJsonObject &request, int timeoutMs)
{
    if (!socket || socket->state() != QLocalSocket::ConnectedState)
        return QJsonObject{{"ok", false}, {"error", "not connected"}};
    QJsonObject sent = request;
    const int id = nextId++;
    sent.insert("id", id);
    socket->write(QJsonDocument(sent).toJson(QJsonDocument::Compact) + '\n');
    socket->flush();

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        while (socket->canReadLine()) {
            // Replies carrying another id, such as a late answer to an earlier call that timed
            // out, are read and dropped.
            const QJsonObject reply = QJsonDocument::fromJson(socket->readLine()).object();
            if (reply.value("id").toInt() == id)
                return reply;
        }
        // A dropped connection ends the wait early with the same error reply as a timeout.
        if (socket->state() != QLocalSocket::ConnectedState)
            break;
        socket->waitForReadyRead(50);
        if (process) {
            // Keep the program's output flowing so that it never blocks on a full pipe.
            printed += process->readAll();
        }
    }
    // Failures take the same shape as a server reply with ok set to false, so callers check a
    // single format.
    return QJsonObject{{"ok", false}, {"error", QString("no reply to \"%1\"").arg(request.value("cmd").toString())}};
}

bool AutomationClient::waitForExit(int timeoutMs)
{
    if (!process)
        return true;
    QElapsedTimer waited;
    waited.start();
    while (process->state() != QProcess::NotRunning && waited.elapsed() < timeoutMs) {
        process->waitForFinished(100);
        printed += process->readAll();
    }
    // A last read after the loop picks up output written just before the exit.
    printed += process->readAll();
    return process->state() == QProcess::NotRunning;
}

void AutomationClient::stop()
{
    // The socket goes first, so the program sees the disconnect before it is terminated.
    socket.reset();
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        // After 5 s without an exit, the program is killed and given up to 5 s more.
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

qint64 AutomationClient::pid() const
{
    return process ? process->processId() : 0;
}

bool AutomationClient::isRunning() const
{
    return process && process->state() != QProcess::NotRunning;
}

int AutomationClient::exitCode() const
{
    // A client that never started a process reports -1 here and CrashExit below.
    return process ? process->exitCode() : -1;
}

QProcess::ExitStatus AutomationClient::exitStatus() const
{
    return process ? process->exitStatus() : QProcess::CrashExit;
}

QString AutomationClient::output()
{
    if (process)
        printed += process->readAll();
    // The collected bytes are decoded with the local 8-bit encoding.
    return QString::fromLocal8Bit(printed);
}
