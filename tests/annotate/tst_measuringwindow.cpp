#include "annotate/calibrationdialog.h"
#include "annotate/calibrationsdialog.h"
#include "annotate/diagramscene.h"
#include "annotate/measureitem.h"
#include "annotate/measurelabel.h"
#include "annotate/measurementdock.h"
#include "annotate/measurementexport.h"
#include "annotate/previewwindow.h"
#include "annotate/scalebaritem.h"
#include "common/calibrationstore.h"
#include "common/photocalibrations.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/pathnavigator.h"
#include "tests/common/testenvironment.h"
#include "tests/common/whiteruns.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CalibrationRefusal)

using Kind = FakePrompts::Kind;

// The preview window's measuring: calibrating on a photo through the dialog, the
// measurement table with its export, the calibration each photo keeps across a
// restart, the calibrations dialog and the scale bar added to a photo.
class TestMeasuringWindow : public QObject
{
    Q_OBJECT
private:
    PathNavigator navigator;
    QList<QPointer<PreviewWindow>> windows;
    std::shared_ptr<FakePrompts> prompts;
    // A 4:3 photo and a 16:9 one.
    const QList<QSize> sizes{QSize(1296, 972), QSize(1280, 720)};

    QString photoPath(int i) const { return navigator.paths.at(i); }

