#include "automation/automationserver.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QJsonObject failure(const QString &message)
{
    return QJsonObject{{"ok", false}, {"error", message}};
}

QJsonObject success(QJsonObject values = QJsonObject())
{
    values.insert("ok", true);
    return values;
}

QJsonObject rectJson(const QRect &rect)
{
    return QJsonObject{{"x", rect.x()}, {"y", rect.y()}, {"w", rect.width()}, {"h", rect.height()}};
}

QString plainText(QString text)
{
    // "&&" stands for a literal ampersand; a single "&" marks the mnemonic.
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

QString visibleText(QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object))
        return plainText(action->text());
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return plainText(button->text());
    if (auto *menu = qobject_cast<QMenu *>(object))
        return plainText(menu->title());
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *widget = qobject_cast<QWidget *>(object); widget && widget->isWindow())
        return widget->windowTitle();
    return QString();
}

bool matches(QObject *object, const QString &step)
{
    if (step.startsWith('#'))
        return object->inherits(step.mid(1).toLatin1().constData());
    if (step.startsWith('='))
        return visibleText(object) == step.mid(1);
    return object->objectName() == step;
}

// Objects a user can see come first: a closed player or preview window may linger.
bool isShown(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->isVisible();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->isVisible();
    QObject *parent = object->parent();
    while (parent && !parent->isWidgetType())
        parent = parent->parent();
    return !parent || static_cast<QWidget *>(parent)->isVisible();
}

