/*
 * Runs Qt Test cases that drive MainWindow against its built-in demo camera. They cover connecting
 * and the Resolution menu, photo capture (file naming, JPEG resolution metadata, listing and
 * catalogue), a headless photo taken by a child process, the scale bar and its calibrations, video
 * recording and its failures, the hover preview of list entries, and the timer dialog. init gives
 * each test fresh settings and temporary photo and video folders, and connectCamera builds the
 * connected window. cleanup destroys the window before the folders. Recorded videos are checked
 * from outside, through ffprobe or MediaProbe.
 */
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/mytimer.h"
#include "capture/captureservice.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "common/photocalibrations.h"
#include "library/cataloguefile.h"
#include "library/photoview.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/demowindow.h"
#include "tests/common/listpointer.h"
#include "tests/common/pixelstatistics.h"
#include "tests/common/testenvironment.h"
#include "tests/common/whiteruns.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The window with the built-in virtual camera: connection, capture and hover preview.
class TestMainWindowCapture : public QObject
{
    Q_OBJECT
private:
    // Temporary root holding the photos and videos folders. It is recreated in init and reset in
    // cleanup only after window, so the window never outlives the folders it writes into.
    std::unique_ptr<QTemporaryDir> folders;
    // Empty until connectCamera fills it, so every test must connect before using ui() or window.
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const { return window->form(); }
    // The folder is not created here; tests that write into it before the window does create it
    // with mkpath.
    QString photoDir() const { return folders->path() + "/photos"; }
    QString videoDir() const { return folders->path() + "/videos"; }

    // Counts the entries in the list's catalogue model, not the files on disk.
    static int rows(PhotoView *view) { return view->catalogue()->rowCount(); }

    static QStringList files(const QString &dir)
    {
        // Only plain, non-hidden files, sorted by name. A hidden temporary file would not appear
        // here, which is why one check adds QDir::Hidden itself.
        return QDir(dir).entryList(QDir::Files, QDir::Name);
    }

    // Builds the window on the stored model and size, connects it and waits for a picture.
    void connectCamera(int storedType = 1, const QSize &storedSize = QSize(1280, 1024))
    {
        // DemoWindow::connect receives the unique_ptr itself and is what fills window.
        DemoWindow::connect(window, storedType, storedSize);
    }

    // Checks "Video", waits for the recording to run, then lets it record for a moment.
    void startRecording()
    {
        ui().actionVideo->setChecked(true);
        // The blink timer of the Video icon runs only while a recording is active, so its start is
        // the sign that the recording began. Allow up to 10 s, then record 1.2 s of frames.
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(1200);
    }

