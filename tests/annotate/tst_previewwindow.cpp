/*
 * Drives PreviewWindow, a photo viewer with a drawing scene, through real mouse and key events,
 * toolbar and menu actions, and a shared fake prompt object. The tests check the scene, the undo
 * history, saved files, the clipboard and the navigator's map from each shown path to its window.
 * open() hands every window the same FakePrompts, so each dialog is answered before the action
 * that raises it, and the tests then read back what was asked. init builds a fresh home folder
 * holding three solid-colour photos of different sizes and lists their paths in the navigator.
 * cleanup deletes every window still alive and fails if a queued answer went unused. The pen style
 * file in the settings path is read when a window opens and written when a close is attempted,
 * which several tests check by reading it back.
 */
#include "annotate/arrow.h"
#include "annotate/diagramscene.h"
#include "annotate/diagramtextitem.h"
#include "annotate/drawingproperty.h"
#include "annotate/penstyleaction.h"
#include "annotate/penwidthaction.h"
#include "annotate/previewwindow.h"
#include "common/globalsettings.h"
#include "library/photoview.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/pathnavigator.h"
#include "tests/common/testenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QImageReader>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Kind = FakePrompts::Kind;
using SaveChoice = Prompts::SaveChoice;

class TestPreviewWindow : public QObject
{
    Q_OBJECT
private:
    QString pictureDir;
    // Shared by all windows. Its paths list is the photo order that Previous and Next step
    // through, and it maps each shown path to the window showing it.
    PathNavigator navigator;
    // Held as QPointers because windows delete themselves on close. A pointer to a window already
    // gone reads as null, and deleting null does nothing.
    QList<QPointer<PreviewWindow>> windows;
    // Photo i gets sizes[i]. The sizes differ so that a scene rect or a saved image shows which
    // photo it came from.
    const QList<QSize> sizes = { QSize(200, 100), QSize(300, 150), QSize(120, 90) };
    // Replaced in every init, so answers and the record of what was asked never carry over between
    // tests.
    std::shared_ptr<FakePrompts> prompts;

    QString photoPath(int i) const { return navigator.paths.at(i); }
    QString outPath(const QString &name) const { return QDir(pictureDir).filePath(name); }

    PreviewWindow *open(int index)
    {
        auto *window = new PreviewWindow(nullptr, navigator, index);
        window->setPrompts(prompts);
        windows << window;
        // The window is given a fixed size and shown, and the test waits for it to be exposed, so
        // the view geometry is settled before any scene point is mapped to viewport pixels.
        window->resize(700, 500);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }

    static QAction *action(PreviewWindow *w, const char *name)
    {
        // Looks the action up by object name. A miss is only warned about, and null is returned.
        auto *found = w->findChild<QAction *>(name);
        if (!found)
            qWarning("no action %s", name);
        return found;
    }

    static QList<QGraphicsItem *> annotations(PreviewWindow *w)
    {
        // QGraphicsScene::items() lists items from top to bottom of the stacking order by default,
        // so dropping the last item leaves only the annotations.
        QList<QGraphicsItem *> items = w->diagramScene()->items();
        // The picture is the lowest item.
        items.removeLast();
        return items;
    }

    static QList<DiagramTextItem *> notesOf(PreviewWindow *w)
    {
        QList<DiagramTextItem *> notes;
        for (QGraphicsItem *item : annotations(w)) {
            if (item->type() == DiagramTextItem::Type)
                notes << static_cast<DiagramTextItem *>(item);
        }
        return notes;
    }

    // As a user double-clicks: press, release, double click, release.
    static void doubleClick(PreviewWindow *w, const QPointF &at)
    {
        QWidget *viewport = w->graphicsView()->viewport();
        // The scene point is mapped through the view's current transform, so it hits the same spot
        // of the picture at any zoom.
        const QPoint pos = w->graphicsView()->mapFromScene(at);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    }

