#include "annotate/measurelabel.h"

#include <QFontMetricsF>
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
    prepareGeometryChange();
    m_text = text;
    const QFontMetricsF metrics(m_font);
    const QRectF textRect = metrics.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, m_text);
    m_rect = QRectF(kOffset, kOffset, textRect.width() + 2 * kPadding, textRect.height() + 2 * kPadding);
    update();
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
