#include "app/framelabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

FrameLabel::FrameLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, backgroundRole(), Qt::darkGray);
    setPalette(pal);
}

void FrameLabel::enterFullScreen()
{
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void FrameLabel::exitFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragStart = event->localPos().toPoint();
    dragRect = QRect(dragStart, QSize(0, 0));
    dragging = true;
}

void FrameLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    const QPoint pos = event->localPos().toPoint();
    dragRect.setWidth(pos.x() - dragStart.x());
    dragRect.setHeight(pos.y() - dragStart.y());
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsDrag = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (dragging && endsDrag)
        dragging = false;
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit onExitFullScreen();
        return;
    }
    // Let the parent see keys this view has no use for.
    event->ignore();
}

void FrameLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);

    QPainter painter(this);
    if (dragging) {
        painter.setPen(Qt::blue);
        painter.drawRect(dragRect);
    }
    if (crosshairOn) {
        painter.setPen(Qt::blue);
        const qreal w = width();
        const qreal h = height();
        painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    }
    if (isFullScreen()) {
        QFont hintFont = painter.font();
        hintFont.setPointSize(14);
        painter.setFont(hintFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}
