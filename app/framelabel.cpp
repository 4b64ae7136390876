/*
 * A QLabel that paints its pixmap fitted to its contents, keeping the aspect ratio and centered on
 * a dark gray background. A blue drag rectangle, an optional crosshair and a full-screen hint are
 * drawn over it. Press, move and release track a left-button drag in widget coordinates, and
 * pictureDragRectangle maps it back to picture pixels through pictureRect. paintEvent keeps one
 * scaled copy of the pixmap, keyed by its cacheKey and size. Esc and double-clicks are passed on
 * as signals; enterFullScreen and exitFullScreen switch the label between a top-level dialog
 * window and a subwindow.
 */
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

// Turns the label into a top-level window, because showFullScreen acts only on windows.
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

QRect FrameLabel::pictureRect() const
{
    // Returns the rectangle in which the picture is drawn, or an empty one without a pixmap or
    // space. For example, 640x480 in an 800x500 area fits as 666x500 at x offset 67.
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    const QRect area = contentsRect();
    if (picture.isNull() || area.isEmpty())
        return QRect();
    // A stretched picture would make round cells oval on a calibrated view.
    const QSize fitted = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2,
                 fitted.width(), fitted.height());
}

QRect FrameLabel::pictureDragRectangle() const
{
    // The drag's width and height may be negative after a drag up or left, so the spanned corners
    // are ordered first.
    const QRect shown = pictureRect();
    // From the pixel pressed to the pixel under the pointer, both included.
    const QPoint end = dragStart + QPoint(dragRect.width(), dragRect.height());
    const QRect spanned(QPoint(qMin(dragStart.x(), end.x()), qMin(dragStart.y(), end.y())),
                        QPoint(qMax(dragStart.x(), end.x()), qMax(dragStart.y(), end.y())));
    const QRect dragged = spanned & shown;
    if (dragged.isEmpty())
        return QRect();
    // In whole numbers, so that edges on the picture's pixel grid stay exact.
    const QSize size = pixmap(Qt::ReturnByValue).size();
    // below rounds down and above rounds up, so a picture pixel that is only partly covered is
    // included. For example, at 2x zoom, view columns 3 to 7 give 1 and 4, that is, pixels 1
    // through 3.
    const auto below = [](qint64 view, int pictureSide, int shownSide) { return int(view * pictureSide / shownSide); };
    const auto above = [](qint64 view, int pictureSide, int shownSide) {
        return int((view * pictureSide + shownSide - 1) / shownSide);
    };
    const int left = below(dragged.left() - shown.left(), size.width(), shown.width());
    const int top = below(dragged.top() - shown.top(), size.height(), shown.height());
    const int right = above(dragged.right() + 1 - shown.left(), size.width(), shown.width());
    const int bottom = above(dragged.bottom() + 1 - shown.top(), size.height(), shown.height());
    // Clipped to the picture so that rounding never reaches past its edge.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(), size);
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag.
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
    // Differences from the start point, which may be negative; drawRect then draws toward the
    // upper left.
    dragRect.setWidth(pos.x() - dragStart.x());
    dragRect.setHeight(pos.y() - dragStart.y());
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The left or the right button ends a drag; dragRect is kept for pictureDragRectangle to read
    // afterwards.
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
    const QRect shown = pictureRect();
    // The label would stretch its pixmap to its own shape; it paints only text here.
    if (shown.isEmpty())
        QLabel::paintEvent(event);
    else
        QFrame::paintEvent(event);

    QPainter painter(this);
    if (!shown.isEmpty()) {
        const QPixmap picture = pixmap(Qt::ReturnByValue);
        // Scaled once per frame and view size, as smoothly as the label scales its contents.
        if (scaledFrom != picture.cacheKey() || scaledPicture.size() != shown.size()) {
            scaledPicture = picture.size() == shown.size()
                                ? picture
                                : picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaledFrom = picture.cacheKey();
        }
        painter.drawPixmap(shown.topLeft(), scaledPicture);
        // The overlays belong to the picture, not to the bars beside it.
        painter.setClipRect(shown);
    }
    if (dragging) {
        painter.setPen(Qt::blue);
        painter.drawRect(dragRect);
    }
    if (crosshairOn && !shown.isEmpty()) {
        painter.setPen(Qt::blue);
        const qreal x = shown.x();
        const qreal y = shown.y();
        const qreal w = shown.width();
        const qreal h = shown.height();
        painter.drawLine(QPointF(x, y + h / 2), QPointF(x + w, y + h / 2));
        painter.drawLine(QPointF(x + w / 2, y), QPointF(x + w / 2, y + h));
    }
    // The full-screen hint sits at a fixed point of the label, outside the picture's clip.
    painter.setClipping(false);
    if (isFullScreen()) {
        QFont hintFont = painter.font();
        hintFont.setPointSize(14);
        painter.setFont(hintFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}
