#pragma once

#include "annotate/measureitem.h"
#include "annotate/measurement.h"
#include "common/measurescale.h"

#include <QGraphicsScene>
#include <QLineF>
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
class QKeyEvent;
class QUndoStack;

// The scene of a preview window: the picture, and the annotations that the left mouse
// button draws on it in the current mode. Every finished annotation becomes one step
// on the window's undo stack.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum Mode {
        ArrowMode,
        LineMode,
        FreehandMode,
        RectangleMode,
        TextMode,
        SelectMode,
        MeasureLineMode,      // drag measures a length
        MeasureRectangleMode, // drag measures a rectangle from corner to corner
        MeasureCircleMode,    // drag measures a circle across its diameter
        MeasureAngleMode,     // three clicks: end of an arm, vertex, end of the other arm
        CalibrateMode,        // drag draws the line over a known distance
    };

    // The property records and the undo stack belong to the caller and must outlive the scene.
    DiagramScene(DrawingProperty &lineProperty, DrawingProperty &textProperty,
                 QObject *parent, QUndoStack *undoStack);
    // Clears the undo stack first, which deletes the items of undone steps.
    ~DiagramScene() override;

    // The current mode; SelectMode in a new scene.
    Mode currentMode() const { return mode; }

    // Lines, arrows and measurements shorter than this are taken for a slip of the hand.
    static constexpr qreal minimumLineLength = 2.0;
    // Notes stay above every other annotation.
    static constexpr qreal noteZValue = 1000.0;

    // The record measurements are drawn with (pen, text colour and font); it belongs to
    // the caller and must outlive the scene. Without one the measuring modes draw nothing.
    void setMeasureProperty(DrawingProperty *property) { measureProperty = property; }
    // The scale of the picture: new measurements take it, and every measurement and
    // scale bar made before (also those undone) is relabelled with it.
    void setMeasureScale(const MeasureScale &scale);
    // The measurement being drawn (an angle between its clicks); null when none.
    MeasureItem *unfinishedMeasurement() const { return measureItem; }
    // The zoom the picture is shown at: measurement labels keep inside the picture as
    // it appears there (1 while it is rendered at its own size).
    void setLabelZoom(qreal zoom);
    qreal labelZoom() const { return zoom; }

public slots:
    // Changes how the next press is taken; an item being drawn stays as it is, except
    // an unfinished measurement or calibration line, which is dropped.
    void setMode(DiagramScene::Mode mode);
    // A note stopped being edited: a note with text becomes an undo step (once), an
    // empty one is removed.
    void editorLostFocus(DiagramTextItem *item);
    // Drops a measurement or calibration line still being drawn, leaving every finished
    // one as it is; false when there was none.
    bool cancelUnfinished();

signals:
    // A measurement started (true) or was finished or dropped (false).
    void unfinishedChanged(bool unfinished);
    // A new note was placed and is ready for typing.
    void textInserted(QGraphicsTextItem *item);
    // In calibration mode a line was drawn (picture pixels); it is not kept.
    void calibrationLineDrawn(const QLineF &line);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    // Esc cancels a measurement being drawn; other keys go to the items.
    void keyPressEvent(QKeyEvent *keyEvent) override;

private:
    void pushAdd(QGraphicsItem *item);
    // The topmost note at pos, or null.
    DiagramTextItem *noteAt(const QPointF &pos) const;
    // Whether the mode is one of the measuring modes (calibration is not).
    bool isMeasuring() const;
    // A press, move and release in a measuring mode or calibration (picture coordinates).
    void measurePress(const QPointF &pos);
    void measureMove(const QPointF &pos);
    // dragged: the button moved further than a click's wobble since its press.
    void measureRelease(const QPointF &pos, bool dragged);
    // Places the angle's next point at pos; the third one finishes it.
    void placeAnglePoint(const QPointF &pos);
    // Hands the measurement being drawn over to the undo stack as one step.
    void finishMeasurement();
    // Removes an unfinished measurement or calibration line from the scene.
    void dropUnfinished();
    // Every measurement and scale bar, on the scene and in undone steps.
    QList<QGraphicsItem *> measuredItems() const;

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
    DrawingProperty *measureProperty = nullptr;
    MeasureScale measureScale;
    qreal zoom = 1.0;
    // Guarded: clearing the scene for another picture deletes an unfinished measurement.
    QPointer<MeasureItem> measureItem;
    // How many points of measureItem are placed (the angle takes three clicks).
    int placedPoints = 0;
    QGraphicsLineItem *calibrationLine = nullptr;
};
