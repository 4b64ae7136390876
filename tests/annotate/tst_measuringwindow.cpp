/*
 * Drives the preview window's measuring features end to end with simulated pointer and keyboard
 * input. Each test opens windows over freshly written green photos, acts through actions, buttons
 * and the scene view, then checks the measurement table, the calibration stores and the rendered
 * picture. Helpers turn scene coordinates into viewport events, make calibrations directly in the
 * shared store, and read back the scene's measure items in table order. Every window gets the same
 * FakePrompts, whose queued answers stand in for dialogs, and cleanup fails a test that leaves any
 * pending. restart() closes all windows and resets settings, so later opens read the stores anew.
 */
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
#include "common/picturefile.h"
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
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Registers CalibrationRefusal with the meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(CalibrationRefusal)

using Kind = FakePrompts::Kind;

// The preview window's measuring: calibrating on a photo through the dialog, the
// measurement table with its export, the calibration each photo keeps across a
// restart, the calibrations dialog and the scale bar added to a photo.
class TestMeasuringWindow : public QObject
{
    Q_OBJECT
private:
    // Holds the photo paths that every opened window is given; init appends them in size order and
    // cleanup empties the list, so index 0 is always the 4:3 photo.
    PathNavigator navigator;
    // Guarded pointers go null when a window is deleted, so restart and cleanup can close only the
    // windows still alive.
    QList<QPointer<PreviewWindow>> windows;
    // Recreated in init for every test and shared with each window, so answers queued here reach
    // whichever window asks.
    std::shared_ptr<FakePrompts> prompts;
    // A 4:3 photo and a 16:9 one.
    const QList<QSize> sizes{QSize(1296, 972), QSize(1280, 720)};

    // Indexes the navigator's list, so it is valid only for paths appended in init or by the test
    // itself.
    QString photoPath(int i) const { return navigator.paths.at(i); }

