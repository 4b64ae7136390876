#include "annotate/diagramscene.h"

#include "annotate/addcommand.h"
#include "annotate/arrow.h"
#include "annotate/diagramtextitem.h"
#include "annotate/drawingproperty.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QUndoStack>

namespace {

// Marks a note that already has its undo step, so editing it again adds no second one.
const int kRecordedKey = 0x4252;

} // namespace

DiagramScene::DiagramScene(DrawingProperty &lineProperty, DrawingProperty &textProperty,
                           QObject *parent, QUndoStack *undoStack)
    : QGraphicsScene(parent),
      lineProperty(&lineProperty),
      textProperty(&textProperty),
      undoStack(undoStack)
{
}

DiagramScene::~DiagramScene()
{
    // The undo steps are settled while the scene still holds its items: once the scene
    // is gone a step cannot tell whether its item went with it (a recorded note that
    // was emptied is in no scene, and only its step would delete it).
    if (undoStack)
        undoStack->clear();
}

void DiagramScene::setMode(DiagramScene::Mode mode)
{
    this->mode = mode;
}

void DiagramScene::pushAdd(QGraphicsItem *item)
{
    undoStack->push(new AddCommand(item, this));
}

DiagramTextItem *DiagramScene::noteAt(const QPointF &pos) const
{
    for (QGraphicsItem *item : items(pos)) {
        if (item->type() == DiagramTextItem::Type)
            return static_cast<DiagramTextItem *>(item);
    }
    return nullptr;
}

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    const bool recorded = item->data(kRecordedKey).toBool();
    if (!item->toPlainText().isEmpty()) {
        if (!recorded) {
            item->setData(kRecordedKey, true);
            pushAdd(item);
        }
        return;
    }
    if (item->scene() == this)
        removeItem(item);
    // A recorded note belongs to its undo step, which deletes it in the end.
    if (!recorded)
        item->deleteLater();
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (mouseEvent->button() != Qt::LeftButton)
        return;

    const QPointF pos = mouseEvent->scenePos();
    pressPoint = pos;
    switch (mode) {
    case ArrowMode:
    case LineMode:
        lineItem = mode == ArrowMode ? new Arrow : new QGraphicsLineItem;
        lineItem->setLine(QLineF(pos, pos));
        lineItem->setPen(lineProperty->pen);
        addItem(lineItem);
        break;
    case FreehandMode:
        freehandPath = std::make_unique<QPainterPath>(pos);
        freehandItem = addPath(*freehandPath, lineProperty->pen, Qt::NoBrush);
        break;
    case RectangleMode:
        rectItem = addRect(QRectF(pos, QSizeF(0, 0)), lineProperty->pen, Qt::NoBrush);
        break;
    case TextMode: {
        // A click on a note is the note's own (to place the cursor, or to start editing
        // it again by double click), not the place for a new note on top of it.
        if (noteAt(pos))
            break;
        auto *note = new DiagramTextItem;
        note->setFont(textProperty->font);
        note->setTextInteractionFlags(Qt::TextEditorInteraction);
        note->setZValue(noteZValue);
        connect(note, &DiagramTextItem::lostFocus, this, &DiagramScene::editorLostFocus);
        addItem(note);
        note->setDefaultTextColor(textProperty->color);
        note->setPos(pos);
        textItem = note;
        emit textInserted(note);
        break;
    }
    case SelectMode:
        break;
    }
    QGraphicsScene::mousePressEvent(mouseEvent);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF pos = mouseEvent->scenePos();
    if ((mode == ArrowMode || mode == LineMode) && lineItem) {
        lineItem->setLine(QLineF(lineItem->line().p1(), pos));
    } else if (freehandPath && mode == FreehandMode) {
        freehandPath->lineTo(pos);
        freehandItem->setPath(*freehandPath);
    } else if (rectItem && mode == RectangleMode) {
        rectItem->setRect(QRectF(pressPoint, pos).normalized());
    }
    QGraphicsScene::mouseMoveEvent(mouseEvent);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF pos = mouseEvent->scenePos();
    if (lineItem && (mode == ArrowMode || mode == LineMode)) {
        // Judged on the line as released, so a release away from the last move counts.
        const QLineF finished(lineItem->line().p1(), pos);
        if (finished.length() < minimumLineLength) {
            removeItem(lineItem);
            delete lineItem;
            lineItem = nullptr;
            return;
        }
        lineItem->setLine(finished);
        lineItem->setAcceptHoverEvents(false);
        pushAdd(lineItem);
        lineItem = nullptr;
    } else if (freehandPath && mode == FreehandMode) {
        freehandPath->lineTo(pos);
        freehandItem->setPath(*freehandPath);
        pushAdd(freehandItem);
        freehandPath.reset();
        freehandItem = nullptr;
    } else if (rectItem && mode == RectangleMode) {
        rectItem->setRect(QRectF(pressPoint, pos).normalized());
        pressPoint = QPointF(0, 0);
        pushAdd(rectItem);
        rectItem = nullptr;
    }
    QGraphicsScene::mouseReleaseEvent(mouseEvent);
}
