#include "library/videowidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoWidget::toggleFullScreen()
{
    if (isFullScreen()) {
        setFullScreen(false);
        return;
    }
    // The widget's own switch: it becomes a window of its own that fills the screen.
    // Showing a child widget full screen would change only a flag.
    QScreen *screenShown = screen();
    setFullScreen(true);
    // Without a window manager the full-screen state alone leaves the size as it was;
    // sizing the window clears that state, so it is set once more.
    if (geometry() != screenShown->geometry()) {
        setGeometry(screenShown->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

void VideoWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
    } else if (event->key() == Qt::Key_Enter && (event->modifiers() & Qt::AltModifier)) {
        toggleFullScreen();
        event->accept();
    } else {
        QVideoWidget::keyPressEvent(event);
    }
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFullScreen();
    event->accept();
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    QVideoWidget::mousePressEvent(event);
}
