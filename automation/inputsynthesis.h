#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>

class QWidget;

// Acts on the program's widgets as a user would, for the automation server: mouse
// clicks and drags, key presses, values set, actions triggered or picked from their
// menu, menus popped up, windows closed. Every action is carried out after the reply.
class InputSynthesis : public QObject
{
    Q_OBJECT
public:
    explicit InputSynthesis(QObject *parent = nullptr);

    // "press", "release", "move", "click" (the default) or "doubleclick" of the
    // request's "button" at its "x", "y" (the centre without them) on widget, after
    // the pointer has left the widget it was over and entered this one.
    QJsonObject mouse(QWidget *widget, const QJsonObject &request);
    // The request's "key" (a key sequence) and then its "text", typed into target, or
    // where a keyboard would go when target is null.
    QJsonObject key(QWidget *target, const QJsonObject &request);
    // Sets a check state, date and time, number, text, list entry or tab.
    QJsonObject setValue(QObject *object, const QJsonValue &value);
    // Triggers an action or clicks a button.
    QJsonObject trigger(QObject *object);
    // Picks an action from the open menu that shows it, else triggers it.
    QJsonObject pick(QObject *object);
    // Opens a menu from the menu bar or the open menu that holds it.
    QJsonObject popup(QObject *object);
    // Closes the window that holds widget.
    QJsonObject close(QWidget *widget);

private:
    // Sends the leave and enter events a real pointer would cause when it moves from
    // the widget it was last over onto target.
    void movePointerOnto(QWidget *target);

    int heldButtons = 0;
    QPointer<QWidget> underPointer;
};
