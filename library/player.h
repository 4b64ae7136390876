#pragma once

#include <QMainWindow>
#include <QMediaPlayer>
#include <QString>

#include <memory>

class PlayerControls;
class Prompts;
class QLabel;
class QPushButton;
class QSlider;
class VideoWidget;

// A small window that plays one video file, with position slider, time display,
// rate choice and full screen. Closing it stops playback and only hides it.
class Player : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window and starts playing the file at videoPath. Without a media
    // service it says so through prompts (the standard dialogs when null).
    Player(QWidget *parent, const QString &videoPath, std::shared_ptr<Prompts> prompts = nullptr);

    QSize sizeHint() const override;

public slots:
    // The media's length became known; the slider spans it in whole seconds.
    void durationChanged(qint64 duration);
    // Playback moved; the slider follows unless the user holds it.
    void positionChanged(qint64 progress);
    // Takes the track title from the media's metadata when there is some.
    void metaDataChanged();
    // Moves playback to the given second.
    void seek(int seconds);
    // Reflects loading, stalling, the end and invalid media in title and cursor.
    void statusChanged(QMediaPlayer::MediaStatus status);
    // Shows the buffering progress in the title.
    void bufferingProgress(int progress);
    // Links the full-screen button to the picture while there is video.
    void videoAvailableChanged(bool available);
    // Shows the player's error text in the title.
    void displayErrorMessage();
    // Starts playback; a video that has played to its end starts again from the start.
    void play();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A language switch sets the texts again, so an open player follows it.
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // Stops playback, dropping a seek not carried out yet, so that Play starts at the start.
    void stop();
    void updateDurationInfo(qint64 currentInfo);
    void setTrackInfo(const QString &info);
    void setStatusInfo(const QString &info);
    void handleCursor(QMediaPlayer::MediaStatus status);

    QMediaPlayer *mediaPlayer;
    VideoWidget *videoView;
    PlayerControls *controls;
    QSlider *positionSlider;
    QLabel *timeLabel;
    QPushButton *fullScreenToggle;
    QString titleText;
    QString stateText;
    qint64 durationSecs = 0;
    // A seek the backend has not carried out yet (-1: none); GStreamer drops a seek
    // asked while it changes state, so it is asked again until the position gets there.
    qint64 seekTargetMs = -1;
    int seekRepeats = 0;
    QString videoPath;
};
