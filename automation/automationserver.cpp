/*
 * Opens a local socket named by an environment variable, after checking that its folder is
 * private, and answers JSON requests, one per line, from one client at a time. The constructor
 * builds the finder, input synthesis and dialog answerer as children and the command table over
 * them; listen then accepts connections. Each complete line is parsed, answered through handle,
 * tagged with the request's id and written back on one line. As an application-wide event filter,
 * the server also passes every event to the finder.
 */
#include "automation/automationserver.h"

#include "automation/automationcommands.h"
#include "automation/automationreply.h"
#include "automation/dialoganswerer.h"
#include "automation/inputsynthesis.h"
#include "automation/objectfinder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks that a path is a real folder (not a link), owned by this user and closed
// to everybody else; creates it with mode 0700 when it does not exist.
bool privateFolder(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    // lstat, not stat, so a symbolic link is examined itself and fails the folder test instead of
    // being followed.
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(native.constData(), 0700) != 0) {
            *error = QString("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // Read again after mkdir, so the checks below apply to what was actually created.
        if (::lstat(native.constData(), &info) != 0) {
            *error = QString("cannot read %1").arg(path);
            return false;
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        *error = QString("%1 is not a folder").arg(path);
        return false;
    }
    if (info.st_uid != ::getuid()) {
        *error = QString("%1 belongs to another user").arg(path);
        return false;
    }
    // Any group or other permission bit fails; e.g. mode 0750 has 0050 set and is refused, while
    // 0700 passes.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        *error = QString("%1 is open to other users (it must be mode 0700)").arg(path);
        return false;
    }
    return true;
}

} // namespace

const char *AutomationServer::environmentVariable()
{
    return "BRENNIC_AUTOMATION_SOCKET";
}

AutomationServer *AutomationServer::startFromEnvironment(QObject *parent)
{
    const QString path = qEnvironmentVariable(environmentVariable());
    if (path.isEmpty())
        return nullptr;
    auto *server = new AutomationServer(parent);
    QString error;
    if (!server->listen(path, &error)) {
        qWarning("Automation socket not opened: %s", qPrintable(error));
        delete server;
        return nullptr;
    }
    qInfo("Automation socket listening at %s", qPrintable(path));
    return server;
}

// The helpers are children of this object and are deleted with it; commands is declared last, so
// it is built after them and, as a member, destroyed before the QObject base deletes them.
AutomationServer::AutomationServer(QObject *parent)
    : QObject(parent)
    , finder(new ObjectFinder(clock, this))
    , input(new InputSynthesis(this))
    , dialogs(new DialogAnswerer(this))
    , commands(std::make_unique<AutomationCommands>(*finder, *input, *dialogs, clock, this))
{
    // Started only here, after finder got a reference to the clock, so every elapsed time counts
    // from construction.
    clock.start();
}

AutomationServer::~AutomationServer() = default;

bool AutomationServer::listen(const QString &socketPath, QString *error)
{
    const QFileInfo socketInfo(socketPath);
    if (!socketInfo.isAbsolute()) {
        *error = "the socket path must be absolute";
        return false;
    }
    if (!privateFolder(socketInfo.absolutePath(), error))
        return false;

    const QByteArray native = QFile::encodeName(socketPath);
    struct stat info;
    // An existing entry is removed only when it is a socket owned by this user; anything else at
    // the path makes listen fail rather than be replaced.
    if (::lstat(native.constData(), &info) == 0) {
        if (info.st_uid != ::getuid()) {
            *error = QString("%1 belongs to another user").arg(socketPath);
            return false;
        }
        if (!S_ISSOCK(info.st_mode)) {
            *error = QString("%1 exists and is not a socket").arg(socketPath);
            return false;
        }
        // A socket of our own left behind by an earlier run.
        QLocalServer::removeServer(socketPath);
    }

    server = new QLocalServer(this);
    // Limits access to the socket to this user, on top of the folder's 0700 mode.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(1);
    if (!server->listen(socketPath)) {
        *error = server->errorString();
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &AutomationServer::acceptClient);
    // Installed only once listening succeeds, so a server that failed to listen never filters
    // events.
    qApp->installEventFilter(this);
    return true;
}

void AutomationServer::acceptClient()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        // client is a QPointer, so it turns null once a disconnected socket's deleteLater has run,
        // and the next connection is accepted.
        if (client) {
            // One client at a time: a second one is turned away.
            socket->disconnectFromServer();
            socket->deleteLater();
            continue;
        }
        client = socket;
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &AutomationServer::readRequests);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void AutomationServer::readRequests()
{
    while (client && client->canReadLine()) {
        const QByteArray line = client->readLine().trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        QJsonObject reply;
        // Bad JSON and valid JSON that is not an object, such as an array, both fail here, and
        // that reply carries no id.
        if (!document.isObject()) {
            reply = AutomationReply::failure("not a JSON object: " + parseError.errorString());
        } else {
            const QJsonObject request = document.object();
            reply = handle(request);
            // The id is echoed only when sent, with its JSON type kept, so a client can match
            // replies to requests.
            if (request.contains("id"))
                reply.insert("id", request.value("id"));
        }
        send(reply);
    }
}

void AutomationServer::send(const QJsonObject &reply)
{
    if (!client)
        return;
    // Compact JSON contains no raw newlines, so each reply is exactly one line.
    client->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    client->flush();
}

QJsonObject AutomationServer::handle(const QJsonObject &request)
{
    return commands->run(request);
}

bool AutomationServer::eventFilter(QObject *watched, QEvent *event)
{
    finder->observe(watched, event);
    // The base filter returns false, so events are only observed, never swallowed.
    return QObject::eventFilter(watched, event);
}
