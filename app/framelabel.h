#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>

// The live view: shows each frame set as its pixmap at the frame's own aspect
// ratio, as large as fits and centred on dark grey, and paints the dragged
// rectangle, an optional crosshair over the picture and, in full screen, how to
// leave it.
class FrameLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FrameLabel(QWidget *parent = nullptr);

    // Leaves the parent's layout and covers the whole screen.
    void enterFullScreen();
    // Returns into the parent's layout as an ordinary child widget.
    void exitFullScreen();

    // True while a left-button drag is in progress.
    bool isDragging() const { return dragging; }
    // The rectangle of the current drag; width and height may be negative.
    QRect dragRectangle() const { return dragRect; }
    // Where the pixmap is painted, in this view's coordinates; empty without a pixmap.
    QRect pictureRect() const;
    // The current drag in the pixmap's own pixels, normalised and clipped to the
    // picture; empty without a pixmap or when the drag misses the picture.
    QRect pictureDragRectangle() const;

    // Draw the crosshair through the picture's centre while a picture is shown.
    // Written by the main window; takes effect at the next repaint (the next frame).
    bool crosshairOn = false;

signals:
    // Every double click on the view.
    void onMouseDoubleClickE();
    // Esc was pressed on the view.
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint dragStart;
    QRect dragRect;
    bool dragging = false;
    // The pixmap scaled for the last paint, kept while neither it nor the view changes.
    QPixmap scaledPicture;
    qint64 scaledFrom = 0;
};
