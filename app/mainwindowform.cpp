/*
 * Builds the main window's whole interface in code and gives every visible text through Qt's
 * translation lookup. setupUi creates each action with an object name through the small helpers,
 * puts the live view beside a fixed-width column of photo and video tabs, and builds the menus and
 * tool bar from those same action objects, so an entry in both places shares one checked state. It
 * then calls retranslateUi and, last of all, connects five actions to the window's slots.
 * retranslateUi only sets texts, tips and titles, so it can run again after a language change, but
 * only once setupUi has created every member it touches.
 */
#include "app/mainwindowform.h"

#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "library/photoview.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The action is parented to the window, so Qt deletes it with the window. The Latin-1 object name
// lets it be found by name.
QAction *newAction(MainWindow *window, const char *objectName)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// The starting checked state is set before setupUi makes any connection. A setChecked(true) here
// emits toggled to no slot, so it never starts a capture or a mode.
QAction *newCheckableAction(MainWindow *window, const char *objectName, bool checked = false)
{
    QAction *action = newAction(window, objectName);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Submenus are parented to menuOptions, not the menu bar. They appear only through the menuAction
// calls further down.
QMenu *newMenu(QWidget *parent, const char *objectName)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

} // namespace

void MainWindowForm::setupUi(MainWindow *window)
{
    // A name the caller already gave the window is kept; only an empty one gets the default.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(844, 545);
    QSizePolicy windowPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    windowPolicy.setHorizontalStretch(1);
    windowPolicy.setVerticalStretch(1);
    windowPolicy.setHeightForWidth(window->sizePolicy().hasHeightForWidth());
    window->setSizePolicy(windowPolicy);
    // The minimum equals the starting size of 844*545, so the window can never be made smaller
    // than it opens.
    window->setMinimumSize(QSize(844, 545));
    window->setBaseSize(QSize(844, 545));
    QFont windowFont;
    windowFont.setFamily(QStringLiteral("Arial"));
    windowFont.setPointSize(9);
    window->setFont(windowFont);
    window->setWindowIcon(QIcon(QStringLiteral(":/new/res/microscope.png")));
    window->setAutoFillBackground(false);
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setTabShape(QTabWidget::Triangular);
    window->setUnifiedTitleAndToolBarOnMac(true);

    actionPhotos_Directory = newAction(window, "actionPhotos_Directory");
    actionVideos_Directory = newAction(window, "actionVideos_Directory");
    actionExit = newAction(window, "actionExit");

    // Half of the sixteen Resolution entries start hidden: 320*240, 720*480, 800*600 (these three
    // also disabled), 1280*960 and the four 6M to 9M sizes. Only 640*480 starts checked.
    // 1280*1024, 1920*1080 and 2320*1744, together with the first four hidden ones, are not
    // checkable here.
    action320_240 = newAction(window, "action320_240");
    action320_240->setEnabled(false);
    action320_240->setVisible(false);
    action640_480 = newCheckableAction(window, "action640_480", true);
    action720_480 = newAction(window, "action720_480");
    action720_480->setEnabled(false);
    action720_480->setVisible(false);
    action800_600 = newAction(window, "action800_600");
    action800_600->setEnabled(false);
    action800_600->setVisible(false);
    action1280_720 = newCheckableAction(window, "action1280_720");
    action1280_960 = newAction(window, "action1280_960");
    action1280_960->setVisible(false);
    action1280_1024 = newAction(window, "action1280_1024");
    action1920_1080 = newAction(window, "action1920_1080");
    action1600_1200 = newCheckableAction(window, "action1600_1200");
    action2048_1536 = newCheckableAction(window, "action2048_1536");
    action2320_1744 = newAction(window, "action2320_1744");
    action2592_1944 = newCheckableAction(window, "action2592_1944");
    action2816_2112_6M = newCheckableAction(window, "action2816_2112_6M");
    action2816_2112_6M->setVisible(false);
    action3072_2304_7M = newCheckableAction(window, "action3072_2304_7M");
    action3072_2304_7M->setVisible(false);
    action3264_2448_8M = newCheckableAction(window, "action3264_2448_8M");
    action3264_2448_8M->setVisible(false);
    action3488_2616_9M = newCheckableAction(window, "action3488_2616_9M");
    action3488_2616_9M->setVisible(false);

    // The Date/Time pair starts at Off. Only On's toggled signal is connected below, so choosing
    // Off reaches doShowDateTime(false) only if it unticks On.
    actionON = newCheckableAction(window, "actionON");
    actionOff = newCheckableAction(window, "actionOff", true);

    // English is the only language checked at start, whatever the stored setting says.
    actionEnglish = newCheckableAction(window, "actionEnglish", true);
    actionDeutsch = newCheckableAction(window, "actionDeutsch");
    actionFrench = newCheckableAction(window, "actionFrench");
    actionSpanish = newCheckableAction(window, "actionSpanish");
    actionRussian = newCheckableAction(window, "actionRussian");
    actionItalian = newCheckableAction(window, "actionItalian");
    actionPortugese = newCheckableAction(window, "actionPortugese");
    actionDutch = newCheckableAction(window, "actionDutch");
    actionPolski = newCheckableAction(window, "actionPolski");
    actionJpanese = newCheckableAction(window, "actionJpanese");
    actionKorean = newCheckableAction(window, "actionKorean");
    actionChinese = newCheckableAction(window, "actionChinese");
    actionUkrainian = newCheckableAction(window, "actionUkrainian");
    actionLithunian = newCheckableAction(window, "actionLithunian");
    actionHugarian = newCheckableAction(window, "actionHugarian");

    // Crossing starts On and the scale bar starts Off.
    actionDisplay_crossing = newCheckableAction(window, "actionDisplay_crossing", true);
    actionOff_2 = newCheckableAction(window, "actionOff_2");
    actionScaleBarOn = newCheckableAction(window, "actionScaleBarOn");
    actionScaleBarOff = newCheckableAction(window, "actionScaleBarOff", true);
    // The scale bar info entry is disabled, so it only informs and cannot be chosen. retranslateUi
    // never sets its text.
    actionScaleBarInfo = newAction(window, "actionScaleBarInfo");
    actionScaleBarInfo->setEnabled(false);
    actionCalibrations = newAction(window, "actionCalibrations");

    // This one action sits both in Options and on the tool bar, so toggling either place toggles
    // both and calls doFullScreen once per change.
    actionFullscreen_mode = newCheckableAction(window, "actionFullscreen_mode");
    actionFullscreen_mode->setIcon(QIcon(QStringLiteral(":/new/res/32/fullscreen.png")));
    actionCamera_Settings = newAction(window, "actionCamera_Settings");

    // Photo is a plain trigger. Video is checkable, so its toggled(bool) tells doCaptureVideo
    // whether to start or to stop.
    actionPhoto = newAction(window, "actionPhoto");
    actionPhoto->setIcon(QIcon(QStringLiteral(":/new/res/32/camera.png")));
    actionVideo = newCheckableAction(window, "actionVideo");
    actionVideo->setIcon(QIcon(QStringLiteral(":/new/res/32/video-camera.png")));
    actionAbout_us = newAction(window, "actionAbout_us");
    actionTimer = newAction(window, "actionTimer");
    actionTimer->setIcon(QIcon(QStringLiteral(":/new/res/32/time.png")));

    // Layout nesting runs central widget, then a vertical layout, then a horizontal row holding
    // the live view and the tab column.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizeIncrement(QSize(0, 0));
    centralWidget->setBaseSize(QSize(0, 0));
    verticalLayout_2 = new QVBoxLayout(centralWidget);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    // With stretch 50 against the tab column's fixed 180-pixel width, all extra width goes to the
    // live view, which never drops below 640*480. With setScaledContents, a shown picture is
    // stretched to the label's size whatever its aspect ratio.
    frameLabel = new FrameLabel(centralWidget);
    frameLabel->setObjectName(QStringLiteral("frameLabel"));
    QSizePolicy livePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    livePolicy.setHorizontalStretch(50);
    livePolicy.setVerticalStretch(50);
    livePolicy.setHeightForWidth(frameLabel->sizePolicy().hasHeightForWidth());
    frameLabel->setSizePolicy(livePolicy);
    frameLabel->setMinimumSize(QSize(640, 480));
    QFont liveFont;
    liveFont.setFamily(QStringLiteral("Courier New"));
    liveFont.setPointSize(20);
    liveFont.setBold(true);
    liveFont.setWeight(75);
    frameLabel->setFont(liveFont);
    // Mouse tracking makes the label receive move events even when no button is held.
    frameLabel->setMouseTracking(true);
    frameLabel->setFrameShape(QFrame::NoFrame);
    frameLabel->setFrameShadow(QFrame::Plain);
    frameLabel->setLineWidth(1);
    frameLabel->setScaledContents(true);
    frameLabel->setAlignment(Qt::AlignCenter);
    frameLabel->setWordWrap(false);
    horizontalLayout->addWidget(frameLabel);

    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    QSizePolicy columnPolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    columnPolicy.setHorizontalStretch(0);
    columnPolicy.setVerticalStretch(50);
    columnPolicy.setHeightForWidth(tabWidget->sizePolicy().hasHeightForWidth());
    tabWidget->setSizePolicy(columnPolicy);
    tabWidget->setMinimumSize(QSize(180, 0));
    // 16777215 is Qt's largest widget size. Minimum and maximum width are both 180, so the
    // column's width is fixed while its height is free.
    tabWidget->setMaximumSize(QSize(180, 16777215));
    tabWidget->setTabShape(QTabWidget::Rounded);

    // The tab pages are created without a parent; addTab reparents them to the tab widget, which
    // then owns them.
    phototab = new QWidget();
    phototab->setObjectName(QStringLiteral("phototab"));
    QSizePolicy tabPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tabPolicy.setHeightForWidth(phototab->sizePolicy().hasHeightForWidth());
    phototab->setSizePolicy(tabPolicy);
    verticalLayout_3 = new QVBoxLayout(phototab);
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(11, 11, 11, 11);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    // The photo and video lists are the same PhotoView class, told apart only by the
    // MediaCatalogue kind they are given.
    PhotolistView = new PhotoView(MediaCatalogue::Kind::Photos, phototab);
    PhotolistView->setObjectName(QStringLiteral("PhotolistView"));
    verticalLayout_3->addWidget(PhotolistView);
    tabWidget->addTab(phototab, QString());

    videotab = new QWidget();
    videotab->setObjectName(QStringLiteral("videotab"));
    verticalLayout = new QVBoxLayout(videotab);
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    VideolistView = new PhotoView(MediaCatalogue::Kind::Videos, videotab);
    VideolistView->setObjectName(QStringLiteral("VideolistView"));
    verticalLayout->addWidget(VideolistView);
    tabWidget->addTab(videotab, QString());

    horizontalLayout->addWidget(tabWidget);
    verticalLayout_2->addLayout(horizontalLayout);
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setEnabled(true);
    menuBar->setAutoFillBackground(false);
    // The style sheet paints the menu bar with a horizontal orange-to-black gradient whose last
    // stop is fully transparent.
    menuBar->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(255, 178, 102, 255), stop:0.55 rgba(235, 148, 61, 255), "
        "stop:0.98 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));"));
    menuBar->setDefaultUp(false);
    menuBar->setNativeMenuBar(true);
    menuFile = newMenu(menuBar, "menuFile");
    menuOptions = newMenu(menuBar, "menuOptions");
    menuPreview_Size = newMenu(menuOptions, "menuPreview_Size");
    menuPreview_Size->setTearOffEnabled(false);
    menuDate_Time_2 = newMenu(menuOptions, "menuDate_Time_2");
    menuLanguage = newMenu(menuOptions, "menuLanguage");
    menuCrossing = newMenu(menuOptions, "menuCrossing");
    menuCamera = newMenu(menuOptions, "menuCamera");
    menuScaleBar = newMenu(menuOptions, "menuScaleBar");
    menuCapture = newMenu(menuBar, "menuCapture");
    menuHelp = newMenu(menuBar, "menuHelp");
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    // The order of these calls is the left-to-right order of the menu bar.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuCapture->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    menuFile->addAction(actionPhotos_Directory);
    menuFile->addAction(actionVideos_Directory);
    menuFile->addAction(actionExit);

    menuOptions->addAction(menuPreview_Size->menuAction());
    menuOptions->addAction(menuDate_Time_2->menuAction());
    menuOptions->addAction(menuLanguage->menuAction());
    menuOptions->addAction(menuCrossing->menuAction());
    menuOptions->addAction(menuScaleBar->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionFullscreen_mode);
    menuOptions->addSeparator();
    menuOptions->addAction(actionCamera_Settings);
    // The Camera submenu is added but hidden, so Options shows no camera list until something
    // makes it visible. Camera Settings stays visible.
    menuOptions->addAction(menuCamera->menuAction());
    menuCamera->menuAction()->setVisible(false);

    // The list order is the menu order, so 1920*1080 appears above 1600*1200 rather than sorted by
    // size.
    for (QAction *entry : {action320_240, action640_480, action720_480, action800_600,
                           action1280_720, action1280_960, action1280_1024, action1920_1080,
                           action1600_1200, action2048_1536, action2320_1744, action2592_1944,
                           action2816_2112_6M, action3072_2304_7M, action3264_2448_8M,
                           action3488_2616_9M})
        menuPreview_Size->addAction(entry);
    // The Resolution menu ends with a separator. Nothing is added below it here.
    menuPreview_Size->addSeparator();

    menuDate_Time_2->addAction(actionON);
    menuDate_Time_2->addAction(actionOff);

    for (QAction *entry : {actionEnglish, actionDeutsch, actionFrench, actionSpanish,
                           actionRussian, actionItalian, actionPortugese, actionDutch,
                           actionPolski, actionJpanese, actionKorean, actionChinese,
                           actionUkrainian, actionLithunian, actionHugarian})
        menuLanguage->addAction(entry);

    menuCrossing->addAction(actionDisplay_crossing);
    menuCrossing->addAction(actionOff_2);

    menuScaleBar->addAction(actionScaleBarOn);
    menuScaleBar->addAction(actionScaleBarOff);
    menuScaleBar->addSeparator();
    menuScaleBar->addAction(actionScaleBarInfo);
    menuScaleBar->addAction(actionCalibrations);

    menuCapture->addAction(actionPhoto);
    menuCapture->addAction(actionVideo);
    menuHelp->addAction(actionAbout_us);

    // The tool bar reuses the menu actions and ends with a separator, so any button added later
    // sits apart from fullscreen.
    mainToolBar->addAction(actionPhoto);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionVideo);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionTimer);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionFullscreen_mode);
    mainToolBar->addSeparator();

    // Texts are applied only after every action, menu and tab exists, because retranslateUi uses
    // all of them without null checks.
    retranslateUi(window);

    // Exit uses QWidget::close, which sends a close event, so the window's closeEvent still runs.
    // No other action is connected in this file.
    QObject::connect(actionExit, &QAction::triggered, window, &QWidget::close);
    QObject::connect(actionPhoto, &QAction::triggered, window, &MainWindow::doCapturePhoto);
    QObject::connect(actionVideo, &QAction::toggled, window, &MainWindow::doCaptureVideo);
    QObject::connect(actionON, &QAction::toggled, window, &MainWindow::doShowDateTime);
    QObject::connect(actionFullscreen_mode, &QAction::toggled, window, &MainWindow::doFullScreen);

    // The Photo tab is the one shown at start.
    tabWidget->setCurrentIndex(0);
}

