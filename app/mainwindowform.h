#pragma once

class FrameLabel;
class MainWindow;
class PhotoView;
class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The main window's widget tree: every action, menu, layout and widget under its
// object name. The widgets belong to the window; this record only points at them.
class MainWindowForm
{
public:
    // Builds the whole tree on the window, sets its texts and makes the form's connections.
    void setupUi(MainWindow *window);
    // Sets every visible text again, in the "MainWindow" translation context.
    void retranslateUi(MainWindow *window);

    // "File"
    QAction *actionPhotos_Directory = nullptr;
    QAction *actionVideos_Directory = nullptr;
    QAction *actionExit = nullptr;

    // "Options" > "Resolution", in menu order
    QAction *action320_240 = nullptr;
    QAction *action640_480 = nullptr;
    QAction *action720_480 = nullptr;
    QAction *action800_600 = nullptr;
    QAction *action1280_720 = nullptr;
    QAction *action1280_960 = nullptr;
    QAction *action1280_1024 = nullptr;
    QAction *action1920_1080 = nullptr;
    QAction *action1600_1200 = nullptr;
    QAction *action2048_1536 = nullptr;
    QAction *action2320_1744 = nullptr;
    QAction *action2592_1944 = nullptr;
    QAction *action2816_2112_6M = nullptr;
    QAction *action3072_2304_7M = nullptr;
    QAction *action3264_2448_8M = nullptr;
    QAction *action3488_2616_9M = nullptr;

    // "Options" > "Date/Time"
    QAction *actionON = nullptr;
    QAction *actionOff = nullptr;

    // "Options" > "Language", in menu order
    QAction *actionEnglish = nullptr;
    QAction *actionDeutsch = nullptr;
    QAction *actionFrench = nullptr;
    QAction *actionSpanish = nullptr;
    QAction *actionRussian = nullptr;
    QAction *actionItalian = nullptr;
    QAction *actionPortugese = nullptr;
    QAction *actionDutch = nullptr;
    QAction *actionPolski = nullptr;
    QAction *actionJpanese = nullptr;
    QAction *actionKorean = nullptr;
    QAction *actionChinese = nullptr;
    QAction *actionUkrainian = nullptr;
    QAction *actionLithunian = nullptr;
    QAction *actionHugarian = nullptr;

    // "Options" > "Crossing"
    QAction *actionDisplay_crossing = nullptr;
    QAction *actionOff_2 = nullptr;

    // "Options" > "Scale Bar": on, off, which calibration it shows (or why there is
    // none), and the calibrations dialog
    QAction *actionScaleBarOn = nullptr;
    QAction *actionScaleBarOff = nullptr;
    QAction *actionScaleBarInfo = nullptr;
    QAction *actionCalibrations = nullptr;

    QAction *actionFullscreen_mode = nullptr;
    // "Options" > "Camera Settings...": the connected camera's own controls.
    QAction *actionCamera_Settings = nullptr;
    // "Options" > "Camera": the choice between several cameras of no known model,
    // one entry each; shown only while there is a choice.
    QMenu *menuCamera = nullptr;

    // "Capture", "Help" and the tool bar
    QAction *actionPhoto = nullptr;
    QAction *actionVideo = nullptr;
    QAction *actionAbout_us = nullptr;
    QAction *actionTimer = nullptr;

    QWidget *centralWidget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    FrameLabel *frameLabel = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *phototab = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    PhotoView *PhotolistView = nullptr;
    QWidget *videotab = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    PhotoView *VideolistView = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuOptions = nullptr;
    QMenu *menuPreview_Size = nullptr;
    QMenu *menuDate_Time_2 = nullptr;
    QMenu *menuLanguage = nullptr;
    QMenu *menuCrossing = nullptr;
    QMenu *menuScaleBar = nullptr;
    QMenu *menuCapture = nullptr;
    QMenu *menuHelp = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;
};
