/*
 * Plays one local video file in a window: a QMediaPlayer drives a VideoWidget, a position slider
 * with a time label, and a PlayerControls bar whose signals go either to the media player directly
 * or through this window's play, stop and seek. The media player's signals update the slider, the
 * time label and the window title, which joins a track part and a status part. A seek is kept in
 * seekTargetMs, which positionChanged checks on every report, asking again until playback gets
 * there. All signals are wired before the media is set, so the backend's first reports already
 * reach these slots.
 */
#include "library/player.h"

#include "common/qtprompts.h"
#include "library/playercontrols.h"
#include "library/videowidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QUrl>

namespace {

// "mm:ss", or "hh:mm:ss" for long media. Minutes are not wrapped without an hour
// field, so a one-hour video reads 60:00; hours are not wrapped at all.
QString clockText(qint64 seconds, bool withHours)
{
    const QChar zero('0');
    // Only with an hour field do minutes wrap at 60; e.g. 3725 seconds gives "01:02:05" with hours
    // and "62:05" without.
    const qint64 minutes = withHours ? (seconds / 60) % 60 : seconds / 60;
    const QString minSec = QString("%1:%2").arg(minutes, 2, 10, zero).arg(seconds % 60, 2, 10, zero);
    if (!withHours)
        return minSec;
    return QString("%1:%2").arg(seconds / 3600, 2, 10, zero).arg(minSec);
}

} // namespace

Player::Player(QWidget *parent, const QString &videoPath, std::shared_ptr<Prompts> prompts)
    : QMainWindow(parent)
    , videoPath(videoPath)
{
    mediaPlayer = new QMediaPlayer(this);
    connect(mediaPlayer, &QMediaPlayer::durationChanged, this, &Player::durationChanged);
    connect(mediaPlayer, &QMediaPlayer::positionChanged, this, &Player::positionChanged);
    connect(mediaPlayer, QOverload<>::of(&QMediaPlayer::metaDataChanged), this, &Player::metaDataChanged);
    connect(mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &Player::statusChanged);
    connect(mediaPlayer, &QMediaPlayer::bufferStatusChanged, this, &Player::bufferingProgress);
    connect(mediaPlayer, &QMediaPlayer::videoAvailableChanged, this, &Player::videoAvailableChanged);
    connect(mediaPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &Player::displayErrorMessage);

    videoView = new VideoWidget(this);
    videoView->setObjectName("videoView");
    mediaPlayer->setVideoOutput(videoView);

    positionSlider = new QSlider(Qt::Horizontal, this);
    positionSlider->setObjectName("positionSlider");
    // The slider counts whole seconds; durationChanged sets its real maximum once the length is
    // known.
    positionSlider->setRange(0, int(mediaPlayer->duration() / 1000));
    timeLabel = new QLabel(this);
    timeLabel->setObjectName("timeLabel");
    // sliderMoved fires only while the user drags, so the setValue calls in positionChanged do not
    // loop back into a seek.
    connect(positionSlider, &QSlider::sliderMoved, this, &Player::seek);

    controls = new PlayerControls(this);
    controls->setObjectName("controls");
    // The bar starts from the player's current state; stateChanged keeps it in step afterwards.
    controls->setState(mediaPlayer->state());
    connect(controls, &PlayerControls::play, this, &Player::play);
    // Pause and rate go straight to the media player; play and stop go through this window so its
    // end-of-media and seek handling apply.
    connect(controls, &PlayerControls::pause, mediaPlayer, &QMediaPlayer::pause);
    connect(controls, &PlayerControls::stop, this, &Player::stop);
    connect(controls, &PlayerControls::changeRate, mediaPlayer, &QMediaPlayer::setPlaybackRate);
    // Stop also repaints the video area.
    connect(controls, &PlayerControls::stop, videoView, QOverload<>::of(&QWidget::update));
    connect(mediaPlayer, &QMediaPlayer::stateChanged, controls, &PlayerControls::setState);

    fullScreenToggle = new QPushButton(this);
    fullScreenToggle->setObjectName("fullScreenToggle");
    fullScreenToggle->setIcon(QIcon(":/new/res/32/fullscreen.png"));
    fullScreenToggle->setCheckable(true);
    fullScreenToggle->hide();
    retranslateUi();

    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->addWidget(videoView, 0, 0);
    grid->setRowStretch(0, 30);
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(positionSlider);
    positionRow->addWidget(timeLabel);
    grid->addLayout(positionRow, 1, 0);
    grid->setRowStretch(1, 1);
    auto *controlRow = new QHBoxLayout;
    controlRow->addWidget(controls);
    controlRow->addWidget(fullScreenToggle);
    grid->addLayout(controlRow, 2, 0);
    setCentralWidget(central);

    setWindowTitle(videoPath);
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // Without a media service the warning appears and the controls are disabled, but the media is
    // still set and asked to play below.
    if (!mediaPlayer->isAvailable()) {
        QtPrompts::orStandard(std::move(prompts))
            ->warning(this, tr("Service not available"),
                      tr("The QMediaPlayer object does not have a valid service.\n"
                         "Please check the media service plugins are installed."));
        controls->setEnabled(false);
        fullScreenToggle->setEnabled(false);
    }

    // Takes a title from metadata already there; later metadata arrives through the connected
    // signal.
    metaDataChanged();
    mediaPlayer->stop();
    mediaPlayer->setMedia(QUrl::fromLocalFile(videoPath));
    mediaPlayer->play();
}

void Player::retranslateUi()
{
    fullScreenToggle->setText(tr("FullScreen mode"));
}

void Player::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