// This sets texts only and creates nothing. Every string uses the "MainWindow" context, which must
// match the context in the translation files.
void MainWindowForm::retranslateUi(MainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Haldimor"));
    // Any status tip on the window itself is cleared on every run.
    window->setStatusTip(QString());

    actionPhotos_Directory->setText(QCoreApplication::translate("MainWindow", "Photos Directory"));
    actionVideos_Directory->setText(QCoreApplication::translate("MainWindow", "Videos Directory"));
    actionExit->setText(QCoreApplication::translate("MainWindow", "Exit"));

    // Each entry text has the width*height form. The 6M to 9M entries add a suffix, and 720*480
    // keeps its "(D1)" note in the tooltip only.
    action320_240->setText(QCoreApplication::translate("MainWindow", "320*240"));
    action640_480->setText(QCoreApplication::translate("MainWindow", "640*480"));
    action720_480->setText(QCoreApplication::translate("MainWindow", "720*480"));
    action720_480->setToolTip(QCoreApplication::translate("MainWindow", "720*480 (D1)"));
    action800_600->setText(QCoreApplication::translate("MainWindow", "800*600"));
    action1280_720->setText(QCoreApplication::translate("MainWindow", "1280*720"));
    action1280_960->setText(QCoreApplication::translate("MainWindow", "1280*960"));
    action1280_1024->setText(QCoreApplication::translate("MainWindow", "1280*1024"));
    action1920_1080->setText(QCoreApplication::translate("MainWindow", "1920*1080"));
    action1600_1200->setText(QCoreApplication::translate("MainWindow", "1600*1200"));
    action2048_1536->setText(QCoreApplication::translate("MainWindow", "2048*1536"));
    action2320_1744->setText(QCoreApplication::translate("MainWindow", "2320*1744"));
    action2592_1944->setText(QCoreApplication::translate("MainWindow", "2592*1944"));
    action2816_2112_6M->setText(QCoreApplication::translate("MainWindow", "2816*2112 (6M)"));
    action3072_2304_7M->setText(QCoreApplication::translate("MainWindow", "3072*2304 (7M)"));
    action3264_2448_8M->setText(QCoreApplication::translate("MainWindow", "3264*2448 (8M)"));
    action3488_2616_9M->setText(QCoreApplication::translate("MainWindow", "3488*2616 (9M)"));

    actionON->setText(QCoreApplication::translate("MainWindow", "On"));
    actionOff->setText(QCoreApplication::translate("MainWindow", "Off"));

    // A language's status tip names its translation file and is what the setting
    // stores, so it must never be translated itself.
    const struct {
        // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal
        // as it is. The real lookup happens in the loop below, in the same context.
        QAction *action;
        const char *text;
        const char *identifier;
    } languages[] = {
        {actionEnglish, QT_TRANSLATE_NOOP("MainWindow", "English"), "Language_Eng"},
        {actionDeutsch, QT_TRANSLATE_NOOP("MainWindow", "Deutsch"), "Language_German"},
        {actionFrench, QT_TRANSLATE_NOOP("MainWindow", "French"), "Language_French"},
        {actionSpanish, QT_TRANSLATE_NOOP("MainWindow", "Spanish"), "Language_Spanish"},
        {actionRussian, QT_TRANSLATE_NOOP("MainWindow", "Russian"), "Language_Russian"},
        {actionItalian, QT_TRANSLATE_NOOP("MainWindow", "Italian"), "Language_Italian"},
        {actionPortugese, QT_TRANSLATE_NOOP("MainWindow", "Portugese"), "Language_Portuguese"},
        {actionDutch, QT_TRANSLATE_NOOP("MainWindow", "Dutch"), "Language_Dutch"},
        {actionPolski, QT_TRANSLATE_NOOP("MainWindow", "Polski"), "Language_Polski"},
        {actionJpanese, QT_TRANSLATE_NOOP("MainWindow", "Japanese"), "Language_Japanese"},
        {actionKorean, QT_TRANSLATE_NOOP("MainWindow", "Korean"), "Language_Korean"},
        {actionChinese, QT_TRANSLATE_NOOP("MainWindow", "Chinese"), "Language_Chinese"},
        {actionUkrainian, QT_TRANSLATE_NOOP("MainWindow", "Ukrainian"), "Language_Ukrainian"},
        {actionLithunian, QT_TRANSLATE_NOOP("MainWindow", "Lithuanian"), "Language_Lithuanian"},
        {actionHugarian, QT_TRANSLATE_NOOP("MainWindow", "Hungarian"), "Language_Hungarian"},
    };
    // Every run rewrites both the translated label and the fixed identifier. For example, the
    // Deutsch entry shows its translation while its status tip stays "Language_German".
    for (const auto &language : languages) {
        language.action->setText(QCoreApplication::translate("MainWindow", language.text));
        language.action->setStatusTip(QString::fromLatin1(language.identifier));
    }
    // Only Spanish gets an explicit tooltip. Every other action's tooltip defaults to its text.
    actionSpanish->setToolTip(QCoreApplication::translate("MainWindow", "Spanish"));

    // Crossing and Scale Bar reuse the same "On" and "Off" source strings as Date/Time, so one
    // translation serves all three pairs.
    actionDisplay_crossing->setText(QCoreApplication::translate("MainWindow", "On"));
    actionOff_2->setText(QCoreApplication::translate("MainWindow", "Off"));
    actionScaleBarOn->setText(QCoreApplication::translate("MainWindow", "On"));
    actionScaleBarOff->setText(QCoreApplication::translate("MainWindow", "Off"));
    actionCalibrations->setText(QCoreApplication::translate("MainWindow", "Calibrations..."));
    actionFullscreen_mode->setText(QCoreApplication::translate("MainWindow", "Fullscreen mode"));
    actionCamera_Settings->setText(QCoreApplication::translate("MainWindow", "Camera Settings..."));
    actionPhoto->setText(QCoreApplication::translate("MainWindow", "Photo"));
    actionVideo->setText(QCoreApplication::translate("MainWindow", "Video"));
    actionAbout_us->setText(QCoreApplication::translate("MainWindow", "About us..."));
    actionTimer->setText(QCoreApplication::translate("MainWindow", "Timer"));

    // QLabel::setText clears any picture the label shows. Running retranslateUi while the camera
    // is live blanks the view until the next frame arrives.
    frameLabel->setText(QString());
    // The tab titles are found through indexOf, so they follow their pages even if the tab order
    // changes.
    tabWidget->setTabText(tabWidget->indexOf(phototab), QCoreApplication::translate("MainWindow", "Photo"));
    tabWidget->setTabText(tabWidget->indexOf(videotab), QCoreApplication::translate("MainWindow", "Video"));

    // The menu titles are set last. The submenu entries inside Options show these same titles
    // through their menuAction.
    menuFile->setTitle(QCoreApplication::translate("MainWindow", "File"));
    menuOptions->setTitle(QCoreApplication::translate("MainWindow", "Options"));
    menuPreview_Size->setTitle(QCoreApplication::translate("MainWindow", "Resolution"));
    menuDate_Time_2->setTitle(QCoreApplication::translate("MainWindow", "Date/Time"));
    menuLanguage->setTitle(QCoreApplication::translate("MainWindow", "Language"));
    menuCrossing->setTitle(QCoreApplication::translate("MainWindow", "Crossing"));
    menuCamera->setTitle(QCoreApplication::translate("MainWindow", "Camera"));
    menuScaleBar->setTitle(QCoreApplication::translate("MainWindow", "Scale Bar"));
    menuCapture->setTitle(QCoreApplication::translate("MainWindow", "Capture"));
    menuHelp->setTitle(QCoreApplication::translate("MainWindow", "Help"));
}
