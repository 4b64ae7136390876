#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QImage;
class QLocalServer;
class QLocalSocket;
class QWidget;

// A remote control for tests and benchmarks, off unless BRENNIC_AUTOMATION_SOCKET
// names a socket path. It serves one local client with one JSON object per line:
// find widgets and actions by object name, read their state, trigger, click, type,
// answer dialogs, grab windows into PNG files, count paints, close and quit.
// Commands that act are answered first and carried out afterwards through the
// event loop, so that a modal dialog they open never holds back the reply.
class AutomationServer : public QObject
{
    Q_OBJECT
public:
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

    // A fingerprint of a picture's pixels, as the state of an action reports its icon
    // ("iconHash"): equal for pictures that look alike, whatever their format; empty
    // for a null picture.
    static QString pixelHash(const QImage &image);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AutomationServer(QObject *parent = nullptr);

    void acceptClient();
    void readRequests();
    void send(const QJsonObject &reply);

    // Finds an object by a path of "/"-separated steps: an object name, "#ClassName"
    // or "=Text" (an action's or button's text); the first step searches every window.
    QObject *find(const QString &path) const;
    QJsonObject describe(QObject *object) const;
    QJsonObject itemsOf(QObject *object) const;
    QJsonObject windows() const;

    QJsonObject mouse(QWidget *widget, const QJsonObject &request);
    QJsonObject key(const QJsonObject &request);
    QJsonObject setValue(QObject *object, const QJsonValue &value);
    QJsonObject pick(QObject *object);
    QJsonObject popup(QObject *object);
    QJsonObject answer(const QJsonObject &request);
    QJsonObject grab(const QJsonObject &request);
    QJsonObject paints(QObject *object);

    // Sends the leave and enter events a real pointer would cause when it moves from
    // the widget it was last over onto target.
    void movePointerOnto(QWidget *target);

    // Runs an action after the reply has been sent.
    void later(std::function<void()> action);

    QLocalServer *server = nullptr;
    QPointer<QLocalSocket> client;
    QElapsedTimer clock;
    QHash<QObject *, int> paintCounts;
    QHash<QString, qint64> firstShown;
    int heldButtons = 0;
    QPointer<QWidget> underPointer;
};
