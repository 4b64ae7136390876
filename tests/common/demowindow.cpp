/*
 * Sets up the main window for window tests. freshStart puts the virtual camera, the home folder
 * and the settings into a first-run state. connect writes the stored camera type and video size
 * into the global settings before it builds the window, so they are in place when the window
 * starts. It then drives one camera step itself and waits until a live picture is shown.
 */
#include "tests/common/demowindow.h"

#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/virtualcamera.h"
#include "common/globalsettings.h"
#include "tests/common/testenvironment.h"

#include <QtTest>

void DemoWindow::freshStart()
{
    VirtualCamera::setPlugged(true);
    TestEnvironment::resetHome();
    TestEnvironment::resetSettings();
}

void DemoWindow::connect(std::unique_ptr<MainWindow> &window, int storedType, const QSize &storedSize,
                         const CameraSource &source)
{
    GlobalSettings *settings = GlobalSettings::instance();
    settings->lastDeviceType = storedType;
    settings->videoSize = storedSize;
    window = std::make_unique<MainWindow>(source);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Runs the camera timer's step directly, so the camera opens now instead of whenever the timer
    // next fires.
    window->doCameraTimer();
    // QVERIFY returns from connect on failure, so the later steps are skipped and the caller only
    // learns of it through the test's failed state.
    QVERIFY(window->cameraSession().isOpen());
    const FrameLabel *live = window->form().frameLabel;
    QTRY_VERIFY_WITH_TIMEOUT(!live->pixmap(Qt::ReturnByValue).isNull(), 10000);
}