Qt::MouseButton buttonNamed(const QString &name)
{
    if (name == "right")
        return Qt::RightButton;
    if (name == "middle")
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

// Checks that a path is a real folder (not a link), owned by this user and closed
// to everybody else; creates it with mode 0700 when it does not exist.
bool privateFolder(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(native.constData(), 0700) != 0) {
            *error = QString("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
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

AutomationServer::AutomationServer(QObject *parent)
    : QObject(parent)
{
    clock.start();
}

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
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(1);
    if (!server->listen(socketPath)) {
        *error = server->errorString();
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &AutomationServer::acceptClient);
    qApp->installEventFilter(this);
    return true;
}

void AutomationServer::acceptClient()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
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
        if (!document.isObject()) {
            reply = failure("not a JSON object: " + parseError.errorString());
        } else {
            const QJsonObject request = document.object();
            reply = handle(request);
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
    client->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    client->flush();
}

void AutomationServer::later(std::function<void()> action)
{
    QTimer::singleShot(0, this, std::move(action));
}

QString AutomationServer::pixelHash(const QImage &image)
{
    if (image.isNull())
        return QString();
    // A pixmap holds its pixels premultiplied; a picture read from a file does not.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    return QString::fromLatin1(hash.result().toHex());
}

QJsonObject AutomationServer::handle(const QJsonObject &request)
{
    const QString command = request.value("cmd").toString();
    if (command == "ping")
        return success({{"pid", static_cast<qint64>(QCoreApplication::applicationPid())},
                        {"uptimeMs", clock.elapsed()}});
    if (command == "windows")
        return windows();
    if (command == "modal") {
        QWidget *modal = QApplication::activeModalWidget();
        return modal ? success({{"modal", describe(modal)}}) : success({{"modal", QJsonValue()}});
    }
    if (command == "answer")
        return answer(request);
    if (command == "key")
        return key(request);
    if (command == "grab")
        return grab(request);
    if (command == "quit") {
        later([] { QCoreApplication::quit(); });
        return success();
    }

    const QString name = request.value("name").toString();
    QObject *object = find(name);
    if (command == "find")
        return success({{"found", object != nullptr}});
    if (!object)
        return failure(QString("no object \"%1\"").arg(name));

    auto *widget = qobject_cast<QWidget *>(object);
    if (command == "state")
        return success(describe(object));
    if (command == "items")
        return itemsOf(object);
    if (command == "property") {
        const QString property = request.value("property").toString();
        const QVariant value = object->property(property.toLatin1().constData());
        if (!value.isValid())
            return failure(QString("no property \"%1\"").arg(property));
        // Enumerations travel as their numbers.
        if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
            return success({{"value", value.toInt()}});
        return success({{"value", QJsonValue::fromVariant(value)}});
    }
    if (command == "paints")
        return paints(object);
    if (command == "set")
        return setValue(object, request.value("value"));
    if (command == "trigger") {
        QPointer<QObject> target = object;
        if (!qobject_cast<QAction *>(object) && !qobject_cast<QAbstractButton *>(object))
            return failure("only actions and buttons can be triggered");
        later([target] {
            if (auto *action = qobject_cast<QAction *>(target))
                action->trigger();
            else if (auto *button = qobject_cast<QAbstractButton *>(target))
                button->click();
        });
        return success();
    }
    if (command == "pick")
        return pick(object);
    if (command == "popup")
        return popup(object);
    if (command == "mouse") {
        if (!widget)
            return failure("mouse input needs a widget");
        return mouse(widget, request);
    }
    if (command == "close") {
        if (!widget)
            return failure("only widgets can be closed");
        QPointer<QWidget> target = widget->window();
        later([target] {
            if (target)
                target->close();
        });
        return success();
    }
    return failure(QString("unknown command \"%1\"").arg(command));
}

QObject *AutomationServer::find(const QString &path) const
{
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return nullptr;

    QList<QObject *> candidates;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (matches(window, steps.first()))
            candidates << window;
        for (QObject *child : window->findChildren<QObject *>())
            if (matches(child, steps.first()))
                candidates << child;
    }
    for (int i = 1; i < steps.size(); ++i) {
        QList<QObject *> next;
        for (QObject *scope : qAsConst(candidates))
            for (QObject *child : scope->findChildren<QObject *>())
                if (matches(child, steps.at(i)) && !next.contains(child))
                    next << child;
        candidates = next;
    }
    for (QObject *candidate : qAsConst(candidates))
        if (isShown(candidate))
            return candidate;
    return candidates.value(0, nullptr);
}

QJsonObject AutomationServer::describe(QObject *object) const
{
    QJsonObject state{{"class", object->metaObject()->className()}, {"name", object->objectName()}};

    if (auto *action = qobject_cast<QAction *>(object)) {
        state.insert("text", plainText(action->text()));
        state.insert("checkable", action->isCheckable());
        state.insert("checked", action->isChecked());
        state.insert("enabled", action->isEnabled());
        state.insert("visible", action->isVisible());
        state.insert("statusTip", action->statusTip());
        state.insert("toolTip", action->toolTip());
        // Pixels rather than the cache key, which is new for every icon set, even
        // when it is made from the same file again.
        state.insert("iconHash", pixelHash(action->icon().pixmap(32, 32).toImage()));
        return state;
    }
    if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
        state.insert("count", model->rowCount());
        return state;
    }

    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return state;
    state.insert("visible", widget->isVisible());
    state.insert("enabled", widget->isEnabled());
    state.insert("geometry", rectJson(widget->geometry()));
    state.insert("global", rectJson(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())));
    state.insert("isWindow", widget->isWindow());
    state.insert("windowTitle", widget->window()->windowTitle());
    state.insert("fullScreen", widget->isFullScreen());
    if (QScreen *screen = widget->screen())
        state.insert("screen", rectJson(screen->geometry()));
    if (widget->isWindow()) {
        state.insert("modal", widget->isModal());
        state.insert("active", widget->isActiveWindow());
        state.insert("minimized", widget->isMinimized());
        state.insert("maximized", widget->isMaximized());
    }
    const QString shownKey = widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                                            : widget->objectName();
    if (firstShown.contains(shownKey))
        state.insert("firstShownMs", firstShown.value(shownKey));

    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        state.insert("text", plainText(button->text()));
        state.insert("checkable", button->isCheckable());
        state.insert("checked", button->isChecked());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        state.insert("text", label->text());
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        state.insert("hasPixmap", !pixmap.isNull());
        if (!pixmap.isNull())
            state.insert("pixmapSize", QJsonObject{{"w", pixmap.width()}, {"h", pixmap.height()}});
        state.insert("toolTip", label->toolTip());
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        state.insert("text", edit->text());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        state.insert("text", combo->currentText());
        state.insert("currentIndex", combo->currentIndex());
        state.insert("count", combo->count());
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        state.insert("value", slider->value());
        state.insert("minimum", slider->minimum());
        state.insert("maximum", slider->maximum());
    } else if (auto *lcd = qobject_cast<QLCDNumber *>(widget)) {
        state.insert("value", lcd->intValue());
    } else if (auto *graphics = qobject_cast<QGraphicsView *>(widget)) {
        state.insert("sceneItems", graphics->scene() ? graphics->scene()->items().size() : 0);
        if (graphics->scene())
            state.insert("sceneRect", rectJson(graphics->scene()->sceneRect().toRect()));
        // Where scene point (0, 0) lies in the viewport, and the zoom, to aim the mouse.
        const QPoint origin = graphics->mapFromScene(QPointF(0, 0));
        state.insert("viewportOrigin", QJsonObject{{"x", origin.x()}, {"y", origin.y()}});
        state.insert("scale", graphics->transform().m11());
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        state.insert("count", view->model() ? view->model()->rowCount() : 0);
        state.insert("currentRow", view->currentIndex().row());
    } else if (auto *statusBar = qobject_cast<QStatusBar *>(widget)) {
        state.insert("message", statusBar->currentMessage());
        QJsonArray labels;
        for (QLabel *label : statusBar->findChildren<QLabel *>())
            labels.append(label->text());
        state.insert("labels", labels);
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        state.insert("text", plainText(menu->title()));
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        state.insert("currentIndex", tabs->currentIndex());
        state.insert("count", tabs->count());
    } else if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        state.insert("text", box->text());
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        state.insert("text", spin->text());
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        state.insert("value", spin->value());
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(widget))
        state.insert("dateTime", dateTime->dateTime().toString(Qt::ISODate));
    return state;
}

