#pragma once

#include "platform/cameracontrols.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QEvent;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// "Camera Settings": one row per control the connected camera reports, built
// from what it reports: a slider with its value for an integer, a check box for
// a boolean, a list for a menu. Controls that an automatic mode holds or that
// are read-only are shown disabled. A change goes to the camera at once and is
// kept for that camera; "Defaults" returns every control to the camera's default
// and forgets the kept values. What the camera refuses is reported below the
// rows; the live view is never touched. While the camera is disconnected its rows
// stay, disabled, under a line saying so.
class CameraSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // A dialog on the controls of the camera keyed cameraKey (see CameraSettingsStore), named cameraName.
    CameraSettingsDialog(std::unique_ptr<CameraControls> controls, const QString &cameraKey,
                         const QString &cameraName, QWidget *parent = nullptr);
    ~CameraSettingsDialog() override;

    // Shows the controls of another camera, or of the same one connected anew.
    void setCamera(std::unique_ptr<CameraControls> controls, const QString &cameraKey, const QString &cameraName);
    // The camera was pulled out: lets go of it and disables every row until setCamera.
    void cameraDisconnected();
    // The key of the camera shown.
    QString cameraKey() const;
    // The text reporting the last failure; empty when the last request succeeded.
    QString errorText() const;

public slots:
    // Returns every control to the camera's default and forgets the kept values.
    void restoreDefaults();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        CameraControls::Control control;
        QLabel *label = nullptr;
        QWidget *editor = nullptr;
        QLabel *valueLabel = nullptr; // integers only
    };

    void setupUi();
    void retranslateUi();
    // Reads the controls and builds a row for each.
    void rebuild();
    // Reads the controls again and shows their values and states; rebuilds when
    // the camera now reports other controls.
    void refresh();
    void addRow(const CameraControls::Control &control);
    // Sizes the rows' area so every value shows in full and every row, as far as
    // the screen allows, without scrolling.
    void fitRows();
    void showControl(Row &row);
    // Sends the editor's new value of the control with this id.
    void changeControl(quint32 id, int value);
    // A control's or menu entry's name in the user's language, when it is one the
    // drivers of UVC cameras use; the driver's own otherwise.
    static QString translatedName(const QString &driverName);

    std::unique_ptr<CameraControls> m_controls;
    QString m_cameraKey;
    QString m_cameraName;
    QList<Row> m_rows;
    int m_readError = 0; // the errno that stopped the controls being read, 0 when they were
    QList<CameraControls::Failure> m_failures; // of the last request

    QLabel *m_nameLabel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_rowsWidget = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPushButton *m_defaultsButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
