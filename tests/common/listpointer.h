#pragma once

#include "library/photoview.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

// What a user does on a media list with the pointer: moves it over an entry, and
// chooses from the context menu.
class ListPointer
{
public:
    // The centre of the entry at row, in the view's viewport.
    static QPoint centreOf(PhotoView &view, int row)
    {
        return view.visualRect(view.QListView::model()->index(row, 0)).center();
    }

    // Moves the pointer to pos in the view's viewport.
    static void move(PhotoView &view, const QPoint &pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }

    // Opens the context menu at pos, chooses the entry with the given text (none for a
    // text it does not offer) and returns the texts the menu offered. The menu is up
    // once its own event loop runs, so the timer's one shot inside that loop finds it;
    // the timer goes with this call, so it cannot fire later when no menu opened.
    static QStringList runMenu(PhotoView &view, const QPoint &pos, const QString &choice)
    {
        QStringList offered;
        QTimer chooser;
        chooser.setSingleShot(true);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions())
                offered << action->text();
            for (QAction *action : menu->actions()) {
                if (action->text() == choice) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
        chooser.start(0);
        view.ShowContextMenu(pos);
        return offered;
    }
};
