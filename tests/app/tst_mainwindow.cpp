/*
 * Tests the main window without a real microscope: the camera source reads a temporary sysfs tree
 * that is empty or holds one fake USB camera, or it is a GStreamer pipeline or file given as a
 * stream. Before each test, init resets the home directory and settings, removes translation and
 * branding files beside the program, and builds a window that asks its questions through a fresh
 * FakePrompts. Cleanup destroys the window, removes those files again and requires that the
 * prompts have nothing pending, so each test must use every answer it queues. Data-driven tests
 * cover menu layout, language files, branding, per-model resolutions and the size arithmetic; the
 * others drive actions, clicks and keys, then read results through the form, GlobalSettings,
 * signal spies and the recorded prompts.
 */
#include "annotate/diagramscene.h"
#include "annotate/previewwindow.h"
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/mytimer.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/captureservice.h"
#include "common/globalsettings.h"
#include "library/photoview.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Window behaviour that needs no camera: the detection sees an empty USB bus.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Empty directory used as the default sysfs root: the camera detection finds no USB device in
    // it.
    QTemporaryDir emptySysfs;
    std::unique_ptr<MainWindow> window;
    // Recreated in init, so asked() lists only the prompts of the running test.
    std::shared_ptr<FakePrompts> prompts;

    static QString appDir() { return QCoreApplication::applicationDirPath(); }

    // Separators become "|" and submenu entries take their menu's object name, so one expected
    // list states both the order and the nesting of a container.
    static QStringList objectNames(const QList<QAction *> &actions)
    {
        QStringList names;
        for (QAction *action : actions) {
            if (action->isSeparator())
                names << "|";
            else if (action->menu())
                names << action->menu()->objectName();
            else
                names << action->objectName();
        }
        return names;
    }

    // Only entries that are visible and not separators, named by the action's own object name;
    // used for the resolution and language entries, which are shown per camera or per file.
    static QStringList visibleNames(const QList<QAction *> &actions)
    {
        QStringList names;
        for (QAction *action : actions) {
            if (action->isVisible() && !action->isSeparator())
                names << action->objectName();
        }
        return names;
    }

    // Runs before and after every test, so .qm files copied in by a language test and a
    // settings.ini written by the branding test never reach another test.
    static void removeTranslations()
    {
        const QStringList files = QDir(appDir()).entryList({"*.qm"}, QDir::Files);
        for (const QString &file : files)
            QFile::remove(appDir() + "/" + file);
        QFile::remove(appDir() + "/settings.ini");
    }

    // A new window that asks its questions of the fixture's prompts, on the cameras of
    // the sysfs tree at sysfsRoot (none by default).
    void makeWindow(const QString &sysfsRoot = QString())
    {
        // An empty argument selects the fixture's empty tree.
        const QString root = sysfsRoot.isEmpty() ? emptySysfs.path() : sysfsRoot;
        window = std::make_unique<MainWindow>(CameraSource::v4l2(root));
        window->setPrompts(prompts);
    }

    // A sysfs tree with one USB camera and, when index is not negative, a capture node
    // named after it; the node opens nothing, as no such device exists.
    static void writeSysfs(const QString &root, const QString &vendor, const QString &product, int node)
    {
        // A failing QVERIFY here returns only from the lambda; the failure is still recorded for
        // the running test.
        auto write = [](const QString &path, const QString &text) {
            // mkpath creates every missing directory down to the file's folder.
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8() + "\n");
        };
        // A single device under bus/usb/devices/1-1 whose vendor and product ids are written as
        // given; the product name is built from the product id.
        const QString usb = root + "/bus/usb/devices/1-1";
        write(usb + "/idVendor", vendor);
        write(usb + "/idProduct", product);
        write(usb + "/product", "Scope " + product);
        // The capture node's name repeats the product name; the node is listed but no device
        // behind it exists.
        if (node >= 0) {
            const QString video = root + "/class/video4linux/video" + QString::number(node);
            write(video + "/name", "Scope " + product + ": Scope " + product);
            write(video + "/index", "0");
        }
    }

    const MainWindowForm &ui() const { return window->form(); }

