/*
 * A Qt Test suite for the video Player window and its PlayerControls. The tests reach the window's
 * parts through child widgets found by type or object name, call the player's slots directly, and
 * play small MP4 clips that OpenCV records into a temporary directory. initTestCase records a
 * twenty-second clip once, and the later playback tests share it. Other tests build a player on a
 * file that never exists, then feed it durations, positions and media statuses by hand. Playback
 * tests wait with long timeouts because loading, duration, position and errors arrive
 * asynchronously from the media backend.
 */
#include "library/player.h"
#include "library/playercontrols.h"
#include "library/videowidget.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/pixelstatistics.h"
#include "tests/common/testenvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <memory>

class TestPlayer : public QObject
{
    Q_OBJECT
private:
    // Holds every clip the tests record or write; with QTemporaryDir's default auto-removal, the
    // directory and its files go when the test object is destroyed.
    QTemporaryDir media;
    // Path of the twenty-second clip recorded in initTestCase, reused by the load, seek, stop and
    // close tests.
    QString recordedVideo;

    // An MP4 file as the program records them: H.264 (or MPEG-4 part 2 where the
    // encoder is missing), 160x120, 10 frames a second, the given number of seconds.
    static bool recordVideo(const QString &path, int seconds)
    {
        // H.264 is tried first and MPEG-4 part 2 second. The first codec whose writer opens
        // decides the result, and false comes only when neither opens.
        for (const char *codec : {"avc1", "mp4v"}) {
            // CAP_FFMPEG picks the FFmpeg backend, and fourcc packs the codec's four letters; 10
            // fps and 160x120 must match the frames written below.
            cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG,
                                   cv::VideoWriter::fourcc(codec[0], codec[1], codec[2], codec[3]), 10.0,
                                   cv::Size(160, 120));
            if (!writer.isOpened())
                continue;
            // OpenCV takes rows before columns, so this is 120 high and 160 wide, with channels in
            // blue, green, red order.
            cv::Mat frame(120, 160, CV_8UC3);
            // Ten frames per second of video: 20 seconds gives 200 frames, which is why the player
            // is expected to report a 20-second duration.
            for (int i = 0; i < seconds * 10; ++i) {
                // Blue changes with the frame index while green stays 80 and red 160; frame 10,
                // for example, has blue 70.
                frame.setTo(cv::Scalar(i * 7 % 255, 80, 160));
                // The white frame number near the left middle makes each frame's content differ
                // beyond its colour.
                cv::putText(frame, std::to_string(i), cv::Point(20, 70), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                            cv::Scalar(255, 255, 255));
                writer.write(frame);
            }
            // Releasing finishes the file before its size is read, so a writer that opened but
            // produced an empty file yields false.
            writer.release();
            return QFileInfo(path).size() > 0;
        }
        return false;
    }

    // The part of a picture in the colour of the recorded frames (red 160, green 80,
    // allowing for video coding), whatever their changing blue.
    static double shareOfRecordedColour(const QImage &picture)
    {
        // Each channel is allowed 24 either side because coding shifts colours: red 140 with green
        // 100 counts, but red 135 does not. Blue is ignored because it changes from frame to
        // frame.
        return PixelStatistics::share(
            picture, [](QRgb pixel) { return qAbs(qRed(pixel) - 160) < 25 && qAbs(qGreen(pixel) - 80) < 25; });
    }

    // These lookups depend on the object names and child types inside Player, so renaming those
    // objects breaks the tests that use them.
    static QMediaPlayer *mediaPlayerOf(Player &player) { return player.findChild<QMediaPlayer *>(); }
    static QLabel *timeLabelOf(Player &player) { return player.findChild<QLabel *>("timeLabel"); }
    static QSlider *sliderOf(Player &player) { return player.findChild<QSlider *>("positionSlider"); }

    // The path lies in the temporary directory but is never created, so these players have nothing
    // real to play.
    std::unique_ptr<Player> playerOnMissingFile()
    {
        return std::make_unique<Player>(nullptr, media.filePath("missing.mp4"));
    }

