/*
 * Keeps a dock's table in step with the measurement items on a DiagramScene and with the
 * calibration that the current photo is measured with. setPhoto and useCalibration settle
 * m_calibration. fillCalibrations rebuilds the combo from the CalibrationStore, and applyScale
 * turns the calibration into a MeasureScale for the scene and the table. refresh rebuilds m_items
 * and the rows after every undo step, keeping table row i matched to m_items[i], which both
 * selection slots rely on. m_syncing stops each selection slot from answering the change made by
 * the other.
 */
#include "annotate/measurementdock.h"

#include "annotate/diagramscene.h"
#include "annotate/measureitem.h"
#include "common/atomicfile.h"
#include "common/calibrationstore.h"
#include "common/photocalibrations.h"
#include "common/picturefile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Columns of the table; the values of MeasurementExport's columns 2 to 7.
enum Column { NumberColumn, KindColumn, FirstValueColumn, UnitColumn = FirstValueColumn + 6, CalibrationColumn,
              // ColumnCount is 10: number, kind, six value columns, unit and calibration, which
              // matches the ten header labels set in retranslateUi.
              ColumnCount };

} // namespace

MeasurementDock::MeasurementDock(DiagramScene *scene, QUndoStack *undoStack, std::shared_ptr<Prompts> prompts,
                                 QWidget *parent)
    : QDockWidget(parent), m_scene(scene), m_prompts(std::move(prompts))
{
    setObjectName("measurementDock");
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);

    auto *calibrationRow = new QHBoxLayout;
    m_calibrationLabel = new QLabel(content);
    m_calibrationLabel->setObjectName("calibrationLabel");
    m_calibrationCombo = new QComboBox(content);
    m_calibrationCombo->setObjectName("calibrationCombo");
    m_calibrationLabel->setBuddy(m_calibrationCombo);
    calibrationRow->addWidget(m_calibrationLabel);
    calibrationRow->addWidget(m_calibrationCombo, 1);
    layout->addLayout(calibrationRow);

    m_table = new QTableWidget(0, ColumnCount, content);
    m_table->setObjectName("measurementTable");
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_exportButton = new QPushButton(content);
    m_exportButton->setObjectName("exportCsvButton");
    m_copyButton = new QPushButton(content);
    m_copyButton->setObjectName("copyTableButton");
    buttons->addStretch(1);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_copyButton);
    layout->addLayout(buttons);
    setWidget(content);

    // activated is emitted only for the user's own choice, not for clear() or setCurrentIndex() in
    // fillCalibrations, so refilling the combo never calls calibrationChosen.
    connect(m_calibrationCombo, qOverload<int>(&QComboBox::activated), this, &MeasurementDock::calibrationChosen);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MeasurementDock::rowSelected);
    connect(m_exportButton, &QPushButton::clicked, this, &MeasurementDock::exportCsv);
    connect(m_copyButton, &QPushButton::clicked, this, &MeasurementDock::copyTable);
    // Every push, undo and redo of the stack rebuilds the table, so measurements that are added,
    // moved or deleted show at once.
    connect(undoStack, &QUndoStack::indexChanged, this, &MeasurementDock::refresh);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MeasurementDock::sceneSelectionChanged);
    connect(CalibrationStore::shared(), &CalibrationStore::changed, this, &MeasurementDock::calibrationsChanged);

    // This also fills the combo and the table, so the dock shows the scene's measurements as soon
    // as it is built.
    retranslateUi();
}

void MeasurementDock::retranslateUi()
{
    setWindowTitle(tr("Measurements"));
    m_calibrationLabel->setText(tr("Calibration:"));
    m_exportButton->setText(tr("Export CSV..."));
    m_copyButton->setText(tr("Copy"));
    // The list must hold as many labels as ColumnCount, in the order of the Column enum.
    m_table->setHorizontalHeaderLabels({tr("No."), tr("Kind"), tr("Length"), tr("Width"), tr("Height"),
                                        tr("Diameter"), tr("Area"), tr("Angle (°)"), tr("Unit"), tr("Calibration")});
    // The combo's "None (pixels)" entry and the kind names in the rows are texts too, so both are
    // rebuilt.
    fillCalibrations();
    refresh();
}

void MeasurementDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDockWidget::changeEvent(event);
}

void MeasurementDock::setPhoto(const QString &path, const QSize &size)
{
    m_photo = path;
    m_size = size;
    // A record whose calibration no longer fits the picture (it was replaced by one of
    // another shape) is measured in pixels.
    std::optional<Calibration> recorded = PhotoCalibrations::shared()->calibrationOf(path);
    // A photo this program has no record of (brought from another machine) is measured
    // with the scale written inside it.
    if (!PhotoCalibrations::shared()->hasRecord(path))
        recorded = PictureFile::calibration(path);
    // The fit is checked after both sources, so a scale read from the file that does not fit the
    // size is dropped as well.
    if (recorded && !recorded->fits(size))
        recorded.reset();
    m_calibration = recorded;
    // fillCalibrations may replace m_calibration with the store's renamed copy, so it runs before
    // applyScale builds the scale from it.
    fillCalibrations();
    applyScale();
}

