#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPolygonF>

// A line with a filled triangular head at its end point (where the drag ended).
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 4 };

    // The scene argument is not used: whoever creates the arrow adds it to a scene.
    explicit Arrow(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);

    int type() const override { return Type; }
    // The line's rectangle grown on every side by half of (pen width + 20).
    QRectF boundingRect() const override;
    // The line's shape together with the head as of the last repaint.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The head triangle (end point, then the two barb tips) for a line; empty for a
    // line of length 0, which has no direction.
    static QPolygonF headFor(const QLineF &line);
    // Whether a line of this length shows its head.
    static bool showsHead(qreal length) { return length > 1.0; }

    // The head and its fill colour as of the last repaint.
    QPolygonF head() const { return arrowHead; }
    QColor fillColor() const { return headColor; }

private:
    QColor headColor = Qt::black;
    QPolygonF arrowHead;
};