QSize Player::sizeHint() const
{
    return QSize(640, 480);
}

void Player::durationChanged(qint64 duration)
{
    // Whole seconds by truncation; e.g. 90500 ms gives a slider maximum of 90.
    durationSecs = duration / 1000;
    positionSlider->setMaximum(int(durationSecs));
}

void Player::positionChanged(qint64 progress)
{
    // A report within 1.5 s of the target ends the seek, as does any report after five repeated
    // requests; any other report asks for the target again. E.g. seek(90) aims at 90000 ms: a
    // report of 2000 ms repeats the request, one of 89200 ms ends it.
    if (seekTargetMs >= 0) {
        if (qAbs(progress - seekTargetMs) < 1500 || seekRepeats >= 5)
            seekTargetMs = -1;
        else {
            ++seekRepeats;
            mediaPlayer->setPosition(seekTargetMs);
        }
    }
    // While the user holds the slider it stays where they put it; the label still follows
    // playback.
    if (!positionSlider->isSliderDown())
        positionSlider->setValue(int(progress / 1000));
    updateDurationInfo(progress / 1000);
}

void Player::seek(int seconds)
{
    // Widened before multiplying so the milliseconds cannot overflow int.
    seekTargetMs = qint64(seconds) * 1000;
    seekRepeats = 0;
    mediaPlayer->setPosition(seekTargetMs);
}

void Player::updateDurationInfo(qint64 currentInfo)
{
    // With neither position nor length known the label stays empty.
    if (currentInfo == 0 && durationSecs == 0) {
        timeLabel->clear();
        return;
    }
    // Both times use hours only for videos longer than an hour; e.g. at 75 s of a 4000 s video the
    // label reads "00:01:15 / 01:06:40".
    const bool withHours = durationSecs > 3600;
    timeLabel->setText(clockText(currentInfo, withHours) + " / " + clockText(durationSecs, withHours));
}

void Player::metaDataChanged()
{
    // Without metadata the title is left as it is.
    if (!mediaPlayer->isMetaDataAvailable())
        return;
    const QString title = mediaPlayer->metaData(QMediaMetaData::Title).toString();
    // The program's own recordings carry no title tag: their file name says what they are.
    if (title.isEmpty()) {
        setTrackInfo(QFileInfo(videoPath).fileName());
        return;
    }
    setTrackInfo(QString("%1 - %2").arg(mediaPlayer->metaData(QMediaMetaData::AlbumArtist).toString(), title));
}

void Player::setTrackInfo(const QString &info)
{
    titleText = info;
    // Both parts are kept, so either can change without losing the other; e.g. "clip.mp4 |
    // Loading...", or just "clip.mp4" with no status.
    setWindowTitle(stateText.isEmpty() ? titleText : QString("%1 | %2").arg(titleText, stateText));
}

void Player::setStatusInfo(const QString &info)
{
    stateText = info;
    setWindowTitle(stateText.isEmpty() ? titleText : QString("%1 | %2").arg(titleText, stateText));
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    handleCursor(status);
    switch (status) {
    // These statuses clear the status part, leaving only the track in the title.
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        setStatusInfo(QString());
        break;
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        setStatusInfo(tr("Media Stalled"));
        break;
    case QMediaPlayer::EndOfMedia:
        // The end keeps the status text and only asks for the user's attention, which flashes the
        // window when it is not active.
        QApplication::alert(this);
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    }
}

void Player::handleCursor(QMediaPlayer::MediaStatus status)
{
    // A busy cursor while waiting for data; any other status gives back the window's normal
    // cursor.
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia
        || status == QMediaPlayer::StalledMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();
}

void Player::bufferingProgress(int progress)
{
    setStatusInfo(tr("Buffering %4%").arg(progress));
}

void Player::videoAvailableChanged(bool available)
{
    // UniqueConnection keeps repeated reports of video from connecting the button twice; a button
    // still checked puts the picture back to full screen.
    if (available) {
        connect(fullScreenToggle, &QPushButton::clicked, videoView, &QVideoWidget::setFullScreen,
                Qt::UniqueConnection);
        connect(videoView, &QVideoWidget::fullScreenChanged, fullScreenToggle, &QPushButton::setChecked,
                Qt::UniqueConnection);
        if (fullScreenToggle->isChecked())
            videoView->setFullScreen(true);
    } else {
        // Without video the links go and full screen is left.
        disconnect(fullScreenToggle, &QPushButton::clicked, videoView, &QVideoWidget::setFullScreen);
        disconnect(videoView, &QVideoWidget::fullScreenChanged, fullScreenToggle, &QPushButton::setChecked);
        videoView->setFullScreen(false);
    }
}

void Player::play()
{
    // After the end the GStreamer backend answers play() with "Internal data stream
    // error"; given the media again it starts cleanly from the beginning.
    if (mediaPlayer->mediaStatus() == QMediaPlayer::EndOfMedia)
        mediaPlayer->setMedia(QUrl::fromLocalFile(videoPath));
    mediaPlayer->play();
}

void Player::stop()
{
    // Stopping reports the position 0, which a seek still being asked for would take
    // for a dropped seek and move playback off the start again.
    seekTargetMs = -1;
    mediaPlayer->stop();
}

void Player::displayErrorMessage()
{
    // The error text replaces the status part; the track part stays.
    setStatusInfo(mediaPlayer->errorString());
}

void Player::closeEvent(QCloseEvent *event)
{
    // A full-screen picture is a window of its own and would stay on the screen.
    videoView->setFullScreen(false);
    // Going through stop also drops a pending seek.
    stop();
    event->accept();
}