void MeasurementDock::useCalibration(const std::optional<Calibration> &calibration)
{
    // A calibration that does not fit the current size counts as none, and that none is what gets
    // remembered for the photo.
    m_calibration = calibration && calibration->fits(m_size) ? calibration : std::nullopt;
    // With no photo nothing is remembered. If remembering fails, a warning is shown, but the
    // calibration is still applied below.
    if (!m_photo.isEmpty() && !PhotoCalibrations::shared()->remember(m_photo, m_calibration)) {
        m_prompts->warning(this, tr("Measurements"),
                           tr("The calibration of this photo could not be kept: %1")
                               .arg(PhotoCalibrations::shared()->errorString()));
    }
    fillCalibrations();
    applyScale();
}

void MeasurementDock::applyScale()
{
    // When scaleFor gives nothing, the default scale is used, just as with no calibration.
    m_scale = m_calibration ? m_calibration->scaleFor(m_size).value_or(MeasureScale()) : MeasureScale();
    if (m_scene)
        m_scene->setMeasureScale(m_scale);
    refresh();
    // Emitted after refresh, so the table already shows the new scale when listeners hear of it.
    emit scaleChanged(m_scale);
}

void MeasurementDock::fillCalibrations()
{
    if (m_calibration) {
        // A rename or deletion elsewhere: the photo keeps its copy, under the new name if any.
        if (const std::optional<Calibration> stored = CalibrationStore::shared()->find(m_calibration->id))
            m_calibration = stored;
    }
    m_calibrationCombo->clear();
    m_calibrationCombo->addItem(tr("None (pixels)"), QString());
    // If the photo's calibration was deleted from the store or is not offered for this size, it is
    // put first so it stays chosen and visible.
    QList<Calibration> offered = CalibrationStore::shared()->fitting(m_size);
    const bool kept = m_calibration
                      && std::any_of(offered.cbegin(), offered.cend(),
                                     [this](const Calibration &c) { return c.id == m_calibration->id; });
    if (m_calibration && !kept)
        offered.prepend(*m_calibration);
    for (const Calibration &calibration : qAsConst(offered))
        m_calibrationCombo->addItem(calibration.name, calibration.id);
    // findData finds the photo's calibration because it was added just above. Entry 0 carries an
    // empty id, which calibrationChosen reads as none.
    m_calibrationCombo->setCurrentIndex(m_calibration ? m_calibrationCombo->findData(m_calibration->id) : 0);
}

void MeasurementDock::calibrationsChanged()
{
    fillCalibrations();
    // Names shown in the table follow a rename.
    if (m_calibration && m_scale.calibrationName() != m_calibration->name)
        applyScale();
}

void MeasurementDock::calibrationChosen(int index)
{
    const QString id = m_calibrationCombo->itemData(index).toString();
    if (id.isEmpty()) {
        useCalibration(std::nullopt);
        return;
    }
    // Choosing the calibration already in use does nothing, so the photo's record is not written
    // again.
    if (m_calibration && m_calibration->id == id)
        return;
    // If the id has left the store in the meantime, find gives nothing and the photo falls back to
    // pixels.
    useCalibration(CalibrationStore::shared()->find(id));
}

QList<MeasurementRow> MeasurementDock::rows() const
{
    QList<MeasurementRow> result;
    // Numbers start at 1 and skip deleted items, so they stay consecutive: three items with the
    // second deleted give 1 and 2.
    int number = 0;
    for (const QPointer<MeasureItem> &item : m_items) {
        if (item)
            result.append(MeasurementRow{++number, item->measurement(), item->scale()});
    }
    return result;
}

