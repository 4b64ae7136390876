#include "app/mainwindow.h"

#include "annotate/calibrationsdialog.h"
#include "app/camerasettingsdialog.h"
#include "app/framelabel.h"
#include "app/mainwindowform.h"
#include "app/mytimer.h"
#include "app/translationfolders.h"
#include "capture/cameradetection.h"
#include "capture/camerasession.h"
#include "capture/camerasettingsstore.h"
#include "capture/captureservice.h"
#include "capture/capturethread.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "common/productinfo.h"
#include "common/qtprompts.h"
#include "library/photoview.h"
#include "platform/cameracontrols.h"
#include "platform/heaptrimmer.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>


namespace {

const char *const videoIcon = ":/new/res/32/video-camera.png";
const char *const videoIconBlink = ":/new/res/32/video-camera1.png";
const int failureMessageMs = 15000;

// Alternates the video icon; shared by every window and never reset between recordings.
bool iconToggle = false;

// Runs a possibly slow list update under the wait cursor.
template<typename Work>
void withWaitCursor(Work work)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    work();
    QApplication::restoreOverrideCursor();
}

// Takes entries made at run time out of their menu and group. Deleted later, because
// one of them may be the entry being triggered; out of the menu's children now.
void dropEntries(const QList<QAction *> &entries, QMenu *menu, QActionGroup *group)
{
    for (QAction *entry : entries) {
        group->removeAction(entry);
        menu->removeAction(entry);
        entry->setParent(nullptr);
        entry->deleteLater();
    }
}

} // namespace

MainWindow::MainWindow(const CameraSource &source, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<MainWindowForm>())
    , session(new CameraSession(source, this))
    , capture(new CaptureService(session, this))
    , prompts(QtPrompts::instance())
{
    processingFlags.dateTime = false;
    hoverActive = false;
    translator = nullptr;
    videoSize = QSize(0, 0);
    crossingVisible = GlobalSettings::instance()->showCrossing;

    ui->setupUi(this);
    initGui();
    ui->PhotolistView->loadData();
    ui->VideolistView->loadData();
    watchCaptureFolders();
    connectMySlots();
    calibrationsChanged();

    sizeInfoLabel = new QLabel();
    sizeInfoLabel->setObjectName(QStringLiteral("sizeInfoLabel"));
    sizeInfoLabel->setMinimumSize(sizeInfoLabel->sizeHint());
    sizeInfoLabel->setAlignment(Qt::AlignHCenter);
    statusBar()->addWidget(sizeInfoLabel, 0);
    // The name of a camera of no known model; empty for the models of the tables.
    cameraNameLabel = new QLabel();
    cameraNameLabel->setObjectName(QStringLiteral("cameraNameLabel"));
    statusBar()->addPermanentWidget(cameraNameLabel, 0);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    statusBar()->setSizeGripEnabled(false);

    connect(session, &CameraSession::retryDue, this, &MainWindow::doCameraTimer);
    connect(session, &CameraSession::cameraLost, this, &MainWindow::cameraLost);
    connect(session, &CameraSession::openFinished, this, &MainWindow::cameraOpened);
    connect(session, &CameraSession::newFrame, this, &MainWindow::updateFrame);
    connect(capture, &CaptureService::captureStatus, this, &MainWindow::VideoCaptureStatus);
    connect(capture, &CaptureService::failed, this, &MainWindow::reportFailure);
    connect(capture, &CaptureService::photoSaved, this,
            [this](const QString &fileName) { withWaitCursor([&] { ui->PhotolistView->new_file(fileName); }); });
    // While a recording is asked for and its end not yet reported, the frame size must
    // not change. Entries disabled on their own (a size the model does not offer) stay so.
    connect(capture, &CaptureService::recordingsPendingChanged, this,
            [this](int pending) { resolutionGroup->setEnabled(pending == 0); });
    connect(this, &MainWindow::startCapture, capture, &CaptureService::startRecording);
    connect(this, &MainWindow::stopCapture, capture, &CaptureService::stopRecording);
    connect(this, &MainWindow::newProcessingFlags, session, &CameraSession::setProcessingFlags);
    session->retryLater();

    statusBar()->setSizeGripEnabled(false);
    adjustSize();
}

