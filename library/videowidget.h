#pragma once

#include <QVideoWidget>

// The picture area of the player: black background, full screen (the picture alone
// filling the screen) by double click, Esc to leave it and Alt+Enter to toggle it.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT
public:
    // A black picture area inside parent.
    explicit VideoWidget(QWidget *parent = nullptr);

protected:
    // Esc leaves full screen; Alt+Enter toggles it; other keys go on.
    void keyPressEvent(QKeyEvent *event) override;
    // Toggles full screen.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Passes the press on.
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Between the player window and a window of its own that fills the screen.
    void toggleFullScreen();
};
