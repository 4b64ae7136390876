#pragma once

#include <QVideoWidget>

// The picture area of the player: black background, full screen by double click,
// Esc to leave full screen and Alt+Enter to toggle it.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT
public:
    explicit VideoWidget(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void toggleFullScreen();
};
