#include "annotate/measurelabel.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>

namespace {

// Device pixels between the anchor and the box, and between the box and its text.
const qreal kOffset = 6.0;
const qreal kPadding = 3.0;

} // namespace

MeasureLabel::MeasureLabel(const QFont &font, const QColor &color, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_font(font), m_color(color)
{
    setFlag(ItemIgnoresTransformations);
    // Labels stay readable above the lines of other measurements.
    setZValue(1.0);
}

QRectF MeasureLabel::boundingRect() const
{
    return m_rect;
}

void MeasureLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    layout();
    update();
}

void MeasureLabel::setAnchor(const QPointF &anchor)
{
    if (anchor == pos())
        return;
    setPos(anchor);
    layout();
}

void MeasureLabel::setZoom(qreal zoom)
{
    if (zoom <= 0.0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    layout();
}

QVariant MeasureLabel::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged)
        layout();
    return QGraphicsItem::itemChange(change, value);
}

void MeasureLabel::layout()
{
    const QFontMetricsF metrics(m_font);
    const QRectF textRect = metrics.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, m_text);
    QRectF box(kOffset, kOffset, textRect.width() + 2 * kPadding, textRect.height() + 2 * kPadding);
    if (scene() && !m_text.isEmpty()) {
        // The picture in the label's own coordinates: device pixels from the anchor.
        const QRectF picture = scene()->sceneRect();
        const QPointF anchor = scenePos();
        const QRectF area((picture.left() - anchor.x()) * m_zoom, (picture.top() - anchor.y()) * m_zoom,
                          picture.width() * m_zoom, picture.height() * m_zoom);
        // The inner side of the anchor first; where the anchor itself lies near or
        // beyond an edge, along the edge; the top left corner wins in a picture
        // smaller than the box.
        if (box.right() > area.right())
            box.moveRight(-kOffset);
        if (box.right() > area.right())
            box.moveRight(area.right());
        if (box.left() < area.left())
            box.moveLeft(area.left());
        if (box.bottom() > area.bottom())
            box.moveBottom(-kOffset);
        if (box.bottom() > area.bottom())
            box.moveBottom(area.bottom());
        if (box.top() < area.top())
            box.moveTop(area.top());
    }
    if (box == m_rect)
        return;
    prepareGeometryChange();
    m_rect = box;
}

void MeasureLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    painter->save();
    // A light box keeps the text readable on any picture; it takes the opposite
    // lightness of the text.
    const QColor box = m_color.lightness() > 128 ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 200);
    painter->fillRect(m_rect, box);
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawText(m_rect.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::AlignLeft | Qt::AlignTop,
                      m_text);
    painter->restore();
}