    // Opens the photo at index in a new top-level window and remembers it for later closing.
    PreviewWindow *open(int index)
    {
        auto *window = new PreviewWindow(nullptr, navigator, index);
        window->setPrompts(prompts);
        windows << window;
        // A fixed size keeps the view's viewport the same in every run, so the scene-to-viewport
        // mapping the tests click through does not vary.
        window->resize(900, 700);
        window->show();
        // Mouse events and mapFromScene need a shown, exposed view; a failure only warns, and the
        // test's later checks then fail instead.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }

    // Presses, moves and releases the left button in the view's viewport between two scene points.
    static void drag(PreviewWindow *w, const QPointF &from, const QPointF &to)
    {
        QGraphicsView *view = w->graphicsView();
        // Centring on the midpoint brings both endpoints into the viewport when they fit, so the
        // mapped positions land on the visible scene.
        view->centerOn((from + to) / 2);
        const QPoint start = view->mapFromScene(from);
        const QPoint end = view->mapFromScene(to);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        // The move is built by hand so it carries the held left button; without that the scene
        // would see a hover, not a drag.
        QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
    }

    static QAction *action(PreviewWindow *w, const char *name) { return w->findChild<QAction *>(name); }

    // Draws the calibration line and waits for the dialog asking for its length.
    static CalibrationDialog *drawCalibrationLine(PreviewWindow *w, const QPointF &from, const QPointF &to)
    {
        // The calibrate action arms line drawing first; the drag that follows is the line whose
        // length the dialog asks for.
        action(w, "actionCalibrate")->trigger();
        drag(w, from, to);
        CalibrationDialog *dialog = nullptr;
        // The dialog may appear only after the release is handled, so this polls for a visible
        // child for up to 5000 ms.
        const bool shown = QTest::qWaitFor([&] {
            dialog = w->findChild<CalibrationDialog *>();
            return dialog && dialog->isVisible();
        }, 5000);
        // Returns null when no dialog showed in time, which callers check with QVERIFY.
        return shown ? dialog : nullptr;
    }

    // Enters length, unit and name in the calibration dialog's fields.
    static void fill(CalibrationDialog *dialog, const QString &length, const QString &unit, const QString &name)
    {
        dialog->findChild<QLineEdit *>("lengthEdit")->setText(length);
        auto *units = dialog->findChild<QComboBox *>("unitCombo");
        // findText returns -1 for a unit not in the list, which leaves the combo with no current
        // item.
        units->setCurrentIndex(units->findText(unit));
        auto *nameEdit = dialog->findChild<QLineEdit *>("nameEdit");
        // The name is typed key by key rather than set, because setText does not emit textEdited;
        // the magnification is derived from the name only as it is typed.
        nameEdit->clear();
        QTest::keyClicks(nameEdit, name);
    }

    static void pressOk(CalibrationDialog *dialog)
    {
        // Clicking the real Ok button runs the dialog's own checks, so a refused input leaves it
        // open.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }

    // Makes the calibration straight in the store and measures the window's photo with it.
    static Calibration calibrate(PreviewWindow *w, const QString &name, double millimetresPer1000Pixels)
    {
        // The request always describes a 1000-pixel line, so the given millimetres become units
        // per pixel divided by 1000: 1 gives 0.001 mm and 2.5 gives 0.0025 mm a pixel.
        CalibrationRequest request;
        request.linePixels = 1000;
        request.lengthText = QString::number(millimetresPer1000Pixels);
        request.unit = LengthUnit::Millimetre;
        request.name = name;
        // The reference size is the scene's size, which the tests treat as the photo's size;
        // photos of another shape are later not offered this calibration.
        request.pictureSize = w->diagramScene()->sceneRect().size().toSize();
        Calibration made;
        // A refusal only warns; the returned Calibration is then default-constructed and the
        // checks that use it fail.
        if (CalibrationStore::shared()->add(request, &made) != CalibrationRefusal::None)
            qWarning("calibration refused");
        // Applies the new calibration to this window's measurements at once, as the dialog path
        // does.
        w->measurements()->useCalibration(made);
        return made;
    }

    // Collects the measure items of the window's scene, earliest-drawn first.
    static QList<MeasureItem *> measureItems(PreviewWindow *w)
    {
        QList<MeasureItem *> found;
        for (QGraphicsItem *item : w->diagramScene()->items()) {
            // items() lists the topmost item first by default, so prepending reverses it; tests
            // then index the list like the table rows.
            if (item->type() == MeasureItem::Type)
                found.prepend(static_cast<MeasureItem *>(item));
        }
        return found;
    }

    static QTableWidget *table(PreviewWindow *w) { return w->findChild<QTableWidget *>("measurementTable"); }

    // Each row of the table as its kind and its first value ("Line 150.0").
    static QStringList tableRows(PreviewWindow *w)
    {
        QStringList rows;
        for (int row = 0; row < table(w)->rowCount(); ++row) {
            QString value;
            for (int column = 2; column <= 7 && value.isEmpty(); ++column)
                value = table(w)->item(row, column)->text();
            rows << table(w)->item(row, 1)->text() + " " + value;
        }
        return rows;
    }

    // Shows the whole photo with room around it, so points just beyond its edges can
    // be reached, and runs the pointer steps ("click x y", "drag x y x y", "move x y",
    // "undo", "esc") on the view as a user does; the view is not scrolled in between.
    static void runSteps(PreviewWindow *w, const QStringList &steps)
    {
        // Slider value 50 shows the photo at half size, small enough that points a little outside
        // its edges still map into the viewport.
        w->findChild<QSlider *>("scaleSlider")->setValue(50);
        QGraphicsView *view = w->graphicsView();
        QWidget *port = view->viewport();
        // Maps the pair of words starting at first, taken as scene x and y, into viewport
        // coordinates.
        const auto at = [view](const QStringList &words, int first) {
            return view->mapFromScene(QPointF(words.at(first).toDouble(), words.at(first + 1).toDouble()));
        };
        for (const QString &step : steps) {
            const QStringList words = step.split(' ');
            if (words.first() == "click") {
                QTest::mouseClick(port, Qt::LeftButton, {}, at(words, 1));
            } else if (words.first() == "drag") {
                QTest::mousePress(port, Qt::LeftButton, {}, at(words, 1));
                // As in drag, the move carries the held left button; a global position is given as
                // well so the view sees where the pointer is on screen.
                QMouseEvent move(QEvent::MouseMove, at(words, 3), port->mapToGlobal(at(words, 3)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(port, &move);
                QTest::mouseRelease(port, Qt::LeftButton, {}, at(words, 3));
            } else if (words.first() == "move") {
                // No button held: only a view that tracks the pointer hands this on.
                QMouseEvent move(QEvent::MouseMove, at(words, 1), port->mapToGlobal(at(words, 1)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                // Sent straight to the viewport because QTest has no way to move the pointer
                // without a button press in between.
                QCoreApplication::sendEvent(port, &move);
            } else if (words.first() == "undo") {
                action(w, "actionUndo")->trigger();
            } else if (words.first() == "esc") {
                QTest::keyClick(view, Qt::Key_Escape);
            } else {
                // QFAIL returns only from this helper, so callers check QTest::currentTestFailed
                // before going on.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

    // Lists the calibration combo's entries in order, including the leading "None (pixels)" entry.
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
        // Closing without a prompt keeps unanswered save questions from blocking the test.
        for (const QPointer<PreviewWindow> &w : qAsConst(windows)) {
            if (w)
                w->closeWithoutPrompt();
        }
        // No event loop runs between tests, so deferred deletions are flushed here; otherwise the
        // closed windows would still exist when the next ones open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.clear();
        // Clears settings but not the home folder, so the stores' files on disk are what the next
        // window reads.
        TestEnvironment::resetSettings();
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::setIdentity();
        // The C locale formats numbers with a dot, which every expected string such as "0.5000"
        // assumes.
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        // A fresh prompts object per test, so answers and records from one test never leak into
        // the next.
        prompts = std::make_shared<FakePrompts>();
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        const QString dir = QDir::home().filePath("pictures");
        QVERIFY(QDir().mkpath(dir));
        for (int i = 0; i < sizes.size(); ++i) {
            // Each photo is a single flat green (60, 120, 60), so the only light pixels in a
            // rendered picture are those drawn on top of it.
            QImage image(sizes.at(i), QImage::Format_RGB32);
            image.fill(QColor(60, 120, 60));
            const QString path = QDir(dir).filePath(QString("photo%1.png").arg(i));
            QVERIFY(image.save(path));
            navigator.paths << path;
        }
    }

    void cleanup()
    {
        // Fails the test if prompts still counts any pending entries when it ends.
        QCOMPARE(prompts->pending(), 0);
        for (const QPointer<PreviewWindow> &w : qAsConst(windows)) {
            if (w)
                w->closeWithoutPrompt();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.clear();
        // Without clearing, the next init would append after these paths and photoPath(0) would
        // point at an older photo.
        navigator.paths.clear();
    }

    void calibrate_lineLengthAndName_measureThePhotoInThatUnit()
    {
        PreviewWindow *w = open(0);
        QVERIFY(!w->measurements()->scale().isCalibrated());
        CalibrationDialog *dialog = drawCalibrationLine(w, QPointF(100, 100), QPointF(1100, 100));
        QVERIFY(dialog);
        // The dragged line runs from x 100 to 1100, 1000 pixels, which the dialog's info text
        // shows.
        QVERIFY(dialog->findChild<QLabel *>("infoLabel")->text().contains("1000.0"));
        fill(dialog, "1", "mm", "10x");
        // The magnification is read from the name as it is typed.
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("magnificationSpin")->value(), 10.0);
        pressOk(dialog);
        QTRY_VERIFY(!dialog->isVisible());

        // The store's current calibration is the one just made: 1 mm over 1000 pixels is 0.001 mm
        // a pixel, with the photo's size as reference.
        const std::optional<Calibration> current = CalibrationStore::shared()->current();
        QVERIFY(current);
        QCOMPARE(current->name, QString("10x"));
        QCOMPARE(current->unitsPerPixel, 0.001);
        QCOMPARE(current->referenceSize, sizes.at(0));
        QCOMPARE(current->magnification, 10.0);
        // Besides the store, the per-photo record links this photo to the new calibration's id.
        QVERIFY(PhotoCalibrations::shared()->calibrationOf(photoPath(0)));
        QCOMPARE(PhotoCalibrations::shared()->calibrationOf(photoPath(0))->id, current->id);
        QCOMPARE(w->measurements()->scale().unitsPerPixel(), 0.001);
        // Measuring lengths follows at once.
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::MeasureLineMode);
        auto *measureButton = w->findChild<QToolButton *>("measureButton");
        auto *drawingButton = w->findChild<QToolButton *>("drawingButton");
        QVERIFY(measureButton->isChecked());
        QVERIFY(!drawingButton->isChecked());

        // A 500-pixel line at 0.001 mm a pixel gives 0.5000 mm, the value in column 2 and in the
        // item's label.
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

    // Each row enters one bad field; "name taken" uses "OLD" against the stored "old", so names
    // collide regardless of case.
    void calibrate_badInputIsRefusedWithItsReasonAndNothingStored_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<CalibrationRefusal>("refusal");
        QTest::addRow("zero") << "0" << "mm" << "4x" << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("negative") << "-2" << "mm" << "4x" << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("not a number") << "two" << "mm" << "4x" << CalibrationRefusal::LengthNotANumber;
        // 1200 mm is more than a metre, the case refused as too large.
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
        // Makes a calibration named "old" so the name-taken row has something to collide with,
        // then leaves the window uncalibrated again.
        calibrate(w, "old", 1);
        w->measurements()->useCalibration(std::nullopt);
        // Keeps the store file's bytes, empty when it cannot be opened, to prove afterwards that a
        // refusal writes nothing.
        const QByteArray storeBefore = [] {
            QFile file(CalibrationStore::defaultPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        // A 500-pixel line, long enough that only the typed fields can cause the refusal.
        CalibrationDialog *dialog = drawCalibrationLine(w, QPointF(100, 100), QPointF(600, 100));
        QVERIFY(dialog);
        fill(dialog, length, unit, name);
        pressOk(dialog);
        // The dialog stays, saying why.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>("errorLabel")->text(), calibrationRefusalText(refusal));
        QVERIFY(dialog->findChild<QLabel *>("errorLabel")->isVisible());
        // Rejecting closes the dialog without storing, so the checks below see only what the
        // refused Ok left behind.
        dialog->reject();

        // Only "old" remains in the store, and neither the window nor the photo record took on a
        // calibration.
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
        // Arming calibration puts a hint in the status bar before any line is drawn.
        QVERIFY(!w->statusBar()->currentMessage().isEmpty());
        // Queued before the drag because the warning is raised while the release is handled.
        prompts->acknowledge(Kind::Warning);
        // A 9-pixel line, one short of the ten the test's name requires.
        drag(w, QPointF(100, 100), QPointF(109, 100));
        QTRY_COMPARE(prompts->asked(Kind::Warning).size(), 1);
        QCOMPARE(prompts->asked(Kind::Warning).first().text, calibrationRefusalText(CalibrationRefusal::LineTooShort));
        QVERIFY(!w->findChild<CalibrationDialog *>());
        QVERIFY(CalibrationStore::shared()->calibrations().isEmpty());
        // A refused line never creates the store file at all.
        QVERIFY(!QFile::exists(CalibrationStore::defaultPath()));
    }

    void table_followsUndoRedoAndSelection()
    {
        PreviewWindow *w = open(0);
        // Calibrated at 1 mm per 1000 pixels, 0.001 mm a pixel.
        calibrate(w, "10x", 1);
        action(w, "actionMeasureLine")->trigger();
        drag(w, QPointF(100, 100), QPointF(400, 500));
        action(w, "actionMeasureRectangle")->trigger();
        drag(w, QPointF(600, 100), QPointF(800, 200));
        QCOMPARE(table(w)->rowCount(), 2);
        QCOMPARE(table(w)->item(1, 1)->text(), QString("Rectangle"));
        // The 200 by 100 pixel rectangle gives 0.2000 in column 3, its 200-pixel side, and 0.02000
        // in column 6, 200 × 100 pixels at 0.000001 mm² a pixel.
        QCOMPARE(table(w)->item(1, 3)->text(), QString("0.2000"));
        QCOMPARE(table(w)->item(1, 6)->text(), QString("0.02000"));

        // Selecting a table row selects the matching scene item, and selecting an item selects its
        // row, so selection follows both ways.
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
        // After redo the rectangle comes back as row number 2, not a new number.
        QCOMPARE(w->measurements()->rows().at(1).number, 2);
    }

    // Each row lists the pointer steps after a 150-pixel line has been drawn, the table rows
    // expected, and the points of any angle still being placed.
    void angleTool_clicksDragsUndoAndEsc_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");
        // The points of the angle still being placed; empty when none is.
        QTest::addColumn<QVector<QPointF>>("unfinished");
        const QStringList line{"Line 150.0"};
        const QStringList lineAndAngle{"Line 150.0", "Angle 90.0"};
        // The vertex is the second point, (300, 200); one arm goes down and one right, so the
        // angle is 90.0.
        QTest::addRow("three clicks") << QStringList{"click 300 400", "click 300 200", "click 500 200"}
                                      << lineAndAngle << QVector<QPointF>();
        QTest::addRow("drag places the first arm")
            << QStringList{"drag 300 400 300 200", "click 500 200"} << lineAndAngle << QVector<QPointF>();
        QTest::addRow("drag from the vertex places the second arm")
            << QStringList{"click 300 400", "drag 300 200 500 200"} << lineAndAngle << QVector<QPointF>();
        // After one click both later points follow the pointer, so the last two expected points
        // are equal.
        QTest::addRow("the arm follows the pointer, no value yet")
            << QStringList{"click 300 400", "move 340 260"} << line
            << QVector<QPointF>{{300, 400}, {340, 260}, {340, 260}};
        QTest::addRow("the second arm follows the pointer")
            << QStringList{"drag 300 400 300 200", "move 500 220"} << line
            << QVector<QPointF>{{300, 400}, {300, 200}, {500, 220}};
        QTest::addRow("undo after a click") << QStringList{"click 300 400", "move 340 260", "undo"} << line
                                            << QVector<QPointF>();
        QTest::addRow("undo after the first arm") << QStringList{"drag 300 400 300 200", "undo"} << line
                                                  << QVector<QPointF>();
        QTest::addRow("esc after two clicks") << QStringList{"click 300 400", "click 300 200", "esc"} << line
                                              << QVector<QPointF>();
        QTest::addRow("a new angle after esc")
            << QStringList{"click 700 700", "esc", "click 300 400", "click 300 200", "click 500 200"}
            << lineAndAngle << QVector<QPointF>();
        // The first undo drops the angle being placed, the second removes the finished line,
        // leaving an empty table.
        QTest::addRow("a second undo takes the finished line")
            << QStringList{"click 300 400", "undo", "undo"} << QStringList() << QVector<QPointF>();
        QTest::addRow("undo takes a finished angle") << QStringList{"click 300 400", "click 300 200",
                                                                    "click 500 200", "undo"}
                                                     << line << QVector<QPointF>();
        QTest::addRow("esc leaves finished ones") << QStringList{"esc"} << line << QVector<QPointF>();
    }
    void angleTool_clicksDragsUndoAndEsc()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        QFETCH(QVector<QPointF>, unfinished);
        PreviewWindow *w = open(0);
        action(w, "actionMeasureLine")->trigger();
        runSteps(w, {"drag 100 100 250 100"});
        action(w, "actionMeasureAngle")->trigger();
        runSteps(w, steps);
        // Stops here if runSteps met an unknown step, since the checks below would only add
        // confusing failures.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(tableRows(w), rows);
        const QList<MeasureItem *> items = measureItems(w);
        MeasureItem *half = w->diagramScene()->unfinishedMeasurement();
        // An angle still being placed is a scene item without a table row, so it adds one to the
        // count.
        QCOMPARE(items.size(), rows.size() + (half ? 1 : 0));
        QCOMPARE(bool(half), !unfinished.isEmpty());
        for (MeasureItem *item : items) {
            if (item != half)
                QVERIFY(!item->label()->text().isEmpty());
        }
        // Undo stays available while an angle is being placed, to drop it.
        QCOMPARE(action(w, "actionUndo")->isEnabled(), bool(half) || !rows.isEmpty());
        if (!half)
            return;
        // A half-placed angle shows no value yet.
        QCOMPARE(half->label()->text(), QString());
        const QVector<QPointF> points = half->measurement().points();
        for (int i = 0; i < points.size(); ++i) {
            // The view shows the photo at half size: a pointer pixel is two photo pixels.
            QVERIFY2(QLineF(points.at(i), unfinished.at(i)).length() <= 2.0,
                     qPrintable(QString("point %1 at %2,%3").arg(i).arg(points.at(i).x()).arg(points.at(i).y())));
        }
    }

    // Each row draws one measurement at or past the photo's border with the named tool.
    void labelsNearTheEdges_stayInsideThePictureOnScreenAndSaved_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("steps");
        // The photo is 1296 x 972.
        QTest::addRow("rectangle at the right edge") << "actionMeasureRectangle"
                                                     << QStringList{"drag 1100 400 1290 500"};
        QTest::addRow("length along the bottom edge") << "actionMeasureLine" << QStringList{"drag 300 966 500 966"};
        QTest::addRow("circle in the bottom right corner") << "actionMeasureCircle"
                                                           << QStringList{"drag 1180 850 1294 970"};
        QTest::addRow("length ending beyond the left edge") << "actionMeasureLine"
                                                            << QStringList{"drag -60 300 20 300"};
        QTest::addRow("angle with its vertex above the top edge")
            << "actionMeasureAngle" << QStringList{"click 500 200", "click 600 -30", "click 700 200"};
        QTest::addRow("length beyond the right edge") << "actionMeasureLine"
                                                      << QStringList{"drag 1300 500 1380 500"};
    }
    void labelsNearTheEdges_stayInsideThePictureOnScreenAndSaved()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, steps);
        PreviewWindow *w = open(0);
        // Calibrated so the label shows a length in mm rather than pixels.
        calibrate(w, "10x", 1);
        action(w, qPrintable(tool))->trigger();
        runSteps(w, steps);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(measureItems(w).size(), 1);
        MeasureLabel *label = measureItems(w).first()->label();
        QVERIFY(!label->text().isEmpty());

        // On screen, at half size.
        QGraphicsView *view = w->graphicsView();
        // Maps the label's bounding box and the scene rectangle into viewport pixels, allowing one
        // pixel of rounding at the picture's border.
        const QRectF onScreen = label->deviceTransform(view->viewportTransform()).mapRect(label->boundingRect());
        const QRectF picture = view->viewportTransform().mapRect(w->diagramScene()->sceneRect());
        QVERIFY2(picture.adjusted(-1, -1, 1, 1).contains(onScreen),
                 qPrintable(QString("label %1,%2 %3x%4 in picture %5,%6 %7x%8")
                                .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())
                                .arg(picture.x()).arg(picture.y()).arg(picture.width()).arg(picture.height())));

        // Saved: the label's light box lies whole in the picture, at the label's size.
        const QImage saved = w->renderPicture();
        // Grows a box around every pixel light in all three channels; on the flat green photo only
        // the label's light background passes that test.
        QRect box;
        for (int y = 0; y < saved.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(saved.constScanLine(y));
            for (int x = 0; x < saved.width(); ++x) {
                if (qRed(line[x]) > 180 && qGreen(line[x]) > 180 && qBlue(line[x]) > 180)
                    box |= QRect(x, y, 1, 1);
            }
        }
        const QSizeF size = label->boundingRect().size();
        // The box must match the label's own size within 2 pixels, showing it was drawn whole, not
        // clipped at the edge.
        QVERIFY2(qAbs(box.width() - size.width()) <= 2.0 && qAbs(box.height() - size.height()) <= 2.0,
                 qPrintable(QString("box %1x%2 at %3,%4, label %5x%6")
                                .arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())
                                .arg(size.width()).arg(size.height())));
        // The text is in it, in the label's colour (blue).
        int text = 0;
        // Counts pixels inside the box that are strongly blue with little red, the label's text
        // colour; more than 20 shows the text was drawn.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                text += saved.pixelColor(x, y).blue() > 150 && saved.pixelColor(x, y).red() < 100;
        QVERIFY2(text > 20, qPrintable(QString::number(text)));
    }

    void exportAndCopy_writeTheWholeTable()
    {
        PreviewWindow *w = open(0);
        // The name holds a comma and double quotes so the CSV must quote it and double the inner
        // quotes.
        calibrate(w, QString::fromUtf8("40x, \"oil\""), 0.25);
        action(w, "actionMeasureCircle")->trigger();
        // A circle dragged over 200 pixels: at 0.00025 mm a pixel that is 0.05 mm across, area π ×
        // 0.025² = 0.001963495… mm².
        drag(w, QPointF(100, 100), QPointF(300, 100));
        action(w, "actionMeasureAngle")->trigger();
        // Three clicks place an angle with its vertex at (500, 400), one arm up and one right: 90
        // degrees.
        for (const QPointF &at : {QPointF(500, 100), QPointF(500, 400), QPointF(800, 400)}) {
            const QPoint pos = w->graphicsView()->mapFromScene(at);
            QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, {}, pos);
        }
        const QList<MeasurementRow> rows = w->measurements()->rows();
        QCOMPARE(rows.size(), 2);

        // Named without a suffix, the file gets the table's.
        const QString csvPath = QDir::home().filePath("table.csv");
        // The answer has no suffix; the file written is table.csv, taking the table's suffix.
        prompts->answerSaveFileName(QDir::home().filePath("table"));
        w->findChild<QPushButton *>("exportCsvButton")->click();
        QCOMPARE(prompts->asked(Kind::SaveFileName).size(), 1);
        // The suggested file lies beside the photo, named after it with "-measurements.csv".
        QCOMPARE(prompts->asked(Kind::SaveFileName).first().directory, QFileInfo(photoPath(0)).absolutePath()
                                                                           + "/photo0-measurements.csv");
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(csv.readAll());
        QCOMPARE(written, MeasurementExport::csv(rows));
        QCOMPARE(written.section('\n', 1, 1),
                 QString::fromUtf8("1,Circle,,,,0.05,0.001963495408493621,,mm,mm²,\"40x, \"\"oil\"\"\""));
        QCOMPARE(written.section('\n', 2, 2), QString::fromUtf8("2,Angle,,,,,,90,,,\"40x, \"\"oil\"\"\""));

        // ImageJ's Results layout is the other choice of the dialog.
        prompts->answerSaveFileName(QDir::home().filePath("results.csv"), "ImageJ Results table (*.csv)");
        w->findChild<QPushButton *>("exportCsvButton")->click();
        QVERIFY(prompts->asked(Kind::SaveFileName).last().filter.endsWith(";;ImageJ Results table (*.csv)"));
        QFile results(QDir::home().filePath("results.csv"));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QString imageJ = QString::fromUtf8(results.readAll());
        QCOMPARE(imageJ, MeasurementExport::imageJCsv(rows, "photo0.png"));
        // The circle from (100, 100) to (300, 100) at 0.25 um a pixel.
        QCOMPARE(imageJ.section('\n', 1, 1).section(',', 0, 3), QString("1,photo0.png,0.001963495408493621,0.15707963267948966"));

        w->findChild<QPushButton *>("copyTableButton")->click();
        QCOMPARE(QApplication::clipboard()->text(), MeasurementExport::tabSeparated(rows));

        // A file that cannot be written is reported, not taken for done.
        prompts->answerSaveFileName(QDir::home().filePath("missing/folder/table.csv"));
        prompts->acknowledge(Kind::Warning);
        w->findChild<QPushButton *>("exportCsvButton")->click();
        QCOMPARE(prompts->asked(Kind::Warning).size(), 1);
        QVERIFY(prompts->asked(Kind::Warning).first().text.contains("missing/folder/table.csv"));
    }

    void photoFromElsewhere_isMeasuredAtTheScaleInside_andSavedWithIt()
    {
        // A calibrated photo with none of this program's records about it.
        const QString path = QDir::home().filePath("pictures/elsewhere.jpg");
        QImage picture(sizes.at(0), QImage::Format_RGB32);
        picture.fill(QColor(60, 120, 60));
        PictureMetadata written;
        written.scale = MeasureScale(0.002, LengthUnit::Millimetre, "4x", "elsewhere");
        written.cameraName = "Stage camera";
        QVERIFY(PictureFile::write(picture, path, written));
        navigator.paths << path;
        PreviewWindow *w = open(navigator.paths.size() - 1);
        QCOMPARE(w->measurements()->scale().unit(), LengthUnit::Millimetre);
        // The window takes the file's scale: 0.002 mm a pixel, so the 500-pixel line below reads
        // 1.000 mm.
        QCOMPARE(w->measurements()->scale().unitsPerPixel(), 0.002);
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)", "4x"}));
        action(w, "actionMeasureLine")->trigger();
        drag(w, QPointF(100, 100), QPointF(600, 100));
        QCOMPARE(measureItems(w).first()->label()->text(), QString("1.000 mm"));

        // Saved as TIFF for ImageJ with that scale and the photo's capture data.
        drag(w, QPointF(100, 200), QPointF(600, 200));
        // Without a suffix the TIFF filter's own suffix is used, giving annotated.tif.
        prompts->answerSaveFileName(QDir::home().filePath("annotated"), "TIFF for ImageJ (*.tif)");
        action(w, "actionSave")->trigger();
        const PictureMetadata saved = PictureFile::read(QDir::home().filePath("annotated.tif"));
        QCOMPARE(saved.scale.unit(), LengthUnit::Millimetre);
        QCOMPARE(saved.scale.unitsPerPixel(), 0.002);
        QCOMPARE(saved.scale.calibrationName(), QString("4x"));
        QCOMPARE(saved.cameraName, QString("Stage camera"));
        // An empty status line means the TIFF kept every field.
        QVERIFY(w->statusBar()->currentMessage().isEmpty());
        // A format without such fields is saved all the same, and the status line says so.
        prompts->answerSaveFileName(QDir::home().filePath("annotated.bmp"));
        action(w, "actionSave")->trigger();
        // The BMP is still written at the photo's full size.
        QCOMPARE(QImage(QDir::home().filePath("annotated.bmp")).size(), sizes.at(0));
        QVERIFY2(w->statusBar()->currentMessage().contains("annotated.bmp"), qPrintable(w->statusBar()->currentMessage()));

        // Measured in pixels by choice, it stays so.
        auto *combo = w->findChild<QComboBox *>("calibrationCombo");
        combo->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which is emitted only on user choice, so
        // it is sent by hand to run the window's handling.
        emit combo->activated(0);
        restart();
        // Choosing pixels is remembered for this photo across the restart, although its file still
        // carries a scale.
        QVERIFY(!open(navigator.paths.size() - 1)->measurements()->scale().isCalibrated());
    }

