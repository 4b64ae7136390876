/*
 * Dialog that turns a drawn line of known length into a calibration. The constructor lays out the
 * info text, the length with its unit, the name, the magnification and a hidden error label.
 * Typing a name fills the magnification from it until the user types a magnification. OK gathers
 * the fields into a request for the store's add(). When the store accepts it, or makes it but
 * cannot write it, the dialog closes; otherwise the reason is shown and the dialog stays open.
 */
#include "annotate/calibrationdialog.h"

#include "common/calibrationstore.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

CalibrationDialog::CalibrationDialog(double linePixels, const QSize &pictureSize, CalibrationStore *store,
                                     QWidget *parent)
    : QDialog(parent), m_linePixels(linePixels), m_pictureSize(pictureSize), m_store(store)
{
    setObjectName("CalibrationDialog");
    auto *layout = new QVBoxLayout(this);
    m_info = new QLabel(this);
    m_info->setObjectName("infoLabel");
    m_info->setWordWrap(true);
    layout->addWidget(m_info);

    auto *form = new QFormLayout;
    m_lengthEdit = new QLineEdit(this);
    m_lengthEdit->setObjectName("lengthEdit");
    m_unitCombo = new QComboBox(this);
    m_unitCombo->setObjectName("unitCombo");
    // Each entry carries the unit's int value, which accept() casts back to a LengthUnit.
    for (LengthUnit unit : physicalLengthUnits())
        m_unitCombo->addItem(lengthUnitSymbol(unit), int(unit));
    // The unit of the current calibration, or micrometres, is the likely one.
    const std::optional<Calibration> current = store->current();
    m_unitCombo->setCurrentIndex(m_unitCombo->findData(int(current ? current->unit : LengthUnit::Micrometre)));
    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(m_lengthEdit, 1);
    lengthRow->addWidget(m_unitCombo);
    m_lengthLabel = new QLabel(this);
    form->addRow(m_lengthLabel, lengthRow);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName("nameEdit");
    m_nameLabel = new QLabel(this);
    form->addRow(m_nameLabel, m_nameEdit);

    m_magnificationSpin = new QDoubleSpinBox(this);
    m_magnificationSpin->setObjectName("magnificationSpin");
    // A value of 0 shows the "unknown" special text set in retranslateUi().
    m_magnificationSpin->setRange(0.0, 10000.0);
    m_magnificationSpin->setDecimals(1);
    m_magnificationLabel = new QLabel(this);
    form->addRow(m_magnificationLabel, m_magnificationSpin);
    layout->addLayout(form);

    m_error = new QLabel(this);
    m_error->setObjectName("errorLabel");
    m_error->setWordWrap(true);
    m_error->setStyleSheet("color: #b00020;");
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttonBox");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CalibrationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalibrationDialog::reject);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CalibrationDialog::nameEdited);
    // A magnification the user typed is kept, whatever the name says afterwards.
    connect(m_magnificationSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
        // A value set by nameEdited() arrives while the name field has focus, so only the user's
        // own edits count as typed.
        if (m_magnificationSpin->hasFocus())
            m_magnificationTyped = true;
    });

    // Run once here so every label has its text before the dialog is shown.
    retranslateUi();
}

void CalibrationDialog::retranslateUi()
{
    setWindowTitle(tr("Calibrate"));
    m_info->setText(tr("The line is %1 pixels long. Enter the distance it spans on the object, and a name for this "
                       "calibration, for example the objective.")
                        .arg(QLocale().toString(m_linePixels, 'f', 1)));
    m_lengthLabel->setText(tr("Known length:"));
    m_nameLabel->setText(tr("Name:"));
    m_magnificationLabel->setText(tr("Magnification:"));
    m_magnificationSpin->setSpecialValueText(tr("unknown"));
    // The refusal is kept as a value rather than as text, so a language change can show it again
    // in the new language.
    if (m_shownRefusal != CalibrationRefusal::None)
        m_error->setText(calibrationRefusalText(m_shownRefusal));
}

void CalibrationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void CalibrationDialog::nameEdited(const QString &name)
{
    // Once m_magnificationTyped is set it is never cleared, so later name edits leave the value
    // alone.
    if (!m_magnificationTyped)
        m_magnificationSpin->setValue(Calibration::magnificationFromName(name));
}

QString CalibrationDialog::errorText() const
{
    // The label text counts only after a refusal has been shown.
    return m_shownRefusal != CalibrationRefusal::None ? m_error->text() : QString();
}

void CalibrationDialog::accept()
{
    CalibrationRequest request;
    request.linePixels = m_linePixels;
    request.lengthText = m_lengthEdit->text();
    request.unit = LengthUnit(m_unitCombo->currentData().toInt());
    request.name = m_nameEdit->text();
    request.magnification = m_magnificationSpin->value();
    request.pictureSize = m_pictureSize;
    // The store fills m_made with the calibration it made.
    const CalibrationRefusal refusal = m_store->add(request, &m_made);
    // NotSaved still closes the dialog, because the calibration was made; outcome() lets the
    // caller report the failed write.
    if (refusal == CalibrationRefusal::None || refusal == CalibrationRefusal::NotSaved) {
        m_outcome = refusal;
        QDialog::accept();
        return;
    }
    m_shownRefusal = refusal;
    m_error->setText(calibrationRefusalText(refusal));
    m_error->show();
    // Name refusals put the cursor in the name field and every other refusal in the length field,
    // with the text selected so typing replaces it.
    const bool aboutName = refusal == CalibrationRefusal::NameEmpty || refusal == CalibrationRefusal::NameTaken;
    QLineEdit *field = aboutName ? m_nameEdit : m_lengthEdit;
    field->setFocus();
    field->selectAll();
}
