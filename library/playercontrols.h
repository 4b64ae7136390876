#pragma once

#include <QMediaPlayer>
#include <QWidget>

class QComboBox;
class QToolButton;

// The player's control bar: stop, skip back, play/pause, skip forward and the rate.
class PlayerControls : public QWidget
{
    Q_OBJECT
public:
    explicit PlayerControls(QWidget *parent = nullptr);

    // The state last shown by the buttons.
    QMediaPlayer::State state() const;

public slots:
    // Mirrors the media player's state on the buttons.
    void setState(QMediaPlayer::State state);

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(double rate);

private slots:
    void playClicked();
    void updateRate();

private:
    QMediaPlayer::State shownState = QMediaPlayer::StoppedState;
    QToolButton *playPauseButton;
    QToolButton *stopMediaButton;
    QToolButton *skipForwardButton;
    QToolButton *skipBackButton;
    QComboBox *rateCombo;
};
