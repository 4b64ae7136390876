#include "annotate/diagramscene.h"

#include "annotate/addcommand.h"
#include "annotate/arrow.h"
#include "annotate/diagramtextitem.h"
#include "annotate/drawingproperty.h"
#include "annotate/measureitem.h"
#include "annotate/measurelabel.h"
#include "annotate/scalebaritem.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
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
    if (mode != this->mode)
        dropUnfinished();
    this->mode = mode;
}

void DiagramScene::setMeasureScale(const MeasureScale &scale)
{
    measureScale = scale;
    for (QGraphicsItem *item : measuredItems()) {
        if (item->type() == MeasureItem::Type)
            static_cast<MeasureItem *>(item)->setScale(scale);
        else if (item->type() == ScaleBarItem::Type)
            static_cast<ScaleBarItem *>(item)->setScale(scale);
    }
}

void DiagramScene::setLabelZoom(qreal zoom)
{
    if (zoom <= 0.0)
        return;
    this->zoom = zoom;
    for (QGraphicsItem *item : measuredItems()) {
        if (item->type() == MeasureItem::Type)
            static_cast<MeasureItem *>(item)->label()->setZoom(zoom);
    }
}

QList<QGraphicsItem *> DiagramScene::measuredItems() const
{
    QList<QGraphicsItem *> measured = items();
    // Undone steps come back as they would have been kept up to date.
    for (int i = 0; undoStack && i < undoStack->count(); ++i) {
        if (const auto *step = dynamic_cast<const AddCommand *>(undoStack->command(i)))
            measured.append(step->addedItem());
    }
    return measured;
}

bool DiagramScene::isMeasuring() const
{
    return mode == MeasureLineMode || mode == MeasureRectangleMode || mode == MeasureCircleMode
           || mode == MeasureAngleMode;
}

bool DiagramScene::cancelUnfinished()
{
    const bool unfinished = measureItem || calibrationLine;
    dropUnfinished();
    return unfinished;
}

void DiagramScene::dropUnfinished()
{
    if (measureItem) {
        // Not yet an undo step, so the scene's to delete.
        delete measureItem.data();
        measureItem = nullptr;
        emit unfinishedChanged(false);
    }
    placedPoints = 0;
    if (calibrationLine) {
        delete calibrationLine;
        calibrationLine = nullptr;
    }
}

void DiagramScene::measurePress(const QPointF &pos)
{
    if (!measureProperty)
        return;
    if (measureItem && measureItem->measurement().kind() == Measurement::Angle) {
        placeAnglePoint(pos);
        return;
    }
    // A drag whose release never came is not continued by this press.
    dropUnfinished();
    const Measurement::Kind kind = mode == MeasureRectangleMode ? Measurement::Rectangle
                                   : mode == MeasureCircleMode  ? Measurement::Circle
                                   : mode == MeasureAngleMode   ? Measurement::Angle
                                                                : Measurement::Line;
    QVector<QPointF> points(Measurement::pointCount(kind), pos);
    measureItem = new MeasureItem(Measurement(kind, points), *measureProperty, measureScale);
    measureItem->label()->setZoom(zoom);
    if (kind == Measurement::Angle) {
        // The value means something only once the three points are down.
        measureItem->setValueShown(false);
        // Between clicks the next arm follows the pointer, which takes moves made
        // without a button.
        for (QGraphicsView *view : views())
            view->viewport()->setMouseTracking(true);
    }
    addItem(measureItem);
    placedPoints = 1;
    emit unfinishedChanged(true);
}

void DiagramScene::placeAnglePoint(const QPointF &pos)
{
    // A point on the one just placed is a slip of the hand.
    const QPointF last = measureItem->measurement().points().at(placedPoints - 1);
    if (QLineF(last, pos).length() < minimumLineLength)
        return;
    measureItem->setPoint(placedPoints, pos);
    if (++placedPoints < Measurement::pointCount(Measurement::Angle)) {
        measureItem->setPoint(placedPoints, pos);
        return;
    }
    finishMeasurement();
}

void DiagramScene::finishMeasurement()
{
    MeasureItem *finished = measureItem;
    measureItem = nullptr;
    placedPoints = 0;
    finished->setValueShown(true);
    pushAdd(finished);
    emit unfinishedChanged(false);
}

void DiagramScene::measureMove(const QPointF &pos)
{
    if (!measureItem)
        return;
    // The next point to place follows the pointer, and with it the points after it.
    for (int i = placedPoints; i < measureItem->measurement().points().size(); ++i)
        measureItem->setPoint(i, pos);
}

void DiagramScene::measureRelease(const QPointF &pos, bool dragged)
{
    if (!measureItem)
        return;
    if (measureItem->measurement().kind() == Measurement::Angle) {
        // Press, drag and release draws an arm: the release places the next point.
        if (dragged)
            placeAnglePoint(pos);
        return;
    }
    measureItem->setPoint(1, pos);
    const QVector<QPointF> points = measureItem->measurement().points();
    if (QLineF(points.at(0), points.at(1)).length() < minimumLineLength) {
        dropUnfinished();
        return;
    }
    finishMeasurement();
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
    case MeasureLineMode:
    case MeasureRectangleMode:
    case MeasureCircleMode:
    case MeasureAngleMode:
        measurePress(pos);
        break;
    case CalibrateMode:
        if (!measureProperty)
            break;
        delete calibrationLine;
        calibrationLine = new QGraphicsLineItem(QLineF(pos, pos));
        {
            QPen pen = measureProperty->pen;
            pen.setStyle(Qt::DashLine);
            calibrationLine->setPen(pen);
        }
        addItem(calibrationLine);
        break;
    }
    QGraphicsScene::mousePressEvent(mouseEvent);
    // The press was taken even where no item wanted it.
    if (isMeasuring() || mode == CalibrateMode)
        mouseEvent->accept();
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
    } else if (measureItem && isMeasuring()) {
        measureMove(pos);
    } else if (calibrationLine && mode == CalibrateMode) {
        calibrationLine->setLine(QLineF(calibrationLine->line().p1(), pos));
    }
    QGraphicsScene::mouseMoveEvent(mouseEvent);
}

void DiagramScene::keyPressEvent(QKeyEvent *keyEvent)
{
    if (keyEvent->key() == Qt::Key_Escape && cancelUnfinished()) {
        keyEvent->accept();
        return;
    }
    QGraphicsScene::keyPressEvent(keyEvent);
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
    } else if (measureItem && isMeasuring()) {
        // Moved further than a click's wobble, the button drew something.
        const QPoint moved = mouseEvent->screenPos() - mouseEvent->buttonDownScreenPos(Qt::LeftButton);
        measureRelease(pos, moved.manhattanLength() >= QApplication::startDragDistance());
    } else if (calibrationLine && mode == CalibrateMode) {
        const QLineF drawn(calibrationLine->line().p1(), pos);
        delete calibrationLine;
        calibrationLine = nullptr;
        emit calibrationLineDrawn(drawn);
    }
    QGraphicsScene::mouseReleaseEvent(mouseEvent);
}