void MeasurementDock::refresh()
{
    // Items are collected anew each time. Without a scene, m_items stays empty and the table keeps
    // its old rows.
    m_items.clear();
    if (!m_scene)
        return;
    QList<MeasureItem *> found;
    for (QGraphicsItem *item : m_scene->items()) {
        // An angle between its clicks is no measurement yet.
        if (item->type() == MeasureItem::Type && item != m_scene->unfinishedMeasurement())
            found.append(static_cast<MeasureItem *>(item));
    }
    // Sorting by serial gives the order in which the measurements were made, not the scene's
    // stacking order.
    std::sort(found.begin(), found.end(), [](MeasureItem *a, MeasureItem *b) { return a->serial() < b->serial(); });
    for (MeasureItem *item : qAsConst(found))
        m_items.append(item);

    // Rebuilding the rows changes the table's selection, and the guard keeps rowSelected from
    // clearing the scene's selection meanwhile.
    m_syncing = true;
    const QList<MeasurementRow> table = rows();
    m_table->setRowCount(table.size());
    for (int row = 0; row < table.size(); ++row) {
        const MeasurementRow &entry = table.at(row);
        const Measurement::Values v = entry.measurement.values(entry.scale);
        const double values[] = {v.length, v.width, v.height, v.diameter, v.area, v.angle};
        QStringList cells{QString::number(entry.number), Measurement::kindName(entry.measurement.kind())};
        for (double value : values)
            cells << (std::isfinite(value) ? MeasureScale::displayNumber(value) : QString());
        // The angle cell gets one decimal in the user's locale, as in the label; exports keep full
        // precision.
        if (entry.measurement.kind() == Measurement::Angle)
            cells[FirstValueColumn + 5] = QLocale().toString(v.angle, 'f', 1);
        // Angle rows get no unit, and the calibration name comes from the scale that the row was
        // measured at.
        cells << (entry.measurement.kind() == Measurement::Angle ? QString() : entry.scale.unitSymbol())
              << entry.scale.calibrationName();
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // Only the values the measurements have take room.
    for (int column = FirstValueColumn; column < UnitColumn; ++column) {
        bool empty = true;
        for (int row = 0; row < table.size() && empty; ++row)
            empty = m_table->item(row, column)->text().isEmpty();
        // With no rows no column is hidden, so an empty table still shows every header. With only
        // lines, the width, height, diameter, area and angle columns hide.
        m_table->setColumnHidden(column, empty && !table.isEmpty());
    }
    m_table->resizeColumnsToContents();
    m_syncing = false;
    m_exportButton->setEnabled(!table.isEmpty());
    m_copyButton->setEnabled(!table.isEmpty());
    // The rebuild lost the selection, so the table selection is set again from the scene's.
    sceneSelectionChanged();
}

void MeasurementDock::rowSelected()
{
    if (m_syncing)
        return;
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    // The table takes a single row, so the first range's top row is the chosen one; with nothing
    // chosen, row is -1.
    const int row = ranges.isEmpty() ? -1 : ranges.first().topRow();
    // A row with no item, or whose item was deleted, leaves item null, which only clears the
    // scene's selection.
    MeasureItem *item = row >= 0 && row < m_items.size() ? m_items.at(row).data() : nullptr;
    if (!m_scene)
        return;
    // The guard keeps the scene's selectionChanged from clearing and redoing the table selection
    // that the user just made.
    m_syncing = true;
    m_scene->clearSelection();
    if (item) {
        item->setSelected(true);
        // Every view showing the scene scrolls until the item is in sight.
        for (QGraphicsView *view : m_scene->views())
            view->ensureVisible(item);
    }
    m_syncing = false;
}

void MeasurementDock::sceneSelectionChanged()
{
    if (m_syncing)
        return;
    m_syncing = true;
    m_table->clearSelection();
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row) && m_items.at(row)->isSelected())
            m_table->selectRow(row);
    }
    m_syncing = false;
}

bool MeasurementDock::writeCsv(const QString &fileName, QString *error, CsvLayout layout) const
{
    // In the ImageJ layout every row is labelled with the photo's file name, without its folder.
    const QString text = layout == CsvLayout::ImageJ ? MeasurementExport::imageJCsv(rows(), QFileInfo(m_photo).fileName())
                                                     : MeasurementExport::csv(rows());
    return AtomicFile::write(text.toUtf8(), fileName, error);
}

void MeasurementDock::exportCsv()
{
    const QFileInfo photo(m_photo);
    // A photo /pics/a.b.jpg suggests /pics/a.b-measurements.csv, because completeBaseName drops
    // only the last suffix.
    const QString suggested = photo.absolutePath() + "/" + photo.completeBaseName() + "-measurements.csv";
    const QString imageJ = tr("ImageJ Results table (*.csv)");
    QString chosen;
    QString fileName = m_prompts->saveFileName(this, tr("Export CSV"), suggested,
                                               tr("CSV files (*.csv)") + ";;" + imageJ, &chosen);
    if (fileName.isEmpty())
        return;
    // A name typed without a suffix gets the table's, unless that would replace a file
    // the save dialog did not ask about.
    if (QFileInfo(fileName).suffix().isEmpty() && !QFileInfo::exists(fileName + ".csv"))
        fileName += ".csv";
    QString error;
    // The file is written only after the name is settled; a failure is shown with the file name in
    // native separators.
    if (!writeCsv(fileName, &error, chosen == imageJ ? CsvLayout::ImageJ : CsvLayout::Table)) {
        m_prompts->warning(this, tr("Export CSV"),
                           tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), error));
    }
}

void MeasurementDock::copyTable()
{
    // The clipboard always gets the table's own columns, never the ImageJ layout.
    QApplication::clipboard()->setText(MeasurementExport::tabSeparated(rows()));
}
