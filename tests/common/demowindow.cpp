#include "tests/common/demowindow.h"

#include "app/commandlineoptions.h"
#include "app/globalsettings.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/framelabel.h"
#include "capture/virtualcamera.h"
#include "tests/common/testenvironment.h"

#include <QtTest>

void DemoWindow::useVirtualCamera()
{
    CommandLineOptions options;
    options.demo = true;
    CommandLineOptions::setActive(options);
    TestEnvironment::setIdentity();
}

void DemoWindow::freshStart()
{
    VirtualCamera::setPlugged(true);
    TestEnvironment::resetHome();
    TestEnvironment::resetSettings();
}

void DemoWindow::connect(std::unique_ptr<MainWindow> &window, int storedType, const QSize &storedSize)
{
    GlobalSettings *settings = GlobalSettings::instance();
    settings->lastDeviceType = storedType;
    settings->videoSize = storedSize;
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->doCameraTimer();
    QVERIFY(window->cameraController());
    const FrameLabel *live = window->form().frameLabel;
    QTRY_VERIFY_WITH_TIMEOUT(!live->pixmap(Qt::ReturnByValue).isNull(), 10000);
}