MainWindow::~MainWindow()
{
    iconTimer->stop();
    session->retryTimer()->stop();
    messageLabel.reset();
    disconnectCamera();
    // A recording still open at the end was finished by the teardown; its end report
    // can no longer arrive, so list it here, before the lists write their catalogues.
    if (!recordingFile.isEmpty() && QFile::exists(recordingFile))
        ui->VideolistView->new_file(recordingFile);
    previewLabel.reset();
}

void MainWindow::initGui()
{
    setWindowTitle(ProductInfo::name());

    iconTimer = new QTimer(this);
    videoSize = QSize(640, 480);
    new HeapTrimmer(this);

    messageLabel = std::make_unique<QLabel>();
    messageLabel->setAutoFillBackground(true);
    messageLabel->setStyleSheet(QStringLiteral("border-width:4px"));
    messageLabel->setAlignment(Qt::AlignCenter);
    QFont messageFont = messageLabel->font();
    messageFont.setWeight(75);
    messageFont.setPointSize(14);
    messageLabel->setFont(messageFont);
    messageLabel->setWordWrap(true);
    QPalette messagePalette = messageLabel->palette();
    messagePalette.setColor(QPalette::All, messageLabel->backgroundRole(), Qt::white);
    messagePalette.setColor(QPalette::All, messageLabel->foregroundRole(), Qt::black);
    messageLabel->setPalette(messagePalette);
    messageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLabel->hide();

    resolutionGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);

    ui->mainToolBar->addSeparator();

    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);

    scaleBarGroup = new QActionGroup(this);
    scaleBarGroup->addAction(ui->actionScaleBarOn);
    scaleBarGroup->addAction(ui->actionScaleBarOff);
    (GlobalSettings::instance()->showScaleBar ? ui->actionScaleBarOn : ui->actionScaleBarOff)->setChecked(true);

    ui->mainToolBar->setIconSize(QSize(32, 32));

    // A QIcon made from a missing file is not null, so ask whether the file reads.
    // A picture larger than any icon (a damaged or hostile file) is not loaded at all.
    const QString brandingIcon = GlobalSettings::instance()->iconFile;
    QImageReader iconReader(brandingIcon);
    const QSize iconSize = iconReader.size();
    if (!brandingIcon.isEmpty() && iconReader.canRead() && iconSize.width() <= 4096 && iconSize.height() <= 4096)
        setWindowIcon(QIcon(brandingIcon));

    if (crossingVisible)
        ui->actionDisplay_crossing->setChecked(true);
    else
        ui->actionOff_2->setChecked(true);
    ui->frameLabel->crosshairOn = crossingVisible;

    for (QAction *entry : ui->menuPreview_Size->actions()) {
        entry->setCheckable(true);
        resolutionGroup->addAction(entry);
        entry->setVisible(false);
    }
    for (QAction *entry : ui->menuLanguage->actions())
        languageGroup->addAction(entry);
    ui->actionCamera_Settings->setEnabled(false);
    cameraChoiceGroup = new QActionGroup(this);

    // Shows a hovered photo as the live view shows frames: whole, at its own aspect.
    previewLabel = std::make_unique<FrameLabel>();
    previewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    previewLabel->hide();
}

