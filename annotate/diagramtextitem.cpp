#include "annotate/diagramtextitem.h"

#include <QGraphicsSceneMouseEvent>

DiagramTextItem::DiagramTextItem(QGraphicsItem *parent, QGraphicsScene *scene)
    : QGraphicsTextItem(parent)
{
    Q_UNUSED(scene)
}

void DiagramTextItem::focusOutEvent(QFocusEvent *event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    emit lostFocus(this);
    QGraphicsTextItem::focusOutEvent(event);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (textInteractionFlags() != Qt::NoTextInteraction) {
        QGraphicsTextItem::mouseDoubleClickEvent(event);
        return;
    }
    setTextInteractionFlags(Qt::TextEditorInteraction);
    // The scene chose the focus item before this click made the note focusable.
    setFocus(Qt::MouseFocusReason);
    // Passed on as a press, so the cursor goes where the user clicked instead of a
    // word being selected.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setWidget(event->widget());
    press.setPos(event->pos());
    press.setScenePos(event->scenePos());
    press.setScreenPos(event->screenPos());
    press.setLastPos(event->lastPos());
    press.setLastScenePos(event->lastScenePos());
    press.setLastScreenPos(event->lastScreenPos());
    press.setButtonDownPos(event->button(), event->buttonDownPos(event->button()));
    press.setButtonDownScenePos(event->button(), event->buttonDownScenePos(event->button()));
    press.setButtonDownScreenPos(event->button(), event->buttonDownScreenPos(event->button()));
    press.setButton(event->button());
    press.setButtons(event->buttons());
    press.setModifiers(event->modifiers());
    QGraphicsTextItem::mousePressEvent(&press);
    event->setAccepted(press.isAccepted());
}
