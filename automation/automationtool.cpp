// brennic-automation: the automation client on the command line, for scripts that
// drive a running program (scripts/soak.sh). It connects to the socket the program
// was started with (BRENNIC_AUTOMATION_SOCKET) and sends JSON requests, one a line:
//
//   brennic-automation [--wait SECONDS] SOCKET REQUEST...   each request given, then exit
//   brennic-automation [--wait SECONDS] SOCKET              requests read from standard input
//
// Each reply is printed on a line of its own as it comes. The exit status is 0 when
// every reply was a success, 1 when any was not, 2 when the socket could not be reached.

#include "automation/automationclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Sends one request line and prints the reply; false when the reply is no success.
bool ask(AutomationClient &client, const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument request = QJsonDocument::fromJson(line, &error);
    QJsonObject reply;
    if (!request.isObject())
        reply = QJsonObject{{"ok", false}, {"error", "not a JSON object: " + error.errorString()}};
    else
        reply = client.call(request.object(), 60000);
    // The client numbers its requests; the caller did not ask for that number.
    reply.remove("id");
    std::fputs(QJsonDocument(reply).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return reply.value("ok").toBool();
}

int usage()
{
    std::fputs("Usage: brennic-automation [--wait SECONDS] SOCKET [REQUEST...]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    double waitSeconds = 0.0;
    if (arguments.size() >= 2 && arguments.first() == "--wait") {
        bool ok = false;
        waitSeconds = arguments.at(1).toDouble(&ok);
        if (!ok || waitSeconds < 0.0)
            return usage();
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.first().startsWith("-"))
        return usage();
    const QString socketPath = arguments.takeFirst();

    // The program opens its socket a moment after it starts.
    AutomationClient client;
    QElapsedTimer waited;
    waited.start();
    while (!client.connectTo(socketPath, 500)) {
        if (waited.elapsed() >= qint64(waitSeconds * 1000.0)) {
            std::fprintf(stderr, "brennic-automation: cannot connect to %s\n", qPrintable(socketPath));
            return 2;
        }
        QThread::msleep(200);
    }

    bool allOk = true;
    if (!arguments.isEmpty()) {
        for (const QString &request : qAsConst(arguments))
            allOk = ask(client, request.toUtf8()) && allOk;
        return allOk ? 0 : 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const QByteArray request = QByteArray::fromStdString(line).trimmed();
        if (!request.isEmpty())
            allOk = ask(client, request) && allOk;
    }
    return allOk ? 0 : 1;
}
