#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The value label of a measurement: its text on a light box, kept at the same size
// on the screen at any zoom (it ignores the view's scaling), placed just below and
// right of an anchor point of its measurement.
class MeasureLabel : public QGraphicsItem
{
public:
    enum { Type = UserType + 7 };

    // A label in font and color, child of parent.
    MeasureLabel(const QFont &font, const QColor &color, QGraphicsItem *parent);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The text, one value a line.
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }

private:
    QFont m_font;
    QColor m_color;
    QString m_text;
    QRectF m_rect;
};
