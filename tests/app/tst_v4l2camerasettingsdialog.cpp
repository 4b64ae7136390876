// "Camera Settings" on the V4L2 test camera: its rows are what the camera
// reports, a change reaches the camera at once and is kept for that camera, a
// refusal is reported and the row shows what the camera holds, and "Defaults"
// returns the camera to its defaults and forgets what was kept.

#include "app/camerasettingsdialog.h"
#include "capture/camerasettingsstore.h"
#include "platform/v4l2cameracontrols.h"
#include "tests/common/testenvironment.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// cameraId is both the name given to V4l2TestCamera for loading and reading values and the first
// word of every control log entry; cameraKey is the separate key under which the dialog keeps
// values in CameraSettingsStore.
const QString cameraId = "refusing";
const QString cameraKey = "1b3f:2247";

} // namespace

// Every test meets the "refusing" camera freshly loaded, with an empty control log and no kept
// values, so the log and store comparisons see only that test's own changes.
class TestV4l2CameraSettingsDialog : public QObject
{
    Q_OBJECT
private:
    // Built in init and destroyed in cleanup, so no widget state carries from one test to the
    // next.
    std::unique_ptr<CameraSettingsDialog> dialog;

    template<typename Editor>
    Editor *editor(const QString &key)
    {
        // Finds a row's editor by the object name "control_" plus the control key; a type mismatch
        // gives null, which lets callers probe slider, check box and list in turn.
        return dialog->findChild<Editor *>("control_" + key);
    }

    // Renders one row as a single string of its label, editor class and state, so a whole row is
    // checked in one comparison; brightness at rest gives "Brightness: QSlider -64..64 at 0
    // showing 0".
    QString rowState(const QString &key)
    {
        auto *label = dialog->findChild<QLabel *>("label_" + key);
        QWidget *widget = dialog->findChild<QWidget *>("control_" + key);
        if (!label || !widget)
            return "missing";
        QString state = label->text() + ": " + widget->metaObject()->className();
        if (auto *slider = qobject_cast<QSlider *>(widget)) {
            // The separate "value_" label is included, so a shown number that differs from the
            // slider position fails the row.
            state += QString(" %1..%2 at %3 showing %4")
                         .arg(slider->minimum())
                         .arg(slider->maximum())
                         .arg(slider->value())
                         .arg(dialog->findChild<QLabel *>("value_" + key)->text());
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            state += box->isChecked() ? " checked" : " unchecked";
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            state += " [" + items.join("|") + "] at " + list->currentText();
        }
        if (!widget->isEnabled())
            state += " disabled (" + widget->toolTip() + ")";
        return state;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(V4l2TestCamera::isPreloaded(), "runs with the V4L2 test camera preloaded");
        TestEnvironment::setIdentity();
        TestEnvironment::resetHome();
    }