void MainWindow::connectMySlots()
{
    connect(ui->actionAbout_us, &QAction::triggered, this, &MainWindow::about);
    connect(ui->menuPreview_Size, &QMenu::triggered, this, &MainWindow::doPreviewSize);
    connect(ui->menuLanguage, &QMenu::triggered, this, &MainWindow::doLang);
    connect(ui->frameLabel, &FrameLabel::onMouseDoubleClickE, this, &MainWindow::doFrameDbClik);
    connect(ui->actionTimer, &QAction::triggered, this, &MainWindow::doTimer);
    connect(ui->actionCamera_Settings, &QAction::triggered, this, &MainWindow::doCameraSettings);
    connect(ui->menuCamera, &QMenu::triggered, this, &MainWindow::doChooseCamera);
    connect(ui->actionPhotos_Directory, &QAction::triggered, this, &MainWindow::doSelPhotoDir);
    connect(ui->actionVideos_Directory, &QAction::triggered, this, &MainWindow::doSelVideoDir);
    connect(ui->PhotolistView, &PhotoView::mouseInItem, this, &MainWindow::doMouseInItem);
    connect(ui->PhotolistView, &PhotoView::mouseOutItem, this, &MainWindow::doMouseOutItem);
    connect(ui->actionDisplay_crossing, &QAction::triggered, this, &MainWindow::ShowCrossing);
    connect(ui->actionOff_2, &QAction::triggered, this, &MainWindow::ShowCrossing);
    connect(ui->frameLabel, &FrameLabel::onExitFullScreen, this, &MainWindow::doEscapeEvent);
    connect(ui->actionScaleBarOn, &QAction::toggled, this, &MainWindow::doShowScaleBar);
    connect(ui->actionCalibrations, &QAction::triggered, this, &MainWindow::doCalibrations);
    connect(CalibrationStore::shared(), &CalibrationStore::changed, this, &MainWindow::calibrationsChanged);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The other windows close first, each with its own prompt: one that stays open
    // (Cancel in an annotation window's prompt) cancels the whole close, and the
    // program goes on as it was, camera and all.
    QList<QPointer<QWidget>> others;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            others << window;
    }
    for (const QPointer<QWidget> &window : qAsConst(others)) {
        if (window && window->isVisible() && !window->close()) {
            event->ignore();
            return;
        }
    }
    GlobalSettings::instance()->saveSettings();
    // Recordings started by the timed capture dialog leave "Video" unchecked, and
    // they need finishing just the same.
    if (session->isOpen() && capture->recordingsPending() > 0)
        emit stopCapture();
    event->accept();
}

// ---------------------------------------------------------------------------
// Camera connection and capture

QSize MainWindow::requestedLiveSize(int deviceType, int storedDeviceType, const QSize &storedSize)
{
    if (deviceType == unknownDeviceType)
        return QSize(1280, 720);
    if (deviceType == storedDeviceType && storedSize.width() >= 1280)
        return storedSize;
    return QSize(1280, 1024);
}

int MainWindow::currentCameraIndex() const
{
    return session->cameraIndex();
}

QTimer *MainWindow::cameraRetryTimer() const
{
    return session->retryTimer();
}

QTimer *MainWindow::frameWatchdogTimer() const
{
    return session->frameWatchdog();
}

void MainWindow::doCameraTimer()
{
    if (session->isOpen()) {
        session->retryTimer()->stop();
        return;
    }
    // A camera still opening in the background is waited for, not opened again.
    if (session->isOpening())
        return;
    const QSize stored = GlobalSettings::instance()->videoSize;
    connectToCamera(stored.width(), stored.height());
}

void MainWindow::showResolutionEntries(int deviceType)
{
    QList<QAction *> shown;
    switch (deviceType) {
    case 1:
        shown = {ui->action1280_1024, ui->action1920_1080, ui->action2048_1536,
                 ui->action2320_1744, ui->action2592_1944};
        break;
    case 4:
        shown = {ui->action640_480, ui->action1280_720, ui->action1920_1080};
        break;
    case 5:
        shown = {ui->action640_480, ui->action1280_720, ui->action1280_960};
        break;
    case 6:
        ui->action800_600->setEnabled(true);
        shown = {ui->action800_600, ui->action1280_960, ui->action1600_1200, ui->action2048_1536};
        break;
    case 2:
    case 7:
        shown = {ui->action640_480, ui->action1280_720};
        if (isCamSize(session->source(), session->cameraIndex(), 1280, 1024))
            shown << ui->action1280_1024;
        shown << ui->action1920_1080;
        break;
    default:
        break;
    }
    for (QAction *entry : shown)
        entry->setVisible(true);
}