    static void drag(PreviewWindow *w, const QPointF &from, const QPointF &to)
    {
        QWidget *viewport = w->graphicsView()->viewport();
        const QPoint a = w->graphicsView()->mapFromScene(from);
        const QPoint b = w->graphicsView()->mapFromScene(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
        // Moving through the midpoint and then to the end gives the scene move events between
        // press and release, as a real drag does.
        QTest::mouseMove(viewport, (a + b) / 2);
        QTest::mouseMove(viewport, b);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
    }

    static void drawRectangle(PreviewWindow *w, const QRectF &rect)
    {
        action(w, "actionRectangle")->trigger();
        drag(w, rect.topLeft(), rect.bottomRight());
    }

    static PenWidthAction *widthAction(PreviewWindow *w)
    {
        // Returns the first width action in lineMenu. The measure properties menu holds its own,
        // which this never returns.
        for (QAction *a : w->findChild<QMenu *>("lineMenu")->actions()) {
            if (auto *found = qobject_cast<PenWidthAction *>(a))
                return found;
        }
        return nullptr;
    }

    static PenStyleAction *styleAction(PreviewWindow *w)
    {
        for (QAction *a : w->findChild<QMenu *>("lineMenu")->actions()) {
            if (auto *found = qobject_cast<PenStyleAction *>(a))
                return found;
        }
        return nullptr;
    }

    // Read from the global settings, which init resets before every test.
    static QString penStylePath() { return GlobalSettings::instance()->penStylePath; }

    // Every visible text of the window and its menus, keyed by where it is shown.
    static QMap<QString, QString> visibleTexts(PreviewWindow *w)
    {
        QMap<QString, QString> texts;
        texts.insert("window title", w->windowTitle());
        texts.insert("zoom slider tip", w->findChild<QSlider *>("scaleSlider")->toolTip());
        for (QAction *a : w->findChildren<QAction *>()) {
            if (a->isSeparator() || a->text().isEmpty())
                continue;
            // A key is the object name, else the submenu's name, else the parent's name plus "
            // toggle". Entries sharing a key overwrite each other, so the map size counts distinct
            // keys.
            QString key = a->objectName();
            if (key.isEmpty() && a->menu())
                key = a->menu()->objectName();
            // The tool bars' show and hide entries carry the bars' titles.
            if (key.isEmpty())
                key = a->parent()->objectName() + " toggle";
            texts.insert(key, a->text());
        }
        auto *note = w->findChild<QToolButton *>("noteButton");
        texts.insert("note button", note->text());
        texts.insert("note button tip", note->toolTip());
        auto *measure = w->findChild<QToolButton *>("measureButton");
        texts.insert("measure button tip", measure->toolTip());
        // Both property menus hold a style action and a width action. Their keys carry the menu
        // name so the two sets do not collide.
        for (const char *menu : { "lineMenu", "measurePropertiesMenu" }) {
            for (QAction *a : w->findChild<QMenu *>(menu)->actions()) {
                if (auto *style = qobject_cast<PenStyleAction *>(a)) {
                    for (int i = 0; i < style->comboBox()->count(); ++i)
                        texts.insert(QString("%1 pen style %2").arg(menu).arg(i), style->comboBox()->itemText(i));
                } else if (auto *width = qobject_cast<PenWidthAction *>(a)) {
                    for (QLabel *label : width->defaultWidget()->findChildren<QLabel *>())
                        texts.insert(QString("%1 pen width label").arg(menu), label->text());
                }
            }
        }
        auto *dock = w->findChild<QDockWidget *>("measurementDock");
        for (QLabel *label : dock->findChildren<QLabel *>())
            texts.insert(label->objectName(), label->text());
        for (QPushButton *button : dock->findChildren<QPushButton *>())
            texts.insert(button->objectName(), button->text());
        auto *table = dock->findChild<QTableWidget *>("measurementTable");
        for (int column = 0; column < table->columnCount(); ++column)
            texts.insert(QString("table column %1").arg(column), table->horizontalHeaderItem(column)->text());
        auto *calibrations = dock->findChild<QComboBox *>("calibrationCombo");
        // Only the first calibration entry is taken, the one shown when no calibration is stored.
        texts.insert("no calibration", calibrations->itemText(0));
        return texts;
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }

    void init()
    {
        // Every test starts with an empty home and default settings, so no pen style file exists
        // until a window writes one.
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        pictureDir = QDir::home().filePath("pictures");
        QVERIFY(QDir().mkpath(pictureDir));
        // The photos are gray, dark cyan and dark yellow for indexes 0 to 2. Pixel checks can then
        // tell a photo's colour from the green of a drawn edge.
        const QList<QColor> colors = { Qt::gray, Qt::darkCyan, Qt::darkYellow };
        for (int i = 0; i < sizes.size(); ++i) {
            QImage image(sizes.at(i), QImage::Format_RGB32);
            image.fill(colors.at(i));
            const QString path = outPath(QString("photo%1.png").arg(i));
            QVERIFY(image.save(path));
            navigator.paths << path;
        }
        // Cleared so clipboard checks see only what the test itself copied.
        QApplication::clipboard()->clear();
        prompts = std::make_shared<FakePrompts>();
    }

    void cleanup()
    {
        // The count is taken first and compared last. QCOMPARE returns on failure, so the windows
        // are always deleted and the paths cleared before the check can fail.
        const int unanswered = prompts->pending();
        for (const QPointer<PreviewWindow> &w : qAsConst(windows))
            delete w.data();
        windows.clear();
        navigator.paths.clear();
        // Every dialog a test expected must have come.
        QCOMPARE(unanswered, 0);
    }

    void newWindow_showsPhotoAtIndexAndMapsItsPath()
    {
        PreviewWindow *w = open(1);
        QCOMPARE(w->windowTitle(), QString("Image Preview"));
        QCOMPARE(w->picturePath(), photoPath(1));
        QCOMPARE(w->pictureIndex(), 1);
        // Photo 1 is 300x150, so the scene rect equals that photo, and the picture is the scene's
        // only item.
        QCOMPARE(w->diagramScene()->sceneRect(), QRectF(0, 0, 300, 150));
        QCOMPARE(w->diagramScene()->items().size(), 1);
        QCOMPARE(navigator.windowFor(photoPath(1)), w);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->findChild<QSlider *>("scaleSlider")->toolTip(), QString("Adjust Preview size"));
    }

