/*
 * Checks that saving onto a disk with no free space fails, reports the system's out-of-space text
 * and leaves earlier bytes and files untouched, and that the window keeps working when a disk
 * fills or a folder vanishes during a recording. Before each test, init makes a fresh start
 * through DemoWindow::freshStart and a new temporary folder, and cleanup drops the window before
 * that folder. The data-driven small-save test mounts a ScratchDisk, writes old contents, fills
 * the disk with ballast and then calls one writer. The recording tests drive the window's photo
 * and video actions and read the status bar and the list views.
 */
#include "annotate/drawingproperty.h"
#include "annotate/measurementexport.h"
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/virtualcamera.h"
#include "common/atomicfile.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "common/photocalibrations.h"
#include "common/settingsfilefilter.h"
#include "library/cataloguefile.h"
#include "library/photoview.h"
#include "tests/capture/mediaprobe.h"
#include "tests/common/demowindow.h"
#include "tests/common/scratchdisk.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// Saves onto a disk that is full or fills up: small files the program keeps, and the
// window recording and taking photos.
class TestDiskFull : public QObject
{
    Q_OBJECT
private:
    // A per-test folder off the scratch disk, where capture resumes once the full disk has been
    // given up.
    std::unique_ptr<QTemporaryDir> folders;
    // Handed to DemoWindow::connect by connectCamera; cleanup resets it before the folders.
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const { return window->form(); }
    static int rows(PhotoView *view) { return view->catalogue()->rowCount(); }
    QString statusText() const { return window->statusBar()->currentMessage(); }

    void connectCamera() { DemoWindow::connect(window); }