    void init()
    {
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description(cameraId)}));
        V4l2TestCamera::clearControlLog();
        CameraSettingsStore::clearControlValues(cameraKey);
        // The lone description, loaded without an "@" node, is opened at /dev/video0; cameraKey
        // and the display name are passed separately from the device path.
        dialog = std::make_unique<CameraSettingsDialog>(std::make_unique<V4l2CameraControls>("/dev/video0"), cameraKey,
                                                        "Generic UVC Microscope");
        dialog->show();
    }

    void cleanup()
    {
        dialog.reset();
    }

    void rows_showWhatTheCameraReports()
    {
        QCOMPARE(dialog->windowTitle(), QString("Camera Settings"));
        QCOMPARE(dialog->findChild<QLabel *>("cameraNameLabel")->text(), QString("Generic UVC Microscope"));
        // Order follows the key list below, not the dialog's layout; white balance temperature and
        // exposure are disabled while their automatic partners are on, and sharpness is read-only.
        const QStringList expected = {
            "Brightness: QSlider -64..64 at 0 showing 0",
            "Contrast: QSlider 0..64 at 32 showing 32",
            "White Balance, Automatic: QCheckBox checked",
            "Power Line Frequency: QComboBox [Disabled|50 Hz|60 Hz] at 50 Hz",
            "White Balance Temperature: QSlider 2800..6500 at 4600 showing 4600 disabled "
            "(Held by the camera's automatic mode)",
            "Sharpness: QSlider 0..6 at 3 showing 3 disabled (Read-only)",
            "Auto Exposure: QComboBox [Manual Mode|Aperture Priority Mode] at Aperture Priority Mode",
            "Exposure Time, Absolute: QSlider 1..5000 at 157 showing 157 disabled "
            "(Held by the camera's automatic mode)",
        };
        QStringList shown;
        for (const QString &key : {"brightness", "contrast", "white_balance_automatic", "power_line_frequency",
                                   "white_balance_temperature", "sharpness", "auto_exposure", "exposure_time_absolute"})
            shown << rowState(key);
        QCOMPARE(shown, expected);
        QVERIFY(dialog->errorText().isEmpty());
    }

    // "moved" is what the editor is set to and "sent" what the camera must receive: contrast moved
    // to 33, between the camera's steps, must go out as 34 and leave the slider at 34.
    void change_reachesTheCameraAtOnce_andIsKept_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("sent");
        QTest::addRow("slider") << "brightness" << -12 << -12;
        QTest::addRow("slider between the camera's steps") << "contrast" << 33 << 34;
        QTest::addRow("check box") << "white_balance_automatic" << 0 << 0;
        // For the list, "moved" is item data found with findData, not a row index.
        QTest::addRow("list") << "power_line_frequency" << 2 << 2;
    }

    void change_reachesTheCameraAtOnce_andIsKept()
    {
        QFETCH(QString, control);
        QFETCH(int, moved);
        QFETCH(int, sent);
        // Only one branch matches, because editor<T> returns null when the row's widget is of
        // another type.
        if (auto *slider = editor<QSlider>(control))
            slider->setValue(moved);
        else if (auto *box = editor<QCheckBox>(control))
            box->setChecked(moved != 0);
        else
            editor<QComboBox>(control)->setCurrentIndex(editor<QComboBox>(control)->findData(moved));
        // Exactly one log entry, so the change reaches the camera once and is not repeated by the
        // editor's own signals.
        QCOMPARE(V4l2TestCamera::controlLog(), QStringList{QString("refusing %1 %2 %2").arg(control).arg(sent)});
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, control), sent);
        // The store holds just the changed control, not a snapshot of every row.
        QCOMPARE(CameraSettingsStore::controlValues(cameraKey), (QMap<QString, int>{{control, sent}}));
        if (auto *slider = editor<QSlider>(control)) {
            QCOMPARE(slider->value(), sent);
            QCOMPARE(dialog->findChild<QLabel *>("value_" + control)->text(), QString::number(sent));
        }
        QVERIFY(dialog->errorText().isEmpty());
    }

    // Turning an automatic mode off enables the control it held and turning it on disables it
    // again; the freed exposure slider then writes straight to the camera.
    void switch_freesTheControlItHeld()
    {
        auto *exposure = editor<QSlider>("exposure_time_absolute");
        QVERIFY(!exposure->isEnabled());
        auto *mode = editor<QComboBox>("auto_exposure");
        mode->setCurrentIndex(mode->findText("Manual Mode"));
        QVERIFY(exposure->isEnabled());
        exposure->setValue(800);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "exposure_time_absolute"), 800);

        auto *temperature = editor<QSlider>("white_balance_temperature");
        editor<QCheckBox>("white_balance_automatic")->setChecked(false);
        QVERIFY(temperature->isEnabled());
        editor<QCheckBox>("white_balance_automatic")->setChecked(true);
        QVERIFY(!temperature->isEnabled());
    }

    void refusal_isReported_andTheRowShowsWhatTheCameraHolds_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("report");
        // Each row names a control that the refusing camera rejects with a given errno; the report
        // is the control's label followed by the system text for that errno.
        QTest::addRow("busy") << "gain" << "Gain could not be set: " + qt_error_string(EBUSY);
        QTest::addRow("failing") << "hue" << "Hue could not be set: " + qt_error_string(EIO);
        QTest::addRow("invalid") << "gamma" << "Gamma could not be set: " + qt_error_string(EINVAL);
    }

    void refusal_isReported_andTheRowShowsWhatTheCameraHolds()
    {
        QFETCH(QString, control);
        QFETCH(QString, report);
        auto *slider = editor<QSlider>(control);
        const int held = slider->value();
        slider->setValue(held + 5);
        QCOMPARE(dialog->errorText(), report);
        QVERIFY(dialog->findChild<QLabel *>("errorLabel")->isVisible());
        // After the refusal the slider is back at the held value, matching what the camera still
        // reports rather than the position it was moved to.
        QCOMPARE(slider->value(), held);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, control), held);
        // A refused value is not kept.
        QVERIFY(CameraSettingsStore::controlValues(cameraKey).isEmpty());
        // The next change that the camera takes clears the report.
        editor<QSlider>("brightness")->setValue(3);
        QVERIFY(dialog->errorText().isEmpty());
        QVERIFY(!dialog->findChild<QLabel *>("errorLabel")->isVisible());
    }

    void unplugged_isReported_andNothingCanBeChanged()
    {
        // Unplugged while the dialog stays open with its controls object for /dev/video0.
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, false));
        auto *brightness = editor<QSlider>("brightness");
        brightness->setValue(20);
        QCOMPARE(dialog->errorText(), QString("Brightness could not be set: the camera is no longer connected."));
        // The failed row and the Defaults button are disabled after the camera is found gone, and
        // nothing is kept.
        QVERIFY(!brightness->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton *>("defaultsButton")->isEnabled());
        QVERIFY(CameraSettingsStore::controlValues(cameraKey).isEmpty());

        // Connected anew, the dialog shows the new device.
        QVERIFY(V4l2TestCamera::setPlugged(cameraId, true));
        // The dialog takes a newly opened controls object; its rows are editable again and the old
        // report is cleared.
        dialog->setCamera(std::make_unique<V4l2CameraControls>("/dev/video0"), cameraKey, "Generic UVC Microscope");
        QVERIFY(editor<QSlider>("brightness")->isEnabled());
        QVERIFY(dialog->errorText().isEmpty());
    }

    void defaults_returnEveryFreeControl_andForgetTheKeptValues()
    {
        editor<QSlider>("brightness")->setValue(30);
        // Index 0 is "Manual Mode", which frees the exposure slider for the next line; with
        // brightness and power line frequency that makes four kept values.
        editor<QComboBox>("auto_exposure")->setCurrentIndex(0);
        editor<QSlider>("exposure_time_absolute")->setValue(1200);
        editor<QComboBox>("power_line_frequency")->setCurrentIndex(0);
        QCOMPARE(CameraSettingsStore::controlValues(cameraKey).size(), 4);

        dialog->findChild<QPushButton *>("defaultsButton")->click();
        // Brightness 0 and exposure 157 match the values the rows showed at the start; the
        // exposure slider is disabled again once its automatic mode returns.
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "brightness"), 0);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "exposure_time_absolute"), 157);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "auto_exposure"), 3);
        QCOMPARE(V4l2TestCamera::controlValue(cameraId, "power_line_frequency"), 1);
        // Defaults also empties the store, so a later start does not reapply the old values.
        QVERIFY(CameraSettingsStore::controlValues(cameraKey).isEmpty());
        QCOMPARE(rowState("brightness"), QString("Brightness: QSlider -64..64 at 0 showing 0"));
        QVERIFY(!editor<QSlider>("exposure_time_absolute")->isEnabled());
        QVERIFY(dialog->errorText().isEmpty());
    }

    void noControls_saysSo()
    {
        QTemporaryDir scratch;
        const QString path = scratch.filePath("plain.camera");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A description with a format and a size but no control lines, written on the fly; loading
        // it replaces the refusing camera.
        file.write("usb 1b3f:2248\nformat MJPG\n size 640x480 30\n");
        file.close();
        QVERIFY(V4l2TestCamera::load({path}));
        dialog->setCamera(std::make_unique<V4l2CameraControls>("/dev/video0"), "1b3f:2248", "Plain");
        QCOMPARE(dialog->findChild<QLabel *>("emptyLabel")->text(), QString("The camera offers no settings."));
        QVERIFY(!dialog->findChild<QPushButton *>("defaultsButton")->isEnabled());
    }
};

QTEST_MAIN(TestV4l2CameraSettingsDialog)
#include "tst_v4l2camerasettingsdialog.moc"