    void toolBars_holdEntriesInOrder()
    {
        PreviewWindow *w = open(0);
        auto *tools = w->findChild<QToolBar *>("toolsBar");
        QStringList texts;
        for (QAction *a : tools->actions())
            texts << a->text();
        // Undo and Redo come last, at positions 5 and 6, which the language test relies on.
        QCOMPARE(texts, (QStringList{ "Save", "Copy to clipboard", "Copy file", "Previous", "Next",
                                      "Undo", "Redo" }));
        auto *drawing = w->findChild<QToolButton *>("drawingButton");
        auto *note = w->findChild<QToolButton *>("noteButton");
        QVERIFY(drawing->isCheckable());
        QCOMPARE(drawing->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(drawing->defaultAction()->text(), QString("Drawing"));
        QVERIFY(note->isCheckable());
        QCOMPARE(note->text(), QString("Note"));
        QCOMPARE(note->toolTip(), QString("Note"));
        QStringList tools2;
        for (QAction *a : drawing->menu()->actions())
            tools2 << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(tools2, (QStringList{ "Line", "Arrow", "Freehand", "Rectangle", "-", "Line Properties" }));
    }

    void noPenStyleFile_drawsGreenRoundLinesAndBlackDefaultNotes()
    {
        QVERIFY(!QFile::exists(penStylePath()));
        PreviewWindow *w = open(0);
        drag(w, QPointF(20, 20), QPointF(120, 60));
        // A fresh window is in line mode, so the drag draws a line, and it is the only annotation.
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(annotations(w).first());
        QVERIFY(line);
        QCOMPARE(line->pen().color(), QColor(Qt::green));
        QCOMPARE(line->pen().widthF(), 2.0);
        QCOMPARE(line->pen().capStyle(), Qt::RoundCap);

        w->findChild<QToolButton *>("noteButton")->click();
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::TextMode);
        QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->graphicsView()->mapFromScene(QPointF(150, 80)));
        DiagramTextItem *note = nullptr;
        for (QGraphicsItem *item : annotations(w)) {
            if (item->type() == DiagramTextItem::Type)
                note = static_cast<DiagramTextItem *>(item);
        }
        QVERIFY(note);
        QCOMPARE(note->defaultTextColor(), QColor(Qt::black));
        QCOMPARE(note->font(), QFont());
    }

    void chosenTool_isBoldAndDrawsItsKind()
    {
        PreviewWindow *w = open(0);
        const QStringList names = { "actionLine", "actionArrow", "actionFreehand", "actionRectangle" };
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::LineMode);
        QCOMPARE(action(w, "actionLine")->font().weight(), int(QFont::Bold));

        QMenu *menu = w->findChild<QToolButton *>("drawingButton")->menu();
        // The menu is popped up and clicked as a user would, so the entry's own action runs
        // through the menu rather than by trigger().
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action(w, "actionArrow")).center());
        QTRY_VERIFY(!menu->isVisible());
        for (const QString &name : names) {
            // Only the chosen tool's entry is bold, and the previous choice goes back to normal
            // weight.
            const int expected = name == "actionArrow" ? QFont::Bold : QFont::Normal;
            QCOMPARE(action(w, qPrintable(name))->font().weight(), expected);
        }
        drag(w, QPointF(20, 50), QPointF(150, 50));
        QCOMPARE(annotations(w).size(), 1);
        QCOMPARE(annotations(w).first()->type(), int(Arrow::Type));
        // Each drawn item is one undo step.
        QCOMPARE(w->undoHistory()->count(), 1);
    }

    void noteButtonThenDrawingButton_returnsToCurrentTool()
    {
        PreviewWindow *w = open(0);
        action(w, "actionFreehand")->trigger();
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::FreehandMode);
        w->findChild<QToolButton *>("noteButton")->click();
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::TextMode);
        w->findChild<QToolButton *>("drawingButton")->click();
        // The drawing button returns to the last drawing tool chosen, freehand here, not to the
        // line tool.
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::FreehandMode);
    }

    void currentMode_isTheOneCheckedButton()
    {
        PreviewWindow *w = open(0);
        auto *drawing = w->findChild<QToolButton *>("drawingButton");
        auto *note = w->findChild<QToolButton *>("noteButton");
        const auto shown = [&] {
            return QString("%1%2").arg(drawing->isChecked() ? "drawing" : "").arg(note->isChecked() ? "note" : "");
        };
        // Line mode at start, and the Drawing button shows it.
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::LineMode);
        QCOMPARE(shown(), QString("drawing"));

        note->click();
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::TextMode);
        QCOMPARE(shown(), QString("note"));
        // Clicking the checked note button again leaves it checked. Exactly one of the two buttons
        // is checked at any time.
        note->click();
        QCOMPARE(shown(), QString("note"));

        action(w, "actionRectangle")->trigger();
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::RectangleMode);
        QCOMPARE(shown(), QString("drawing"));
        drawing->click();
        QCOMPARE(shown(), QString("drawing"));
        note->click();
        drawing->click();
        // Rectangle is remembered across the switch to note mode and back.
        QCOMPARE(w->diagramScene()->currentMode(), DiagramScene::RectangleMode);
        QCOMPARE(shown(), QString("drawing"));
    }

    void doubleClickedNote_takesTypedKeysAtTheClickedPlace_data()
    {
        QTest::addColumn<bool>("inNoteMode");
        QTest::addRow("double-clicked in note mode") << true;
        QTest::addRow("double-clicked in line mode") << false;
    }

    void doubleClickedNote_takesTypedKeysAtTheClickedPlace()
    {
        QFETCH(bool, inNoteMode);
        PreviewWindow *w = open(0);
        // The window must be active so that key clicks sent to the viewport reach the note that
        // has focus.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QGraphicsView *view = w->graphicsView();
        auto *noteButton = w->findChild<QToolButton *>("noteButton");
        noteButton->click();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(40, 30)));
        QTest::keyClicks(view->viewport(), "cell");
        auto *note = static_cast<DiagramTextItem *>(annotations(w).first());
        QCOMPARE(note->toPlainText(), QString("cell"));

        // Leave the note (in note mode the click places a second, empty note): it is
        // finished and takes no keys until double-clicked.
        if (!inNoteMode)
            action(w, "actionLine")->trigger();
        // In note mode this click places a second, empty note. In line mode the line tool is
        // active, so a single click is expected to draw nothing that lasts.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(150, 80)));
        // Leaving the note ends editing and records it as one undo step.
        QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(w->undoHistory()->count(), 1);
        if (!inNoteMode) {
            // Only in line mode: in note mode the new empty note would take the keys.
            QTest::keyClicks(view->viewport(), "zz");
            QCOMPARE(note->toPlainText(), QString("cell"));
        }

        // Double-clicked just before its first letter, it takes the keys at once, there.
        const qreal margin = note->document()->documentMargin();
        // The point is one pixel inside the document margin, at half the note's height, which lies
        // left of the first letter. The cursor lands at position 0, so "A " goes in before "cell".
        const QPointF beforeFirstLetter = note->mapToScene(QPointF(margin + 1, note->boundingRect().height() / 2));
        doubleClick(w, beforeFirstLetter);
        QVERIFY(note->hasFocus());
        QTest::keyClicks(view->viewport(), "A ");
        QCOMPARE(note->toPlainText(), QString("A cell"));
        // No note was placed on top of it (the empty one went), and it stays one undo step.
        QCOMPARE(notesOf(w), QList<DiagramTextItem *>{ note });
        action(w, "actionLine")->trigger();
        // Leaving after the edit changes the text but adds no second undo step.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(160, 90)));
        QCOMPARE(note->toPlainText(), QString("A cell"));
        QCOMPARE(w->undoHistory()->count(), 1);
    }

    void emptiedRecordedNote_goesWithItsWindow()
    {
        PreviewWindow *w = open(0);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QGraphicsView *view = w->graphicsView();
        w->findChild<QToolButton *>("noteButton")->click();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(40, 30)));
        QTest::keyClicks(view->viewport(), "x");
        QPointer<DiagramTextItem> note = static_cast<DiagramTextItem *>(annotations(w).first());
        action(w, "actionLine")->trigger();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(150, 80)));
        QCOMPARE(w->undoHistory()->count(), 1);

        doubleClick(w, note->sceneBoundingRect().center());
        // Ctrl+A selects all of the note's text, and Delete removes it.
        QTest::keyClick(view->viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view->viewport(), Qt::Key_Delete);
        QCOMPARE(note->toPlainText(), QString());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(150, 80)));
        // An emptied note that is left is taken out of the scene, even though it was already
        // recorded in the undo history.
        QCOMPARE(note->scene(), nullptr);
        QVERIFY(annotations(w).isEmpty());

        // Nothing on the picture: the window closes without asking, and takes the note along.
        QVERIFY(w->close());
        // With WA_DeleteOnClose, close() posts a deferred delete. Sending the posted
        // DeferredDelete events runs it now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Though out of the scene, the note is destroyed together with the window.
        QTRY_VERIFY(!note);
    }

    void zoomSlider_scalesViewAndLabel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("scale");
        // The scale is the slider value divided by 100: 1 gives 0.01, 300 gives 3.0, and 100 gives
        // 1.0.
        QTest::addRow("1") << 1 << 0.01;
        QTest::addRow("300") << 300 << 3.0;
        QTest::addRow("100") << 100 << 1.0;
    }

    void zoomSlider_scalesViewAndLabel()
    {
        QFETCH(int, value);
        QFETCH(qreal, scale);
        PreviewWindow *w = open(0);
        auto *slider = w->findChild<QSlider *>("scaleSlider");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 300);
        QCOMPARE(w->findChild<QLabel *>("scaleLabel")->text(), QString(" 100% "));
        // The slider first moves to some other value. A slider already at 100 emits no change when
        // set to 100, so the 100 row would otherwise test nothing.
        slider->setValue(value == 100 ? 50 : value);
        slider->setValue(value);
        const QTransform t = w->graphicsView()->transform();
        QCOMPARE(t.m11(), scale);
        QCOMPARE(t.m22(), scale);
        QCOMPARE(w->findChild<QLabel *>("scaleLabel")->text(), QString(" %1% ").arg(value));
    }

    void previousOnFirstAndNextOnLast_doNothing()
    {
        PreviewWindow *first = open(0);
        action(first, "actionPrevious")->trigger();
        QCOMPARE(first->pictureIndex(), 0);
        QCOMPARE(first->picturePath(), photoPath(0));

        PreviewWindow *last = open(2);
        action(last, "actionNext")->trigger();
        QCOMPARE(last->pictureIndex(), 2);
        QCOMPARE(last->picturePath(), photoPath(2));

        // A list that shrank below the window's index stops both directions.
        navigator.paths.removeLast();
        action(last, "actionPrevious")->trigger();
        action(last, "actionNext")->trigger();
        QCOMPARE(last->pictureIndex(), 2);
    }

    void nextAndPrevious_stepThroughListAndKeepTheMap()
    {
        PreviewWindow *w = open(0);
        action(w, "actionNext")->trigger();
        QCOMPARE(w->pictureIndex(), 1);
        QCOMPARE(w->picturePath(), photoPath(1));
        QCOMPARE(w->diagramScene()->sceneRect(), QRectF(0, 0, 300, 150));
        // Navigating moves the map entry: the old path is no longer shown, and the new one maps to
        // this window.
        QVERIFY(!navigator.shownPaths().contains(photoPath(0)));
        QCOMPARE(navigator.windowFor(photoPath(1)), w);

        action(w, "actionPrevious")->trigger();
        QCOMPARE(w->pictureIndex(), 0);
        QCOMPARE(navigator.shownPaths(), QStringList{ photoPath(0) });
    }

    void stepTowardsMissingFile_changesNothing()
    {
        PreviewWindow *w = open(0);
        // With photo 1's file gone, Next leaves the window on photo 0.
        QVERIFY(QFile::remove(photoPath(1)));
        action(w, "actionNext")->trigger();
        QCOMPARE(w->pictureIndex(), 0);
        QCOMPARE(w->picturePath(), photoPath(0));
    }

    void navigatingWithAnnotations_discardDropsThemAndHistory()
    {
        PreviewWindow *w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        QCOMPARE(w->undoHistory()->count(), 1);

        // The answer is queued before the action that raises the dialog.
        prompts->answerSaveChanges(SaveChoice::Discard);
        action(w, "actionNext")->trigger();
        QCOMPARE(prompts->asked(Kind::SaveChanges).size(), 1);
        const FakePrompts::Asked prompt = prompts->asked().first();
        QCOMPARE(prompt.title, QString("Haldimor"));
        QCOMPARE(prompt.text, QString("The Image has been modified.\nDo you want to save the changes?"));
        QCOMPARE(prompt.parent, nullptr);

        QCOMPARE(w->pictureIndex(), 1);
        // Only the new picture remains, and the undo history is emptied.
        QCOMPARE(w->diagramScene()->items().size(), 1);
        QCOMPARE(w->undoHistory()->count(), 0);
        QCOMPARE(navigator.windowFor(photoPath(1)), w);
    }

    void navigatingWithAnnotations_saveOrCancelStays_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addRow("save") << true;
        QTest::addRow("cancel") << false;
    }

    void navigatingWithAnnotations_saveOrCancelStays()
    {
        QFETCH(bool, save);
        PreviewWindow *w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        prompts->answerSaveChanges(save ? SaveChoice::Save : SaveChoice::Cancel);
        if (save)
            prompts->answerSaveFileName(outPath("kept.png"));
        action(w, "actionNext")->trigger();

        // Save and Cancel both keep the window on photo 0 with its annotation and undo step. Only
        // Save writes kept.png.
        QCOMPARE(w->pictureIndex(), 0);
        QCOMPARE(w->picturePath(), photoPath(0));
        QCOMPARE(annotations(w).size(), 1);
        QCOMPARE(w->undoHistory()->count(), 1);
        QCOMPARE(QFile::exists(outPath("kept.png")), save);
    }

    void navigatingWhileTypingNote_discardsItSafely()
    {
        PreviewWindow *w = open(0);
        w->findChild<QToolButton *>("noteButton")->click();
        QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->graphicsView()->mapFromScene(QPointF(50, 50)));
        QTest::keyClicks(w->graphicsView()->viewport(), "note");
        QCOMPARE(annotations(w).size(), 1);

        prompts->answerSaveChanges(SaveChoice::Discard);
        action(w, "actionNext")->trigger();
        QCOMPARE(w->pictureIndex(), 1);
        QCOMPARE(w->diagramScene()->items().size(), 1);
        // The note that was still being typed is dropped along with the history, leaving only the
        // new picture.
        QCOMPARE(w->undoHistory()->count(), 0);
    }

    void copyWhileTypingNote_endsEditingAndCopiesNoEditorMarks()
    {
        PreviewWindow *w = open(0);
        w->findChild<QToolButton *>("noteButton")->click();
        QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->graphicsView()->mapFromScene(QPointF(50, 30)));
        QTest::keyClicks(w->graphicsView()->viewport(), "Cell 12");
        auto *note = static_cast<DiagramTextItem *>(annotations(w).first());
        QVERIFY(note->hasFocus());

        action(w, "actionCopyToClipboard")->trigger();
        // Copying ends editing: the note loses focus, stops taking text input, and becomes one
        // undo step.
        QVERIFY(!note->hasFocus());
        QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(w->undoHistory()->count(), 1);
        // Nothing but the photo along the note's outline: no focus frame.
        const QImage copied = QApplication::clipboard()->image();
        // The top and bottom rows of the note's outline must be the gray of photo 0 in the copy.
        // Any other colour there means a focus frame or selection outline was painted.
        const QRect outline = note->sceneBoundingRect().toAlignedRect();
        for (int x = outline.left(); x <= outline.right(); ++x) {
            for (int y : { outline.top(), outline.bottom() }) {
                if (copied.pixelColor(x, y) != QColor(Qt::gray))
                    QFAIL(qPrintable(QString("mark at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void navigatingToPhotoShownElsewhere_mapsItToNavigatingWindow()
    {
        PreviewWindow *other = open(1);
        PreviewWindow *w = open(0);
        QCOMPARE(navigator.windowFor(photoPath(1)), other);
        action(w, "actionNext")->trigger();
        // The window that navigates to a photo takes that photo's map entry from the window that
        // showed it first.
        QCOMPARE(navigator.windowFor(photoPath(1)), w);
    }

    void save_writesAnnotatedPictureAtItsOwnSizeAfterNavigation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addRow("png") << "annotated.png" << QByteArray("png");
        QTest::addRow("jpeg") << "annotated.jpg" << QByteArray("jpeg");
    }

    void save_writesAnnotatedPictureAtItsOwnSizeAfterNavigation()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        PreviewWindow *w = open(0);
        action(w, "actionNext")->trigger();
        QCOMPARE(w->pictureIndex(), 1);
        drawRectangle(w, QRectF(40, 30, 100, 60));

        prompts->answerSaveFileName(outPath(name));
        action(w, "actionSave")->trigger();
        QCOMPARE(prompts->asked().size(), 1);
        const FakePrompts::Asked dialog = prompts->asked().first();
        QCOMPARE(dialog.kind, Kind::SaveFileName);
        QCOMPARE(dialog.title, QString("Save image..."));
        // The filters are offered in this order, and two of them share the *.tif pattern.
        QCOMPARE(dialog.filter.split(";;"),
                 (QStringList{ "*.jpg", "*.bmp", "*.png", "*.tif", "TIFF for ImageJ (*.tif)" }));
        QVERIFY(dialog.directory.isEmpty());

        // The format follows the suffix; the reader tells it from the content.
        QImageReader reader(outPath(name));
        // QImageReader tells the format from the file's content, so an image written under a .jpg
        // name reads back as "jpeg".
        QCOMPARE(reader.format(), format);
        const QImage saved = reader.read();
        // 300x150 is photo 1's own size: the image is saved at the picture's size, not the view's.
        QCOMPARE(saved.size(), QSize(300, 150));
        // The green rectangle's edge and the photo's own colour inside it.
        const QColor edge = saved.pixelColor(90, 30);
        QVERIFY2(edge.green() > 180 && edge.green() - edge.red() > 100 && edge.green() - edge.blue() > 80,
                 qPrintable(edge.name()));
        const QColor inside = saved.pixelColor(90, 60);
        QVERIFY(qAbs(inside.green() - QColor(Qt::darkCyan).green()) < 10);
    }

    void save_bareNameTakesTheChosenType_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addRow("png chosen") << "*.png" << "bare.png";
        QTest::addRow("tif chosen") << "*.tif" << "bare.tif";
        QTest::addRow("TIFF for ImageJ chosen") << "TIFF for ImageJ (*.tif)" << "bare.tif";
        // The chosen filter decides the suffix of a bare name. With no filter chosen, .jpg is
        // used.
        QTest::addRow("nothing chosen") << QString() << "bare.jpg";
    }

    void save_bareNameTakesTheChosenType()
    {
        QFETCH(QString, filter);
        QFETCH(QString, written);
        PreviewWindow *w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        prompts->answerSaveFileName(outPath("bare"), filter);
        action(w, "actionSave")->trigger();
        // A file under the bare name itself is never written.
        QVERIFY(!QFile::exists(outPath("bare")));
        QImageReader reader(outPath(written));
        QCOMPARE(reader.format(), QFileInfo(written).suffix() == "jpg" ? QByteArray("jpeg")
                                  : QFileInfo(written).suffix() == "tif" ? QByteArray("tiff")
                                                                        : QByteArray("png"));
        QCOMPARE(reader.size(), sizes.at(0));
    }

    void save_thatFails_isReportedLeavesNoFileAndKeepsTheWindowOnClose_data()
    {
        QTest::addColumn<QString>("name");
        // What a ".tif" name meets where no TIFF writer is installed.
        QTest::addRow("a type nothing writes") << "annotated.xyz";
        QTest::addRow("a folder that does not exist") << "gone/annotated.png";
    }

    void save_thatFails_isReportedLeavesNoFileAndKeepsTheWindowOnClose()
    {
        QFETCH(QString, name);
        QPointer<PreviewWindow> w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // also change the list.
        const QStringList before = QDir(pictureDir).entryList(QDir::Files | QDir::Hidden);

        prompts->answerSaveFileName(outPath(name));
        prompts->acknowledge(Kind::Warning);
        action(w, "actionSave")->trigger();
        const FakePrompts::Asked warning = prompts->asked(Kind::Warning).first();
        // The warning is parented to the window and names the target path in native separators.
        QCOMPARE(warning.parent, w.data());
        QVERIFY2(warning.text.contains(QDir::toNativeSeparators(outPath(name))), qPrintable(warning.text));
        QCOMPARE(QDir(pictureDir).entryList(QDir::Files | QDir::Hidden), before);

        // Closing with Save, the failed save keeps the window and its annotations.
        prompts->answerSaveChanges(SaveChoice::Save);
        prompts->answerSaveFileName(outPath(name));
        prompts->acknowledge(Kind::Warning);
        // close() returns false, and the window stays alive and shown after deferred deletes are
        // run.
        QVERIFY(!w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
        QCOMPARE(annotations(w).size(), 1);
        QCOMPARE(QDir(pictureDir).entryList(QDir::Files | QDir::Hidden), before);
    }

    void copyToClipboard_givesAnnotatedPictureAtItsSize()
    {
        PreviewWindow *w = open(2);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        action(w, "actionCopyToClipboard")->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(120, 90));
        // (35,10) is on the top edge of the rectangle drawn from (10,10). It is pure green in the
        // copy, and the copy has photo 2's own size.
        QCOMPARE(copied.pixelColor(35, 10).green(), 255);
    }

    void copyFile_givesFileUrlOfPicture()
    {
        PreviewWindow *w = open(1);
        action(w, "actionCopyFile")->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->urls(), QList<QUrl>{ QUrl::fromLocalFile(photoPath(1)) });
    }

    void undoAndRedoActions_followTheHistory()
    {
        PreviewWindow *w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        QAction *undo = action(w, "actionUndo");
        QAction *redo = action(w, "actionRedo");
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(annotations(w).isEmpty());
        redo->trigger();
        QCOMPARE(annotations(w).size(), 1);
    }

    void propertyMenus_editTheLineRecord()
    {
        DrawingProperty line;
        line.pen.setStyle(Qt::DashLine);
        // A width of 12 is stored so the test can see the spin box show 8 while the window keeps
        // 12.
        line.pen.setWidthF(12.0);
        QVERIFY(writePenStyleFile(penStylePath(), line, DrawingProperty(), DrawingProperty()));

        PreviewWindow *w = open(0);
        PenStyleAction *style = styleAction(w);
        PenWidthAction *width = widthAction(w);
        QVERIFY(style && width);
        // Showing the stored style changes nothing; the width shows held to 8.
        QCOMPARE(style->comboBox()->currentIndex(), 1);
        QCOMPARE(w->lineProperties().pen.style(), Qt::DashLine);
        QCOMPARE(width->spinBox()->value(), 8);
        QCOMPARE(w->lineProperties().pen.widthF(), 12.0);

        // Index 2 is DotLine (3 minus one).
        style->comboBox()->setCurrentIndex(2);
        QCOMPARE(w->lineProperties().pen.style(), Qt::DotLine);
        width->spinBox()->setValue(3);
        QCOMPARE(w->lineProperties().pen.widthF(), 3.0);

        const QColor before = w->lineProperties().pen.color();
        prompts->answerColor(QColor(10, 20, 200));
        action(w, "actionLineColor")->trigger();
        QCOMPARE(prompts->asked(Kind::Color).size(), 1);
        QCOMPARE(prompts->asked().first().initialColor, before);
        QCOMPARE(prompts->asked().first().parent, w);
        QVERIFY(prompts->asked().first().title.isEmpty());
        QCOMPARE(w->lineProperties().pen.color(), QColor(10, 20, 200));
        // The colour entry's icon is filled with the new colour, checked at two opposite corners.
        const QImage icon = action(w, "actionLineColor")->icon().pixmap(20, 20).toImage();
        QCOMPARE(icon.pixelColor(0, 0), QColor(10, 20, 200));
        QCOMPARE(icon.pixelColor(19, 19), QColor(10, 20, 200));

        drag(w, QPointF(20, 20), QPointF(120, 60));
        const QPen drawn = static_cast<QGraphicsLineItem *>(annotations(w).first())->pen();
        QCOMPARE(drawn.style(), Qt::DotLine);
        QCOMPARE(drawn.widthF(), 3.0);
        QCOMPARE(drawn.color(), QColor(10, 20, 200));
    }

    void textPropertiesMenu_takesTheChosenColourAndFontOnly_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addRow("chosen") << true;
        QTest::addRow("cancelled") << false;
    }

    void textPropertiesMenu_takesTheChosenColourAndFontOnly()
    {
        QFETCH(bool, chosen);
        PreviewWindow *w = open(0);
        const DrawingProperty before = w->textProperties();
        QFont larger = before.font;
        larger.setPointSize(before.font.pointSize() + 10);
        // An invalid colour and an empty optional are the cancelled answers here. Either way the
        // window must keep its text properties.
        prompts->answerColor(chosen ? QColor(Qt::red) : QColor());
        prompts->answerFont(chosen ? std::optional<QFont>(larger) : std::nullopt);
        action(w, "actionTextColor")->trigger();
        action(w, "actionChooseFont")->trigger();

        QCOMPARE(prompts->asked().size(), 2);
        QCOMPARE(prompts->asked().at(0).initialColor, before.color);
        QCOMPARE(prompts->asked().at(1).kind, Kind::Font);
        QCOMPARE(prompts->asked().at(1).initialFont, before.font);
        QCOMPARE(prompts->asked().at(1).parent, w);
        QVERIFY(prompts->asked().at(1).title.isEmpty());
        const QColor color = chosen ? QColor(Qt::red) : before.color;
        const QFont font = chosen ? larger : before.font;
        QCOMPARE(w->textProperties().color, color);
        QCOMPARE(w->textProperties().font, font);
        QCOMPARE(action(w, "actionTextColor")->icon().pixmap(20, 20).toImage().pixelColor(10, 10), color);
        // The font entry is shown in the chosen size.
        QCOMPARE(action(w, "actionChooseFont")->font().pointSize(), font.pointSize());

        w->findChild<QToolButton *>("noteButton")->click();
        QTest::mouseClick(w->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->graphicsView()->mapFromScene(QPointF(150, 80)));
        QCOMPARE(annotations(w).size(), 1);
        auto *note = qgraphicsitem_cast<DiagramTextItem *>(annotations(w).first());
        QVERIFY(note);
        // A new note takes the window's current text colour and font.
        QCOMPARE(note->defaultTextColor(), color);
        QCOMPARE(note->font(), font);
    }

    void closingWithoutAnnotations_closesAtOnceAndLeavesMap()
    {
        QPointer<PreviewWindow> w = open(0);
        QVERIFY(w->close());
        QVERIFY(!navigator.shownPaths().contains(photoPath(0)));
        // QTRY because the window is only deleted once deferred deletes run.
        QTRY_VERIFY(!w);
        // Closing writes the pen style file even when no property changed.
        QVERIFY(QFile::exists(penStylePath()));
    }

    void deletedWithoutClosing_leavesMapButNotAWindowShowingThePhotoNow()
    {
        PreviewWindow *first = open(0);
        PreviewWindow *second = open(1);
        action(second, "actionPrevious")->trigger();
        QCOMPARE(navigator.windowFor(photoPath(0)), second);
        // The displaced window does not take the navigating window's entry with it.
        delete first;
        QCOMPARE(navigator.windowFor(photoPath(0)), second);
        // The navigating window clears its own entry when it goes, leaving the map empty.
        delete second;
        QVERIFY(navigator.shownPaths().isEmpty());
    }

    void closeWithoutPrompt_keepsNoWindowOpenAndWritesPenStyles()
    {
        QPointer<PreviewWindow> w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        widthAction(w)->spinBox()->setValue(5);
        w->closeWithoutPrompt();
        // No dialog is raised even though the picture carries an annotation.
        QVERIFY(prompts->asked().isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(!navigator.shownPaths().contains(photoPath(0)));
        QTRY_VERIFY(!w);
        DrawingProperty line, measure, text;
        readPenStyleFile(penStylePath(), line, measure, text);
        QCOMPARE(line.pen.widthF(), 5.0);
    }

    void cancelInClosePrompt_keepsWindowButFileIsWritten()
    {
        QPointer<PreviewWindow> w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        widthAction(w)->spinBox()->setValue(6);

        prompts->answerSaveChanges(SaveChoice::Cancel);
        // Cancel keeps the window, its map entry and its annotation.
        QVERIFY(!w->close());
        QCOMPARE(prompts->asked(Kind::SaveChanges).size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(navigator.windowFor(photoPath(0)), w.data());
        QCOMPARE(annotations(w).size(), 1);

        DrawingProperty line, measure, text;
        readPenStyleFile(penStylePath(), line, measure, text);
        // The pen style file was written although the close was cancelled.
        QCOMPARE(line.pen.widthF(), 6.0);
    }

    void closePromptAnsweredSave_savesThenCloses()
    {
        QPointer<PreviewWindow> w = open(0);
        drawRectangle(w, QRectF(10, 10, 50, 40));
        prompts->answerSaveChanges(SaveChoice::Save);
        prompts->answerSaveFileName(outPath("onclose.png"));
        QVERIFY(w->close());
        QVERIFY(QFile::exists(outPath("onclose.png")));
        QVERIFY(!navigator.shownPaths().contains(photoPath(0)));
        QTRY_VERIFY(!w);
    }

    void photoList_opensOneWindowPerPhotoAndRaisesItMaximised()
    {
        auto view = std::make_unique<PhotoView>(MediaCatalogue::Kind::Photos);
        view->setPrompts(prompts);
        // The photo view is given the same prompts and lists photos 0 and 1. Its windows do not
        // come from open(), so the test deletes them itself.
        view->new_file(photoPath(0));
        view->new_file(photoPath(1));
        const auto previewWindows = [] {
            QList<PreviewWindow *> found;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *w = qobject_cast<PreviewWindow *>(widget))
                    found << w;
            }
            return found;
        };
        const QModelIndex second = view->QListView::model()->index(1, 0);

        view->OpenItem(second);
        // The first open makes one window showing photo 1, at normal size.
        QCOMPARE(previewWindows().size(), 1);
        QPointer<PreviewWindow> first = previewWindows().first();
        QVERIFY(first->isVisible());
        QVERIFY(!first->isMaximized());
        QCOMPARE(first->picturePath(), photoPath(1));
        QCOMPARE(first->pictureIndex(), 1);

        // Opening the same photo again adds no window and maximises the one already showing it.
        view->OpenItem(second);
        QCOMPARE(previewWindows().size(), 1);
        QVERIFY(first->isMaximized());

        // Closed, the photo opens in a new window.
        QVERIFY(first->close());
        QTRY_VERIFY(!first);
        view->OpenItem(second);
        QCOMPARE(previewWindows().size(), 1);
        qDeleteAll(previewWindows());
    }

    void languageSwitch_retranslatesEveryTextOfAnOpenWindowAndBack()
    {
        PreviewWindow *w = open(0);
        const QMap<QString, QString> english = visibleTexts(w);
        // Title, zoom tip, 2 bar titles, 28 entries, 3 menus, note text and tip, measure tip,
        // twice 5 styles and a width, and the measurement table: its label, 2 buttons,
        // 10 column headers and the "no calibration" entry.
        QCOMPARE(english.size(), 64);
        QMap<QString, QString> marked;
        // Each English text becomes its marked form, and every entry of the map must change once
        // the translator is installed.
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            marked.insert(it.key(), MarkingTranslator::marked(it.value()));

        MarkingTranslator translator({ "PreviewWindow", "PenStyleAction", "PenWidthAction", "MeasurementDock" });
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The guard removes the translator if a check returns early. The explicit removal further
        // down handles the normal path.
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // QTRY because retranslation waits for the posted LanguageChange event.
        QTRY_COMPARE(visibleTexts(w), marked);

        // The renewed Undo entry still follows the history.
        drawRectangle(w, QRectF(10, 10, 40, 30));
        QAction *undo = action(w, "actionUndo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), MarkingTranslator::marked("Undo"));
        undo->trigger();
        QVERIFY(annotations(w).isEmpty());
        // After Save, Copy to clipboard, Copy file, Previous and Next, the toolbar holds the
        // current Undo and Redo actions, so the renewed entries replaced the old ones in place.
        QCOMPARE(w->findChild<QToolBar *>("toolsBar")->actions().mid(5),
                 (QList<QAction *>{ action(w, "actionUndo"), action(w, "actionRedo") }));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(visibleTexts(w), english);
    }

    // Each close writes the file, so the window closed last decides the stored width. Here that is
    // the first window, with width 7.
    void twoWindowsClosedInReverseOrder_lastClosedWins()
    {
        PreviewWindow *first = open(0);
        PreviewWindow *second = open(1);
        widthAction(first)->spinBox()->setValue(7);
        widthAction(second)->spinBox()->setValue(4);

        QVERIFY(second->close());
        QVERIFY(first->close());

        DrawingProperty line, measure, text;
        readPenStyleFile(penStylePath(), line, measure, text);
        QCOMPARE(line.pen.widthF(), 7.0);
        QVERIFY(navigator.shownPaths().isEmpty());
    }
};

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
