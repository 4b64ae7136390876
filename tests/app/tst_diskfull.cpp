#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/framelabel.h"
#include "capture/virtualcamera.h"
#include "common/globalsettings.h"
#include "common/photo.h"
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

// The window recording and taking photos onto a disk that fills up.
class TestDiskFull : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folders;
    std::unique_ptr<MainWindow> window;

    const MainWindowForm &ui() const { return window->form(); }
    static int rows(PhotoView *view) { return view->catalogue()->rowCount(); }
    QString statusText() const { return window->statusBar()->currentMessage(); }

    void connectCamera() { DemoWindow::connect(window); }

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
        QTest::qWait(1500);
        disk.fill(disk.path() + "/ballast", 0);

        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTRY_VERIFY_WITH_TIMEOUT(statusText().contains(noSpace), 10000);
        QVERIFY2(statusText().startsWith("Recording stopped: " + videoDir + "/"), qPrintable(statusText()));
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
        GlobalSettings::instance()->setPhotoDir(folders->path() + "/photos");
        GlobalSettings::instance()->setVideoDir(folders->path() + "/videos");
        ui().actionPhoto->trigger();
        QCOMPARE(rows(ui().PhotolistView), 2);
        ui().actionVideo->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->recordingIconTimer()->isActive(), 10000);
        QTest::qWait(1000);
        ui().actionVideo->setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(ui().VideolistView), 2, 20000);
        QCOMPARE(ui().VideolistView->catalogue()->pathAt(0), video);
    }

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