    // An unreadable or missing file reads as empty, so it never matches non-empty old bytes.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A SHA-256 of the whole file, or empty when it cannot be opened; callers check for non-empty
    // before comparing against it.
    static QByteArray hashOf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result();
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }

    // Every test starts from the same fresh program state and gets its own temporary folder.
    void init()
    {
        DemoWindow::freshStart();
        folders = std::make_unique<QTemporaryDir>();
        QVERIFY(folders->isValid());
    }

    void cleanup()
    {
        window.reset();
        folders.reset();
    }

    // Payloads of a few hundred bytes stay in the file's buffer until it is closed, so
    // only a check after the last flush tells that they never reached the disk.
    void smallSave_onAFullDisk_failsWithTheReasonAndKeepsTheOldBytes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("fileName");
        QTest::addRow("a calibration line") << "calibration" << "Calibrations.jsonl";
        QTest::addRow("a photo's calibration record") << "photo calibration" << "PhotoCalibrations.jsonl";
        QTest::addRow("a two-entry catalogue") << "catalogue" << "PhotolistView.db";
        QTest::addRow("an 8x8 PNG") << "picture" << "picture.png";
        QTest::addRow("a short CSV") << "csv" << "measurements.csv";
        QTest::addRow("the pen styles") << "pen styles" << "PenStyle.dat";
        QTest::addRow("settings cleaned of damaged values") << "settings" << "Settings.conf";
    }

    void smallSave_onAFullDisk_failsWithTheReasonAndKeepsTheOldBytes()
    {
        QFETCH(QString, what);
        QFETCH(QString, fileName);
        ScratchDisk disk;
        // The test is skipped with the disk's own reason where no 64 KiB scratch disk can be
        // mounted.
        if (!disk.mount(64 * 1024))
            QSKIP(qPrintable(disk.error()));
        const QString target = disk.path() + "/" + fileName;
        // Old contents of the file's own kind where it is read before it is written.
        QByteArray old = "the old bytes\n";
        // Settings old enough to hold a damaged variant, so the cleaner has something to remove
        // and must write.
        if (what == "settings")
            old = "[General]\nLanguage=en_US\nStillSize=\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"\n";
        // Records are appended: a file that fills its last page leaves no room for one.
        if (what == "photo calibration")
            old += QByteArray(4096 - old.size() - 1, '#') + "\n";
        QFile oldFile(target);
        QVERIFY(oldFile.open(QIODevice::WriteOnly));
        oldFile.write(old);
        oldFile.close();
        const QString photo = folders->filePath("photo.jpg");
        const QString other = folders->filePath("other.jpg");
        // Both media files exist, empty, so the catalogue and the photo record refer to real
        // paths.
        for (const QString &path : {photo, other}) {
            QFile media(path);
            QVERIFY(media.open(QIODevice::WriteOnly));
        }
        Calibration calibration;
        calibration.id = "ten";
        calibration.name = "10x";
        calibration.unitsPerPixel = 0.5;
        calibration.referenceSize = QSize(2592, 1944);
        // The ballast takes every free byte; the compare makes sure no writer below finds any
        // room.
        disk.fill(disk.path() + "/ballast", 0);
        QCOMPARE(disk.freeBytes(), qint64(0));

        QString reason;
        bool written = false;
        // Each branch runs one writer and collects both its success flag and its own error text.
        if (what == "calibration") {
            CalibrationStore store(target);
            CalibrationRequest request;
            request.linePixels = 500;
            request.lengthText = "250";
            request.name = "10x";
            request.pictureSize = QSize(2592, 1944);
            // Any outcome other than NotSaved counts as written.
            written = store.add(request) != CalibrationRefusal::NotSaved;
            reason = store.saveError();
        } else if (what == "photo calibration") {
            PhotoCalibrations records(target);
            written = records.remember(photo, calibration);
            reason = records.errorString();
        } else if (what == "catalogue") {
            CatalogueFile catalogue(target);
            written = catalogue.write({Photo(photo), Photo(other)});
            reason = catalogue.errorString();
        } else if (what == "picture") {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            written = AtomicFile::writeImage(picture, target, -1, &reason);
        } else if (what == "csv") {
            MeasurementRow row;
            row.number = 1;
            row.measurement = Measurement(Measurement::Line, {QPointF(0, 0), QPointF(30, 40)});
            written = AtomicFile::write(MeasurementExport::csv({row}).toUtf8(), target, &reason);
        } else if (what == "pen styles") {
            DrawingProperty property;
            written = writePenStyleFile(target, property, property, property, &reason);
        } else if (what == "settings") {
            // A negative result from cleanFile means the file was not rewritten.
            written = SettingsFileFilter::cleanFile(target, &reason) >= 0;
        }
        QVERIFY2(!written, "reported as written");
        // The reason must carry the platform's ENOSPC message in the local encoding.
        QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(reason));
        QCOMPARE(contents(target), old);
        // Only the ballast and the target remain: no temporary or partial file is left on the
        // disk.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"ballast", fileName}));
    }

    // A 40 MiB scratch disk lets a recording run for a while before the ballast fills what is
    // left.
    void fillingDisk_stopsTheRecordingWithTheReason_andTheProgramGoesOn()
    {
        ScratchDisk disk;
        if (!disk.mount(40 * 1024 * 1024))
            QSKIP(qPrintable(disk.error()));
        const QString videoDir = disk.path() + "/videos";
        const QString photoDir = disk.path() + "/photos";
        GlobalSettings::instance()->setVideoDir(videoDir);
        GlobalSettings::instance()->setPhotoDir(photoDir);
        connectCamera();

        // A photo taken before the disk fills must survive what follows.
        ui().actionPhoto->trigger();
        QCOMPARE(rows(ui().PhotolistView), 1);
        const QString firstPhoto = ui().PhotolistView->catalogue()->pathAt(0);
        const QByteArray firstPhotoHash = hashOf(firstPhoto);
        QVERIFY(!firstPhotoHash.isEmpty());

        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        // Recording for 1.5 s before filling gives the kept video the one second or more that the
        // probe requires below.
        QTest::qWait(1500);
        disk.fill(disk.path() + "/ballast", 0);

        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        // The status line first gains the out-of-space text; its prefix then names a file inside
        // the video folder.
        QTRY_VERIFY_WITH_TIMEOUT(statusText().contains(noSpace), 10000);
        QVERIFY2(statusText().startsWith("Recording stopped: " + videoDir + "/"), qPrintable(statusText()));
        // The cut-off recording is still listed, and it probes as H.264 of at least one second.
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 10000);
        QVERIFY(!window->recordingIconTimer()->isActive());
        QVERIFY(!ui().actionVideo->isChecked());
        const QString video = ui().VideolistView->catalogue()->pathAt(0);
        const MediaProbe media = MediaProbe::probe(video);
        QVERIFY2(media.ok && media.codecName == "h264" && media.duration >= 1.0,
                 qPrintable(QString("%1 %2 s").arg(media.codecName).arg(media.duration)));

        // A photo onto the full disk is refused with the reason and leaves nothing behind.
        const QStringList photosBefore = QDir(photoDir).entryList(QDir::Files | QDir::Hidden);
        ui().actionPhoto->trigger();
        // A refused photo adds no row, no file in the folder, and leaves the first photo's hash
        // unchanged.
        QVERIFY2(statusText().startsWith("Could not save " + photoDir + "/") && statusText().contains(noSpace),
                 qPrintable(statusText()));
        QCOMPARE(rows(ui().PhotolistView), 1);
        QCOMPARE(QDir(photoDir).entryList(QDir::Files | QDir::Hidden), photosBefore);
        QCOMPARE(hashOf(firstPhoto), firstPhotoHash);

        // A new recording cannot start either, and says why.
        ui().actionVideo->setChecked(true);
        QVERIFY2(statusText().startsWith("Could not save " + videoDir + "/") && statusText().contains(noSpace),
                 qPrintable(statusText()));
        QVERIFY(!ui().actionVideo->isChecked());

        // The live view goes on, and another folder takes photos and videos again.
        QVERIFY(window->cameraSession().isOpen());
        // Pointing both folders at the temporary folder restores capture: a second photo row and a
        // second video.
        GlobalSettings::instance()->setPhotoDir(folders->path() + "/photos");
        GlobalSettings::instance()->setVideoDir(folders->path() + "/videos");
        ui().actionPhoto->trigger();
        QCOMPARE(rows(ui().PhotolistView), 2);
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(1000);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 2, 20000);
        // The new video does not take row 0; the earlier one stays at the head of the list.
        QCOMPARE(ui().VideolistView->catalogue()->pathAt(0), video);
    }

    // The video folder is deleted during a recording: the recording must stop with the ENOENT text
    // and list nothing.
    void folderRemoved_duringRecording_isReportedAndNothingIsListed()
    {
        const QString videoDir = folders->path() + "/videos";
        GlobalSettings::instance()->setVideoDir(videoDir);
        GlobalSettings::instance()->setPhotoDir(folders->path() + "/photos");
        connectCamera();
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(1000);
        QVERIFY(QDir(videoDir).removeRecursively());

        QTRY_VERIFY_WITH_TIMEOUT(!window->recordingIconTimer()->isActive(), 10000);
        QVERIFY2(statusText().startsWith("Recording stopped: " + videoDir + "/")
                     && statusText().contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                 qPrintable(statusText()));
        QVERIFY(!ui().actionVideo->isChecked());
        QCOMPARE(rows(ui().VideolistView), 0);

        // Recording again makes the folder anew.
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(800);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 1, 20000);
    }
};

QTEST_MAIN(TestDiskFull)
#include "tst_diskfull.moc"