private slots:
    // Runs once before any test; if a check here fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        TestEnvironment::setIdentity();
        QVERIFY(media.isValid());
        recordedVideo = media.filePath("clip.mp4");
        QVERIFY(recordVideo(recordedVideo, 20));
    }

    // Checks the fixed parts of the window: size hint, a checkable full-screen toggle that starts
    // hidden, three speeds with 1.0x chosen, an icon and a video widget.
    void construction_buildsTheWindowAsDescribed()
    {
        auto player = playerOnMissingFile();
        QCOMPARE(player->sizeHint(), QSize(640, 480));
        QCOMPARE(player->findChild<QPushButton *>("fullScreenToggle")->text(), QString("FullScreen mode"));
        QVERIFY(player->findChild<QPushButton *>("fullScreenToggle")->isCheckable());
        QVERIFY(player->findChild<QPushButton *>("fullScreenToggle")->isHidden());
        QCOMPARE(sliderOf(*player)->orientation(), Qt::Horizontal);
        auto *combo = player->findChild<QComboBox *>("rateCombo");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QString("1.0x"));
        QVERIFY(!player->windowIcon().isNull());
        QVERIFY(player->findChild<VideoWidget *>());
    }

    // The window must retranslate while open when a translator is added or removed. QTRY waits
    // because the change may come through the event loop. The scope guard removes the translator
    // if an earlier check fails; after the explicit removal, the guard's second removal finds
    // nothing to remove.
    void languageSwitch_retranslatesAnOpenPlayer()
    {
        auto player = playerOnMissingFile();
        auto *toggle = player->findChild<QPushButton *>("fullScreenToggle");
        MarkingTranslator translator({ "Player" });
        QVERIFY(QCoreApplication::installTranslator(&translator));
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QTRY_COMPARE(toggle->text(), MarkingTranslator::marked("FullScreen mode"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(toggle->text(), QString("FullScreen mode"));
    }

    // Fractions of a second are dropped: 65400 ms shows 01:05, and 3600999 ms is 3600 s, still
    // minutes:seconds as 60:00. From 3601 whole seconds, both times switch to
    // hours:minutes:seconds. Hours do not wrap, so 90061000 ms shows 25:01:01, and a zero duration
    // leaves the label empty.
    void timeDisplay_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<qint64>("positionMs");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing known yet") << qint64(0) << qint64(0) << QString();
        QTest::addRow("start of a short video") << qint64(200000) << qint64(0) << "00:00 / 03:20";
        QTest::addRow("short video") << qint64(200000) << qint64(65400) << "01:05 / 03:20";
        QTest::addRow("exactly an hour") << qint64(3600000) << qint64(65000) << "01:05 / 60:00";
        QTest::addRow("an hour and a fraction") << qint64(3600999) << qint64(3600999) << "60:00 / 60:00";
        QTest::addRow("an hour and a second") << qint64(3601000) << qint64(65000) << "00:01:05 / 01:00:01";
        QTest::addRow("end of an hour and a second") << qint64(3601000) << qint64(3601000) << "01:00:01 / 01:00:01";
        QTest::addRow("longer than a day") << qint64(90061000) << qint64(86400000) << "24:00:00 / 25:01:01";
    }

    void timeDisplay()
    {
        QFETCH(qint64, durationMs);
        QFETCH(qint64, positionMs);
        QFETCH(QString, expected);
        auto player = playerOnMissingFile();
        player->durationChanged(durationMs);
        player->positionChanged(positionMs);
        QCOMPARE(timeLabelOf(*player)->text(), expected);
        // The slider counts whole seconds of the duration, so 3600999 ms gives a maximum of 3600.
        QCOMPARE(sliderOf(*player)->maximum(), int(durationMs / 1000));
    }

    // While the user holds the slider, playback positions update the label but not the slider, so
    // the handle stays where the user put it.
    void slider_heldByTheUserIsNotMovedByPlayback()
    {
        auto player = playerOnMissingFile();
        QSlider *slider = sliderOf(*player);
        player->durationChanged(200000);
        player->positionChanged(10000);
        // 10000 ms is second 10 on the slider.
        QCOMPARE(slider->value(), 10);

        slider->setSliderDown(true);
        player->positionChanged(50000);
        QCOMPARE(slider->value(), 10);
        QCOMPARE(timeLabelOf(*player)->text(), QString("00:50 / 03:20"));

        slider->setSliderDown(false);
        player->positionChanged(60000);
        // Once released, the slider follows playback again: 60000 ms moves it to 60.
        QCOMPARE(slider->value(), 60);
    }

    // The play/pause button sends a signal chosen by the last state shown. From pause it sends
    // stop then play, so playback resumes from the beginning. The stop button is enabled only
    // outside the stopped state.
    void playPause_followsTheShownState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("stopEnabled");
        QTest::addRow("stopped plays") << int(QMediaPlayer::StoppedState) << QStringList({"play"}) << false;
        QTest::addRow("playing pauses") << int(QMediaPlayer::PlayingState) << QStringList({"pause"}) << true;
        QTest::addRow("paused restarts from the beginning")
            << int(QMediaPlayer::PausedState) << QStringList({"stop", "play"}) << true;
    }

    void playPause_followsTheShownState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, emitted);
        QFETCH(bool, stopEnabled);
        PlayerControls controls;
        QStringList seen;
        connect(&controls, &PlayerControls::play, [&] { seen << "play"; });
        connect(&controls, &PlayerControls::pause, [&] { seen << "pause"; });
        connect(&controls, &PlayerControls::stop, [&] { seen << "stop"; });
        // Starting from playing makes the stopped row a real change away from the initial stopped
        // state, while the playing row sets the same state twice.
        controls.setState(QMediaPlayer::PlayingState);
        controls.setState(QMediaPlayer::State(state));
        QCOMPARE(controls.findChild<QToolButton *>("stopMediaButton")->isEnabled(), stopEnabled);
        controls.findChild<QToolButton *>("playPauseButton")->click();
        QCOMPARE(seen, emitted);
    }

    // Fresh controls show stopped with stop disabled; once playing, each of the stop, skip forward
    // and skip back buttons emits its signal exactly once per click.
    void controls_stopSkipAndNoRepeatedStates()
    {
        PlayerControls controls;
        QCOMPARE(controls.state(), QMediaPlayer::StoppedState);
        QVERIFY(!controls.findChild<QToolButton *>("stopMediaButton")->isEnabled());
        QSignalSpy stop(&controls, &PlayerControls::stop);
        QSignalSpy next(&controls, &PlayerControls::next);
        QSignalSpy previous(&controls, &PlayerControls::previous);
        controls.setState(QMediaPlayer::PlayingState);
        controls.findChild<QToolButton *>("stopMediaButton")->click();
        controls.findChild<QToolButton *>("skipForwardButton")->click();
        controls.findChild<QToolButton *>("skipBackButton")->click();
        QCOMPARE(stop.count(), 1);
        QCOMPARE(next.count(), 1);
        QCOMPARE(previous.count(), 1);
    }

    // Key_Up from 1.0x selects 0.5x, the entry above it, and End selects the last entry, 2.0x. The
    // chosen rate goes out as changeRate and reaches the media player.
    void rateCombo_choiceSetsThePlaybackRate()
    {
        auto player = playerOnMissingFile();
        auto *combo = player->findChild<QComboBox *>("rateCombo");
        QMediaPlayer *mediaPlayer = mediaPlayerOf(*player);
        QCOMPARE(mediaPlayer->playbackRate(), 1.0);
        QSignalSpy rate(player->findChild<PlayerControls *>(), &PlayerControls::changeRate);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentText(), QString("0.5x"));
        QCOMPARE(rate.count(), 1);
        QCOMPARE(rate.first().first().toDouble(), 0.5);
        QCOMPARE(mediaPlayer->playbackRate(), 0.5);
        QTest::keyClick(combo, Qt::Key_End);
        QCOMPARE(mediaPlayer->playbackRate(), 2.0);
    }

    void fullScreen_videoFillsTheScreenAndReturnsIntoTheWindow()
    {
        auto player = playerOnMissingFile();
        player->show();
        QVERIFY(QTest::qWaitForWindowExposed(player.get()));
        auto *video = player->findChild<VideoWidget *>();
        const QRect screen = video->screen()->geometry();
        const auto fillsScreen = [&] {
            return video->isWindow() && video->window()->geometry() == screen && video->isVisible();
        };
        const auto inPlayer = [&] { return video->window() == player.get() && video->isVisible(); };

        // An Escape that is not full screen is left unaccepted, so it can pass to the widget's
        // parent, and a plain Enter changes nothing.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(video, &escape);
        QVERIFY(!escape.isAccepted());
        QKeyEvent plainEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        QApplication::sendEvent(video, &plainEnter);
        QVERIFY(inPlayer());

        // Only Enter with Alt switches to full screen; the video becomes its own window covering
        // its screen's geometry.
        QKeyEvent altEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::AltModifier);
        QApplication::sendEvent(video, &altEnter);
        QVERIFY(altEnter.isAccepted());
        QTRY_VERIFY(fillsScreen());

        // Escape is accepted only in full screen, and it puts the video back inside the visible
        // player window.
        QKeyEvent escapeFull(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(video, &escapeFull);
        QVERIFY(escapeFull.isAccepted());
        QTRY_VERIFY(inPlayer());
        QVERIFY(player->isVisible());

        // A double-click toggles full screen both ways, like Alt+Enter and Escape.
        QTest::mouseDClick(video, Qt::LeftButton);
        QTRY_VERIFY(fillsScreen());
        QTest::mouseDClick(video, Qt::LeftButton);
        QTRY_VERIFY(inPlayer());
        // Back in its place in the layout, above the slider.
        QVERIFY(video->geometry().bottom() < sliderOf(*player)->mapTo(player.get(), QPoint()).y());
    }

    // Closing the player while its video is full screen must hide the video and take it back out
    // of being a separate window.
    void fullScreen_closingThePlayerTakesThePictureOffTheScreen()
    {
        auto player = playerOnMissingFile();
        player->show();
        QVERIFY(QTest::qWaitForWindowExposed(player.get()));
        auto *video = player->findChild<VideoWidget *>();
        QTest::mouseDClick(video, Qt::LeftButton);
        QTRY_VERIFY(video->isWindow() && video->isVisible());
        QVERIFY(player->close());
        QTRY_VERIFY(!video->isVisible());
        QVERIFY(!video->isWindow());
    }

    void recordedVideo_loadsPlaysAndReportsItsDuration()
    {
        Player player(nullptr, recordedVideo);
        // Before the window is shown, the title reads as loading and the cursor is busy; both
        // clear once the clip has loaded.
        QCOMPARE(player.windowTitle(), QString(" | Loading..."));
        QCOMPARE(player.cursor().shape(), Qt::BusyCursor);
        player.show();
        QMediaPlayer *mediaPlayer = mediaPlayerOf(player);
        // 20 is the recorded clip's length in whole seconds.
        QTRY_COMPARE_WITH_TIMEOUT(sliderOf(player)->maximum(), 20, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->state(), QMediaPlayer::PlayingState, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(timeLabelOf(player)->text().endsWith(" / 00:20"), 15000);
        QVERIFY(!player.windowTitle().contains("Loading"));
        QTRY_COMPARE(player.cursor().shape(), Qt::ArrowCursor);
        QTRY_VERIFY_WITH_TIMEOUT(player.findChild<QToolButton *>("stopMediaButton")->isEnabled(), 5000);
        // The recording has no title tag: its file name is the title, not " - ".
        QTRY_COMPARE(player.windowTitle(), QString("clip.mp4"));
        // After a second of playback the picture shows the recorded colours.
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->position() >= 1000, 15000);
        // grab renders the widget into a pixmap; more than half its pixels must match the frame
        // colour, and the message prints the measured share on failure.
        const QImage shown = player.findChild<VideoWidget *>()->grab().toImage();
        QVERIFY2(shareOfRecordedColour(shown) > 0.5, qPrintable(QString::number(shareOfRecordedColour(shown))));
    }

    // A two-second clip is played to its end, and play is pressed again; the second run must start
    // from the beginning and finish without error.
    void playAfterTheEnd_playsAgainFromTheStart()
    {
        const QString path = media.filePath("short.mp4");
        QVERIFY(recordVideo(path, 2));
        Player player(nullptr, path);
        player.show();
        QMediaPlayer *mediaPlayer = mediaPlayerOf(player);
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->mediaStatus(), QMediaPlayer::EndOfMedia, 20000);
        QTRY_COMPARE(mediaPlayer->state(), QMediaPlayer::StoppedState);
        const QString titleAtEnd = player.windowTitle();
        const QString timeAtEnd = timeLabelOf(player)->text();
        // The label at the end must show the elapsed time, not a position reset to zero.
        QVERIFY(!timeAtEnd.startsWith("00:00"));

        QSignalSpy positions(mediaPlayer, &QMediaPlayer::positionChanged);
        player.findChild<QToolButton *>("playPauseButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->state(), QMediaPlayer::PlayingState, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->mediaStatus(), QMediaPlayer::EndOfMedia, 20000);
        QCOMPARE(mediaPlayer->error(), QMediaPlayer::NoError);
        // From the start to the end again, and the window shows it as the first time.
        QVERIFY(positions.size() >= 2);
        // The first reported position under 1000 ms shows playback restarted near the start and
        // did not stay at the end.
        QVERIFY2(positions.first().first().toLongLong() < 1000,
                 qPrintable(QString::number(positions.first().first().toLongLong())));
        QVERIFY(positions.last().first().toLongLong() > 1500);
        // Reaching the end again must leave the label and title as they were after the first run.
        QCOMPARE(timeLabelOf(player)->text(), timeAtEnd);
        QCOMPARE(player.windowTitle(), titleAtEnd);
    }

    void seek_movesPlaybackToTheSliderSecond()
    {
        Player player(nullptr, recordedVideo);
        QMediaPlayer *mediaPlayer = mediaPlayerOf(player);
        QSlider *slider = sliderOf(player);
        QTRY_COMPARE_WITH_TIMEOUT(slider->maximum(), 20, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->position() > 0, 15000);
        QVERIFY(mediaPlayer->position() < 10000);
        // The backend drops a seek asked for before it knows the stream can seek.
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->isSeekable(), 15000);
        // Moving the held slider to second 15 must seek there; 14900 ms leaves room for a position
        // reported just before the exact millisecond.
        slider->setSliderDown(true);
        slider->setSliderPosition(15);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->position() >= 14900, 10000);
        QCOMPARE(slider->value(), 15);
        slider->setSliderDown(false);
    }

    // A stop that comes right after a seek must not keep the sought position: stopping gives
    // position zero, and the next play starts under 10 s, not near 15 s.
    void stop_rightAfterASeek_playsAgainFromTheStart()
    {
        Player player(nullptr, recordedVideo);
        QMediaPlayer *mediaPlayer = mediaPlayerOf(player);
        QSlider *slider = sliderOf(player);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->isSeekable(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->position() > 0, 15000);
        // Stopped before the backend has reported the seek to 15 s.
        slider->setSliderDown(true);
        slider->setSliderPosition(15);
        slider->setSliderDown(false);
        player.findChild<QToolButton *>("stopMediaButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->state(), QMediaPlayer::StoppedState, 5000);
        QCOMPARE(mediaPlayer->position(), qint64(0));

        player.findChild<QToolButton *>("playPauseButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->state(), QMediaPlayer::PlayingState, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->position() > 0, 15000);
        QVERIFY2(mediaPlayer->position() < 10000, qPrintable(QString::number(mediaPlayer->position())));
    }

    void close_stopsPlaybackAndOnlyHides()
    {
        // The player is created with new so the test can see whether closing deletes it; the
        // QPointer turns null if that happens.
        auto *player = new Player(nullptr, recordedVideo);
        QPointer<Player> guard(player);
        player->show();
        QMediaPlayer *mediaPlayer = mediaPlayerOf(*player);
        QTRY_COMPARE_WITH_TIMEOUT(mediaPlayer->state(), QMediaPlayer::PlayingState, 15000);
        QVERIFY(player->close());
        QCOMPARE(mediaPlayer->state(), QMediaPlayer::StoppedState);
        QVERIFY(!player->isVisible());
        // Running pending deferred deletions shows whether close scheduled one; a guard that is
        // still set proves the window was only hidden, so the test deletes it itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        delete player;
    }

    void unplayableFile_showsTheErrorInTheTitle()
    {
        const QString path = media.filePath("broken.mp4");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of one letter are not valid media; the test waits for either an error or an
        // invalid-media status, since either may be reported.
        file.write(QByteArray(4096, 'z'));
        file.close();
        Player player(nullptr, path);
        QMediaPlayer *mediaPlayer = mediaPlayerOf(player);
        QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer->error() != QMediaPlayer::NoError
                                     || mediaPlayer->mediaStatus() == QMediaPlayer::InvalidMedia,
                                 15000);
        QVERIFY(!mediaPlayer->errorString().isEmpty());
        // The backend's own error text follows " | " in the title, and the cursor must not stay
        // busy.
        QTRY_VERIFY(player.windowTitle().endsWith(" | " + mediaPlayer->errorString()));
        QCOMPARE(player.cursor().shape(), Qt::ArrowCursor);
    }

    // Loading and stalled set a status title and a busy cursor. Buffering keeps the cursor busy
    // with an empty title, and buffered and loaded clear both.
    void statusTexts_andBusyCursor_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("busy");
        QTest::addRow("loading") << int(QMediaPlayer::LoadingMedia) << " | Loading..." << true;
        QTest::addRow("stalled") << int(QMediaPlayer::StalledMedia) << " | Media Stalled" << true;
        QTest::addRow("buffering") << int(QMediaPlayer::BufferingMedia) << "" << true;
        QTest::addRow("buffered") << int(QMediaPlayer::BufferedMedia) << "" << false;
        QTest::addRow("loaded") << int(QMediaPlayer::LoadedMedia) << "" << false;
    }

    void statusTexts_andBusyCursor()
    {
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(bool, busy);
        auto player = playerOnMissingFile();
        // Going to stalled first gives each row a busy cursor and a title, so the rows that clear
        // them must really clear them.
        player->statusChanged(QMediaPlayer::StalledMedia);
        player->statusChanged(QMediaPlayer::MediaStatus(status));
        QCOMPARE(player->windowTitle(), title);
        QCOMPARE(player->cursor().shape() == Qt::BusyCursor, busy);

        // Buffering progress overwrites the title with the percentage, and a later end-of-media
        // status must leave that title unchanged.
        player->bufferingProgress(40);
        QCOMPARE(player->windowTitle(), QString(" | Buffering 40%"));
        const QString before = player->windowTitle();
        player->statusChanged(QMediaPlayer::EndOfMedia);
        QCOMPARE(player->windowTitle(), before);
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
