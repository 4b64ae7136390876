#pragma once

#include "annotate/measurement.h"
#include "common/measurescale.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPen>

class DrawingProperty;
class MeasureLabel;

// A measurement drawn on the picture in the measurement pen, with its value label.
// Its points are picture pixels; its values follow the scale it is given, so that
// calibrating the picture later relabels it.
class MeasureItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 5 };

    // A measurement drawn with style's pen, labelled in style's font and text colour.
    MeasureItem(const Measurement &measurement, const DrawingProperty &style, const MeasureScale &scale,
                QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const Measurement &measurement() const { return m_measurement; }
    // Moves one point (while the measurement is drawn) and relabels.
    void setPoint(int index, const QPointF &point);
    // Whether the label shows the value: an angle being placed has none until its
    // third point is down.
    void setValueShown(bool shown);
    MeasureScale scale() const { return m_scale; }
    // Measures at another scale from now on and relabels.
    void setScale(const MeasureScale &scale);
    // The order in which measurements were made in this run; the table is sorted by it.
    quint64 serial() const { return m_serial; }
    MeasureLabel *label() const { return m_label; }
    QPen pen() const { return m_pen; }

private:
    void relabel();
    // The outline of the measurement's geometry, without the pen's width.
    QPainterPath outline() const;

    Measurement m_measurement;
    // outline(), made again only when a point moves: painting and the scene ask often.
    QPainterPath m_geometry;
    QPen m_pen;
    MeasureScale m_scale;
    MeasureLabel *m_label;
    bool m_valueShown = true;
    quint64 m_serial;
};