    PreviewWindow *open(int index)
    {
        auto *window = new PreviewWindow(nullptr, navigator, index);
        window->setPrompts(prompts);
        windows << window;
        window->resize(900, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }

    static void drag(PreviewWindow *w, const QPointF &from, const QPointF &to)
    {
        QGraphicsView *view = w->graphicsView();
        view->centerOn((from + to) / 2);
        const QPoint start = view->mapFromScene(from);
        const QPoint end = view->mapFromScene(to);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
    }

    static QAction *action(PreviewWindow *w, const char *name) { return w->findChild<QAction *>(name); }

    // Draws the calibration line and waits for the dialog asking for its length.
    static CalibrationDialog *drawCalibrationLine(PreviewWindow *w, const QPointF &from, const QPointF &to)
    {
        action(w, "actionCalibrate")->trigger();
        drag(w, from, to);
        CalibrationDialog *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = w->findChild<CalibrationDialog *>();
            return dialog && dialog->isVisible();
        }, 5000);
        return shown ? dialog : nullptr;
    }

    static void fill(CalibrationDialog *dialog, const QString &length, const QString &unit, const QString &name)
    {
        dialog->findChild<QLineEdit *>("lengthEdit")->setText(length);
        auto *units = dialog->findChild<QComboBox *>("unitCombo");
        units->setCurrentIndex(units->findText(unit));
        auto *nameEdit = dialog->findChild<QLineEdit *>("nameEdit");
        nameEdit->clear();
        QTest::keyClicks(nameEdit, name);
    }

    static void pressOk(CalibrationDialog *dialog)
    {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }

    // Makes the calibration straight in the store and measures the window's photo with it.
    static Calibration calibrate(PreviewWindow *w, const QString &name, double millimetresPer1000Pixels)
    {
        CalibrationRequest request;
        request.linePixels = 1000;
        request.lengthText = QString::number(millimetresPer1000Pixels);
        request.unit = LengthUnit::Millimetre;
        request.name = name;
        request.pictureSize = w->diagramScene()->sceneRect().size().toSize();
        Calibration made;
        if (CalibrationStore::shared()->add(request, &made) != CalibrationRefusal::None)
            qWarning("calibration refused");
        w->measurements()->useCalibration(made);
        return made;
    }

    static QList<MeasureItem *> measureItems(PreviewWindow *w)
    {
        QList<MeasureItem *> found;
        for (QGraphicsItem *item : w->diagramScene()->items()) {
            if (item->type() == MeasureItem::Type)
                found.prepend(static_cast<MeasureItem *>(item));
        }
        return found;
    }

    static QTableWidget *table(PreviewWindow *w) { return w->findChild<QTableWidget *>("measurementTable"); }

    static QStringList comboTexts(PreviewWindow *w)
    {
        auto *combo = w->findChild<QComboBox *>("calibrationCombo");
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Stands for quitting and starting the program again: the stores are read anew.
    void restart()
    {
        for (const QPointer<PreviewWindow> &w : qAsConst(windows)) {
            if (w)
                w->closeWithoutPrompt();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.clear();
        TestEnvironment::resetSettings();
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::setIdentity();
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        prompts = std::make_shared<FakePrompts>();
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        const QString dir = QDir::home().filePath("pictures");
        QVERIFY(QDir().mkpath(dir));
        for (int i = 0; i < sizes.size(); ++i) {
            QImage image(sizes.at(i), QImage::Format_RGB32);
            image.fill(QColor(60, 120, 60));
            const QString path = QDir(dir).filePath(QString("photo%1.png").arg(i));
            QVERIFY(image.save(path));
            navigator.paths << path;
        }
    }

    void cleanup()
    {
        QCOMPARE(prompts->pending(), 0);
        for (const QPointer<PreviewWindow> &w : qAsConst(windows)) {
            if (w)
                w->closeWithoutPrompt();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.clear();
        navigator.paths.clear();
    }

    void calibrate_lineLengthAndName_measureThePhotoInThatUnit()
    {
        PreviewWindow *w = open(0);
        QVERIFY(!w->measurements()->scale().isCalibrated());
        CalibrationDialog *dialog = drawCalibrationLine(w, QPointF(100, 100), QPointF(1100, 100));
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QLabel *>("infoLabel")->text().contains("1000.0"));
        fill(dialog, "1", "mm", "10x");
        // The magnification is read from the name as it is typed.
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("magnificationSpin")->value(), 10.0);
        pressOk(dialog);
        QTRY_VERIFY(!dialog->isVisible());

        const std::optional<Calibration> current = CalibrationStore::shared()->current();
        QVERIFY(current);
        QCOMPARE(current->name, QString("10x"));
        QCOMPARE(current->unitsPerPixel, 0.001);
        QCOMPARE(current->referenceSize, sizes.at(0));
        QCOMPARE(current->magnification, 10.0);
        QVERIFY(PhotoCalibrations::shared()->calibrationOf(photoPath(0)));
        QCOMPARE(PhotoCalibrations::shared()->calibrationOf(photoPath(0))->id, current->id);
        QCOMPARE(w->measurements()->scale().unitsPerPixel(), 0.001);
        // Measuring lengths follows at once.
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::MeasureLineMode);
        auto *measureButton = w->findChild<QToolButton *>("measureButton");
        auto *drawingButton = w->findChild<QToolButton *>("drawingButton");
        QVERIFY(measureButton->isChecked());
        QVERIFY(!drawingButton->isChecked());

        drag(w, QPointF(200, 300), QPointF(700, 300));
        QCOMPARE(table(w)->rowCount(), 1);
        QCOMPARE(table(w)->item(0, 1)->text(), QString("Line"));
        QCOMPARE(table(w)->item(0, 2)->text(), QString("0.5000"));
        QCOMPARE(table(w)->item(0, 8)->text(), QString("mm"));
        QCOMPARE(table(w)->item(0, 9)->text(), QString("10x"));
        QCOMPARE(measureItems(w).first()->label()->text(), QString("0.5000 mm"));

        // A drawing tool takes the check back.
        action(w, "actionArrow")->trigger();
        QVERIFY(drawingButton->isChecked());
        QVERIFY(!measureButton->isChecked());
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::ArrowMode);
    }

    void calibrate_badInputIsRefusedWithItsReasonAndNothingStored_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<CalibrationRefusal>("refusal");
        QTest::addRow("zero") << "0" << "mm" << "4x" << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("negative") << "-2" << "mm" << "4x" << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("not a number") << "two" << "mm" << "4x" << CalibrationRefusal::LengthNotANumber;
        QTest::addRow("over a metre") << "1200" << "mm" << "4x" << CalibrationRefusal::LengthTooLarge;
        QTest::addRow("no name") << "1" << "mm" << "" << CalibrationRefusal::NameEmpty;
        QTest::addRow("name taken") << "1" << "mm" << "OLD" << CalibrationRefusal::NameTaken;
    }
    void calibrate_badInputIsRefusedWithItsReasonAndNothingStored()
    {
        QFETCH(QString, length);
        QFETCH(QString, unit);
        QFETCH(QString, name);
        QFETCH(CalibrationRefusal, refusal);
        PreviewWindow *w = open(0);
        calibrate(w, "old", 1);
        w->measurements()->useCalibration(std::nullopt);
        const QByteArray storeBefore = [] {
            QFile file(CalibrationStore::defaultPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        CalibrationDialog *dialog = drawCalibrationLine(w, QPointF(100, 100), QPointF(600, 100));
        QVERIFY(dialog);
        fill(dialog, length, unit, name);
        pressOk(dialog);
        // The dialog stays, saying why.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>("errorLabel")->text(), calibrationRefusalText(refusal));
        QVERIFY(dialog->findChild<QLabel *>("errorLabel")->isVisible());
        dialog->reject();

        QCOMPARE(CalibrationStore::shared()->calibrations().size(), 1);
        QFile file(CalibrationStore::defaultPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), storeBefore);
        QVERIFY(!w->measurements()->scale().isCalibrated());
        QVERIFY(!PhotoCalibrations::shared()->calibrationOf(photoPath(0)));
    }

    void calibrate_aLineShorterThanTenPixelsIsRefused()
    {
        PreviewWindow *w = open(0);
        action(w, "actionCalibrate")->trigger();
        QVERIFY(!w->statusBar()->currentMessage().isEmpty());
        prompts->acknowledge(Kind::Warning);
        drag(w, QPointF(100, 100), QPointF(109, 100));
        QTRY_COMPARE(prompts->asked(Kind::Warning).size(), 1);
        QCOMPARE(prompts->asked(Kind::Warning).first().text, calibrationRefusalText(CalibrationRefusal::LineTooShort));
        QVERIFY(!w->findChild<CalibrationDialog *>());
        QVERIFY(CalibrationStore::shared()->calibrations().isEmpty());
        QVERIFY(!QFile::exists(CalibrationStore::defaultPath()));
    }

    void table_followsUndoRedoAndSelection()
    {
        PreviewWindow *w = open(0);
        calibrate(w, "10x", 1);
        action(w, "actionMeasureLine")->trigger();
        drag(w, QPointF(100, 100), QPointF(400, 500));
        action(w, "actionMeasureRectangle")->trigger();
        drag(w, QPointF(600, 100), QPointF(800, 200));
        QCOMPARE(table(w)->rowCount(), 2);
        QCOMPARE(table(w)->item(1, 1)->text(), QString("Rectangle"));
        QCOMPARE(table(w)->item(1, 3)->text(), QString("0.2000"));
        QCOMPARE(table(w)->item(1, 6)->text(), QString("0.02000"));

        table(w)->selectRow(1);
        QVERIFY(measureItems(w).at(1)->isSelected());
        QVERIFY(!measureItems(w).at(0)->isSelected());
        w->diagramScene()->clearSelection();
        measureItems(w).at(0)->setSelected(true);
        QCOMPARE(table(w)->selectedRanges().value(0).topRow(), 0);

        w->undoHistory()->undo();
        QCOMPARE(table(w)->rowCount(), 1);
        w->undoHistory()->redo();
        QCOMPARE(table(w)->rowCount(), 2);
        QCOMPARE(w->measurements()->rows().at(1).number, 2);
    }

    void exportAndCopy_writeTheWholeTable()
    {
        PreviewWindow *w = open(0);
        calibrate(w, QString::fromUtf8("40x, \"oil\""), 0.25);
        action(w, "actionMeasureCircle")->trigger();
        drag(w, QPointF(100, 100), QPointF(300, 100));
        action(w, "actionMeasureAngle")->trigger();
        for (const QPointF &at : {QPointF(500, 100), QPointF(500, 400), QPointF(800, 400)}) {
            const QPoint pos = w->graphicsView()->mapFromScene(at);
            QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, {}, pos);
        }
        const QList<MeasurementRow> rows = w->measurements()->rows();
        QCOMPARE(rows.size(), 2);

        // Named without a suffix, the file gets the table's.
        const QString csvPath = QDir::home().filePath("table.csv");
        prompts->answerSaveFileName(QDir::home().filePath("table"));
        w->findChild<QPushButton *>("exportCsvButton")->click();
        QCOMPARE(prompts->asked(Kind::SaveFileName).size(), 1);
        QCOMPARE(prompts->asked(Kind::SaveFileName).first().directory, QFileInfo(photoPath(0)).absolutePath()
                                                                           + "/photo0-measurements.csv");
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(csv.readAll());
        QCOMPARE(written, MeasurementExport::csv(rows));
        QCOMPARE(written.section('\n', 1, 1),
                 QString::fromUtf8("1,Circle,,,,0.05,0.001963495408493621,,mm,mm²,\"40x, \"\"oil\"\"\""));
        QCOMPARE(written.section('\n', 2, 2), QString::fromUtf8("2,Angle,,,,,,90,,,\"40x, \"\"oil\"\"\""));

        w->findChild<QPushButton *>("copyTableButton")->click();
        QCOMPARE(QApplication::clipboard()->text(), MeasurementExport::tabSeparated(rows));

        // A file that cannot be written is reported, not taken for done.
        prompts->answerSaveFileName(QDir::home().filePath("missing/folder/table.csv"));
        prompts->acknowledge(Kind::Warning);
        w->findChild<QPushButton *>("exportCsvButton")->click();
        QCOMPARE(prompts->asked(Kind::Warning).size(), 1);
        QVERIFY(prompts->asked(Kind::Warning).first().text.contains("missing/folder/table.csv"));
    }

    void photoCalibration_isKeptAcrossARestart_andOnlyFittingOnesAreOffered()
    {
        PreviewWindow *first = open(0);
        const Calibration ten = calibrate(first, "10x", 1);
        PreviewWindow *second = open(1);
        calibrate(second, "wide", 2);
        QCOMPARE(comboTexts(first), QStringList({"None (pixels)", "10x"}));
        QCOMPARE(comboTexts(second), QStringList({"None (pixels)", "wide"}));

        restart();
        first = open(0);
        QVERIFY(first->measurements()->calibration());
        QCOMPARE(first->measurements()->calibration()->id, ten.id);
        QCOMPARE(first->measurements()->scale().unitsPerPixel(), 0.001);
        QCOMPARE(comboTexts(first), QStringList({"None (pixels)", "10x"}));
        // The current one is the last made, but each photo keeps its own.
        QVERIFY(CalibrationStore::shared()->current());
        QCOMPARE(CalibrationStore::shared()->current()->name, QString("wide"));

        // Measured in pixels from now on, also after the next start.
        auto *combo = first->findChild<QComboBox *>("calibrationCombo");
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QVERIFY(!first->measurements()->scale().isCalibrated());
        restart();
        QVERIFY(!open(0)->measurements()->scale().isCalibrated());
    }

    void calibrationsDialog_makesCurrentRenamesAndDeletes()
    {
        PreviewWindow *w = open(0);
        const Calibration ten = calibrate(w, "10x", 1);
        const Calibration four = calibrate(w, "4x", 2.5);
        w->measurements()->useCalibration(ten);
        auto *dialog = new CalibrationsDialog(CalibrationStore::shared(), prompts, w);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *list = dialog->findChild<QListWidget *>("calibrationList");
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(1)->text().contains("(current)"));

        dialog->select(ten.id);
        dialog->findChild<QPushButton *>("currentButton")->click();
        QVERIFY(CalibrationStore::shared()->current());
        QCOMPARE(CalibrationStore::shared()->current()->id, ten.id);

        auto *nameEdit = dialog->findChild<QLineEdit *>("nameEdit");
        nameEdit->setText("4X");
        dialog->findChild<QPushButton *>("renameButton")->click();
        QCOMPARE(dialog->errorText(), calibrationRefusalText(CalibrationRefusal::NameTaken));
        QVERIFY(CalibrationStore::shared()->find(ten.id));
        QCOMPARE(CalibrationStore::shared()->find(ten.id)->name, QString("10x"));
        nameEdit->setText("10x Plan");
        dialog->findChild<QPushButton *>("renameButton")->click();
        QCOMPARE(dialog->errorText(), QString());
        // The photo's table shows the new name.
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)", "10x Plan", "4x"}));
        QCOMPARE(w->measurements()->scale().calibrationName(), QString("10x Plan"));

        // Asked first; No keeps it.
        dialog->select(ten.id);
        prompts->answerQuestion(false);
        dialog->findChild<QPushButton *>("deleteButton")->click();
        QCOMPARE(list->count(), 2);
        // Deleted, the calibration leaves the list, but the photo keeps its scale.
        prompts->answerQuestion(true);
        dialog->findChild<QPushButton *>("deleteButton")->click();
        QVERIFY(prompts->asked(Kind::Question).last().text.contains("10x Plan"));
        QCOMPARE(list->count(), 1);
        QVERIFY(!CalibrationStore::shared()->current());
        QCOMPARE(w->measurements()->scale().unitsPerPixel(), 0.001);
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)", "10x Plan", "4x"}));
        restart();
        QCOMPARE(open(0)->measurements()->scale().calibrationName(), QString("10x Plan"));
        Q_UNUSED(four)
    }

    void scaleBar_needsACalibrationAndIsSavedWithThePicture()
    {
        PreviewWindow *w = open(0);
        QAction *addBar = action(w, "actionAddScaleBar");
        QVERIFY(!addBar->isEnabled());
        QVERIFY(!addBar->toolTip().isEmpty());

        calibrate(w, "10x", 1);
        QVERIFY(addBar->isEnabled());
        addBar->trigger();
        QCOMPARE(w->undoHistory()->count(), 1);
        QList<ScaleBarItem *> bars;
        for (QGraphicsItem *item : w->diagramScene()->items()) {
            if (item->type() == ScaleBarItem::Type)
                bars << static_cast<ScaleBarItem *>(item);
        }
        QCOMPARE(bars.size(), 1);
        // 1296 px at 1 um a pixel: a fifth is 259 um, so the bar is 200 um, 200 px.
        QCOMPARE(bars.first()->bar()->label(), QString("0.2 mm"));

        const QImage saved = w->renderPicture();
        const int longest = WhiteRuns::inRow(saved, qRound(bars.first()->bar()->barRect().center().y()));
        QVERIFY2(qAbs(longest - 200) <= 1, qPrintable(QString::number(longest)));
        w->undoHistory()->undo();
        QVERIFY(!w->diagramScene()->items().contains(bars.first()));
    }

    void damagedStores_areIgnoredAndTheWindowStillMeasures()
    {
        QVERIFY(QDir().mkpath(QFileInfo(CalibrationStore::defaultPath()).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(PhotoCalibrations::defaultPath()).absolutePath()));
        for (const QString &path : {CalibrationStore::defaultPath(), PhotoCalibrations::defaultPath()}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x01\x02{\"id\":\nnot json\n{\"photo\":\"" + photoPath(0).toUtf8() + "\",\"calibration\":{\"x\":1}}\n");
        }
        PreviewWindow *w = open(0);
        QVERIFY(!w->measurements()->scale().isCalibrated());
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)"}));
        calibrate(w, "10x", 1);
        restart();
        QCOMPARE(open(0)->measurements()->scale().calibrationName(), QString("10x"));
    }
};

QTEST_MAIN(TestMeasuringWindow)
#include "tst_measuringwindow.moc"
