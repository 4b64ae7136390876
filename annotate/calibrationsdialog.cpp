/*
 * Dialog for managing the store's calibrations. fill() rebuilds the list from the store. It runs
 * on language changes and whenever the store reports a change, and it keeps the selection by
 * calibration id. Selecting a row copies its name into the edit field and enables the buttons.
 * Make Current, Rename and Delete each call the store at once and pass the result to
 * showRefusal(). A rename also carries the new name into the photos' copies of the calibration.
 */
#include "annotate/calibrationsdialog.h"

#include "common/calibrationstore.h"
#include "common/photocalibrations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rows are matched by this id rather than by row number, so a selection survives a refill in which
// rows move.
const int kIdRole = Qt::UserRole;

} // namespace

CalibrationsDialog::CalibrationsDialog(CalibrationStore *store, std::shared_ptr<Prompts> prompts, QWidget *parent)
    : QDialog(parent), m_store(store), m_prompts(std::move(prompts))
{
    setObjectName("CalibrationsDialog");

    auto *layout = new QVBoxLayout(this);
    m_emptyLabel = new QLabel(this);
    m_emptyLabel->setObjectName("emptyLabel");
    m_emptyLabel->setWordWrap(true);
    layout->addWidget(m_emptyLabel);
    m_list = new QListWidget(this);
    m_list->setObjectName("calibrationList");
    layout->addWidget(m_list);

    auto *nameRow = new QHBoxLayout;
    m_nameLabel = new QLabel(this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName("nameEdit");
    m_renameButton = new QPushButton(this);
    m_renameButton->setObjectName("renameButton");
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit, 1);
    nameRow->addWidget(m_renameButton);
    layout->addLayout(nameRow);

    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName("errorLabel");
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet("color: #b00020;");
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);

    auto *buttons = new QHBoxLayout;
    m_currentButton = new QPushButton(this);
    m_currentButton->setObjectName("currentButton");
    m_deleteButton = new QPushButton(this);
    m_deleteButton->setObjectName("deleteButton");
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName("closeButton");
    buttons->addWidget(m_currentButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &CalibrationsDialog::selectionChanged);
    connect(m_currentButton, &QPushButton::clicked, this, &CalibrationsDialog::makeCurrent);
    connect(m_renameButton, &QPushButton::clicked, this, &CalibrationsDialog::renameSelected);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &CalibrationsDialog::renameSelected);
    connect(m_deleteButton, &QPushButton::clicked, this, &CalibrationsDialog::deleteSelected);
    connect(m_closeButton, &QPushButton::clicked, this, &CalibrationsDialog::accept);
    // Another window may change the calibrations while this one is open.
    connect(m_store, &CalibrationStore::changed, this, &CalibrationsDialog::fill);

    // The constructor's retranslateUi() call also fills the list for the first time.
    resize(520, 360);
    retranslateUi();
}

void CalibrationsDialog::retranslateUi()
{
    setWindowTitle(tr("Calibrations"));
    m_nameLabel->setText(tr("Name:"));
    m_renameButton->setText(tr("Rename"));
    m_currentButton->setText(tr("Make Current"));
    m_deleteButton->setText(tr("Delete"));
    m_closeButton->setText(tr("Close"));
    m_emptyLabel->setText(tr("No calibrations yet. To make one, open a photo of a stage micrometer (or of anything "
                             "of known size), choose Measure > Calibrate... and draw a line over a known distance."));
    // The entries are built from translated text, so the whole list is rebuilt in the new
    // language.
    fill();
}

void CalibrationsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void CalibrationsDialog::fill()
{
    // Read before clear(), which drops the current item.
    const QString keep = selectedId();
    const std::optional<Calibration> current = m_store->current();
    m_list->clear();
    for (const Calibration &calibration : m_store->calibrations()) {
        // A calibration named "Slide" at 0.666666 µm per pixel, measured on a 2048 x 1536 picture,
        // reads "Slide: 0.6667 µm a pixel at 2048 x 1536"; the 'g', 4 format keeps four
        // significant digits.
        QString text = tr("%1: %2 %3 a pixel at %4 x %5")
                           .arg(calibration.name, QLocale().toString(calibration.unitsPerPixel, 'g', 4),
                                lengthUnitSymbol(calibration.unit))
                           .arg(calibration.referenceSize.width())
                           .arg(calibration.referenceSize.height());
        // A magnification of 0 or less is treated as unknown and left out.
        if (calibration.magnification > 0.0)
            text += tr(", magnification %1").arg(QLocale().toString(calibration.magnification, 'g', 6));
        const bool isCurrent = current && current->id == calibration.id;
        if (isCurrent)
            text += " " + tr("(current)");
        auto *entry = new QListWidgetItem(text, m_list);
        entry->setData(kIdRole, calibration.id);
        QFont font = entry->font();
        font.setBold(isCurrent);
        entry->setFont(font);
    }
    m_emptyLabel->setVisible(m_list->count() == 0);
    // When nothing was selected, for example on the first fill, the current calibration is
    // selected. A kept id that no longer exists matches no row.
    select(keep.isEmpty() && current ? current->id : keep);
    // Called directly, so the name field and buttons match the refilled list whether or not a row
    // change was signalled.
    selectionChanged();
}

void CalibrationsDialog::select(const QString &id)
{
    // An id with no matching row leaves the selection unchanged.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(kIdRole).toString() == id) {
            m_list->setCurrentRow(row);
            return;
        }
    }
}

QString CalibrationsDialog::selectedId() const
{
    const QListWidgetItem *entry = m_list->currentItem();
    return entry ? entry->data(kIdRole).toString() : QString();
}

void CalibrationsDialog::selectionChanged()
{
    // The edit field and all four controls follow whether the selected id is found in the store,
    // so they are disabled when nothing is selected.
    const std::optional<Calibration> selected = m_store->find(selectedId());
    m_nameEdit->setText(selected ? selected->name : QString());
    for (QWidget *widget : {static_cast<QWidget *>(m_nameEdit), static_cast<QWidget *>(m_renameButton),
                            static_cast<QWidget *>(m_currentButton), static_cast<QWidget *>(m_deleteButton)})
        widget->setEnabled(selected.has_value());
}

QString CalibrationsDialog::errorText() const
{
    return m_error;
}

void CalibrationsDialog::showRefusal(CalibrationRefusal refusal)
{
    m_error = calibrationRefusalText(refusal);
    // For NotSaved the store's own write error is added to the reason.
    if (refusal == CalibrationRefusal::NotSaved)
        m_error += " " + m_store->saveError();
    m_errorLabel->setText(m_error);
    // The label is shown only while there is text, so a result with empty text hides it again.
    m_errorLabel->setVisible(!m_error.isEmpty());
}

void CalibrationsDialog::makeCurrent()
{
    showRefusal(m_store->setCurrent(selectedId()));
}

void CalibrationsDialog::renameSelected()
{
    const QString id = selectedId();
    const CalibrationRefusal refusal = m_store->rename(id, m_nameEdit->text());
    showRefusal(refusal);
    // Photos keep a copy of their calibration; the copies take the new name too, so a
    // photo shows it even after the calibration is deleted.
    const std::optional<Calibration> renamed = m_store->find(id);
    // The photo copies are updated whenever the store still has the calibration and the name
    // itself was not refused, which includes NotSaved.
    if (renamed && refusal != CalibrationRefusal::NameEmpty && refusal != CalibrationRefusal::NameTaken
        && !PhotoCalibrations::shared()->updateCalibration(*renamed)) {
        // This message replaces only the label text; m_error, and so errorText(), still hold the
        // store's result.
        m_errorLabel->setText(tr("The photos' calibrations could not be updated: %1")
                                  .arg(PhotoCalibrations::shared()->errorString()));
        m_errorLabel->show();
    }
}

void CalibrationsDialog::deleteSelected()
{
    const std::optional<Calibration> selected = m_store->find(selectedId());
    // Nothing is removed when no row is selected or when the user declines the question.
    if (!selected
        || !m_prompts->question(this, tr("Calibrations"), tr("Delete the calibration \"%1\"?").arg(selected->name)))
        return;
    // A successful removal makes the store report a change, and fill() then rebuilds the list.
    showRefusal(m_store->remove(selected->id));
}
