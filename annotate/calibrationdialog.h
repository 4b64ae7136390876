#pragma once

#include "common/calibration.h"

#include <QDialog>
#include <QSize>

class CalibrationStore;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

// Asks how long a line drawn over a known distance is (for example on a stage
// micrometer), in which unit, and under which name to keep the calibration. OK adds
// the calibration to the store; a refused input is explained in the dialog, which
// stays open, and nothing is stored.
class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // For a line of linePixels on a picture of pictureSize; the store must outlive the dialog.
    CalibrationDialog(double linePixels, const QSize &pictureSize, CalibrationStore *store, QWidget *parent);

    // Adds the calibration when the store takes it; otherwise shows why and stays open.
    void accept() override;

    // The calibration made (valid once accepted).
    Calibration made() const { return m_made; }
    // None, or NotSaved when the calibration was made but could not be written.
    CalibrationRefusal outcome() const { return m_outcome; }
    // The reason shown for the last refusal; empty when there was none.
    QString errorText() const;

    // Sets every visible text in the current language.
    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Reads the magnification from the name, unless the user has typed one.
    void nameEdited(const QString &name);

    double m_linePixels;
    QSize m_pictureSize;
    CalibrationStore *m_store;
    Calibration m_made;
    CalibrationRefusal m_outcome = CalibrationRefusal::None;
    CalibrationRefusal m_shownRefusal = CalibrationRefusal::None;
    bool m_magnificationTyped = false;

    QLabel *m_info = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_magnificationLabel = nullptr;
    QLineEdit *m_lengthEdit = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QDoubleSpinBox *m_magnificationSpin = nullptr;
    QLabel *m_error = nullptr;
};
