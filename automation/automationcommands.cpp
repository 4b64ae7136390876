/*
 * Builds two tables from command name to lambda once, in the constructor, and answers each request
 * through them in run. run looks up "cmd" among the commands that need no object first; only when
 * none matches does it resolve "name" through the finder and try the object table. The lambdas
 * hold raw pointers to the finder, input synthesis, dialog answerer and the server's clock, so
 * those must outlive this object. grab is the one command worked out here rather than handed to a
 * helper.
 */
#include "automation/automationcommands.h"

#include "automation/automationreply.h"
#include "automation/dialoganswerer.h"
#include "automation/inputsynthesis.h"
#include "automation/objectfinder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonValue>
#include <QMetaType>
#include <QPixmap>
#include <QScreen>
#include <QVariant>
#include <QWidget>

AutomationCommands::AutomationCommands(ObjectFinder &finder, InputSynthesis &input, DialogAnswerer &dialogs,
                                       const QElapsedTimer &clock, QObject *context)
    : finder(finder)
{
    // The helpers are held by pointer: they outlive the table, which only lends them out.
    ObjectFinder *found = &finder;
    InputSynthesis *acts = &input;
    DialogAnswerer *answers = &dialogs;
    const QElapsedTimer *started = &clock;
    commands = {
        {"ping",
         [started](const QJsonObject &) {
             // The clock is started in the server's constructor, so uptimeMs counts from when the
             // server was built, not from program start.
             return AutomationReply::success({{"pid", static_cast<qint64>(QCoreApplication::applicationPid())},
                                              {"uptimeMs", started->elapsed()}});
         }},
        {"windows", [found](const QJsonObject &) { return found->windows(); }},
        {"modal",
         [found](const QJsonObject &) {
             // With no modal widget, "modal" is sent as JSON null rather than left out, so the key
             // is always present.
             QWidget *modal = QApplication::activeModalWidget();
             return AutomationReply::success({{"modal", modal ? QJsonValue(found->describe(modal)) : QJsonValue()}});
         }},
        {"answer", [answers](const QJsonObject &request) { return answers->answer(request); }},
        {"key",
         [found, acts](const QJsonObject &request) {
             // Without "name", target stays null and InputSynthesis::key chooses the receiver
             // itself when the keys are delivered.
             QWidget *target = nullptr;
             if (request.contains("name")) {
                 // A name that finds a non-widget, such as an action, fails here just like a
                 // missing one, because qobject_cast yields null.
                 target = qobject_cast<QWidget *>(found->find(request.value("name").toString()));
                 if (!target)
                     return AutomationReply::failure("no widget to type into");
             }
             return acts->key(target, request);
         }},
        {"grab", [this](const QJsonObject &request) { return grab(request); }},
        {"quit",
         [context](const QJsonObject &) {
             // Quitting is queued on context so the success reply below is written before the
             // event loop ends.
             AutomationReply::afterReply(context, [] { QCoreApplication::quit(); });
             return AutomationReply::success();
         }},
        {"find",
         [found](const QJsonObject &request) {
             // Unlike the object commands, a missing object here is a success with found false, so
             // a caller can poll until a widget appears.
             return AutomationReply::success({{"found", found->find(request.value("name").toString()) != nullptr}});
         }},
    };

    objectCommands = {
        {"state",
         [found](QObject *object, const QJsonObject &) { return AutomationReply::success(found->describe(object)); }},
        {"items", [found](QObject *object, const QJsonObject &) { return found->itemsOf(object); }},
        {"property",
         [](QObject *object, const QJsonObject &request) {
             const QString property = request.value("property").toString();
             // An unknown or unset property gives an invalid QVariant, which becomes a failure
             // instead of a null value.
             const QVariant value = object->property(property.toLatin1().constData());
             if (!value.isValid())
                 return AutomationReply::failure(QString("no property \"%1\"").arg(property));
             // Enumerations travel as their numbers.
             if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
                 return AutomationReply::success({{"value", value.toInt()}});
             return AutomationReply::success({{"value", QJsonValue::fromVariant(value)}});
         }},
        {"paints", [found](QObject *object, const QJsonObject &) { return found->paints(object); }},
        {"set",
         [acts](QObject *object, const QJsonObject &request) { return acts->setValue(object, request.value("value")); }},
        {"trigger", [acts](QObject *object, const QJsonObject &) { return acts->trigger(object); }},
        {"pick", [acts](QObject *object, const QJsonObject &) { return acts->pick(object); }},
        {"popup", [acts](QObject *object, const QJsonObject &) { return acts->popup(object); }},
        {"mouse",
         [acts](QObject *object, const QJsonObject &request) {
             // mouse and close need a QWidget, so an action found by that name is refused here,
             // before InputSynthesis is reached.
             auto *widget = qobject_cast<QWidget *>(object);
             if (!widget)
                 return AutomationReply::failure("mouse input needs a widget");
             return acts->mouse(widget, request);
         }},
        {"close",
         [acts](QObject *object, const QJsonObject &) {
             auto *widget = qobject_cast<QWidget *>(object);
             if (!widget)
                 return AutomationReply::failure("only widgets can be closed");
             return acts->close(widget);
         }},
    };
}

// The no-object table wins, and the object must be found before the command name is checked; e.g.
// {"cmd":"bogus","name":"x"} with no x replies no object "x", not unknown command.
QJsonObject AutomationCommands::run(const QJsonObject &request) const
{
    const QString name = request.value("cmd").toString();
    const auto command = commands.constFind(name);
    if (command != commands.constEnd())
        return command.value()(request);

    const QString path = request.value("name").toString();
    QObject *object = finder.find(path);
    if (!object)
        return AutomationReply::failure(QString("no object \"%1\"").arg(path));
    const auto objectCommand = objectCommands.constFind(name);
    if (objectCommand == objectCommands.constEnd())
        return AutomationReply::failure(QString("unknown command \"%1\"").arg(name));
    return objectCommand.value()(object, request);
}

// Without "screen": true, a named widget is rendered by Qt itself, so overlapping windows never
// show in it; otherwise the primary screen is captured over an area chosen below.
QJsonObject AutomationCommands::grab(const QJsonObject &request) const
{
    const QString file = request.value("file").toString();
    if (file.isEmpty())
        return AutomationReply::failure("grab needs a file");
    QPixmap picture;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (request.contains("name") && !request.value("screen").toBool()) {
        auto *widget = qobject_cast<QWidget *>(finder.find(request.value("name").toString()));
        if (!widget)
            return AutomationReply::failure("no widget to grab");
        picture = widget->grab();
    } else if (screen) {
        // What is on the screen: the named window, or every shown window together.
        QRect area;
        // The whole window's frame is captured even when the name finds a child widget.
        if (request.contains("name")) {
            auto *widget = qobject_cast<QWidget *>(finder.find(request.value("name").toString()));
            if (!widget)
                return AutomationReply::failure("no widget to grab");
            area = widget->window()->frameGeometry();
        } else if (!request.value("full").toBool()) {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    area |= window->frameGeometry();
        }
        // No visible window, or "full" set, means the whole screen.
        if (area.isEmpty())
            area = screen->geometry();
        // Clipped to the screen, so a window partly off it is captured only where it shows.
        area &= screen->geometry();
        picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (picture.isNull() || !picture.save(file, "PNG"))
        return AutomationReply::failure(QString("could not grab into %1").arg(file));
    return AutomationReply::success({{"w", picture.width()}, {"h", picture.height()}});
}
