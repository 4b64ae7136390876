#pragma once

#include "annotate/measurementexport.h"
#include "common/calibration.h"
#include "common/measurescale.h"
#include "common/prompts.h"

#include <QDockWidget>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class DiagramScene;
class MeasureItem;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QUndoStack;

// The measurement table of a preview window: the calibration the photo is measured
// with (chosen among those that fit its size, kept with the photo), and a row per
// measurement on the scene (number, kind, values, unit, calibration). Selecting a row
// selects its measurement and the other way round. "Export CSV..." writes the table
// to a file and "Copy" puts it on the clipboard for a spreadsheet.
class MeasurementDock : public QDockWidget
{
    Q_OBJECT
public:
    // The table of the measurements on scene, refreshed with every step of undoStack;
    // it asks the user through prompts.
    MeasurementDock(DiagramScene *scene, QUndoStack *undoStack, std::shared_ptr<Prompts> prompts, QWidget *parent);

    // The prompts the table asks from now on.
    void setPrompts(std::shared_ptr<Prompts> prompts) { m_prompts = std::move(prompts); }

    // The photo now on show: its calibration record is read and its scale given to the scene.
    void setPhoto(const QString &path, const QSize &size);
    // Measures the photo with this calibration (none: in pixels) and keeps that with the photo.
    void useCalibration(const std::optional<Calibration> &calibration);
    // The scale the photo is measured at.
    MeasureScale scale() const { return m_scale; }
    // The calibration the photo is measured with; none for pixels.
    std::optional<Calibration> calibration() const { return m_calibration; }
    // The rows of the table, in the order the measurements were made.
    QList<MeasurementRow> rows() const;

    // The columns a CSV export has: the table's own, or those of ImageJ's Results table.
    enum class CsvLayout { Table, ImageJ };
    // Writes the table as CSV to fileName in layout; false (with the reason in *error)
    // when it could not.
    bool writeCsv(const QString &fileName, QString *error, CsvLayout layout = CsvLayout::Table) const;

    // Sets every visible text in the current language.
    void retranslateUi();

public slots:
    // Reads the measurements on the scene again.
    void refresh();
    // Asks for a file name and writes the table there as CSV; a failure is shown.
    void exportCsv();
    // Puts the table on the clipboard as tab-separated text.
    void copyTable();

signals:
    // The photo is measured at another scale (another photo, or another calibration chosen).
    void scaleChanged(const MeasureScale &scale);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Offers the calibrations that fit the photo, the photo's own (under its current
    // name, also when deleted) chosen.
    void fillCalibrations();
    // Follows a change in the store: the offer, and the photo's calibration's name.
    void calibrationsChanged();
    void calibrationChosen(int index);
    void rowSelected();
    void sceneSelectionChanged();
    void applyScale();

    // Guarded: the window deletes its scene before its undo stack, whose last steps
    // still report here.
    QPointer<DiagramScene> m_scene;
    std::shared_ptr<Prompts> m_prompts;
    QString m_photo;
    QSize m_size;
    std::optional<Calibration> m_calibration;
    MeasureScale m_scale;
    QList<QPointer<MeasureItem>> m_items;
    bool m_syncing = false;

    QLabel *m_calibrationLabel = nullptr;
    QComboBox *m_calibrationCombo = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_copyButton = nullptr;
};
