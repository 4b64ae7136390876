/*
 * Draws an annotation arrow: a line plus a filled triangular head at its end point. paint() works
 * the head out again from the current line on every repaint and stores it, together with the pen
 * colour, so shape(), head() and fillColor() report what was last drawn. The geometry lives in the
 * static headFor(), which needs no item.
 */
#include "annotate/arrow.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// Distance from the end point to each barb tip.
const qreal kBarbLength = 20.0;

} // namespace

Arrow::Arrow(QGraphicsItem *parent, QGraphicsScene *scene)
    : QGraphicsLineItem(parent)
{
    Q_UNUSED(scene)
}

QRectF Arrow::boundingRect() const
{
    // For a pen width of 2 the rectangle grows by (2 + 20) / 2 = 11 on each side.
    const qreal extra = (pen().width() + 20) / 2.0;
    const QLineF l = line();
    return QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
            .normalized()
            .adjusted(-extra, -extra, extra, extra);
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(arrowHead);
    return path;
}

QPolygonF Arrow::headFor(const QLineF &line)
{
    const qreal length = line.length();
    // Written as a negation so a NaN length also gives an empty head.
    if (!(length > 0.0))
        return QPolygonF();
    const QPointF p2 = line.p2();
    // The angle is measured with y pointing down, hence 6.28 - angle below the axis.
    // The rounded constants are kept: they fix the look of the head.
    qreal angle = std::acos(line.dx() / length);
    if (line.dy() >= 0)
        angle = 6.28 - angle;
    const qreal first = angle + 1.256;
    const qreal second = angle + 3.14 - 1.256;
    // Each tip is subtracted from the end point, so both barbs point back along the line; for a
    // line pointing right, one tip lies above it and one below.
    const QPointF a = p2 - QPointF(std::sin(first) * kBarbLength, std::cos(first) * kBarbLength);
    const QPointF b = p2 - QPointF(std::sin(second) * kBarbLength, std::cos(second) * kBarbLength);
    return QPolygonF() << p2 << a << b;
}

void Arrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QPen itemPen = pen();
    painter->setPen(itemPen);
    headColor = itemPen.color();
    painter->setBrush(headColor);

    const QLineF l = line();
    arrowHead = headFor(l);
    painter->drawLine(l);
    // A line of length 1 or less shows only the line; the head is still stored.
    if (showsHead(l.length()))
        painter->drawPolygon(arrowHead, Qt::OddEvenFill);
}
