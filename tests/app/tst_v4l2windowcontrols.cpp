// The main window on a type 1 microscope of the V4L2 test camera: the control
// values kept for the camera are set whenever it connects, also after it was
// pulled out and plugged in again; a change made in "Camera Settings..." is kept
// and comes back with the camera; a kept value the camera refuses leaves the
// live view running.

#include "app/camerasettingsdialog.h"
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasettingsstore.h"
#include "capture/camerasource.h"
#include "common/globalsettings.h"
#include "tests/common/testenvironment.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString cameraId = "scope";
const QString cameraKey = "0c45:6366";

} // namespace

class TestV4l2WindowControls : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch;
    std::unique_ptr<MainWindow> window;

    bool showsLivePicture() const
    {
        return window->cameraSession().isOpen() && !window->form().frameLabel->pixmap(Qt::ReturnByValue).isNull();
    }

    // The type 1 microscope whose gamma the camera refuses to change.
    QString writeDescription()
    {
        QFile type1(V4l2TestCamera::description("type1"));
        if (!type1.open(QIODevice::ReadOnly))
            return QString();
        QByteArray text = type1.readAll();
        text.replace("control gamma min=72 max=500 step=1 default=100",
                     "control gamma min=72 max=500 step=1 default=100 refuse=EIO");
        const QString path = scratch.filePath(cameraId + ".camera");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return path;
    }

    // Every row of the dialog shows whole, its value unclipped, without scrolling.
    static void verifyRowsShowWhole(CameraSettingsDialog *dialog)
    {
        auto *area = dialog->findChild<QScrollArea *>("controlsArea");
        QVERIFY(area);
        // The test screen (800x600) has room for all of the type 1 microscope's rows.
        QVERIFY2(!area->verticalScrollBar()->isVisible(),
                 qPrintable(QString("rows %1 high in %2").arg(area->widget()->height()).arg(area->viewport()->height())));
        const QRect viewport = area->viewport()->rect();
        const QList<QWidget *> shown = dialog->findChildren<QWidget *>(QRegularExpression("^(value|control)_"));
        QVERIFY(shown.size() > 10);
        for (QWidget *widget : shown) {
            const QRect inViewport(widget->mapTo(area->viewport(), QPoint()), widget->size());
            QVERIFY2(viewport.contains(inViewport), qPrintable(widget->objectName()));
        }
        for (auto *value : dialog->findChildren<QLabel *>(QRegularExpression("^value_")))
            QVERIFY2(value->width() >= value->fontMetrics().horizontalAdvance(value->text()), qPrintable(value->objectName()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
        QVERIFY(scratch.isValid());
        TestEnvironment::setIdentity();
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        const QString description = writeDescription();
        QVERIFY(!description.isEmpty());
        qputenv("BRENNIC_SYSFS_ROOT", scratch.filePath("sys").toUtf8());
        QVERIFY(V4l2TestCamera::load({description}));
    }

    void cleanupTestCase()
    {
        window.reset();
        qunsetenv("BRENNIC_SYSFS_ROOT");
    }

    void keptValues_setAtEveryConnection_andChangesComeBackAfterReplug()
    {
        CameraSettingsStore::setControlValue(cameraKey, "brightness", 20);
        CameraSettingsStore::setControlValue(cameraKey, "gamma", 110);
        V4l2TestCamera::clearControlLog();
        GlobalSettings::instance()->lastDeviceType = 1;
        GlobalSettings::instance()->videoSize = QSize(1280, 1024);
        window = std::make_unique<MainWindow>(CameraSource::v4l2(scratch.filePath("sys")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->form().actionCamera_Settings->isEnabled());
        window->doCameraTimer();
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);

        // The refused gamma is tried and left; brightness is set; the picture goes on.
        QCOMPARE(V4l2TestCamera::controlLog(), (QStringList{"scope brightness 20 20", "scope gamma 110 EIO"}));
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "brightness"), 20);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "gamma"), 100);
        QVERIFY(window->form().actionCamera_Settings->isEnabled());

        window->form().actionCamera_Settings->trigger();
        auto *dialog = window->findChild<CameraSettingsDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>("cameraNameLabel")->text(), QString("USB2.0 Microscope"));
        auto *contrast = dialog->findChild<QSlider *>("control_contrast");
        QVERIFY(contrast);
        contrast->setValue(40);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "contrast"), 40);
        QCOMPARE(CameraSettingsStore::controlValues(cameraKey).value("contrast", -1), 40);

        verifyRowsShowWhole(dialog);

        // Pulled out: the window gives the camera up; the dialog stays, every row
        // disabled under a line saying why, and nothing is sent or kept.
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, false));
        QTRY_VERIFY_WITH_TIMEOUT(!window->cameraSession().isOpen(), 10000);
        QVERIFY(!window->form().actionCamera_Settings->isEnabled());
        QVERIFY2(dialog->errorText().contains("no longer connected"), qPrintable(dialog->errorText()));
        for (QWidget *editor : dialog->findChildren<QWidget *>(QRegularExpression("^control_")))
            QVERIFY2(!editor->isEnabled(), qPrintable(editor->objectName()));
        QVERIFY(!dialog->findChild<QPushButton *>("defaultsButton")->isEnabled());
        QTRY_VERIFY(dialog->findChild<QLabel *>("errorLabel")->isVisible());
        verifyRowsShowWhole(dialog);
        contrast->setValue(44);
        QVERIFY2(dialog->errorText().contains("no longer connected"), qPrintable(dialog->errorText()));
        QCOMPARE(CameraSettingsStore::controlValues(cameraKey).value("contrast", -1), 40);

        // Plugged in again, the camera starts at its defaults and gets the kept values back.
        V4l2TestCamera::clearControlLog();
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, true));
        QTRY_VERIFY_WITH_TIMEOUT(showsLivePicture(), 15000);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "brightness"), 20);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "contrast"), 40);
        const QStringList log = V4l2TestCamera::controlLog();
        QVERIFY2(log.contains("scope brightness 20 20") && log.contains("scope contrast 40 40"), qPrintable(log.join("; ")));
        // The open dialog shows the camera connected anew, in rows of its own.
        QVERIFY(dialog->errorText().isEmpty());
        contrast = dialog->findChild<QSlider *>("control_contrast");
        QVERIFY(contrast);
        QCOMPARE(contrast->value(), 40);
        QVERIFY(contrast->isEnabled());
        auto *brightness = dialog->findChild<QSlider *>("control_brightness");
        QVERIFY(brightness && brightness->isEnabled());
        QCOMPARE(brightness->value(), 20);
        QCOMPARE(dialog->findChild<QLabel *>("value_brightness")->text(), QString("20"));
        QVERIFY(dialog->findChild<QPushButton *>("defaultsButton")->isEnabled());
        QTRY_VERIFY(!dialog->findChild<QLabel *>("errorLabel")->isVisible());
        verifyRowsShowWhole(dialog);
    }
};

QTEST_MAIN(TestV4l2WindowControls)
#include "tst_v4l2windowcontrols.moc"