QJsonObject AutomationServer::itemsOf(QObject *object) const
{
    QJsonArray items;
    if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            items.append(QJsonObject{{"text", index.data(Qt::DisplayRole).toString()},
                                     {"toolTip", index.data(Qt::ToolTipRole).toString()},
                                     {"rect", rectJson(view->visualRect(index))}});
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i)
            items.append(QJsonObject{{"text", combo->itemText(i)}});
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        for (QAction *action : widget->actions()) {
            QJsonObject item = describe(action);
            if (auto *menu = qobject_cast<QMenu *>(widget))
                item.insert("rect", rectJson(menu->actionGeometry(action)));
            item.insert("separator", action->isSeparator());
            items.append(item);
        }
    } else {
        return failure("no items");
    }
    return success({{"items", items}});
}

QJsonObject AutomationServer::windows() const
{
    QJsonArray list;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        list.append(describe(window));
    }
    return success({{"windows", list}});
}

QJsonObject AutomationServer::mouse(QWidget *widget, const QJsonObject &request)
{
    QWidget *target = widget;
    // Scroll areas (list views, graphics views) take the mouse on their viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        target = area->viewport();
    const QString action = request.value("action").toString("click");
    const QPoint pos = request.contains("x") ? QPoint(request.value("x").toInt(), request.value("y").toInt())
                                             : target->rect().center();
    const Qt::MouseButton button = buttonNamed(request.value("button").toString());
    static const QStringList actions{"press", "release", "move", "click", "doubleclick"};
    if (!actions.contains(action))
        return failure(QString("unknown mouse action \"%1\"").arg(action));

    QPointer<QWidget> guarded = target;
    later([this, guarded, action, pos, button] {
        auto post = [this, guarded, pos](QEvent::Type type, Qt::MouseButton which) {
            if (!guarded)
                return;
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
                heldButtons |= which;
            else if (type == QEvent::MouseButtonRelease)
                heldButtons &= ~which;
            QMouseEvent event(type, pos, guarded->mapTo(guarded->window(), pos), guarded->mapToGlobal(pos),
                              which, Qt::MouseButtons(heldButtons), QApplication::keyboardModifiers());
            QApplication::sendEvent(guarded, &event);
        };
        if (guarded)
            movePointerOnto(guarded);
        if (action == "press") {
            post(QEvent::MouseButtonPress, button);
        } else if (action == "release") {
            post(QEvent::MouseButtonRelease, button);
        } else if (action == "move") {
            post(QEvent::MouseMove, Qt::NoButton);
        } else {
            post(QEvent::MouseMove, Qt::NoButton);
            post(QEvent::MouseButtonPress, button);
            post(QEvent::MouseButtonRelease, button);
            if (action == "doubleclick") {
                post(QEvent::MouseButtonDblClick, button);
                post(QEvent::MouseButtonRelease, button);
            }
        }
    });
    return success();
}

