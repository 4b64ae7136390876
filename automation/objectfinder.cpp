/*
 * Finds objects across the application's top-level windows by a slash-separated path, reports
 * their state as JSON, and keeps paint counts and first-show times. find narrows a candidate list
 * one step at a time and then prefers a candidate the user can see. describe builds the state
 * object according to the object's kind, and itemsOf and windows reuse it. Paint counts and
 * firstShownMs only have data when observe is fed events, and paints must first register a widget
 * before its paints are counted.
 */
#include "automation/objectfinder.h"

#include "automation/automationreply.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

namespace {

// Returns what a user reads on the object: mnemonics are stripped from action, button and menu
// texts, a label's text is returned as it is, a window gives its title, and anything else gives an
// empty string. The checks run in order, so a label that is itself a window reports its label
// text, not its title.
QString visibleText(QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object))
        return ObjectFinder::plainText(action->text());
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return ObjectFinder::plainText(button->text());
    if (auto *menu = qobject_cast<QMenu *>(object))
        return ObjectFinder::plainText(menu->title());
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *widget = qobject_cast<QWidget *>(object); widget && widget->isWindow())
        return widget->windowTitle();
    return QString();
}

// A "#" step is tested with inherits, so "#QWidget" matches every widget subclass. An "=" step
// compares the visible text exactly, and any other step compares the object name.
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
    // Widgets and actions report their own visibility. Any other object takes the visibility of
    // its nearest widget ancestor, and counts as shown when it has none.
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->isVisible();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->isVisible();
    QObject *parent = object->parent();
    while (parent && !parent->isWidgetType())
        parent = parent->parent();
    return !parent || static_cast<QWidget *>(parent)->isVisible();
}

// The key under which a window's first showing is noted.
QString shownKey(QObject *object)
{
    // An unnamed object is keyed by its class name, so unnamed windows of one class share a single
    // entry.
    return object->objectName().isEmpty() ? QString(object->metaObject()->className()) : object->objectName();
}

} // namespace

ObjectFinder::ObjectFinder(const QElapsedTimer &clock, QObject *parent)
    : QObject(parent)
    , clock(clock)
{
}

// Worked example: "Save && &Quit" becomes "Save \x1 &Quit", then "Save \x1 Quit", then "Save &
// Quit". The placeholder keeps literal ampersands from being removed along with the mnemonic
// marks.
QString ObjectFinder::plainText(QString text)
{
    // "&&" stands for a literal ampersand; a single "&" marks the mnemonic.
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

QObject *ObjectFinder::find(const QString &path) const
{
    // SkipEmptyParts makes leading, trailing or doubled slashes harmless, and an empty path
    // returns null.
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return nullptr;

    QList<QObject *> candidates;
    // The first step is tested against each top-level window and all of its descendants, so a path
    // may begin at any depth.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (matches(window, steps.first()))
            candidates << window;
        for (QObject *child : window->findChildren<QObject *>())
            if (matches(child, steps.first()))
                candidates << child;
    }
    // Each later step searches every descendant of the current candidates, not only their direct
    // children. The contains check keeps an object reached through two scopes from appearing
    // twice.
    for (int i = 1; i < steps.size(); ++i) {
        QList<QObject *> next;
        for (QObject *scope : qAsConst(candidates))
            for (QObject *child : scope->findChildren<QObject *>())
                if (matches(child, steps.at(i)) && !next.contains(child))
                    next << child;
        // Once a step matches nothing, the list stays empty and find returns null.
        candidates = next;
    }
    // The first visible candidate in discovery order wins. If none is visible, the first hidden
    // one is returned, or null when the list is empty.
    for (QObject *candidate : qAsConst(candidates))
        if (isShown(candidate))
            return candidate;
    return candidates.value(0, nullptr);
}

QString ObjectFinder::pixelHash(const QImage &image)
{
    if (image.isNull())
        return QString();
    // A pixmap holds its pixels premultiplied; a picture read from a file does not.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The size is hashed before the pixels, so a 2x8 and a 4x4 picture with the same 64 bytes
    // still hash differently.
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    return QString::fromLatin1(hash.result().toHex());
}