void MainWindow::connectToCamera(int width, int height)
{
    if (session->isOpen())
        disconnectCamera();

    for (QAction *entry : ui->menuPreview_Size->actions()) {
        entry->setCheckable(true);
        entry->setVisible(false);
    }

    // A stream named on the command line is the camera itself (the session finds it
    // whatever is attached). It delivers the one size it has, so no sizes are offered
    // and none is stored; and as opening it starts it and waits for its first
    // picture, which may take seconds, it is opened off this thread.
    const bool stream = session->source().kind() == CameraSource::Kind::Stream;
    const CameraSession::Choice choice = session->choose();
    const int deviceType = choice.detection.deviceType;
    const int cameraIndex = choice.cameraIndex;

    GlobalSettings *settings = GlobalSettings::instance();
    QSize requested = requestedLiveSize(deviceType, settings->lastDeviceType, QSize(width, height));
    // An attempt that finds nothing attached keeps the stored model, so that a camera
    // plugged back in (or attached after a start without it) gets its stored size again.
    // A camera of no known model, or a stream, leaves the stored model alone as well.
    if (!stream && (deviceType != unknownDeviceType || choice.detection.cameraIndex != -1))
        settings->lastDeviceType = deviceType;
    genericCamera = choice.generic;
    // A camera of no known model offers its own sizes in place of the models'
    // entries, and is not opened to try theirs.
    if (genericCamera.index >= 0)
        requested = choice.genericSize;
    else if (!stream)
        showResolutionEntries(deviceType);
    showGenericSizes(choice.genericSizes);
    showCameraChoice(choice.genericCameras);
    cameraNameLabel->setText(genericCamera.index >= 0 ? genericCamera.name : QString());

    // The menu shows the stored choice also while no camera is there, so that
    // choosing "Off" then is not a click on what already shows.
    ui->actionON->setChecked(settings->showDateTime);
    if (!settings->showDateTime)
        ui->actionOff->setChecked(true);

    if (cameraIndex == -1) {
        showNoCameraMessage();
        return;
    }

    messageLabel->setParent(nullptr);
    messageLabel->hide();
    sizeInfoLabel->clear();
    ui->menuBar->setVisible(true);
    ui->menuBar->setEnabled(true);
    // Enabled once the camera has opened.
    for (QAction *command : {ui->actionPhoto, ui->actionVideo, ui->actionTimer}) {
        command->setVisible(true);
        command->setEnabled(false);
    }
    if (stream) {
        session->openInBackground(cameraIndex, requested);
        return;
    }
    cameraOpened(session->open(cameraIndex, requested));
}

void MainWindow::cameraOpened(bool opened)
{
    if (!opened) {
        // A camera that is found but cannot be opened (busy, or gone again) is
        // reported like a missing one, and the attempts go on. Lacking the right
        // to open it, or given a source that does not open, the user is told why.
        bool lasting = false;
        const QString text = capture->cameraOpenFailure(80, &lasting);
        if (!lasting) {
            showCameraMessage(text);
            return;
        }
        // Written once to the terminal, not at every attempt; a long pipeline in full
        // there, only its start in the picture.
        const QString logged = capture->cameraOpenFailure(0);
        if (logged != lastCameraWarning)
            qCWarning(logCamera).noquote() << logged;
        lastCameraWarning = logged;
        showCameraMessage(text);
        return;
    }
    lastCameraWarning.clear();
    for (QAction *command : {ui->actionPhoto, ui->actionVideo, ui->actionTimer})
        command->setEnabled(true);

    // A check that is already set emits nothing, and switches chosen while no thread
    // ran went nowhere: every new thread starts with the current ones.
    session->setProcessingFlags(processingFlags);

    showCameraControls();
    updateSizeInfo();

    // Lowest priority short of idle: on Linux idle means SCHED_IDLE, under which any
    // other busy process (the encoder included) starves the camera and frames are lost.
    session->start(QThread::LowPriority, true);
}