void AutomationServer::movePointerOnto(QWidget *target)
{
    QWidget *previous = underPointer;
    if (previous == target)
        return;
    // As Qt itself does: leave every widget the pointer is no longer over, innermost
    // first, then enter every widget it is now over, outermost first.
    QList<QWidget *> leaving;
    for (QWidget *w = previous; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w == target || w->isAncestorOf(target))
            break;
        leaving << w;
    }
    QList<QWidget *> entering;
    for (QWidget *w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (previous && (w == previous || w->isAncestorOf(previous)))
            break;
        entering.prepend(w);
    }
    for (QWidget *w : qAsConst(leaving)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
    const QPoint global = target->mapToGlobal(target->rect().center());
    for (QWidget *w : qAsConst(entering)) {
        const QPoint local = w->mapFromGlobal(global);
        QEnterEvent enter(local, w->mapTo(w->window(), local), global);
        QApplication::sendEvent(w, &enter);
    }
    underPointer = target;
}

QJsonObject AutomationServer::key(const QJsonObject &request)
{
    QWidget *target = nullptr;
    if (request.contains("name")) {
        target = qobject_cast<QWidget *>(find(request.value("name").toString()));
        if (!target)
            return failure("no widget to type into");
    }
    const QString keyName = request.value("key").toString();
    const QString text = request.value("text").toString();
    int keyCode = 0;
    if (!keyName.isEmpty()) {
        const QKeySequence sequence = QKeySequence::fromString(keyName);
        keyCode = sequence.isEmpty() ? 0 : sequence[0];
        if (keyCode == 0 || keyCode == int(Qt::Key_unknown))
            return failure(QString("unknown key \"%1\"").arg(keyName));
    }

    QPointer<QWidget> guarded = target;
    const bool named = target != nullptr;
    later([guarded, named, keyCode, text] {
        QWidget *receiver = guarded;
        if (!named) {
            // Where a keyboard would go: an open menu first, then the focused widget.
            receiver = QApplication::activePopupWidget();
            if (!receiver)
                receiver = QApplication::focusWidget();
            if (!receiver)
                receiver = QApplication::activeModalWidget();
            if (!receiver)
                receiver = QApplication::activeWindow();
        }
        if (!receiver)
            return;
        auto press = [&receiver](int key, Qt::KeyboardModifiers modifiers, const QString &keyText) {
            QKeyEvent down(QEvent::KeyPress, key, modifiers, keyText);
            QApplication::sendEvent(receiver, &down);
            QKeyEvent up(QEvent::KeyRelease, key, modifiers, keyText);
            QApplication::sendEvent(receiver, &up);
        };
        if (keyCode != 0) {
            const int code = keyCode & ~int(Qt::KeyboardModifierMask);
            press(code, Qt::KeyboardModifiers(keyCode & int(Qt::KeyboardModifierMask)), QString());
        }
        for (const QChar c : text)
            press(c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), Qt::NoModifier, QString(c));
    });
    return success();
}