    void photoCalibration_isKeptAcrossARestart_andOnlyFittingOnesAreOffered()
    {
        PreviewWindow *first = open(0);
        const Calibration ten = calibrate(first, "10x", 1);
        PreviewWindow *second = open(1);
        // The 16:9 photo gets its own calibration at 0.002 mm a pixel.
        calibrate(second, "wide", 2);
        // Each combo offers only calibrations made on a photo of its own size, so the two windows
        // see different lists.
        QCOMPARE(comboTexts(first), QStringList({"None (pixels)", "10x"}));
        QCOMPARE(comboTexts(second), QStringList({"None (pixels)", "wide"}));

        restart();
        first = open(0);
        QVERIFY(first->measurements()->calibration());
        // After the restart the first photo comes back to its own calibration, not to the store's
        // current one.
        QCOMPARE(first->measurements()->calibration()->id, ten.id);
        QCOMPARE(first->measurements()->scale().unitsPerPixel(), 0.001);
        QCOMPARE(comboTexts(first), QStringList({"None (pixels)", "10x"}));
        // The current one is the last made, but each photo keeps its own.
        QVERIFY(CalibrationStore::shared()->current());
        QCOMPARE(CalibrationStore::shared()->current()->name, QString("wide"));

        // Measured in pixels from now on, also after the next start.
        auto *combo = first->findChild<QComboBox *>("calibrationCombo");
        // As before, activated is emitted by hand to run the choice of pixels.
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
        // Made last at 0.0025 mm a pixel, so it becomes the store's current calibration.
        const Calibration four = calibrate(w, "4x", 2.5);
        // The window measures with "10x" again, while the store's current one stays "4x".
        w->measurements()->useCalibration(ten);
        auto *dialog = new CalibrationsDialog(CalibrationStore::shared(), prompts, w);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *list = dialog->findChild<QListWidget *>("calibrationList");
        QCOMPARE(list->count(), 2);
        // Row 1 is "4x", the current one, so the list keeps creation order.
        QVERIFY(list->item(1)->text().contains("(current)"));

        dialog->select(ten.id);
        dialog->findChild<QPushButton *>("currentButton")->click();
        QVERIFY(CalibrationStore::shared()->current());
        QCOMPARE(CalibrationStore::shared()->current()->id, ten.id);

        auto *nameEdit = dialog->findChild<QLineEdit *>("nameEdit");
        // "4X" collides with "4x" regardless of case, so the rename is refused and "10x" keeps its
        // name.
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
        // Answering No leaves both calibrations in the list.
        prompts->answerQuestion(false);
        dialog->findChild<QPushButton *>("deleteButton")->click();
        QCOMPARE(list->count(), 2);
        // Deleted, the calibration leaves the list, but the photo keeps its scale.
        prompts->answerQuestion(true);
        dialog->findChild<QPushButton *>("deleteButton")->click();
        QVERIFY(prompts->asked(Kind::Question).last().text.contains("10x Plan"));
        QCOMPARE(list->count(), 1);
        // The deleted calibration was current, so the store is left with none current.
        QVERIFY(!CalibrationStore::shared()->current());
        QCOMPARE(w->measurements()->scale().unitsPerPixel(), 0.001);
        // The photo still shows the deleted calibration's name and 0.001 mm a pixel, and keeps it
        // after a restart.
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)", "10x Plan", "4x"}));
        restart();
        QCOMPARE(open(0)->measurements()->scale().calibrationName(), QString("10x Plan"));
        Q_UNUSED(four)
    }

    void scaleBar_needsACalibrationAndIsSavedWithThePicture()
    {
        PreviewWindow *w = open(0);
        QAction *addBar = action(w, "actionAddScaleBar");
        // Without a calibration the action is disabled and its tooltip says why.
        QVERIFY(!addBar->isEnabled());
        QVERIFY(!addBar->toolTip().isEmpty());

        calibrate(w, "10x", 1);
        QVERIFY(addBar->isEnabled());
        addBar->trigger();
        // Adding the bar is one undoable step.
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
        // Finds the longest light run along the row through the bar's centre in the rendered
        // picture; the 200-pixel bar must be within one pixel.
        const int longest = WhiteRuns::inRow(saved, qRound(bars.first()->bar()->barRect().center().y()));
        QVERIFY2(qAbs(longest - 200) <= 1, qPrintable(QString::number(longest)));
        w->undoHistory()->undo();
        // Undo removes the bar from the scene.
        QVERIFY(!w->diagramScene()->items().contains(bars.first()));
    }

    void damagedStores_areIgnoredAndTheWindowStillMeasures()
    {
        // The folders are created first so the damaged files can be written where the stores look
        // for them.
        QVERIFY(QDir().mkpath(QFileInfo(CalibrationStore::defaultPath()).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(PhotoCalibrations::defaultPath()).absolutePath()));
        for (const QString &path : {CalibrationStore::defaultPath(), PhotoCalibrations::defaultPath()}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file starts with control bytes, holds a cut-off object and a line that is not
            // JSON, then an object whose calibration field has the wrong shape.
            file.write("\x01\x02{\"id\":\nnot json\n{\"photo\":\"" + photoPath(0).toUtf8() + "\",\"calibration\":{\"x\":1}}\n");
        }
        PreviewWindow *w = open(0);
        // Neither store yields anything, so the photo opens uncalibrated with only the pixels
        // entry.
        QVERIFY(!w->measurements()->scale().isCalibrated());
        QCOMPARE(comboTexts(w), QStringList({"None (pixels)"}));
        calibrate(w, "10x", 1);
        restart();
        // A calibration made after the damaged files still reaches the photo after a restart.
        QCOMPARE(open(0)->measurements()->scale().calibrationName(), QString("10x"));
    }
};

// Creates the QApplication that the windows and the clipboard need and runs every private slot as
// a test.
QTEST_MAIN(TestMeasuringWindow)
#include "tst_measuringwindow.moc"
