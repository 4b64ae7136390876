/*
 * Control bar that shows but does not drive the playback state: setState mirrors the player's
 * state onto the buttons, and playClicked picks which signal to send from that mirrored state. The
 * rate combo sends the chosen factor from its item data. The owner connects the signals to a
 * player and feeds its state changes back through setState.
 */
#include "library/playercontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

PlayerControls::PlayerControls(QWidget *parent)
    : QWidget(parent)
    , playPauseButton(new QToolButton(this))
    , stopMediaButton(new QToolButton(this))
    , skipForwardButton(new QToolButton(this))
    , skipBackButton(new QToolButton(this))
    , rateCombo(new QComboBox(this))
{
    playPauseButton->setObjectName("playPauseButton");
    playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    stopMediaButton->setObjectName("stopMediaButton");
    stopMediaButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Stop starts disabled to match the initial StoppedState; setState returns early on an
    // unchanged state and would not disable it.
    stopMediaButton->setEnabled(false);
    skipForwardButton->setObjectName("skipForwardButton");
    skipForwardButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    skipBackButton->setObjectName("skipBackButton");
    skipBackButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));

    rateCombo->setObjectName("rateCombo");
    rateCombo->addItem("0.5x", 0.5);
    rateCombo->addItem("1.0x", 1.0);
    rateCombo->addItem("2.0x", 2.0);
    // Index 1 is 1.0x; activated fires only on a user's choice, so this sends no changeRate.
    rateCombo->setCurrentIndex(1);

    connect(playPauseButton, &QToolButton::clicked, this, &PlayerControls::playClicked);
    connect(stopMediaButton, &QToolButton::clicked, this, &PlayerControls::stop);
    connect(skipForwardButton, &QToolButton::clicked, this, &PlayerControls::next);
    connect(skipBackButton, &QToolButton::clicked, this, &PlayerControls::previous);
    connect(rateCombo, QOverload<int>::of(&QComboBox::activated), this, &PlayerControls::updateRate);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopMediaButton);
    layout->addWidget(skipBackButton);
    layout->addWidget(playPauseButton);
    layout->addWidget(skipForwardButton);
    layout->addWidget(rateCombo);
}

QMediaPlayer::State PlayerControls::state() const
{
    return shownState;
}

void PlayerControls::setState(QMediaPlayer::State state)
{
    // An unchanged state redoes nothing.
    if (state == shownState)
        return;
    shownState = state;
    switch (state) {
    case QMediaPlayer::StoppedState:
        stopMediaButton->setEnabled(false);
        playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::PlayingState:
        stopMediaButton->setEnabled(true);
        playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        stopMediaButton->setEnabled(true);
        playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    }
}

void PlayerControls::playClicked()
{
    // The choice rests on the mirrored state, so it is only right while setState is kept in step
    // with the player.
    switch (shownState) {
    case QMediaPlayer::StoppedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    case QMediaPlayer::PausedState:
        // Play from a pause starts the video again from the beginning.
        emit stop();
        emit play();
        break;
    }
}

void PlayerControls::updateRate()
{
    // The factor comes from the item data, e.g. the first item sends 0.5.
    emit changeRate(rateCombo->itemData(rateCombo->currentIndex()).toDouble());
}