QJsonObject AutomationServer::setValue(QObject *object, const QJsonValue &value)
{
    QPointer<QObject> guarded = object;
    std::function<void(QObject *)> apply;
    if (qobject_cast<QAction *>(object) || qobject_cast<QAbstractButton *>(object)) {
        if (!value.isBool())
            return failure("a check state must be true or false");
        apply = [value](QObject *o) {
            if (auto *action = qobject_cast<QAction *>(o))
                action->setChecked(value.toBool());
            else
                static_cast<QAbstractButton *>(o)->setChecked(value.toBool());
        };
    } else if (qobject_cast<QDateTimeEdit *>(object)) {
        // A number is seconds from now, so that test and program agree on the clock.
        QDateTime dateTime = value.isDouble() ? QDateTime::currentDateTime().addSecs(qint64(value.toDouble()))
                                              : QDateTime::fromString(value.toString(), Qt::ISODate);
        if (!dateTime.isValid())
            return failure("not a date and time");
        apply = [dateTime](QObject *o) { static_cast<QDateTimeEdit *>(o)->setDateTime(dateTime); };
    } else if (qobject_cast<QSpinBox *>(object)) {
        apply = [value](QObject *o) { static_cast<QSpinBox *>(o)->setValue(value.toInt()); };
    } else if (qobject_cast<QDoubleSpinBox *>(object)) {
        apply = [value](QObject *o) { static_cast<QDoubleSpinBox *>(o)->setValue(value.toDouble()); };
    } else if (qobject_cast<QLineEdit *>(object)) {
        apply = [value](QObject *o) { static_cast<QLineEdit *>(o)->setText(value.toString()); };
    } else if (qobject_cast<QComboBox *>(object)) {
        apply = [value](QObject *o) {
            auto *combo = static_cast<QComboBox *>(o);
            if (value.isDouble())
                combo->setCurrentIndex(value.toInt());
            else
                combo->setCurrentText(value.toString());
        };
    } else if (qobject_cast<QAbstractSlider *>(object)) {
        apply = [value](QObject *o) { static_cast<QAbstractSlider *>(o)->setValue(value.toInt()); };
    } else if (qobject_cast<QTabWidget *>(object)) {
        apply = [value](QObject *o) { static_cast<QTabWidget *>(o)->setCurrentIndex(value.toInt()); };
    } else {
        return failure(QString("cannot set a value on a %1").arg(object->metaObject()->className()));
    }
    later([guarded, apply] {
        if (guarded)
            apply(guarded);
    });
    return success();
}

QJsonObject AutomationServer::pick(QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return failure("only actions can be picked");
    // Through the open menu that shows it, as a user picks it; else directly.
    QMenu *openMenu = nullptr;
    for (QWidget *shown : action->associatedWidgets())
        if (auto *menu = qobject_cast<QMenu *>(shown); menu && menu->isVisible())
            openMenu = menu;
    QPointer<QAction> guardedAction = action;
    QPointer<QMenu> guardedMenu = openMenu;
    later([guardedAction, guardedMenu] {
        if (!guardedAction)
            return;
        if (!guardedMenu) {
            guardedAction->trigger();
            return;
        }
        // Highlighted and confirmed with Return, as from the keyboard: unlike a synthetic
        // click this does not depend on where the pointer was or which window is active.
        guardedMenu->setActiveAction(guardedAction);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(guardedMenu, &press);
    });
    return success({{"viaMenu", openMenu != nullptr}});
}

