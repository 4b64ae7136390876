/*
 * Holds an optional ScaleBar made from the picture size and scale. While none exists, the bounding
 * rect is empty and nothing is painted.
 */
#include "annotate/scalebaritem.h"

ScaleBarItem::ScaleBarItem(const QSize &picture, const MeasureScale &scale, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_picture(picture), m_bar(ScaleBar::forPicture(picture, scale))
{
}

QRectF ScaleBarItem::boundingRect() const
{
    return m_bar ? m_bar->boxRect() : QRectF();
}

void ScaleBarItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_bar)
        m_bar->paint(*painter);
}

void ScaleBarItem::setScale(const MeasureScale &scale)
{
    // Must come before the bar is replaced, since boundingRect follows the bar's box.
    prepareGeometryChange();
    m_bar = ScaleBar::forPicture(m_picture, scale);
    update();
}