private slots:
    void initTestCase()
    {
        QVERIFY(emptySysfs.isValid());
        // QSignalSpy can store and return a ProcessingFlags argument only when the type is
        // registered.
        qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
        TestEnvironment::setIdentity();
    }

    void init()
    {
        TestEnvironment::resetHome();
        removeTranslations();
        TestEnvironment::resetSettings();
        prompts = std::make_shared<FakePrompts>();
        makeWindow();
    }

    void cleanup()
    {
        window.reset();
        removeTranslations();
        // A queued answer that no prompt used fails the test here.
        QCOMPARE(prompts->pending(), 0);
    }

    void construction_hidesResolutionsChecks640AndWaitsBeforeConnecting()
    {
        const QList<QAction *> entries = ui().menuPreview_Size->actions();
        // Every size entry starts hidden and checkable, and 640*480 is checked although hidden; no
        // size is offered until a camera is detected.
        QCOMPARE(entries.size(), 17); // sixteen sizes and the closing separator
        for (QAction *entry : entries) {
            QVERIFY2(!entry->isVisible(), qPrintable(entry->objectName()));
            QVERIFY2(entry->isCheckable(), qPrintable(entry->objectName()));
        }
        QVERIFY(ui().action640_480->isChecked());
        QCOMPARE(visibleNames(entries), QStringList());
        // Showing an entry enables it again unless the form disabled it.
        for (QAction *entry : entries)
            entry->setVisible(true);
        for (QAction *entry : entries) {
            const bool formDisabled = entry == ui().action320_240 || entry == ui().action720_480
                                      || entry == ui().action800_600;
            QCOMPARE(entry->isEnabled(), !formDisabled);
        }
        QCOMPARE(window->liveSize(), QSize(640, 480));

        // Construction starts the retry timer at 1500 ms instead of connecting at once, so no
        // session is open and the no-camera message is still hidden.
        QVERIFY(window->cameraRetryTimer()->isActive());
        QCOMPARE(window->cameraRetryTimer()->interval(), 1500);
        QVERIFY(!window->noCameraMessage()->isVisible());
        QVERIFY(!window->cameraSession().isOpen());
    }

    void menus_holdTheirEntriesInOrder_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("entries");
        // "|" stands for a separator; the tool bar ends with two of them.
        QTest::addRow("menu bar") << "menuBar"
                                  << QStringList{"menuFile", "menuOptions", "menuCapture", "menuHelp"};
        QTest::addRow("File") << "menuFile"
                              << QStringList{"actionPhotos_Directory", "actionVideos_Directory", "actionExit"};
        QTest::addRow("Options") << "menuOptions"
                                 << QStringList{"menuPreview_Size", "menuDate_Time_2", "menuLanguage",
                                                "menuCrossing", "menuScaleBar", "|", "actionFullscreen_mode", "|",
                                                "actionCamera_Settings", "menuCamera"};
        QTest::addRow("Date/Time") << "menuDate_Time_2" << QStringList{"actionON", "actionOff"};
        QTest::addRow("Language") << "menuLanguage"
                                  << QStringList{"actionEnglish", "actionDeutsch", "actionFrench",
                                                 "actionSpanish", "actionRussian", "actionItalian",
                                                 "actionPortugese", "actionDutch", "actionPolski",
                                                 "actionJpanese", "actionKorean", "actionChinese",
                                                 "actionUkrainian", "actionLithunian", "actionHugarian"};
        QTest::addRow("Crossing") << "menuCrossing" << QStringList{"actionDisplay_crossing", "actionOff_2"};
        QTest::addRow("Scale Bar") << "menuScaleBar"
                                   << QStringList{"actionScaleBarOn", "actionScaleBarOff", "|",
                                                  "actionScaleBarInfo", "actionCalibrations"};
        QTest::addRow("Capture") << "menuCapture" << QStringList{"actionPhoto", "actionVideo"};
        QTest::addRow("Help") << "menuHelp" << QStringList{"actionAbout_us"};
        QTest::addRow("tool bar") << "mainToolBar"
                                  << QStringList{"actionPhoto", "|", "actionVideo", "|", "actionTimer",
                                                 "|", "actionFullscreen_mode", "|", "|"};
    }

    void menus_holdTheirEntriesInOrder()
    {
        QFETCH(QString, container);
        QFETCH(QStringList, entries);
        // findChild searches the whole window recursively, so the menu bar, menus and tool bar are
        // all found by object name.
        QWidget *widget = window->findChild<QWidget *>(container);
        QVERIFY(widget);
        QCOMPARE(objectNames(widget->actions()), entries);
    }

    void languageEntries_carryTheirIdentifiersAsStatusTips()
    {
        // The identifiers equal the base names of the translation files, in the same order as the
        // menu entries; English is checked before any language is applied.
        const QStringList expected{"Language_Eng", "Language_German", "Language_French",
                                   "Language_Spanish", "Language_Russian", "Language_Italian",
                                   "Language_Portuguese", "Language_Dutch", "Language_Polski",
                                   "Language_Japanese", "Language_Korean", "Language_Chinese",
                                   "Language_Ukrainian", "Language_Lithuanian", "Language_Hungarian"};
        QStringList tips;
        for (QAction *entry : ui().menuLanguage->actions())
            tips << entry->statusTip();
        QCOMPARE(tips, expected);
        QVERIFY(ui().actionEnglish->isChecked());
    }

    void window_hasMinimumSizeAndFixedThumbnailColumn()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->minimumSize(), QSize(844, 545));
        QCOMPARE(window->objectName(), QString("MainWindow"));

        // The window is resized below, at and above the minimum size; it never goes under 844 by
        // 545, and the thumbnail tabs stay 180 pixels wide at every size.
        for (const QSize &size : {QSize(500, 300), QSize(844, 545), QSize(1600, 1000)}) {
            window->resize(size);
            QCoreApplication::processEvents();
            QVERIFY2(window->width() >= 844 && window->height() >= 545, qPrintable(QString::number(window->width())));
            QCOMPARE(ui().tabWidget->width(), 180);
        }
        QCOMPARE(ui().tabWidget->count(), 2);
        QCOMPARE(ui().tabWidget->currentIndex(), 0);
        QCOMPARE(ui().PhotolistView->objectName(), QString("PhotolistView"));
        QCOMPARE(ui().VideolistView->objectName(), QString("VideolistView"));
        QCOMPARE(ui().frameLabel->minimumSize(), QSize(640, 480));
    }

    void title_isBrandingNameOrDefault_data()
    {
        QTest::addColumn<QString>("branding");
        QTest::addColumn<QString>("title");
        // Branding comes from settings.ini beside the program, in its [settings] group; with no
        // file, or with an empty Appname, the title falls back to "Brennic".
        QTest::addRow("no branding file") << "" << "Brennic";
        QTest::addRow("empty application name") << "[settings]\nAppname=\n" << "Brennic";
        QTest::addRow("branded") << "[settings]\nAppname=Acme Scope\nVersion=9.1\n" << "Acme Scope";
    }

    void title_isBrandingNameOrDefault()
    {
        QFETCH(QString, branding);
        QFETCH(QString, title);
        // The old window is destroyed before the branding file is written; the branding is then
        // checked on a newly built window.
        window.reset();
        if (!branding.isEmpty()) {
            QFile file(appDir() + "/settings.ini");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(branding.toUtf8());
        }
        TestEnvironment::resetSettings();
        makeWindow();
        QCOMPARE(window->windowTitle(), title);
        // The icon file named by the branding does not exist: the built-in icon stays.
        const QImage builtIn = QIcon(":/new/res/microscope.png").pixmap(32, 32).toImage();
        QVERIFY(!builtIn.isNull());
        QCOMPARE(window->windowIcon().pixmap(32, 32).toImage(), builtIn);
    }

    void noCamera_showsCentredMessageAndDisablesCapture()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QLabel *message = window->noCameraMessage();
        // Waits up to 4 s, well past the 1.5 s retry interval, for an attempt to find no camera
        // and show the message.
        QTRY_VERIFY_WITH_TIMEOUT(message->isVisible(), 4000);
        QCOMPARE(message->text(),
                 QString("No device detected, please connect your Camera directly to your PC USB port!"));
        QCOMPARE(message->parentWidget(), static_cast<QWidget *>(ui().frameLabel));
        // Centred by integer division: a 640 wide label and a 500 wide message give x = 70.
        QCOMPARE(message->x(), (ui().frameLabel->width() - message->width()) / 2);
        QCOMPARE(message->y(), (ui().frameLabel->height() - message->height()) / 2);
        for (QAction *command : {ui().actionPhoto, ui().actionVideo, ui().actionTimer})
            QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        QVERIFY(window->cameraRetryTimer()->isActive());
        // Nothing attached: the stored model (none on a first start) is kept.
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, 0);
        // Without a camera the capture commands do nothing.
        QSignalSpy starts(window.get(), &MainWindow::startCapture);
        window->doCapturePhoto();
        window->doCaptureVideo(true);
        QCOMPARE(starts.count(), 0);
        QVERIFY(QDir(GlobalSettings::instance()->photoDir).entryList(QDir::Files).isEmpty());
    }

    void connect_showsTheResolutionsOfTheDetectedModel_data()
    {
        // Each row gives the USB ids written to the tree, the model number stored after detection,
        // the size entries then shown and the message expected.
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("message");
        const QString noDevice = "No device detected, please connect your Camera directly to your PC USB port!";
        const QString notOpened = "The camera was found but could not be opened. "
                                  "Close other programs that use it; retrying...";
        // Rows with a camera index find the device but cannot open the node; rows marked without
        // one show the no-device message although the same node is written.
        QTest::addRow("type 1") << "0c45" << "6366" << 1
                                << QStringList{"action1280_1024", "action1920_1080", "action2048_1536",
                                               "action2320_1744", "action2592_1944"}
                                << notOpened;
        // 1280*1024 is offered only when the camera delivers it, and this one opens nothing.
        QTest::addRow("type 2") << "0c45" << "62c0" << 2
                                << QStringList{"action640_480", "action1280_720", "action1920_1080"} << notOpened;
        QTest::addRow("type 4 (no camera index)") << "735f" << "2205" << 4
                                                  << QStringList{"action640_480", "action1280_720", "action1920_1080"}
                                                  << noDevice;
        QTest::addRow("type 5 (no camera index)") << "0c45" << "6368" << 5
                                                  << QStringList{"action640_480", "action1280_720", "action1280_960"}
                                                  << noDevice;
        QTest::addRow("type 6") << "0c45" << "6353" << 6
                                << QStringList{"action800_600", "action1280_960", "action1600_1200",
                                               "action2048_1536"}
                                << notOpened;
        QTest::addRow("type 7") << "0c45" << "9320" << 7
                                << QStringList{"action640_480", "action1280_720", "action1920_1080"} << notOpened;
    }

    void connect_showsTheResolutionsOfTheDetectedModel()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, product);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);

        QTemporaryDir sysfs;
        // Node 57 is written for every row; only the model decides whether it is used.
        writeSysfs(sysfs.path(), vendor, product, 57);
        window.reset();
        makeWindow(sysfs.path());
        // Asks for 1280*1024, which type 2 is offered only when the camera actually delivers it.
        window->connectToCamera(1280, 1024);

        QCOMPARE(visibleNames(ui().menuPreview_Size->actions()), shown);
        // Every shown entry must also be enabled, including sizes the form disabled.
        for (QAction *entry : ui().menuPreview_Size->actions()) {
            if (entry->isVisible())
                QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
        }
        QCOMPARE(GlobalSettings::instance()->lastDeviceType, type);
        QCOMPARE(window->noCameraMessage()->text(), message);
        QVERIFY(!window->noCameraMessage()->isHidden());
        QVERIFY(!window->cameraSession().isOpen());
        QVERIFY(window->cameraRetryTimer()->isActive());
        QVERIFY(!ui().actionPhoto->isEnabled());
    }

    void languages_offeredFromTranslationFiles_data()
    {
        // Files are the .qm copies placed beside the program, stored is the identifier in the
        // settings before setLanguage, and language is the identifier stored after it.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("language");

        // A stored language whose file is missing checks English and stores "None".
        QTest::addRow("no translation file") << QStringList{} << "Language_German" << "actionEnglish"
                                             << QStringList{"actionEnglish"} << "None";
        // The stored identifier is matched regardless of case and stored back as
        // "Language_German".
        QTest::addRow("German file, setting in lower case")
            << QStringList{"Language_German"} << "language_german" << "actionDeutsch"
            << QStringList{"actionEnglish", "actionDeutsch"} << "Language_German";
        // A locale name such as "de_DE" matches no entry, so English is checked and "None" is
        // stored.
        QTest::addRow("a locale-named translation matches no entry")
            << QStringList{"Language_French"} << "de_DE" << "actionEnglish"
            << QStringList{"actionEnglish", "actionFrench"} << "None";
    }

    void languages_offeredFromTranslationFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(QStringList, offered);
        QFETCH(QString, language);

        // Every file is the same sample.qm under another name; only the file names decide what is
        // offered.
        for (const QString &name : files)
            QVERIFY(QFile::copy(TestEnvironment::testDataDir() + "/sample.qm", appDir() + "/" + name + ".qm"));
        GlobalSettings::instance()->language = stored;
        QTranslator translator;
        window->setLanguage(false, &translator);

        QCOMPARE(visibleNames(ui().menuLanguage->actions()), offered);
        for (QAction *entry : ui().menuLanguage->actions()) {
            // Enabled exactly when offered, and exactly one entry checked.
            QCOMPARE(entry->isEnabled(), offered.contains(entry->objectName()));
            QCOMPARE(entry->isChecked(), entry->objectName() == checked);
        }
        QCOMPARE(GlobalSettings::instance()->language, language);
        // A translation is loaded only when an entry other than English ends up checked.
        QCOMPARE(translator.isEmpty(), checked == "actionEnglish");
        QCOMPARE(window->windowTitle(), QString("Brennic"));
        // Taken off the application before the local translator leaves scope.
        QCoreApplication::removeTranslator(&translator);
    }

    void doLang_withoutItsFileStoresDefaultAndKeepsSourceTexts()
    {
        QVERIFY(QFile::copy(TestEnvironment::testDataDir() + "/sample.qm", appDir() + "/Language_German.qm"));
        QTranslator translator;
        window->setLanguage(false, &translator);
        ui().actionDeutsch->trigger();
        QCOMPARE(GlobalSettings::instance()->language, QString("Language_German"));
        QVERIFY(!translator.isEmpty());

        // Choosing the entry again after its file is gone stores "en_US", empties the translator
        // and leaves the source texts.
        QVERIFY(QFile::remove(appDir() + "/Language_German.qm"));
        ui().actionDeutsch->trigger();
        QCOMPARE(GlobalSettings::instance()->language, QString("en_US"));
        QVERIFY(translator.isEmpty());
        QCOMPARE(ui().actionPhoto->text(), QString("Photo"));
        QCOMPARE(window->windowTitle(), QString("Brennic"));
        QCoreApplication::removeTranslator(&translator);
    }

    void resolutionFromText_readsWidthAndHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        // Width and height are split at "*" and text after a space is ignored; a leading "*", no
        // "*", empty text or a height that is not a number all give an invalid QSize.
        QTest::addRow("plain") << "1280*720" << QSize(1280, 720);
        QTest::addRow("with remark") << "2816*2112 (6M)" << QSize(2816, 2112);
        QTest::addRow("starts with a star") << "*480" << QSize();
        QTest::addRow("no star") << "640x480" << QSize();
        QTest::addRow("empty (the separator)") << "" << QSize();
        QTest::addRow("height not a number") << "640*high" << QSize();
    }

    void resolutionFromText_readsWidthAndHeight()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QCOMPARE(MainWindow::resolutionFromText(text), size);
    }

    void requestedLiveSize_followsModelAndStoredSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("requested");
        // The stored size is requested only when the stored model matches and the stored width is
        // at least 1280; otherwise 1280*1024 is requested.
        QTest::addRow("type 1, same stored type, large size") << 1 << 1 << QSize(2592, 1944) << QSize(2592, 1944);
        QTest::addRow("type 1, other stored type") << 1 << 2 << QSize(2592, 1944) << QSize(1280, 1024);
        QTest::addRow("type 6, stored width below 1280") << 6 << 6 << QSize(1024, 768) << QSize(1280, 1024);
        QTest::addRow("width exactly 1280") << 4 << 4 << QSize(1280, 720) << QSize(1280, 720);
        QTest::addRow("first run (stored type 0)") << 1 << 0 << QSize(320, 240) << QSize(1280, 1024);
        // Type 7 always asks for 1280*720, whatever was stored.
        QTest::addRow("type 7 ignores the stored size") << 7 << 7 << QSize(1920, 1080) << QSize(1280, 720);
    }

    void requestedLiveSize_followsModelAndStoredSize()
    {
        QFETCH(int, type);
        QFETCH(int, storedType);
        QFETCH(QSize, stored);
        QFETCH(QSize, requested);
        QCOMPARE(MainWindow::requestedLiveSize(type, storedType, stored), requested);
    }

    void halvedDotsPerMeter_roundsHalvesUp_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("half");
        // Halving rounds up: 3779 / 2 = 1889.5 gives 1890, 1 gives 1 and 0 stays 0.
        QTest::addRow("3780") << 3780 << 1890;
        QTest::addRow("3779") << 3779 << 1890;
        QTest::addRow("1") << 1 << 1;
        QTest::addRow("0") << 0 << 0;
    }

    void halvedDotsPerMeter_roundsHalvesUp()
    {
        QFETCH(int, value);
        QFETCH(int, half);
        QCOMPARE(CaptureService::halvedDotsPerMeter(value), half);
    }

    void videoSizeChanged_checksLastContainingEntryOrKeepsPrevious()
    {
        window->videoSizeChanged(1280, 720);
        QVERIFY(ui().action1280_720->isChecked());
        QCOMPARE(window->sizeInfo()->text(), QString("1280*720"));

        window->videoSizeChanged(2816, 2112);
        QVERIFY(ui().action2816_2112_6M->isChecked());

        // No entry matches 1000*700, so 2816*2112 stays checked while the size label still shows
        // the delivered size.
        window->videoSizeChanged(1000, 700);
        QVERIFY(ui().action2816_2112_6M->isChecked());
        QCOMPARE(window->sizeInfo()->text(), QString("1000*700"));
    }

    void fullScreen_doubleClickTwiceReturnsLiveViewToWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        FrameLabel *live = ui().frameLabel;

        // Escape outside full screen changes nothing.
        QTest::keyClick(live, Qt::Key_Escape);
        QVERIFY(!ui().actionFullscreen_mode->isChecked());

        // The first double click makes the live label its own full-screen window; the second puts
        // it back into the central widget. QTRY waits because window state changes arrive as
        // events.
        QTest::mouseDClick(live, Qt::LeftButton);
        QVERIFY(ui().actionFullscreen_mode->isChecked());
        QTRY_VERIFY(live->isFullScreen());
        QVERIFY(live->isWindow());

        QTest::mouseDClick(live, Qt::LeftButton);
        QVERIFY(!ui().actionFullscreen_mode->isChecked());
        QTRY_VERIFY(!live->isWindow());
        QCOMPARE(live->parentWidget(), ui().centralWidget);

        // Checking the action also enters full screen, and Escape both leaves it and unchecks the
        // action.
        ui().actionFullscreen_mode->setChecked(true);
        QTRY_VERIFY(live->isFullScreen());
        QTest::keyClick(live, Qt::Key_Escape);
        QVERIFY(!ui().actionFullscreen_mode->isChecked());
        QTRY_VERIFY(!live->isWindow());
    }

    void switches_updateSettingsFlagsAndLiveView()
    {
        QSignalSpy flags(window.get(), &MainWindow::newProcessingFlags);
        // Each Date/Time entry emits newProcessingFlags once, with dateTime set to match, and
        // stores the same value in the settings.
        ui().actionON->trigger();
        QCOMPARE(flags.count(), 1);
        QCOMPARE(flags.at(0).at(0).value<ProcessingFlags>().dateTime, true);
        QCOMPARE(GlobalSettings::instance()->showDateTime, true);
        ui().actionOff->trigger();
        QCOMPARE(flags.count(), 2);
        QCOMPARE(flags.at(1).at(0).value<ProcessingFlags>().dateTime, false);
        QCOMPARE(GlobalSettings::instance()->showDateTime, false);

        // The crosshair is on by default, and the two Crossing entries switch both the setting and
        // the live label.
        QVERIFY(ui().frameLabel->crosshairOn);
        ui().actionOff_2->trigger();
        QCOMPARE(GlobalSettings::instance()->showCrossing, false);
        QCOMPARE(ui().frameLabel->crosshairOn, false);
        ui().actionDisplay_crossing->trigger();
        QCOMPARE(GlobalSettings::instance()->showCrossing, true);
        QCOMPARE(ui().frameLabel->crosshairOn, true);
    }

    void crossing_storedOffStartsUnchecked()
    {
        window.reset();
        // The stored value is read when the window is built, so the entry and crosshair start off.
        GlobalSettings::instance()->showCrossing = false;
        makeWindow();
        QVERIFY(ui().actionOff_2->isChecked());
        QVERIFY(!ui().frameLabel->crosshairOn);
    }

    void about_showsDefaultNameAndVersion()
    {
        // The About box is answered by the fake, which records its parent, title and HTML text.
        prompts->acknowledge(FakePrompts::Kind::About);
        ui().actionAbout_us->trigger();
        QCOMPARE(prompts->asked().size(), 1);
        QCOMPARE(prompts->asked().first().kind, FakePrompts::Kind::About);
        QCOMPARE(prompts->asked().first().parent, window.get());
        const QString text = prompts->asked().first().text;
        const QString title = prompts->asked().first().title;
        QCOMPARE(text, QString("<h4>Brennic</h4><p>Version 3.2.1</p>"));
        QCOMPARE(title, QString("About us..."));
    }

    void selectDirectory_changesSettingOnlyWhenChosen_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addRow("cancelled") << false;
        QTest::addRow("chosen") << true;
    }

    void selectDirectory_changesSettingOnlyWhenChosen()
    {
        QFETCH(bool, choose);
        QTemporaryDir chosen;
        GlobalSettings *settings = GlobalSettings::instance();
        const QString photoBefore = settings->photoDir;
        const QString videoBefore = settings->videoDir;
        // One answer is queued before each trigger; an empty path means the dialog was cancelled.
        for (QAction *command : {ui().actionPhotos_Directory, ui().actionVideos_Directory}) {
            prompts->answerExistingDirectory(choose ? chosen.path() : QString());
            command->trigger();
        }
        const QList<FakePrompts::Asked> asked = prompts->asked(FakePrompts::Kind::ExistingDirectory);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).title, QString("Photo"));
        // Each dialog opens at the folder currently set.
        QCOMPARE(asked.at(0).directory, photoBefore);
        QCOMPARE(asked.at(1).title, QString("Video"));
        QCOMPARE(asked.at(1).directory, videoBefore);
        QCOMPARE(asked.at(1).parent, window.get());
        QCOMPARE(settings->photoDir, choose ? chosen.path() : photoBefore);
        QCOMPARE(settings->videoDir, choose ? chosen.path() : videoBefore);
    }

    void captureFolders_listWhatComesIntoThemAlsoAfterAnotherIsChosen()
    {
        GlobalSettings *settings = GlobalSettings::instance();
        const QString staging = QDir::home().filePath("staging");
        QVERIFY(QDir().mkpath(staging));
        // Moved in whole, as a restore from the trash does.
        const auto moveIn = [&](const QString &name, const QString &folder) {
            const QString staged = staging + "/" + name;
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::cyan);
            QFile file(staged);
            // Kept for a while before, as a restored file is.
            if (!picture.save(staged, "PNG") || !file.open(QIODevice::ReadWrite)
                || !file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime)
                || !QFile::rename(staged, folder + "/" + name))
                qFatal("cannot move %s into %s", qPrintable(name), qPrintable(folder));
            return folder + "/" + name;
        };
        const auto paths = [](PhotoView *list) { return list->catalogue()->paths(); };
        QSignalSpy photosWatched(ui().PhotolistView->catalogue(), &MediaCatalogue::folderWatched);
        QSignalSpy videosWatched(ui().VideolistView->catalogue(), &MediaCatalogue::folderWatched);
        // Both catalogues must watch their folders before files are moved in, or the arrivals
        // could be missed.
        QTRY_VERIFY(photosWatched.count() == 1 && videosWatched.count() == 1);

        const QString photo = moveIn("photo.png", settings->photoDir);
        const QString video = moveIn("clip.mp4", settings->videoDir);
        QTRY_COMPARE(paths(ui().PhotolistView), QStringList{photo});
        QTRY_COMPARE(paths(ui().VideolistView), QStringList{video});

        const QString chosen = QDir::home().filePath("chosen");
        QVERIFY(QDir().mkpath(chosen));
        prompts->answerExistingDirectory(chosen);
        ui().actionPhotos_Directory->trigger();
        // Choosing another photo folder starts a second watch; the list keeps the earlier photo
        // and adds what arrives in the new folder.
        QTRY_COMPARE(photosWatched.count(), 2);
        const QString later = moveIn("later.png", chosen);
        QTRY_COMPARE(paths(ui().PhotolistView), QStringList({photo, later}));
    }

    void windowsOpenedFromTheWindow_askThroughItsPrompts()
    {
        // The timed capture dialog refuses a start time in the past.
        ui().actionTimer->trigger();
        auto *timer = window->findChild<MyTimer *>();
        QVERIFY(timer);
        // A start time a minute in the past makes the start button warn instead of starting.
        timer->findChild<QDateTimeEdit *>("dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addSecs(-60));
        prompts->acknowledge(FakePrompts::Kind::Warning);
        QTest::mouseClick(timer->findChild<QPushButton *>("startButton"), Qt::LeftButton);
        timer->close();

        // Both lists ask before they forget entries.
        QTemporaryDir media;
        // Each list gets one file, all rows are selected, and Delete is answered No, so the row
        // stays.
        for (PhotoView *list : {ui().PhotolistView, ui().VideolistView}) {
            const QString path = media.filePath(list->objectName() + ".jpg");
            QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(path));
            list->new_file(path);
            list->selectAll();
            prompts->answerQuestion(false);
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(list->catalogue()->rowCount(), 1);
        }

        QStringList titles;
        for (const FakePrompts::Asked &asked : prompts->asked())
            titles << asked.title;
        // Prompts are recorded in the order asked: the timer's warning, then one question from
        // each list.
        QCOMPARE(titles, QStringList({"Warning", "Remove Pictures", "Remove Pictures"}));
    }

    void close_savesSettingsAndSendsNoStopWithoutRecording()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ui().actionOff_2->trigger();
        QSignalSpy stops(window.get(), &MainWindow::stopCapture);
        // Closing succeeds, and no stopCapture is sent, since nothing was recording.
        QVERIFY(window->close());
        QCOMPARE(stops.count(), 0);
        // The Crossing switch is read back from the native user settings store to prove close
        // saved it.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Settings");
        QCOMPARE(store.value("ShowCrossing").toBool(), false);
    }

    // The stream given on the command line is the camera, with nothing in the sysfs
    // tree: opened off the window thread, once, also when its first picture takes
    // longer than the pause between connection attempts.
    void cameraSource_isTheCameraOpenedOnceOffTheWindowThread_data()
    {
        QTest::addColumn<QString>("pipeline");
        // A live 320 by 240 test picture at 15 frames per second, converted to BGR for the
        // appsink.
        const QString live = "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=15/1 ! ";
        const QString bgr = "videoconvert ! video/x-raw,format=BGR ! appsink";
        QTest::addRow("live") << live + bgr;
        // The queue holds the pictures back until 2.5 s of them are waiting.
        QTest::addRow("first picture after 2.5 s")
            << live + "queue min-threshold-time=2500000000 max-size-time=0 max-size-buffers=0 max-size-bytes=0 ! "
                   + bgr;
    }

    void cameraSource_isTheCameraOpenedOnceOffTheWindowThread()
    {
        QFETCH(QString, pipeline);
        GlobalSettings *settings = GlobalSettings::instance();
        // Model and size are stored beforehand to show that a stream leaves them unchanged.
        settings->lastDeviceType = 1;
        settings->videoSize = QSize(2048, 1536);
        window = std::make_unique<MainWindow>(CameraSource::stream(pipeline, emptySysfs.path()));
        window->setPrompts(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Runs one connection attempt directly rather than waiting for the timer.
        window->doCameraTimer();
        // The attempt came back without the camera: it is being opened elsewhere.
        QVERIFY(!window->cameraSession().isOpen());
        QVERIFY(!ui().actionPhoto->isEnabled());
        QVERIFY(!window->noCameraMessage()->isVisible());
        // The attempts every 1.5 s meanwhile wait for it rather than start it again.
        QTRY_VERIFY_WITH_TIMEOUT(!ui().frameLabel->pixmap(Qt::ReturnByValue).isNull(), 20000);
        QVERIFY(ui().actionPhoto->isEnabled());
        QVERIFY(!window->noCameraMessage()->isVisible());
        // The live size comes from the stream, and the retry timer stops once the camera is open.
        QCOMPARE(window->liveSize(), QSize(320, 240));
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraRetryTimer()->isActive(), 5000);
        // The stream has the one size it delivers; the camera's stored model and size stay.
        QCOMPARE(visibleNames(ui().menuPreview_Size->actions()), QStringList());
        QCOMPARE(settings->lastDeviceType, 1);
        QCOMPARE(settings->videoSize, QSize(2048, 1536));
    }

    // A stream that does not open is named with the reason, not taken for a missing
    // or busy microscope; the attempts go on.
    void cameraSource_thatDoesNotOpenSaysWhy_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("why");
        // How the message names the source; empty when it names it in full.
        QTest::addColumn<QString>("shown");
        // "@DIR@" stands for the test's temporary folder; an empty shown column means the message
        // names the source in full.
        QTest::addRow("missing file") << "@DIR@/missing.mp4" << "No such file or directory" << QString();
        QTest::addRow("not a video") << "@DIR@/notes.txt" << "no video reader could read it" << QString();
        QTest::addRow("pipeline that does not start")
            << "videotestsrc ! no-such-element ! appsink" << "GStreamer could not start the pipeline" << QString();
        // GStreamer waits for the first buffer inside the open call, which never returns.
        // A long pipeline is cut, not spread over the picture.
        QTest::addRow("pipeline without a first picture")
            << "videotestsrc is-live=true ! valve drop=true ! videoconvert ! video/x-raw,format=BGR ! appsink"
            << "it sent no picture within 5 s"
            << "videotestsrc is-live=true ! valve drop=true ! videoconvert ! video/x-raw,form...";
    }

    void cameraSource_thatDoesNotOpenSaysWhy()
    {
        QFETCH(QString, source);
        QFETCH(QString, why);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // A text file that exists but is no video.
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("a slide of onion skin, 40x\n");
        notes.close();
        source.replace("@DIR@", dir.path());
        if (shown.isEmpty())
            shown = source;
        window = std::make_unique<MainWindow>(CameraSource::stream(source, emptySysfs.path()));
        window->setPrompts(prompts);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The terminal gets the whole source, once for all the attempts.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString("The camera source \"%1\" could not be opened: %2. Retrying...")
                                            .arg(source, why)));
        window->doCameraTimer();
        QLabel *message = window->noCameraMessage();
        // Up to 15 s, which covers the 5 s limit for a first picture.
        QTRY_VERIFY_WITH_TIMEOUT(message->isVisible(), 15000);
        QCOMPARE(message->text(),
                 QString("The camera source \"%1\" could not be opened: %2. Retrying...").arg(shown, why));
        QVERIFY(!window->cameraSession().isOpen());
        for (QAction *command : {ui().actionPhoto, ui().actionVideo, ui().actionTimer})
            QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        QVERIFY(window->cameraRetryTimer()->isActive());
    }

    void close_cancelledInAnAnnotationWindowKeepsEverythingOpen()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTemporaryDir media;
        const QString path = media.filePath("slide.png");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(path));
        PhotoView *list = ui().PhotolistView;
        list->new_file(path);
        // Opening the row shows a top-level PreviewWindow, found among the top-level widgets.
        list->OpenItem(list->QListView::model()->index(0, 0));
        // QPointer becomes null once the preview is deleted, which the end of the test waits for.
        QPointer<PreviewWindow> preview;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<PreviewWindow *>(widget))
                preview = found;
        }
        QVERIFY(preview);
        // An added rectangle gives the preview unsaved changes, so closing the main window asks
        // about saving.
        preview->diagramScene()->addRect(QRectF(5, 5, 20, 10));
        QSignalSpy stops(window.get(), &MainWindow::stopCapture);

        prompts->answerSaveChanges(Prompts::SaveChoice::Cancel);
        QVERIFY(!window->close());
        // Posted deferred deletes are run now, so anything a cancelled close had scheduled for
        // deletion would already be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window->isVisible());
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(stops.count(), 0);
        // The window goes on working, and the next close asks again.
        QCOMPARE(list->catalogue()->rowCount(), 1);
        // Discard lets the close go through and deletes the preview; the save question was asked
        // once for each close.
        prompts->answerSaveChanges(Prompts::SaveChoice::Discard);
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(!preview);
        QCOMPARE(prompts->asked(FakePrompts::Kind::SaveChanges).size(), 2);
    }
};

// Creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