QJsonObject AutomationServer::popup(QObject *object)
{
    auto *menu = qobject_cast<QMenu *>(object);
    if (!menu)
        return failure("only menus pop up");
    QElapsedTimer elapsed;
    elapsed.start();
    QAction *opener = menu->menuAction();
    bool asked = false;
    for (QWidget *holder : opener->associatedWidgets()) {
        if (!holder->isVisible())
            continue;
        if (auto *bar = qobject_cast<QMenuBar *>(holder)) {
            // A click on the menu bar's title, as a user opens a menu.
            const QPoint pos = bar->actionGeometry(opener).center();
            QMouseEvent press(QEvent::MouseButtonPress, pos, bar->mapToGlobal(pos), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            asked = true;
            break;
        }
        if (auto *parentMenu = qobject_cast<QMenu *>(holder)) {
            parentMenu->setActiveAction(opener);
            asked = true;
            break;
        }
    }
    if (!asked)
        return failure("the menu's place (menu bar or open menu) is not shown");
    return success({{"visible", menu->isVisible()},
                    {"ms", double(elapsed.nsecsElapsed()) / 1e6},
                    {"geometry", rectJson(menu->geometry())}});
}

QJsonObject AutomationServer::answer(const QJsonObject &request)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activeWindow();
    QPointer<QWidget> guarded = modal;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QString wanted = request.value("button").toString();
        QAbstractButton *choice = nullptr;
        const QMetaObject &meta = QMessageBox::staticMetaObject;
        const QMetaEnum standard = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
        bool known = false;
        const int code = standard.isValid() ? standard.keyToValue(wanted.toLatin1().constData(), &known) : -1;
        if (known)
            choice = box->button(QMessageBox::StandardButton(code));
        for (QAbstractButton *button : box->buttons())
            if (!choice && plainText(button->text()) == wanted)
                choice = button;
        if (!choice)
            return failure(QString("the message box has no button \"%1\"").arg(wanted));
        QPointer<QAbstractButton> guardedChoice = choice;
        later([guardedChoice] {
            if (guardedChoice)
                guardedChoice->click();
        });
        return success({{"text", box->text()}});
    }
    if (auto *fileDialog = qobject_cast<QFileDialog *>(modal); fileDialog && request.contains("file")) {
        const QString file = request.value("file").toString();
        later([guarded, file] {
            auto *dialog = qobject_cast<QFileDialog *>(guarded);
            if (!dialog)
                return;
            // Typed into the name field as a user would; a full path there is taken as it is.
            if (auto *nameField = dialog->findChild<QLineEdit *>("fileNameEdit"))
                nameField->setText(file);
            else
                dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        return success();
    }
    if (qobject_cast<QDialog *>(modal)) {
        const QString wanted = request.value("button").toString();
        if (wanted != "accept" && wanted != "reject")
            return failure("a dialog is answered with \"accept\" or \"reject\"");
        later([guarded, wanted] {
            if (auto *d = qobject_cast<QDialog *>(guarded))
                wanted == "accept" ? d->accept() : d->reject();
        });
        return success();
    }
    return failure("no dialog waits for an answer");
}

QJsonObject AutomationServer::grab(const QJsonObject &request)
{
    const QString file = request.value("file").toString();
    if (file.isEmpty())
        return failure("grab needs a file");
    QPixmap picture;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (request.contains("name") && !request.value("screen").toBool()) {
        auto *widget = qobject_cast<QWidget *>(find(request.value("name").toString()));
        if (!widget)
            return failure("no widget to grab");
        picture = widget->grab();
    } else if (screen) {
        // What is on the screen: the named window, or every shown window together.
        QRect area;
        if (request.contains("name")) {
            auto *widget = qobject_cast<QWidget *>(find(request.value("name").toString()));
            if (!widget)
                return failure("no widget to grab");
            area = widget->window()->frameGeometry();
        } else if (!request.value("full").toBool()) {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    area |= window->frameGeometry();
        }
        if (area.isEmpty())
            area = screen->geometry();
        area &= screen->geometry();
        picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (picture.isNull() || !picture.save(file, "PNG"))
        return failure(QString("could not grab into %1").arg(file));
    return success({{"w", picture.width()}, {"h", picture.height()}});
}

QJsonObject AutomationServer::paints(QObject *object)
{
    if (!object->isWidgetType())
        return failure("only widgets paint");
    const int count = paintCounts.value(object, 0);
    if (!paintCounts.contains(object)) {
        paintCounts.insert(object, 0);
        connect(object, &QObject::destroyed, this, [this, object] { paintCounts.remove(object); });
    }
    return success({{"count", count}, {"ms", clock.elapsed()}});
}

bool AutomationServer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        auto found = paintCounts.find(watched);
        if (found != paintCounts.end())
            ++found.value();
        break;
    }
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            const QString key = watched->objectName().isEmpty() ? QString(watched->metaObject()->className())
                                                                 : watched->objectName();
            if (!firstShown.contains(key))
                firstShown.insert(key, clock.elapsed());
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
