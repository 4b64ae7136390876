#pragma once

#include "common/calibration.h"
#include "common/prompts.h"

#include <QDialog>
#include <QString>

#include <memory>

class CalibrationStore;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Lists the calibrations with their scales and lets the user make one current,
// rename or delete them. Every change goes to the store at once; a refused name is
// explained in the dialog.
class CalibrationsDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the store's calibrations (the store must outlive the dialog); asks through
    // prompts before deleting one.
    CalibrationsDialog(CalibrationStore *store, std::shared_ptr<Prompts> prompts, QWidget *parent);

    // Selects the entry of the calibration with this id.
    void select(const QString &id);
    // The reason shown for the last refused change; empty when there was none.
    QString errorText() const;

    // Sets every visible text in the current language.
    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fill();
    QString selectedId() const;
    void selectionChanged();
    void makeCurrent();
    void renameSelected();
    void deleteSelected();
    void showRefusal(CalibrationRefusal refusal);

    CalibrationStore *m_store;
    std::shared_ptr<Prompts> m_prompts;
    QString m_error;
    QListWidget *m_list = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QPushButton *m_currentButton = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_emptyLabel = nullptr;
};
