/*
 * Draws one measurement's geometry in its pen and keeps a child MeasureLabel at the measurement's
 * anchor, showing its value. The constructor caches outline() in m_geometry and labels the item.
 * setPoint rebuilds that cache and relabels, while setScale and setValueShown only relabel.
 * boundingRect, shape and paint all read the cached path, so it must change only through setPoint.
 */
#include "annotate/measureitem.h"

#include "annotate/drawingproperty.h"
#include "annotate/measurelabel.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Shared by every MeasureItem in the process; the pre-increment gives the first item serial 1.
quint64 nextSerial = 0;

// The circle whose diameter runs from a to b: a=(0,0) and b=(6,8) give centre (3,4), radius 5 and
// the rectangle (-2,-1,10,10).
QRectF circleRect(const QPointF &a, const QPointF &b)
{
    const QPointF centre = (a + b) / 2.0;
    const qreal radius = QLineF(a, b).length() / 2.0;
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

MeasureItem::MeasureItem(const Measurement &measurement, const DrawingProperty &style, const MeasureScale &scale,
                         QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_measurement(measurement),
      m_pen(style.pen),
      m_scale(scale),
      m_label(new MeasureLabel(style.font, style.color, this)),
      m_serial(++nextSerial)
{
    setFlag(ItemIsSelectable);
    m_geometry = outline();
    relabel();
}

void MeasureItem::setPoint(int index, const QPointF &point)
{
    // Must come before m_geometry changes, because boundingRect is derived from it and the scene
    // has to see the old rectangle first.
    prepareGeometryChange();
    m_measurement.setPoint(index, point);
    m_geometry = outline();
    relabel();
}

void MeasureItem::setValueShown(bool shown)
{
    m_valueShown = shown;
    relabel();
}

void MeasureItem::setScale(const MeasureScale &scale)
{
    m_scale = scale;
    relabel();
}

void MeasureItem::relabel()
{
    const QVector<QPointF> p = m_measurement.points();
    QPointF anchor;
    switch (m_measurement.kind()) {
    case Measurement::Line:
        anchor = (p.at(0) + p.at(1)) / 2.0;
        break;
    case Measurement::Rectangle:
        // The corner furthest right and down, whichever way the rectangle was dragged.
        anchor = QPointF(qMax(p.at(0).x(), p.at(1).x()), qMax(p.at(0).y(), p.at(1).y()));
        break;
    case Measurement::Circle: {
        const QRectF circle = circleRect(p.at(0), p.at(1));
        // Where the circle meets its bottom right diagonal, so the label does not cover it.
        anchor = circle.center() + QPointF(circle.width(), circle.height()) * (M_SQRT1_2 / 2.0);
        break;
    }
    case Measurement::Angle:
        anchor = p.at(1);
        break;
    }
    m_label->setAnchor(anchor);
    // With the value hidden the text is empty, and the label then paints nothing.
    m_label->setText(m_valueShown ? m_measurement.label(m_scale) : QString());
}

QPainterPath MeasureItem::outline() const
{
    const QVector<QPointF> p = m_measurement.points();
    QPainterPath path;
    switch (m_measurement.kind()) {
    case Measurement::Line:
        path.moveTo(p.at(0));
        path.lineTo(p.at(1));
        break;
    case Measurement::Rectangle:
        path.addRect(QRectF(p.at(0), p.at(1)).normalized());
        break;
    case Measurement::Circle:
        path.addEllipse(circleRect(p.at(0), p.at(1)));
        break;
    case Measurement::Angle: {
        path.moveTo(p.at(0));
        path.lineTo(p.at(1));
        path.lineTo(p.at(2));
        // An arc between the arms at a third of the shorter arm marks the angle.
        const qreal radius = qMin(QLineF(p.at(1), p.at(0)).length(), QLineF(p.at(1), p.at(2)).length()) / 3.0;
        if (radius > 0.0) {
            const qreal start = QLineF(p.at(1), p.at(0)).angle();
            // QLineF::angle counts degrees counterclockwise; a start of 350 and an end of 10 give
            // -340 here, which the next step turns into +20.
            qreal sweep = QLineF(p.at(1), p.at(2)).angle() - start;
            // The arc runs through the inside of the angle, never round the outside.
            if (sweep > 180.0)
                sweep -= 360.0;
            else if (sweep < -180.0)
                sweep += 360.0;
            const QRectF around(p.at(1).x() - radius, p.at(1).y() - radius, 2 * radius, 2 * radius);
            // Starts a new subpath on the arc, so no straight line joins the far arm's end to it.
            path.arcMoveTo(around, start);
            path.arcTo(around, start, sweep);
        }
        break;
    }
    }
    return path;
}

QRectF MeasureItem::boundingRect() const
{
    // Half the pen's width plus a 2-pixel margin on each side, so a pen of width 2 grows the
    // path's control-point rectangle by 3.
    const qreal grow = m_pen.widthF() / 2.0 + 2.0;
    return m_geometry.controlPointRect().adjusted(-grow, -grow, grow, grow);
}

QPainterPath MeasureItem::shape() const
{
    QPainterPathStroker stroker;
    // At least 5 pixels wide, so even a width-0 pen leaves a line that can be clicked.
    stroker.setWidth(qMax<qreal>(m_pen.widthF(), 1.0) + 4.0);
    return stroker.createStroke(m_geometry);
}

void MeasureItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_geometry);
    if (option->state & QStyle::State_Selected) {
        // A cosmetic width of 0 keeps the selection frame one device pixel thick at any zoom.
        QPen frame(Qt::black, 0, Qt::DashLine);
        frame.setCosmetic(true);
        painter->setPen(frame);
        painter->drawRect(boundingRect());
    }
}
