/*
 * Turns automation requests into synthetic mouse and key events, value changes and menu actions on
 * widgets and actions. Each public method checks its request at once and returns the reply,
 * queuing the work with afterReply and guarding the target with QPointer, so a target deleted
 * meanwhile is skipped; popup instead acts before it replies. Mouse events go through sendEvent
 * after movePointerOnto has sent the Leave and Enter events a real pointer would cause.
 * underPointer (the widget last entered) and heldButtons (the buttons still down) carry over from
 * one request to the next.
 */
#include "automation/inputsynthesis.h"

#include "automation/automationreply.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

#include <functional>

namespace {

// Any other name, including an empty or absent one, means the left button.
Qt::MouseButton buttonNamed(const QString &name)
{
    if (name == "right")
        return Qt::RightButton;
    if (name == "middle")
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

} // namespace

InputSynthesis::InputSynthesis(QObject *parent)
    : QObject(parent)
{
}

QJsonObject InputSynthesis::mouse(QWidget *widget, const QJsonObject &request)
{
    QWidget *target = widget;
    // Scroll areas (list views, graphics views) take the mouse on their viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        target = area->viewport();
    const QString action = request.value("action").toString("click");
    // "x" alone selects explicit coordinates, and a missing "y" reads as 0. Coordinates are local
    // to the target, which for a scroll area is its viewport; without them the centre is used,
    // e.g. 99,49 in a 200x100 viewport.
    const QPoint pos = request.contains("x") ? QPoint(request.value("x").toInt(), request.value("y").toInt())
                                             : target->rect().center();
    const Qt::MouseButton button = buttonNamed(request.value("button").toString());
    static const QStringList actions{"press", "release", "move", "click", "doubleclick"};
    if (!actions.contains(action))
        return AutomationReply::failure(QString("unknown mouse action \"%1\"").arg(action));

    QPointer<QWidget> guarded = target;
    AutomationReply::afterReply(this, [this, guarded, action, pos, button] {
        auto post = [this, guarded, pos](QEvent::Type type, Qt::MouseButton which) {
            if (!guarded)
                return;
            // Because heldButtons outlives the request, a "press" followed later by a "move"
            // reports the button as still held, as a drag needs.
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
            // A click is move, press, release; a double click adds a double-click event and a
            // second release, the order Qt delivers for a real double click.
            post(QEvent::MouseMove, Qt::NoButton);
            post(QEvent::MouseButtonPress, button);
            post(QEvent::MouseButtonRelease, button);
            if (action == "doubleclick") {
                post(QEvent::MouseButtonDblClick, button);
                post(QEvent::MouseButtonRelease, button);
            }
        }
    });
    return AutomationReply::success();
}

void InputSynthesis::movePointerOnto(QWidget *target)
{
    QWidget *previous = underPointer;
    if (previous == target)
        return;
    // As Qt itself does: leave every widget the pointer is no longer over, innermost
    // first, then enter every widget it is now over, outermost first.
    QList<QWidget *> leaving;
    // Climb from the previous widget and stop at the first one that contains target, since the
    // pointer is still over it; the climb also stops at a window.
    for (QWidget *w = previous; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w == target || w->isAncestorOf(target))
            break;
        leaving << w;
    }
    QList<QWidget *> entering;
    // prepend makes the list outermost first; e.g. going from a button to a field in the same
    // panel gives leaving [button] and entering [field], and the panel gets neither event.
    for (QWidget *w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (previous && (w == previous || w->isAncestorOf(previous)))
            break;
        entering.prepend(w);
    }
    for (QWidget *w : qAsConst(leaving)) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
    // Enter positions assume the pointer is at the target's centre, whatever position the mouse
    // request then uses.
    const QPoint global = target->mapToGlobal(target->rect().center());
    for (QWidget *w : qAsConst(entering)) {
        const QPoint local = w->mapFromGlobal(global);
        QEnterEvent enter(local, w->mapTo(w->window(), local), global);
        QApplication::sendEvent(w, &enter);
    }
    underPointer = target;
}

QJsonObject InputSynthesis::key(QWidget *target, const QJsonObject &request)
{
    const QString keyName = request.value("key").toString();
    const QString text = request.value("text").toString();
    int keyCode = 0;
    if (!keyName.isEmpty()) {
        // Only the first key of a sequence is used: "Ctrl+S, Q" types just Ctrl+S.
        const QKeySequence sequence = QKeySequence::fromString(keyName);
        keyCode = sequence.isEmpty() ? 0 : sequence[0];
        // An empty or absent "key" skips this, so a request may carry only "text".
        if (keyCode == 0 || keyCode == int(Qt::Key_unknown))
            return AutomationReply::failure(QString("unknown key \"%1\"").arg(keyName));
    }

    QPointer<QWidget> guarded = target;
    // named keeps a named widget deleted before delivery from falling back to the focus widget;
    // such keys are dropped instead.
    const bool named = target != nullptr;
    AutomationReply::afterReply(this, [guarded, named, keyCode, text] {
        QWidget *receiver = guarded;
        if (!named) {
            // Where a keyboard would go: an open menu first, then the focused widget.
            receiver = QApplication::activePopupWidget();
            if (!receiver)
                receiver = QApplication::focusWidget();
            // When nothing has focus, the modal widget and then the active window take the keys.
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
            // The sequence's int packs key and modifiers; masking splits them, e.g. Ctrl+S into
            // Key_S and ControlModifier.
            const int code = keyCode & ~int(Qt::KeyboardModifierMask);
            press(code, Qt::KeyboardModifiers(keyCode & int(Qt::KeyboardModifierMask)), QString());
        }
        // Letters and digits use their upper-case code as the key, so "a" is sent as Key_A with
        // text "a"; any other character goes as Key_unknown carrying its text.
        for (const QChar c : text)
            press(c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), Qt::NoModifier, QString(c));
    });
    return AutomationReply::success();
}

