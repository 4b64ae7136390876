#pragma once

#include "capture/cameradetection.h"
#include "capture/camerasource.h"
#include "capture/processingflags.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class CameraSession;
class CaptureService;
class CameraSettingsDialog;
class MainWindowForm;
class Prompts;
class QAction;
class QActionGroup;
class QCloseEvent;
class QImage;
class QLabel;
class QTimer;
class QTranslator;

// The application's main window: the live view, the photo and video lists, the
// menus and tool bar, and the capture commands on its camera session.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // A window whose camera comes from source.
    explicit MainWindow(const CameraSource &source, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The camera size to ask for, from the detected model, the stored model and the stored size.
    static QSize requestedLiveSize(int deviceType, int storedDeviceType, const QSize &storedSize);
    // A "Resolution" entry's text read as width and height; an invalid size when it names none.
    static QSize resolutionFromText(const QString &text);

    // The prompts the window, its lists and the dialogs it opens ask from now on; null
    // for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

    // Read access for the start-up code and the tests.
    const MainWindowForm &form() const { return *ui; }
    // The camera session the window shows; read-only for the start-up code and the tests.
    const CameraSession &cameraSession() const { return *session; }
    int currentCameraIndex() const;
    QSize liveSize() const { return videoSize; }
    QLabel *sizeInfo() const { return sizeInfoLabel; }
    QLabel *noCameraMessage() const { return messageLabel.get(); }
    QLabel *hoverPreview() const { return previewLabel.get(); }
    QTimer *cameraRetryTimer() const;
    QTimer *recordingIconTimer() const { return iconTimer; }
    QTimer *frameWatchdogTimer() const;

signals:
    // Carries the per-frame switches to the processing thread.
    void newProcessingFlags(ProcessingFlags p_flags);
    // Asks the processing thread to record into filename.
    void startCapture(QString filename);
    // Asks the processing thread to finish the running recording.
    void stopCapture();

public slots:
    // Detects the camera, offers its resolutions, opens and starts the session; a
    // stream is opened in the background and started when it has opened.
    void connectToCamera(int width, int height);
    // Closes the session (processing thread first); the session is no longer open.
    void disconnectCamera();
    // One connection attempt while no camera is connected nor being opened; stops
    // retrying once one is.
    void doCameraTimer();
    // Shows a processed frame in the live view.
    void updateFrame(const QImage &frame);
    // Takes a photo of the camera's newest frame through the capture service, which
    // names and writes it; the window lists it.
    void doCapturePhoto();
    // Starts (still picture plus video) or stops a recording through the capture service.
    void doCaptureVideo(bool on);
    // Recording reports: 1 started, 0 finished (file closed), negative failed.
    void VideoCaptureStatus(QString aviFilename, int Status);
    // Alternates the video icon while a recording runs.
    void doIconTimer();

    // Offers the languages whose translation files lie in the translation folders.
    void setLanguage(bool loaded, QTranslator *translator);
    // Switches to the entry's language and re-applies every text.
    void doLang(QAction *action);
    void doSelPhotoDir();
    void doSelVideoDir();
    // Asks the camera for the size the entry names.
    void doPreviewSize(QAction *action);
    // Reads back the size the camera delivers, shows and stores it.
    void updateSizeInfo();
    // Shows "W*H" in the status bar and checks the entry that contains it.
    void videoSizeChanged(int width, int height);
    void doFullScreen(bool checked);
    // Esc on the live view: leaves full screen when in it.
    void doEscapeEvent();
    // Double click on the live view: toggles full screen.
    void doFrameDbClik();
    void doShowDateTime(bool on);
    void ShowCrossing();
    // Switches the live picture's scale bar on or off (the setting "ShowScaleBar").
    void doShowScaleBar(bool on);
    // Opens the calibrations dialog.
    void doCalibrations();
    // The calibrations changed: the scale bar entry, the frames' bar and the stored
    // magnification follow the current one.
    void calibrationsChanged();
    // Opens a new timed capture dialog bound to the capture commands.
    void doTimer();
    // Shows the connected camera's own controls (one dialog, raised when open).
    void doCameraSettings();
    // "Options" > "Camera": keeps the chosen camera and connects to it, unless a
    // recording runs (then it is taken at the next connection).
    void doChooseCamera(QAction *action);
    void about();
    // Covers the live view with the hovered photo and shows its size.
    void doMouseInItem(const QString &path);
    // Takes the hovered photo away and shows the live size again.
    void doMouseOutItem();

protected:
    // Saves the settings, finishes a running recording and closes every window.
    void closeEvent(QCloseEvent *event) override;

private:
    void initGui();
    // Says in the "Scale Bar" menu which calibration the bar shows, or why there is none.
    void updateScaleBarEntry();
    // Sends the per-frame switches, the scale bar's calibration with them.
    void sendProcessingFlags();
    void connectMySlots();
    // Lets the photo and video lists follow their capture folders on disk.
    void watchCaptureFolders();
    void showResolutionEntries(int deviceType);
    void showCameraMessage(const QString &text);
    void showNoCameraMessage();
    // Offers "Camera Settings..." when the connected camera has controls, and
    // shows them (as the session has set them) in the dialog when that is open.
    void showCameraControls();
    // Replaces the entries of the Resolution menu that the last generic camera had by sizes.
    void showGenericSizes(const QList<QSize> &sizes);
    // Lists cameras in "Options" > "Camera" when there are several, checking the one taken.
    void showCameraChoice(const QList<GenericCamera> &cameras);
    // Tells the user what went wrong, in the status bar (and on the terminal).
    void reportFailure(const QString &text);
    // The session has closed a camera that went silent: no live picture, no recording.
    void cameraLost();
    // The camera of a connection attempt opened: its pipeline is set up and started;
    // or it could not be opened: the user is told, and the attempts go on.
    void cameraOpened(bool opened);

    std::unique_ptr<MainWindowForm> ui;
    QLabel *sizeInfoLabel = nullptr;
    QTimer *iconTimer = nullptr;
    CameraSession *session = nullptr;
    CaptureService *capture = nullptr;
    std::shared_ptr<Prompts> prompts;
    // Without a parent while not shown over the live view.
    std::unique_ptr<QLabel> messageLabel;
    std::unique_ptr<QLabel> previewLabel;
    ProcessingFlags processingFlags;
    QActionGroup *resolutionGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    QActionGroup *scaleBarGroup = nullptr;
    bool crossingVisible = false;
    bool hoverActive = false;
    QSize videoSize;
    QTranslator *translator = nullptr;
    QPointer<CameraSettingsDialog> cameraSettings;
    // The camera of no known model that is taken; index -1 while it is a model of the tables.
    GenericCamera genericCamera;
    QList<QAction *> genericSizeEntries;
    QActionGroup *cameraChoiceGroup = nullptr;
    QLabel *cameraNameLabel = nullptr;
    // The photo previewLabel shows, so that moving within one entry does not reload it.
    QString previewPath;
    // The last reason for a failed open written to the terminal; cleared once a camera opens.
    QString lastCameraWarning;
    // The recording that reported its start and not yet its end.
    QString recordingFile;
};
