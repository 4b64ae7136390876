#pragma once

#include <QGraphicsTextItem>

class QFocusEvent;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;

// A text note: typing ends when it loses focus, a double click resumes it.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 3 };

    // The scene argument is not used: whoever creates the note adds it to a scene.
    explicit DiagramTextItem(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);

    int type() const override { return Type; }

signals:
    // The note stopped being edited; the scene records or removes it.
    void lostFocus(DiagramTextItem *item);

protected:
    // Stops text interaction and reports the note before the base handling.
    void focusOutEvent(QFocusEvent *event) override;
    // Makes a finished note editable again, focused, with the cursor at the click.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};