void MainWindow::showNoCameraMessage()
{
    showCameraMessage(tr("No device detected, please connect your Camera directly to your PC USB port!"));
}

void MainWindow::showCameraMessage(const QString &text)
{
    messageLabel->hide();
    messageLabel->setText(text);
    messageLabel->adjustSize();
    ui->frameLabel->update();

    messageLabel->setParent(ui->frameLabel);
    QPalette palette = messageLabel->palette();
    palette.setColor(QPalette::All, messageLabel->backgroundRole(), Qt::white);
    palette.setColor(QPalette::All, messageLabel->foregroundRole(), Qt::black);
    messageLabel->setPalette(palette);
    messageLabel->move((ui->frameLabel->width() - messageLabel->width()) / 2,
                       (ui->frameLabel->height() - messageLabel->height()) / 2);
    messageLabel->show();
    messageLabel->repaint();

    ui->menuBar->show();
    for (QAction *command : {ui->actionPhoto, ui->actionVideo, ui->actionTimer, ui->actionCamera_Settings})
        command->setEnabled(false);
    update();
    repaint();
}

void MainWindow::disconnectCamera()
{
    session->close();
}

void MainWindow::cameraLost()
{
    {
        QSignalBlocker blocker(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    // The last picture would pass for a live one and be captured by the commands.
    ui->frameLabel->clear();
    updateSizeInfo();
    if (cameraSettings)
        cameraSettings->cameraDisconnected();
    showNoCameraMessage();
}

void MainWindow::showCameraControls()
{
    ui->actionCamera_Settings->setEnabled(session->hasControls());
    if (!cameraSettings || !session->hasControls())
        return;
    if (std::unique_ptr<CameraControls> controls = session->source().openControls(session->cameraIndex()))
        cameraSettings->setCamera(std::move(controls), session->cameraKey(), session->cameraName());
}

void MainWindow::showGenericSizes(const QList<QSize> &sizes)
{
    dropEntries(genericSizeEntries, ui->menuPreview_Size, resolutionGroup);
    genericSizeEntries.clear();
    for (const QSize &size : sizes) {
        // Written as the model entries are, which the resolution commands read.
        auto *entry = new QAction(QString("%1*%2").arg(size.width()).arg(size.height()), ui->menuPreview_Size);
        entry->setObjectName(QString("actionSize_%1x%2").arg(size.width()).arg(size.height()));
        entry->setCheckable(true);
        resolutionGroup->addAction(entry);
        ui->menuPreview_Size->addAction(entry);
        genericSizeEntries << entry;
    }
}

void MainWindow::showCameraChoice(const QList<GenericCamera> &cameras)
{
    dropEntries(ui->menuCamera->actions(), ui->menuCamera, cameraChoiceGroup);
    const bool choice = cameras.size() > 1;
    ui->menuCamera->menuAction()->setVisible(choice);
    if (!choice)
        return;
    for (const GenericCamera &camera : cameras) {
        auto *entry = new QAction(camera.name, ui->menuCamera);
        entry->setObjectName(QString("actionCamera_%1").arg(camera.index));
        entry->setCheckable(true);
        entry->setChecked(camera.index == genericCamera.index);
        entry->setData(camera.name);
        cameraChoiceGroup->addAction(entry);
        ui->menuCamera->addAction(entry);
    }
}

void MainWindow::doChooseCamera(QAction *action)
{
    const QString name = action->data().toString();
    CameraSettingsStore::setChosenCamera(name);
    if (name == genericCamera.name || iconTimer->isActive())
        return;
    connectToCamera(videoSize.width(), videoSize.height());
    session->retryLater();
}

void MainWindow::doCameraSettings()
{
    if (!session->isOpen())
        return;
    if (!cameraSettings) {
        std::unique_ptr<CameraControls> controls = session->source().openControls(session->cameraIndex());
        if (!controls)
            return;
        cameraSettings = new CameraSettingsDialog(std::move(controls), session->cameraKey(), session->cameraName(), this);
        cameraSettings->setAttribute(Qt::WA_DeleteOnClose);
    }
    cameraSettings->show();
    cameraSettings->raise();
    cameraSettings->activateWindow();
}

void MainWindow::updateFrame(const QImage &frame)
{
    // Frames still queued when the camera was disconnected are dropped.
    if (frame.isNull() || !session->isOpen())
        return;
    ui->frameLabel->setPixmap(QPixmap::fromImage(frame));
    const QPixmap shown = ui->frameLabel->pixmap(Qt::ReturnByValue);
    videoSizeChanged(shown.width(), shown.height());
}

void MainWindow::reportFailure(const QString &text)
{
    qCWarning(logWindow).noquote() << text;
    statusBar()->showMessage(text, failureMessageMs);
}

void MainWindow::doCapturePhoto()
{
    // Listed when written (photoSaved); before the first frame, nothing happens.
    capture->takePhoto();
}

void MainWindow::doCaptureVideo(bool on)
{
    if (!capture->hasPicture())
        return;
    if (on) {
        const QString fileName = capture->prepareVideo();
        if (fileName.isEmpty()) {
            // Without its still picture the folder cannot take the video either.
            QSignalBlocker blocker(ui->actionVideo);
            ui->actionVideo->setChecked(false);
            return;
        }
        emit startCapture(fileName);
    } else if (capture->recordingsPending() > 0) {
        // Also before the start has been reported: the recording then ends with its
        // first frame.
        emit stopCapture();
    }
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    if (Status > 0) {
        recordingFile = aviFilename;
        iconTimer->start(500);
        connect(iconTimer, &QTimer::timeout, this, &MainWindow::doIconTimer, Qt::UniqueConnection);
        return;
    }
    disconnect(iconTimer, &QTimer::timeout, this, &MainWindow::doIconTimer);
    iconTimer->stop();
    ui->actionVideo->setIcon(QIcon(QString::fromLatin1(videoIcon)));
    {
        QSignalBlocker blocker(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    if (Status < 0) {
        // The writer did not open: nothing was recorded (the service says why); the
        // still picture stays.
        recordingFile.clear();
        return;
    }
    recordingFile.clear();
    // A recording whose folder was removed while it ran has left nothing to list.
    if (!aviFilename.isEmpty() && QFile::exists(aviFilename))
        withWaitCursor([&] { ui->VideolistView->new_file(aviFilename); });
}

void MainWindow::doIconTimer()
{
    ui->actionVideo->setIcon(QIcon(QString::fromLatin1(iconToggle ? videoIcon : videoIconBlink)));
    iconToggle = !iconToggle;
}

// ---------------------------------------------------------------------------
// Window commands

void MainWindow::setLanguage(bool, QTranslator *translator)
{
    this->translator = translator;
    GlobalSettings *settings = GlobalSettings::instance();
    const QStringList folders = TranslationFolders::forExecutable(QCoreApplication::applicationDirPath());
    QTranslator probe;
    bool matched = false;
    for (QAction *entry : ui->menuLanguage->actions()) {
        entry->setCheckable(true);
        if (TranslationFolders::load(&probe, entry->statusTip() + ".qm", folders)) {
            entry->setCheckable(true);
            entry->setEnabled(true);
            entry->setVisible(true);
            if (settings->language.toUpper() == entry->statusTip().toUpper()) {
                entry->setChecked(true);
                matched = true;
                doLang(entry);
            }
        } else {
            entry->setEnabled(false);
            entry->setChecked(false);
            entry->setVisible(false);
        }
    }
    if (!matched) {
        ui->actionEnglish->setChecked(true);
        settings->language = QStringLiteral("None");
    }
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doLang(QAction *action)
{
    GlobalSettings *settings = GlobalSettings::instance();
    const QString identifier = action->statusTip();
    if (translator
        && TranslationFolders::load(translator, identifier,
                                    TranslationFolders::forExecutable(QCoreApplication::applicationDirPath()))) {
        // Installed anew so that it takes precedence over any other translator.
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
        settings->language = identifier;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    ui->retranslateUi(this);
    ui->PhotolistView->retranslateUi();
    ui->VideolistView->retranslateUi();
    updateScaleBarEntry();
    setWindowTitle(ProductInfo::name());
}

void MainWindow::setPrompts(std::shared_ptr<Prompts> newPrompts)
{
    prompts = QtPrompts::orStandard(std::move(newPrompts));
    ui->PhotolistView->setPrompts(prompts);
    ui->VideolistView->setPrompts(prompts);
}

void MainWindow::doSelPhotoDir()
{
    GlobalSettings *settings = GlobalSettings::instance();
    qCDebug(logWindow).noquote() << "Photo dir = " + settings->photoDir;
    settings->setPhotoDir(prompts->existingDirectory(this, QStringLiteral("Photo"), settings->photoDir));
    watchCaptureFolders();
}

void MainWindow::doSelVideoDir()
{
    GlobalSettings *settings = GlobalSettings::instance();
    qCDebug(logWindow).noquote() << "Video dir = " + settings->videoDir;
    settings->setVideoDir(prompts->existingDirectory(this, QStringLiteral("Video"), settings->videoDir));
    watchCaptureFolders();
}

void MainWindow::watchCaptureFolders()
{
    const GlobalSettings *settings = GlobalSettings::instance();
    ui->PhotolistView->catalogue()->watchFolder(settings->photoDir);
    ui->VideolistView->catalogue()->watchFolder(settings->videoDir);
}

QSize MainWindow::resolutionFromText(const QString &text)
{
    const int star = text.indexOf('*');
    if (star <= 0)
        return QSize();
    bool widthOk = false;
    bool heightOk = false;
    const int width = text.left(star).toInt(&widthOk, 10);
    const int height = text.mid(star + 1).section(' ', 0, 0).toInt(&heightOk, 10);
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return QSize();
    return QSize(width, height);
}

void MainWindow::doPreviewSize(QAction *action)
{
    // A recording keeps the frame size it started with.
    if (!session->isOpen() || capture->recordingsPending() > 0)
        return;
    const QSize size = resolutionFromText(action->text());
    if (!size.isValid())
        return;
    session->changeSize(size);
    updateSizeInfo();
}

void MainWindow::updateSizeInfo()
{
    if (!session->isOpen()) {
        // No picture, no size; a hovered photo keeps showing its own.
        if (!hoverActive)
            sizeInfoLabel->clear();
        return;
    }
    videoSize = session->inputSize();
    videoSizeChanged(videoSize.width(), videoSize.height());
    // The stored size belongs to the models of the tables; other cameras keep their
    // own, and a stream, standing in for the camera for one run, keeps none.
    if (genericCamera.index >= 0)
        CameraSettingsStore::setVideoSize(session->cameraKey(), videoSize);
    else if (session->source().kind() != CameraSource::Kind::Stream)
        GlobalSettings::instance()->videoSize = videoSize;
    updateScaleBarEntry();
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString text = QString::number(width) + "*" + QString::number(height);
    for (QAction *entry : ui->menuPreview_Size->actions()) {
        if (entry->text().contains(text, Qt::CaseSensitive))
            entry->setChecked(true);
    }
    if (!hoverActive)
        sizeInfoLabel->setText(text);
}

void MainWindow::doFullScreen(bool checked)
{
    if (checked) {
        ui->frameLabel->enterFullScreen();
        return;
    }
    ui->frameLabel->setText(QString());
    ui->frameLabel->exitFullScreen();
    update();
    repaint();
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

void MainWindow::doEscapeEvent()
{
    if (ui->frameLabel->isFullScreen())
        ui->actionFullscreen_mode->toggle();
}

void MainWindow::doShowScaleBar(bool on)
{
    GlobalSettings::instance()->showScaleBar = on;
    sendProcessingFlags();
}

void MainWindow::doCalibrations()
{
    auto *dialog = new CalibrationsDialog(CalibrationStore::shared(), prompts, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainWindow::calibrationsChanged()
{
    // The stored magnification is the current calibration's, where one is set.
    if (const std::optional<Calibration> current = CalibrationStore::shared()->current())
        GlobalSettings::instance()->systemMagnification = float(current->magnification);
    updateScaleBarEntry();
    sendProcessingFlags();
}

void MainWindow::updateScaleBarEntry()
{
    const std::optional<Calibration> current = CalibrationStore::shared()->current();
    QString text;
    if (!current) {
        text = tr("No scale bar without a calibration: calibrate on a photo in its preview window (Measure > "
                  "Calibrate...)");
    } else if (session->isOpen() && !current->fits(videoSize)) {
        text = tr("The calibration \"%1\" (%2*%3) does not fit the live picture (%4*%5)")
                   .arg(current->name)
                   .arg(current->referenceSize.width())
                   .arg(current->referenceSize.height())
                   .arg(videoSize.width())
                   .arg(videoSize.height());
    } else {
        text = tr("Calibration: %1").arg(current->name);
    }
    ui->actionScaleBarInfo->setText(text);
    ui->actionScaleBarOn->setEnabled(current.has_value());
}

void MainWindow::sendProcessingFlags()
{
    processingFlags.scaleBar.reset();
    if (GlobalSettings::instance()->showScaleBar)
        processingFlags.scaleBar = CalibrationStore::shared()->current();
    emit newProcessingFlags(processingFlags);
}

void MainWindow::doShowDateTime(bool on)
{
    GlobalSettings::instance()->showDateTime = on;
    processingFlags.dateTime = on;
    sendProcessingFlags();
}

void MainWindow::ShowCrossing()
{
    crossingVisible = ui->actionDisplay_crossing->isChecked();
    GlobalSettings::instance()->showCrossing = crossingVisible;
    ui->frameLabel->crosshairOn = crossingVisible;
    ui->frameLabel->update();
}

void MainWindow::doTimer()
{
    auto *timer = new MyTimer(this);
    timer->setPrompts(prompts);
    // The series' photos and recordings are the capture service's; the window lists
    // and reports them as it does its own.
    connect(timer, &MyTimer::doCapture, capture, [this] { capture->takePhoto(); });
    connect(timer, &MyTimer::doRecord, capture, &CaptureService::setRecording);
    timer->setModal(true);
    timer->show();
}

void MainWindow::about()
{
    const QString text = "<h4>" + ProductInfo::name() + "</h4><p>" + "Version " + ProductInfo::version()
                         + "</p>" + GlobalSettings::instance()->noticeText;
    prompts->about(this, tr("About us..."), text);
}

void MainWindow::doMouseInItem(const QString &path)
{
    if (!QFile::exists(path)) {
        // Nothing to show: the live picture and its size, not the last photo hovered.
        doMouseOutItem();
        return;
    }
    hoverActive = true;
    // Reports come with every pointer movement; re-parenting each time would flicker.
    if (previewLabel->parentWidget() != ui->frameLabel)
        previewLabel->setParent(ui->frameLabel);
    previewLabel->setFixedSize(ui->frameLabel->size());
    previewLabel->move(0, 0);
    if (previewPath != path) {
        const QPixmap photo(path);
        previewLabel->setToolTip(QString::number(photo.width()) + "*" + QString::number(photo.height()));
        previewLabel->setPixmap(photo);
        previewPath = path;
    }
    sizeInfoLabel->setText(previewLabel->toolTip());
    previewLabel->show();
}

void MainWindow::doMouseOutItem()
{
    hoverActive = false;
    if (!previewLabel->isVisible())
        return;
    previewLabel->clear();
    previewPath.clear();
    previewLabel->hide();
    previewLabel->setFixedSize(0, 0);
    updateSizeInfo();
}