    static QString probe(const QString &file)
    {
        // ffprobe must be on the PATH. The arguments select the first video stream, decode it
        // completely to count its frames, and print plain key=value lines.
        QProcess ffprobe;
        ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                  "stream=codec_name,nb_read_frames", "-of", "default=nw=1", file});
        // If ffprobe is missing or fails, a message beginning "ffprobe failed" is returned
        // instead, so the caller's checks fail and print it.
        if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
            return QString("ffprobe failed: ") + ffprobe.readAllStandardError();
        return QString::fromUtf8(ffprobe.readAllStandardOutput());
    }

    static void verifyPlayableVideo(const QString &file)
    {
        const QString info = probe(file);
        // For example, output with "codec_name=h264" and "nb_read_frames=36" passes, while
        // "nb_read_frames=0" or any other codec fails. The whole probe output is printed on
        // failure.
        QVERIFY2(info.contains("codec_name=h264"), qPrintable(info));
        const QRegularExpressionMatch frames = QRegularExpression("nb_read_frames=(\\d+)").match(info);
        QVERIFY2(frames.hasMatch() && frames.captured(1).toInt() > 0, qPrintable(info));
    }

    // The part of a picture in the given colour (give or take what JPEG coding changes).
    static double shareOf(const QImage &picture, const QColor &colour)
    {
        // Fraction of pixels, from 0 to 1, within tolerance 8 of the colour; the callers compare
        // it against 0.5 or 0.99.
        return PixelStatistics::share(picture, [&](QRgb pixel) { return PixelStatistics::near(pixel, colour, 8); });
    }

    // What a widget paints of itself, without its children.
    static QImage ownPainting(QWidget *widget)
    {
        // Filled black first so that anything the widget does not paint has a known colour.
        QImage picture(widget->size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        // Only DrawWindowBackground is passed, without DrawChildren, so child widgets such as the
        // hover preview are left out of the picture.
        widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return picture;
    }

    static bool sameIcon(const QIcon &icon, const QString &resource)
    {
        // Icons are compared through 32x32 rasters of their pictures, because QIcon objects cannot
        // be compared by content.
        return icon.pixmap(32, 32).toImage() == QIcon(resource).pixmap(32, 32).toImage();
    }

    // Whether the list's catalogue on disk, as a session after a crash would read it, holds path.
    static bool catalogueHolds(const PhotoView *list, const QString &path)
    {
        // Reads the catalogue file anew from disk rather than the model in memory, so only records
        // already written count.
        for (const Photo &record : CatalogueFile(list->catalogue()->catalogPath()).read()) {
            if (record.get_fullpath() == path)
                return true;
        }
        return false;
    }

    // A calibration of size, 10x, at unitsPerPixel micrometres a pixel; it becomes current.
    static Calibration addCalibration(const QSize &size, double unitsPerPixel)
    {
        // The calibration line is 1000 pixels and measures 1000*unitsPerPixel micrometres. For
        // example, 0.5 gives "500" micrometres over 1000 pixels.
        CalibrationRequest request;
        request.linePixels = 1000;
        request.lengthText = QString::number(1000 * unitsPerPixel);
        request.unit = LengthUnit::Micrometre;
        request.name = "10x";
        // The picture size ties the calibration to frames of that shape.
        request.pictureSize = size;
        Calibration made;
        // A refusal is only warned about. The default Calibration is then returned, so later id
        // comparisons fail.
        if (CalibrationStore::shared()->add(request, &made) != CalibrationRefusal::None)
            qWarning("calibration refused");
        return made;
    }

    // The longest white run in the live picture's lower half: the scale bar's length.
    int liveBar() const
    {
        const QImage picture = ui().frameLabel->pixmap(Qt::ReturnByValue).toImage();
        // Scans rows from the middle to the bottom; for a 1024-row frame that is rows 512 to 1024.
        return WhiteRuns::inRows(picture, picture.height() / 2, picture.height());
    }

private slots:
    // Set once for the whole run, before any test.
    void initTestCase() { TestEnvironment::setIdentity(); }

    void init()
    {
        // The fresh start comes first; then the new folders are set as the photo and video
        // locations, so no test sees another's files.
        DemoWindow::freshStart();
        folders = std::make_unique<QTemporaryDir>();
        QVERIFY(folders->isValid());
        GlobalSettings::instance()->setPhotoDir(photoDir());
        GlobalSettings::instance()->setVideoDir(videoDir());
    }

    void cleanup()
    {
        // The window goes first: it may still write into the folders while closing.
        window.reset();
        folders.reset();
    }

    void connect_asksForTheStoredSizeOnlyForTheSameModel_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QSize>("live");
        QTest::addColumn<QString>("checked");
        // Model 1 is the demo camera, so its stored 2592*1944 is used. A size stored for model 2
        // is ignored, and the default 1280*1024 is used instead.
        QTest::addRow("same model, stored 2592*1944") << 1 << QSize(2592, 1944) << QSize(2592, 1944)
                                                      << "action2592_1944";
        QTest::addRow("other model stored") << 2 << QSize(2592, 1944) << QSize(1280, 1024) << "action1280_1024";
    }

    void connect_asksForTheStoredSizeOnlyForTheSameModel()
    {
        QFETCH(int, storedType);
        QFETCH(QSize, storedSize);
        QFETCH(QSize, live);
        QFETCH(QString, checked);
        connectCamera(storedType, storedSize);

        QStringList shown;
        // Only visible entries are collected; sizes the demo model does not offer, such as
        // action800_600, are invisible.
        for (QAction *entry : ui().menuPreview_Size->actions()) {
            if (entry->isVisible())
                shown << entry->objectName();
        }
        QCOMPARE(shown, (QStringList{"action1280_1024", "action1920_1080", "action2048_1536",
                                     "action2320_1744", "action2592_1944"}));
        QCOMPARE(window->liveSize(), live);
        // The delivered frame itself must have the live size, not only the setting.
        QCOMPARE(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), live);
        QVERIFY(window->findChild<QAction *>(checked)->isChecked());
        // The size label shows width*height, for example "1280*1024".
        QCOMPARE(window->sizeInfo()->text(), QString("%1*%2").arg(live.width()).arg(live.height()));
        GlobalSettings *settings = GlobalSettings::instance();
        QCOMPARE(settings->videoSize, live);
        // Whatever model was stored, the connected demo camera is recorded as type 1.
        QCOMPARE(settings->lastDeviceType, 1);
        for (QAction *command : {ui().actionPhoto, ui().actionVideo, ui().actionTimer})
            QVERIFY(command->isEnabled());
        QVERIFY(!window->noCameraMessage()->isVisible());

        // Connected: the next tick ends the attempts.
        window->doCameraTimer();
        // The retry timer's slot is called directly instead of waiting for the tick.
        QVERIFY(!window->cameraRetryTimer()->isActive());
    }

    void previewSize_asksTheCameraAndReadsTheSizeBack()
    {
        connectCamera();
        // liveSize and the check mark change at once, but frames of the new size arrive later,
        // hence the QTRY below.
        ui().action1920_1080->trigger();
        QCOMPARE(window->liveSize(), QSize(1920, 1080));
        QVERIFY(ui().action1920_1080->isChecked());
        QCOMPARE(GlobalSettings::instance()->videoSize, QSize(1920, 1080));
        QTRY_COMPARE_WITH_TIMEOUT(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), QSize(1920, 1080), 10000);
        QCOMPARE(window->sizeInfo()->text(), QString("1920*1080"));
    }

    void photo_isNamedByTimeTaggedWithHalfResolutionAndListed()
    {
        connectCamera();
        const int listed = rows(ui().PhotolistView);
        // One millisecond of slack on each side, because the name carries milliseconds taken
        // between these two readings.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        ui().actionPhoto->trigger();
        const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

        const QStringList taken = files(photoDir());
        QCOMPARE(taken.size(), 1);
        // Fifteen digits: yyMMddhhmmsszzz, the pattern parsed just below.
        QVERIFY2(QRegularExpression("^\\d{15}\\.jpg$").match(taken.first()).hasMatch(), qPrintable(taken.first()));
        // Qt reads a two-digit year as 19yy, so a hundred years are added to bring it into the
        // present century.
        const QDateTime named = QDateTime::fromString(taken.first().left(15), "yyMMddhhmmsszzz").addYears(100);
        QVERIFY2(named >= before && named <= after, qPrintable(taken.first()));

        const QString path = photoDir() + "/" + taken.first();
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage saved = reader.read();
        // Saved at the full live size, not the size of the widget on screen.
        QCOMPARE(saved.size(), window->liveSize());
        const QImage live = ui().frameLabel->pixmap(Qt::ReturnByValue).toImage();
        // JPEG keeps whole dots per inch, so the half comes back within one dot per metre.
        QVERIFY2(qAbs(saved.dotsPerMeterX() - CaptureService::halvedDotsPerMeter(live.dotsPerMeterX())) <= 1,
                 qPrintable(QString::number(saved.dotsPerMeterX())));
        QCOMPARE(rows(ui().PhotolistView), listed + 1);
        // The new photo is appended as the last entry, under the full path it was written to.
        QCOMPARE(ui().PhotolistView->catalogue()->paths().last(), path);
        // On disk while the program runs, so that a crash cannot lose it from the list.
        QTRY_VERIFY_WITH_TIMEOUT(catalogueHolds(ui().PhotolistView, path), 5000);
    }

    // The window's photo and the command line's are the same: the camera's frame at
    // its full size (never the screen's picture with its crosshair), written through
    // a temporary file, with the calibration it was taken with.
    void photo_windowAndHeadless_cameraFrameWithItsCalibration_data()
    {
        QTest::addColumn<bool>("headless");
        QTest::addRow("window") << false;
        QTest::addRow("headless") << true;
    }

    void photo_windowAndHeadless_cameraFrameWithItsCalibration()
    {
        QFETCH(bool, headless);
        // Made on 2560*2048, which has the 5:4 shape of the 1280*1024 photo, so it applies; its id
        // must be recorded against the photo.
        const Calibration made = addCalibration(QSize(2560, 2048), 0.5);
        QString path;
        if (headless) {
            QDir().mkpath(photoDir());
            path = photoDir() + "/headless.jpg";
            // The program's binary from the build directory, run with its demo camera at
            // 1280x1024; it writes the photo straight to path.
            QProcess brennic;
            brennic.start(TestEnvironment::binaryDir() + "/brennic",
                          {"--demo", "--resolution", "1280x1024", "--photo", path});
            QVERIFY(brennic.waitForFinished(60000));
            QVERIFY2(brennic.exitCode() == 0, brennic.readAllStandardError().constData());
            // Recorded by the other process.
            PhotoCalibrations::resetShared();
        } else {
            // The crosshair is turned on, and the view's size differs from 1280*1024. A photo
            // grabbed from the screen would therefore show the crosshair or the wrong size.
            GlobalSettings::instance()->showCrossing = true;
            connectCamera();
            QVERIFY(ui().frameLabel->crosshairOn);
            QVERIFY(ui().frameLabel->size() != QSize(1280, 1024));
            ui().actionPhoto->trigger();
            path = photoDir() + "/" + files(photoDir()).value(0);
        }
        // Hidden files are included so that a leftover temporary file would be caught; the folder
        // must hold exactly the photo.
        QCOMPARE(QDir(photoDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage photo = reader.read();
        QCOMPARE(photo.size(), QSize(1280, 1024));
        // No crosshair: its blue would run along the middle row.
        const QImage middle = photo.copy(0, 512, 1280, 1);
        QVERIFY(shareOf(middle, Qt::blue) < 0.5);
        const std::optional<Calibration> recorded = PhotoCalibrations::shared()->calibrationOf(path);
        QVERIFY(recorded);
        QCOMPARE(recorded->id, made.id);
    }

    void scaleBar_onTheLiveViewAndInThePhotoWithItsCalibration()
    {
        connectCamera();
        QCOMPARE(window->liveSize(), QSize(1280, 1024));
        // Made on a picture twice as large at half a micrometre a pixel: 1 um a pixel live,
        // so a fifth (256 um) gives a bar of 200 um, 200 px.
        const Calibration made = addCalibration(QSize(2560, 2048), 0.5);
        // Adding the calibration made it current, and the magnification now reads 10.
        QCOMPARE(GlobalSettings::instance()->systemMagnification, 10.0f);
        QVERIFY(ui().actionScaleBarOn->isEnabled());
        QCOMPARE(ui().actionScaleBarInfo->text(), QString("Calibration: 10x"));
        // The info entry only reports; it stays disabled.
        QVERIFY(!ui().actionScaleBarInfo->isEnabled());
        // No bar until the switch is turned on.
        QCOMPARE(liveBar(), 0);

        ui().actionScaleBarOn->trigger();
        QVERIFY(GlobalSettings::instance()->showScaleBar);
        // The bar appears with later frames, so this waits up to 5 s for a length of 200 plus or
        // minus one pixel.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(liveBar() - 200) <= 1, 5000);

        ui().actionPhoto->trigger();
        const QString path = photoDir() + "/" + files(photoDir()).value(0);
        const QImage photo(path);
        // Rows 512 to 1023 of the saved photo. Three pixels of slack allow for JPEG blurring at
        // the bar's ends.
        QVERIFY2(qAbs(WhiteRuns::inRows(photo, 512, 1023) - 200) <= 3, qPrintable(path));
        QCOMPARE(PhotoCalibrations::shared()->calibrationOf(path)->id, made.id);

        ui().actionScaleBarOff->trigger();
        QVERIFY(!GlobalSettings::instance()->showScaleBar);
        QTRY_COMPARE_WITH_TIMEOUT(liveBar(), 0, 5000);
    }

    void scaleBar_entrySaysWhyThereIsNoneAndTheSwitchIsKept()
    {
        connectCamera();
        // Without a calibration, On cannot be chosen and Off stays checked.
        QVERIFY(!ui().actionScaleBarOn->isEnabled());
        QVERIFY(ui().actionScaleBarOff->isChecked());
        QVERIFY2(ui().actionScaleBarInfo->text().startsWith("No scale bar without a calibration"),
                 qPrintable(ui().actionScaleBarInfo->text()));

        // A 4:3 calibration does not fit the 5:4 live picture: no bar, and no record with photos.
        addCalibration(QSize(2592, 1944), 0.5);
        // The reason names the calibration and both sizes.
        QCOMPARE(ui().actionScaleBarInfo->text(),
                 QString("The calibration \"10x\" (2592*1944) does not fit the live picture (1280*1024)"));
        // Turning the bar on is still stored, as the restart below shows. The 300 ms wait lets
        // frames arrive that would show a bar.
        ui().actionScaleBarOn->trigger();
        QTest::qWait(300);
        QCOMPARE(liveBar(), 0);
        ui().actionPhoto->trigger();
        // No calibration record for a photo taken while the calibration does not fit.
        QVERIFY(!PhotoCalibrations::shared()->hasRecord(photoDir() + "/" + files(photoDir()).value(0)));

        // The switch is kept across a restart.
        window->close();
        window.reset();
        // Settings are reloaded as a new session would read them.
        TestEnvironment::resetSettings();
        QVERIFY(GlobalSettings::instance()->showScaleBar);
        connectCamera();
        QVERIFY(ui().actionScaleBarOn->isChecked());
    }

    void photo_thatCannotBeWrittenIsReportedAndNotListed()
    {
        connectCamera();
        // A folder below a plain file can be neither created nor written, whoever runs the test.
        QFile blocker(folders->path() + "/plain-file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The photo folder now lies below a plain file.
        GlobalSettings::instance()->setPhotoDir(blocker.fileName() + "/photos");

        const int listed = rows(ui().PhotolistView);
        ui().actionPhoto->trigger();
        QCOMPARE(rows(ui().PhotolistView), listed);
        const QString message = window->statusBar()->currentMessage();
        // The message names the target path and, after ": ", the reason.
        QVERIFY2(message.contains("plain-file/photos/") && message.contains(": "), qPrintable(message));
    }

    void recording_leavesStillAndVideoWithOneBaseNameAndListsIt()
    {
        connectCamera();
        // Counts stopCapture emissions; a single uncheck must emit it exactly once.
        QSignalSpy stops(window.get(), &MainWindow::stopCapture);
        startRecording();
        ui().actionVideo->setChecked(false);
        QCOMPARE(stops.count(), 1);
        // The video is listed only after the writer finishes, which may take up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
        QVERIFY(!window->recordingIconTimer()->isActive());
        QVERIFY(sameIcon(ui().actionVideo->icon(), ":/new/res/32/video-camera.png"));

        const QStringList made = files(videoDir());
        QCOMPARE(made.size(), 2);
        const QString base = QFileInfo(made.first()).completeBaseName();
        QVERIFY2(QRegularExpression("^\\d{15}$").match(base).hasMatch(), qPrintable(base));
        // A still and a video with one base name; in name order the .jpg comes before the .mp4.
        QCOMPARE(made, (QStringList{base + ".jpg", base + ".mp4"}));
        QCOMPARE(ui().VideolistView->catalogue()->pathAt(0), videoDir() + "/" + base + ".mp4");
        verifyPlayableVideo(videoDir() + "/" + base + ".mp4");
        // The video's record must also reach the catalogue on disk.
        QTRY_VERIFY_WITH_TIMEOUT(catalogueHolds(ui().VideolistView, videoDir() + "/" + base + ".mp4"), 5000);
    }

    void recording_iconBlinksWhileItRuns()
    {
        connectCamera();
        startRecording();
        // The two pictures take turns, each for half a second.
        for (const char *picture : {":/new/res/32/video-camera1.png", ":/new/res/32/video-camera.png",
                                    ":/new/res/32/video-camera1.png"})
            QTRY_VERIFY2(sameIcon(ui().actionVideo->icon(), picture), picture);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
        QVERIFY(sameIcon(ui().actionVideo->icon(), ":/new/res/32/video-camera.png"));
    }

    void unchecking_beforeTheStartReportEndsTheRecordingWithItsFirstFrame()
    {
        connectCamera();
        QSignalSpy stops(window.get(), &MainWindow::stopCapture);
        // Unchecking right after checking, before the recording reports its start, must still stop
        // it once and leave one video.
        ui().actionVideo->setChecked(true);
        ui().actionVideo->setChecked(false);
        QCOMPARE(stops.count(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
        QVERIFY(!window->recordingIconTimer()->isActive());
        const QStringList videos = QDir(videoDir()).entryList({"*.mp4"}, QDir::Files);
        QCOMPARE(videos.size(), 1);
        const MediaProbe media = MediaProbe::probe(videoDir() + "/" + videos.first());
        QVERIFY(media.ok);
        // One to three frames: the recording ended almost at once but still holds its first frame.
        QVERIFY2(media.frames >= 1 && media.frames <= 3, qPrintable(QString::number(media.frames)));
    }

    // While a recording runs its frame size stays: the Resolution entries are
    // disabled, and the file has the size the recording started with.
    void recording_keepsItsResolution()
    {
        connectCamera(1, QSize(1280, 1024));
        QAction *other = ui().action1920_1080;
        QVERIFY(other->isVisible() && other->isEnabled());
        QList<QAction *> sizes;
        // Collects only entries whose text parses as a resolution, skipping the other items in the
        // menu.
        for (QAction *entry : ui().menuPreview_Size->actions()) {
            if (MainWindow::resolutionFromText(entry->text()).isValid())
                sizes << entry;
        }

        startRecording();
        for (QAction *entry : sizes)
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
        // The size change is tried both through the action and by calling the slot directly;
        // neither may change the size during recording.
        other->trigger();
        window->doPreviewSize(other);
        QTest::qWait(500);
        QCOMPARE(window->liveSize(), QSize(1280, 1024));
        QCOMPARE(ui().frameLabel->pixmap(Qt::ReturnByValue).size(), QSize(1280, 1024));

        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
        // After the stop, the entries offered by the model are enabled again.
        QVERIFY(other->isEnabled());
        // An entry disabled for the model stays so.
        QVERIFY(!ui().action800_600->isEnabled());
        const MediaProbe media =
            MediaProbe::probe(ui().VideolistView->catalogue()->pathAt(0));
        QVERIFY(media.ok);
        QCOMPARE(QSize(media.width, media.height), QSize(1280, 1024));

        other->trigger();
        // The same entry that was ignored during recording now changes the size at once.
        QCOMPARE(window->liveSize(), QSize(1920, 1080));
    }

    void recording_whoseWriterCannotOpenIsReported()
    {
        connectCamera();
        QFile blocker(folders->path() + "/plain-file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        {
            // With its signals blocked, checking actionVideo starts nothing by itself. The
            // recording is requested by emitting startCapture with a path below a plain file,
            // which cannot be opened.
            QSignalBlocker quiet(ui().actionVideo);
            ui().actionVideo->setChecked(true);
        }
        emit window->startCapture(blocker.fileName() + "/video.mp4");

        // The failure shows in the status bar naming the file. The Video action is unchecked, the
        // blinking stops and nothing is listed.
        QTRY_VERIFY_WITH_TIMEOUT(window->statusBar()->currentMessage().contains("video.mp4"), 10000);
        QVERIFY(!ui().actionVideo->isChecked());
        QVERIFY(!window->recordingIconTimer()->isActive());
        QVERIFY(sameIcon(ui().actionVideo->icon(), ":/new/res/32/video-camera.png"));
        QCOMPARE(rows(ui().VideolistView), 0);

        // The next recording works normally.
        startRecording();
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
    }

    void closing_duringRecordingStopsItAndKeepsTheVideo()
    {
        connectCamera();
        startRecording();
        QSignalSpy stops(window.get(), &MainWindow::stopCapture);
        // close must accept and stop the running recording exactly once.
        QVERIFY(window->close());
        QCOMPARE(stops.count(), 1);
        window.reset();

        const QStringList videos = QDir(videoDir()).entryList({"*.mp4"}, QDir::Files);
        QCOMPARE(videos.size(), 1);
        verifyPlayableVideo(videoDir() + "/" + videos.first());
        // Listed before the list wrote its catalogue.
        PhotoView reloaded(MediaCatalogue::Kind::Videos);
        // A new list reads the catalogue anew, so it shows only what reached the disk.
        reloaded.loadData();
        QCOMPARE(rows(&reloaded), 1);
        QCOMPARE(reloaded.catalogue()->pathAt(0), videoDir() + "/" + videos.first());
    }

    void hover_showsThePhotosOwnSizeAndLeavingRestoresTheLiveSize()
    {
        connectCamera();
        const QString photo = folders->path() + "/big.jpg";
        QImage picture(2592, 1944, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(photo));

        // The hover signal is emitted directly rather than by moving a pointer.
        emit ui().PhotolistView->mouseInItem(photo);
        QLabel *preview = window->hoverPreview();
        QVERIFY(preview->isVisible());
        QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
        // The preview is a child of the live view and covers it exactly.
        QCOMPARE(preview->parentWidget(), static_cast<QWidget *>(ui().frameLabel));
        QCOMPARE(preview->size(), ui().frameLabel->size());
        QCOMPARE(preview->pos(), QPoint(0, 0));
        // The photo shows whole at its own 4:3, wherever the view has another shape.
        auto *previewView = qobject_cast<FrameLabel *>(preview);
        QVERIFY(previewView);
        const QRect photoArea = previewView->pictureRect();
        // A 4:3 area within 4 of exact; for example, 800x600 gives 2400 against 2400.
        QVERIFY2(qAbs(photoArea.width() * 3 - photoArea.height() * 4) <= 4,
                 qPrintable(QString("%1x%2").arg(photoArea.width()).arg(photoArea.height())));
        // Letterboxed: the photo fills the preview in one direction.
        QVERIFY(photoArea.width() == preview->width() || photoArea.height() == preview->height());
        QVERIFY2(shareOf(ui().frameLabel->grab(photoArea).toImage(), Qt::darkGreen) > 0.99,
                 "the photo covers the live picture");
        // Live frames keep arriving under it, and the status bar keeps the photo's size.
        QTest::qWait(300);
        QVERIFY2(shareOf(ui().frameLabel->grab(photoArea).toImage(), Qt::darkGreen) > 0.99,
                 "the photo covers the live picture");
        QCOMPARE(window->sizeInfo()->text(), QString("2592*1944"));
        // Moving within the entry does not load the photo again.
        const qint64 shown = preview->pixmap(Qt::ReturnByValue).cacheKey();
        emit ui().PhotolistView->mouseInItem(photo);
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).cacheKey(), shown);

        emit ui().PhotolistView->mouseOutItem();
        QVERIFY(!preview->isVisible());
        QCOMPARE(window->sizeInfo()->text(), QString("1280*1024"));
        // The live picture shows again: what the live view paints itself, nothing over it.
        QCOMPARE(ui().frameLabel->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 ownPainting(ui().frameLabel));
        // Without its children, the live view paints the camera picture, not the green photo.
        QVERIFY(shareOf(ownPainting(ui().frameLabel), Qt::darkGreen) < 0.5);

        // Video thumbnails are not previewed.
        emit ui().VideolistView->mouseInItem(photo);
        QVERIFY(!preview->isVisible());
    }

    void hover_ofAnEntryThatIsDeleted_returnsToTheLivePictureAndItsSize_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("Delete") << "Delete";
        QTest::addRow("Delete All") << "Delete All";
    }

    void hover_ofAnEntryThatIsDeleted_returnsToTheLivePictureAndItsSize()
    {
        QFETCH(QString, command);
        connectCamera();
        // Real pointer moves and the context menu need the window shown on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QDir().mkpath(photoDir());
        const QString photo = photoDir() + "/big.jpg";
        QImage picture(2592, 1944, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(photo));
        PhotoView *list = ui().PhotolistView;
        // Adds the photo to the list, then makes it current so the menu acts on it.
        list->new_file(photo);
        list->setCurrentIndex(list->QListView::model()->index(0, 0));

        // Placing the pointer at the centre of entry 0 starts the hover preview.
        ListPointer::move(*list, ListPointer::centreOf(*list, 0));
        QLabel *preview = window->hoverPreview();
        QVERIFY(preview->isVisible());
        QCOMPARE(window->sizeInfo()->text(), QString("2592*1944"));
        // Opens the entry's context menu at the same place and chooses the command from the data
        // row.
        ListPointer::runMenu(*list, ListPointer::centreOf(*list, 0), command);
        QVERIFY(!QFile::exists(photo));
        // At once, with the pointer still where the entry was.
        QVERIFY(!preview->isVisible());
        QCOMPARE(window->sizeInfo()->text(), QString("1280*1024"));
        QVERIFY(shareOf(ui().frameLabel->grab().toImage(), Qt::darkGreen) < 0.5);
    }

    void timer_schedulesCaptureThroughTheWindowAndClose_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("videoTime");
        // Columns: photos or videos, the number of captures, the interval between them and the
        // length of each recording, as set in the dialog's spin boxes.
        QTest::addRow("three photos") << false << 3 << 1 << 2;
        QTest::addRow("two recordings") << true << 2 << 1 << 2;
        // Each stop is followed at once by the next start.
        QTest::addRow("back to back") << true << 4 << 0 << 2;
        // Start and stop in one go: each recording holds a frame.
        QTest::addRow("video time 0") << true << 4 << 0 << 0;
    }

    void timer_schedulesCaptureThroughTheWindowAndClose()
    {
        QFETCH(bool, video);
        QFETCH(int, total);
        QFETCH(int, interval);
        QFETCH(int, videoTime);
        connectCamera();
        ui().actionTimer->trigger();
        // The timer dialog is a child of the window and modal. The QPointer becomes null once the
        // dialog is deleted, which marks the end of the schedule.
        auto *dialog = window->findChild<MyTimer *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->isVisible());
        QPointer<MyTimer> alive(dialog);

        if (video)
            QTest::mouseClick(dialog->findChild<QRadioButton *>("radioVideo"), Qt::LeftButton);
        // The start time is two seconds ahead.
        dialog->findChild<QDateTimeEdit *>("dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addSecs(2));
        dialog->findChild<QSpinBox *>("spinInterval")->setValue(interval);
        dialog->findChild<QSpinBox *>("spinVideoTime")->setValue(videoTime);
        dialog->findChild<QSpinBox *>("spinTotalNumber")->setValue(total);
        QTest::mouseClick(dialog->findChild<QPushButton *>("startButton"), Qt::LeftButton);

        // The whole schedule must finish and close the dialog within 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
        if (!video) {
            // Photos are written and listed by the time the dialog closes; the videos below may
            // still be finishing.
            QCOMPARE(files(photoDir()).size(), total);
            QCOMPARE(rows(ui().PhotolistView), total);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), total, 20000);
        const QStringList videos = QDir(videoDir()).entryList({"*.mp4"}, QDir::Files);
        QCOMPARE(videos.size(), total);
        for (const QString &name : videos) {
            // Each video has a still with the same base name, and must be playable.
            QVERIFY(QFile::exists(videoDir() + "/" + QFileInfo(name).completeBaseName() + ".jpg"));
            verifyPlayableVideo(videoDir() + "/" + name);
        }
        // After the last recording, the resolution entries are enabled again.
        QVERIFY(ui().action1920_1080->isEnabled());
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each
// one. The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindowCapture)
#include "tst_mainwindowcapture.moc"