QJsonObject ObjectFinder::describe(QObject *object) const
{
    // Every object gets its class and name. Actions and models return early, and objects that are
    // not widgets get nothing more.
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
    state.insert("geometry", AutomationReply::rect(widget->geometry()));
    // The global rectangle is the widget's top-left corner mapped to screen coordinates, paired
    // with its size.
    state.insert("global", AutomationReply::rect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())));
    state.insert("isWindow", widget->isWindow());
    state.insert("windowTitle", widget->window()->windowTitle());
    state.insert("fullScreen", widget->isFullScreen());
    if (QScreen *screen = widget->screen())
        state.insert("screen", AutomationReply::rect(screen->geometry()));
    if (widget->isWindow()) {
        state.insert("modal", widget->isModal());
        state.insert("active", widget->isActiveWindow());
        state.insert("minimized", widget->isMinimized());
        state.insert("maximized", widget->isMaximized());
    }
    // The lookup uses the key alone, for any widget, not only for windows.
    const QString key = shownKey(widget);
    if (firstShown.contains(key))
        state.insert("firstShownMs", firstShown.value(key));

    // Only the first type in this else-if chain that matches adds its fields. The spin box and
    // date-time checks below stand outside the chain and add theirs on top.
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
        // The count is 0 when the view has no scene, and sceneRect is then left out.
        state.insert("sceneItems", graphics->scene() ? graphics->scene()->items().size() : 0);
        if (graphics->scene())
            state.insert("sceneRect", AutomationReply::rect(graphics->scene()->sceneRect().toRect()));
        // Where scene point (0, 0) lies in the viewport, and the zoom, to aim the mouse.
        const QPoint origin = graphics->mapFromScene(QPointF(0, 0));
        state.insert("viewportOrigin", QJsonObject{{"x", origin.x()}, {"y", origin.y()}});
        // m11 is the transform's horizontal scale entry.
        state.insert("scale", graphics->transform().m11());
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        state.insert("count", view->model() ? view->model()->rowCount() : 0);
        // The row is -1 when the view has no current index.
        state.insert("currentRow", view->currentIndex().row());
    } else if (auto *statusBar = qobject_cast<QStatusBar *>(widget)) {
        state.insert("message", statusBar->currentMessage());
        QJsonArray labels;
        // The search is recursive, so labels nested deeper in the status bar are listed too.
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
    // A QDateTimeEdit is also a QAbstractSpinBox, so it reports both text and dateTime.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        state.insert("text", spin->text());
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        state.insert("value", spin->value());
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(widget))
        state.insert("dateTime", dateTime->dateTime().toString(Qt::ISODate));
    return state;
}

QJsonObject ObjectFinder::itemsOf(QObject *object) const
{
    QJsonArray items;
    // Each row is read from column 0 only. Its rect comes from visualRect, in the view's viewport
    // coordinates.
    if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            items.append(QJsonObject{{"text", index.data(Qt::DisplayRole).toString()},
                                     {"toolTip", index.data(Qt::ToolTipRole).toString()},
                                     {"rect", AutomationReply::rect(view->visualRect(index))}});
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i)
            items.append(QJsonObject{{"text", combo->itemText(i)}});
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        // Any other widget lists its actions, each with its full action state. Only menus add the
        // on-screen rectangle of each entry. A widget without actions succeeds with an empty list.
        for (QAction *action : widget->actions()) {
            QJsonObject item = describe(action);
            if (auto *menu = qobject_cast<QMenu *>(widget))
                item.insert("rect", AutomationReply::rect(menu->actionGeometry(action)));
            item.insert("separator", action->isSeparator());
            items.append(item);
        }
    } else {
        // Only objects that are neither item views nor widgets fail here.
        return AutomationReply::failure("no items");
    }
    return AutomationReply::success({{"items", items}});
}

QJsonObject ObjectFinder::windows() const
{
    QJsonArray list;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets are left out, even ones that still exist.
        if (!window->isVisible())
            continue;
        list.append(describe(window));
    }
    return AutomationReply::success({{"windows", list}});
}

QJsonObject ObjectFinder::paints(QObject *object)
{
    if (!object->isWidgetType())
        return AutomationReply::failure("only widgets paint");
    // The first call registers the widget and reports 0. The count is never reset after that, so
    // later calls report every paint since the first call.
    const int count = paintCounts.value(object, 0);
    if (!paintCounts.contains(object)) {
        paintCounts.insert(object, 0);
        // Removing the entry on destruction keeps a new object that reuses the same address from
        // inheriting the old count.
        connect(object, &QObject::destroyed, this, [this, object] { paintCounts.remove(object); });
    }
    // ms is the clock's elapsed time at the moment of the call, so a caller can relate counts to
    // time.
    return AutomationReply::success({{"count", count}, {"ms", clock.elapsed()}});
}

void ObjectFinder::observe(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        // Paints of widgets never passed to paints are ignored.
        auto found = paintCounts.find(watched);
        if (found != paintCounts.end())
            ++found.value();
        break;
    }
    case QEvent::Show:
        // Only windows are timed, and only their first showing is kept, so a window that is closed
        // and shown again keeps its original time.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            const QString key = shownKey(watched);
            if (!firstShown.contains(key))
                firstShown.insert(key, clock.elapsed());
        }
        break;
    default:
        break;
    }
}