QJsonObject InputSynthesis::setValue(QObject *object, const QJsonValue &value)
{
    QPointer<QObject> guarded = object;
    std::function<void(QObject *)> apply;
    if (qobject_cast<QAction *>(object) || qobject_cast<QAbstractButton *>(object)) {
        if (!value.isBool())
            return AutomationReply::failure("a check state must be true or false");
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
        // Parsed and checked now, so a bad string fails in the reply; e.g. 3600 means one hour
        // after the request, not after delivery.
        if (!dateTime.isValid())
            return AutomationReply::failure("not a date and time");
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
            // A JSON number selects by index and anything else by text, so the string "2" looks
            // for an item whose text is 2.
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
        return AutomationReply::failure(QString("cannot set a value on a %1").arg(object->metaObject()->className()));
    }
    // apply is chosen by type now; its static_casts rely on that check and run only if the object
    // still exists at delivery.
    AutomationReply::afterReply(this, [guarded, apply] {
        if (guarded)
            apply(guarded);
    });
    return AutomationReply::success();
}

QJsonObject InputSynthesis::trigger(QObject *object)
{
    QPointer<QObject> target = object;
    // The type is checked now for the reply and again at delivery, so an object deleted meanwhile
    // is quietly skipped.
    if (!qobject_cast<QAction *>(object) && !qobject_cast<QAbstractButton *>(object))
        return AutomationReply::failure("only actions and buttons can be triggered");
    AutomationReply::afterReply(this, [target] {
        if (auto *action = qobject_cast<QAction *>(target))
            action->trigger();
        else if (auto *button = qobject_cast<QAbstractButton *>(target))
            button->click();
    });
    return AutomationReply::success();
}

QJsonObject InputSynthesis::pick(QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return AutomationReply::failure("only actions can be picked");
    // Through the open menu that shows it, as a user picks it; else directly.
    QMenu *openMenu = nullptr;
    // When several open menus show the action, the last one found is used.
    for (QWidget *shown : action->associatedWidgets())
        if (auto *menu = qobject_cast<QMenu *>(shown); menu && menu->isVisible())
            openMenu = menu;
    QPointer<QAction> guardedAction = action;
    QPointer<QMenu> guardedMenu = openMenu;
    AutomationReply::afterReply(this, [guardedAction, guardedMenu] {
        if (!guardedAction)
            return;
        if (!guardedMenu) {
            // With no open menu, or one deleted before delivery, the action is triggered directly.
            guardedAction->trigger();
            return;
        }
        // Highlighted and confirmed with Return, as from the keyboard: unlike a synthetic
        // click this does not depend on where the pointer was or which window is active.
        guardedMenu->setActiveAction(guardedAction);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(guardedMenu, &press);
    });
    // "viaMenu" reports the route chosen at request time, which may differ from the one taken if
    // the menu is gone by then.
    return AutomationReply::success({{"viaMenu", openMenu != nullptr}});
}

QJsonObject InputSynthesis::popup(QObject *object)
{
    auto *menu = qobject_cast<QMenu *>(object);
    if (!menu)
        return AutomationReply::failure("only menus pop up");
    // This runs before replying, so the reply can report what happened: whether the menu is now
    // visible, and how long that took.
    QElapsedTimer elapsed;
    elapsed.start();
    QAction *opener = menu->menuAction();
    bool asked = false;
    // Only the first visible menu bar or menu that holds the opener is used; other kinds of holder
    // are passed over.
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
            // A submenu is asked for by making its action the active one in the visible parent
            // menu.
            parentMenu->setActiveAction(opener);
            asked = true;
            break;
        }
    }
    if (!asked)
        return AutomationReply::failure("the menu's place (menu bar or open menu) is not shown");
    // "ms" comes from nanoseconds, so it keeps sub-millisecond precision; e.g. 1500000 ns gives
    // 1.5.
    return AutomationReply::success({{"visible", menu->isVisible()},
                    {"ms", double(elapsed.nsecsElapsed()) / 1e6},
                    {"geometry", AutomationReply::rect(menu->geometry())}});
}

QJsonObject InputSynthesis::close(QWidget *widget)
{
    // The whole top-level window is closed, even when widget is a child inside it.
    QPointer<QWidget> target = widget->window();
    AutomationReply::afterReply(this, [target] {
        if (target)
            target->close();
    });
    return AutomationReply::success();
}
