#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The value label of a measurement: its text on a light box, kept at the same size
// on the screen at any zoom (it ignores the view's scaling), placed just below and
// right of an anchor point of its measurement, or on the inner side of the anchor
// where that would take it out of the picture (the scene's rectangle).
class MeasureLabel : public QGraphicsItem
{
public:
    enum { Type = UserType + 7 };

    // A label in font and color, child of parent.
    MeasureLabel(const QFont &font, const QColor &color, QGraphicsItem *parent);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The text, one value a line; an empty text draws nothing.
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    // Moves the label to the point of its measurement it belongs to (parent coordinates).
    void setAnchor(const QPointF &anchor);
    // The scale the picture is shown at (1 when it is saved at its own size): the box
    // covers 1/zoom picture pixels per screen pixel, and is kept inside the picture so.
    void setZoom(qreal zoom);

protected:
    // Placed again in the picture of a scene it joins.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Places the box for the text, the anchor, the zoom and the scene's rectangle.
    void layout();

    QFont m_font;
    QColor m_color;
    QString m_text;
    qreal m_zoom = 1.0;
    QRectF m_rect;
};
