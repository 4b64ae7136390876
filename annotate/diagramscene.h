#pragma once

#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>

#include <memory>

class DiagramTextItem;
class DrawingProperty;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QGraphicsTextItem;
class QUndoStack;

// The scene of a preview window: the picture, and the annotations that the left mouse
// button draws on it in the current mode. Every finished annotation becomes one step
// on the window's undo stack.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum Mode { ArrowMode, LineMode, FreehandMode, RectangleMode, TextMode, SelectMode };

    // The property records and the undo stack belong to the caller and must outlive the scene.
    DiagramScene(DrawingProperty &lineProperty, DrawingProperty &textProperty,
                 QObject *parent, QUndoStack *undoStack);
    // Clears the undo stack first, which deletes the items of undone steps.
    ~DiagramScene() override;

    // The current mode; SelectMode in a new scene.
    Mode currentMode() const { return mode; }

    // Lines and arrows shorter than this are taken for a slip of the hand.
    static constexpr qreal minimumLineLength = 2.0;
    // Notes stay above every other annotation.
    static constexpr qreal noteZValue = 1000.0;

public slots:
    // Changes how the next press is taken; an item being drawn stays as it is.
    void setMode(DiagramScene::Mode mode);
    // A note stopped being edited: a note with text becomes an undo step (once), an
    // empty one is removed.
    void editorLostFocus(DiagramTextItem *item);

signals:
    // A new note was placed and is ready for typing.
    void textInserted(QGraphicsTextItem *item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent) override;

private:
    void pushAdd(QGraphicsItem *item);
    // The topmost note at pos, or null.
    DiagramTextItem *noteAt(const QPointF &pos) const;

    Mode mode = SelectMode;
    QPointF pressPoint;
    QGraphicsLineItem *lineItem = nullptr;
    QPointer<DiagramTextItem> textItem;
    DrawingProperty *lineProperty;
    DrawingProperty *textProperty;
    std::unique_ptr<QPainterPath> freehandPath;
    QGraphicsPathItem *freehandItem = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
    QPointer<QUndoStack> undoStack;
};
