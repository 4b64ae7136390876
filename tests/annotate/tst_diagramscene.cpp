/*
 * Drives a DiagramScene the way a view would, with synthetic mouse and key events, and checks what
 * each drawing mode leaves in the scene and on the undo stack. Each test gets a fresh scene from
 * init: a 400 by 300 grey picture, line and text properties set apart from their defaults, and its
 * own QUndoStack, onto which each finished item goes as one AddCommand. Lines, arrows (from length
 * 2), freehand strokes and rectangles are recorded on release; a text note only when first left
 * holding text, while an empty note is removed with no step. The helpers build press, move,
 * release and double-click sequences and single key presses.
 */
#include "annotate/addcommand.h"
#include "annotate/arrow.h"
#include "annotate/diagramscene.h"
#include "annotate/diagramtextitem.h"
#include "annotate/drawingproperty.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Lets QTest::addColumn and QFETCH carry DiagramScene::Mode values.
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &pos,
               Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    // Each event records its own position as where the button went down.
    event.setButtonDownScenePos(button, pos);
    // Only press, release and double click name a button; a move names none, as with a real mouse.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    // The button counts as held through press, move and double click, and is let go by the
    // release.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(&scene, &event);
}

void drag(QGraphicsScene &scene, const QPointF &from, const QPointF &to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from);
    // Two moves, halfway and at the end, so a mode sees motion before the release.
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to);
}

void click(QGraphicsScene &scene, const QPointF &at)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, at);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, at);
}

// What a view sends for a double click: a click, then a double-click event and a release.
void doubleClick(QGraphicsScene &scene, const QPointF &at)
{
    click(scene, at);
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, at);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, at);
}

// Types text (with its modifiers) into whatever has the scene's focus.
void type(QGraphicsScene &scene, Qt::Key key, const QString &text = QString(),
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Only the press is sent; it is enough for a note to take the text.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&scene, &press);
}

} // namespace

class TestDiagramScene : public QObject
{
    Q_OBJECT
private:
    // Reset in each init: a green line pen and a dark magenta 19-point text setting, so every item
    // can be checked for the property it took.
    DrawingProperty lineProperty;
    DrawingProperty textProperty;
    std::unique_ptr<QUndoStack> stack;
    std::unique_ptr<DiagramScene> scene;
    // Owned by the scene; kept only to be left out of annotations().
    QGraphicsPixmapItem *picture = nullptr;

    // The annotations: every item but the picture.
    QList<QGraphicsItem *> annotations() const
    {
        QList<QGraphicsItem *> found = scene->items();
        found.removeAll(picture);
        return found;
    }

    const AddCommand *command(int index) const
    {
        // Every command the scene pushes in these tests is read as an AddCommand.
        return static_cast<const AddCommand *>(stack->command(index));
    }

    QList<DiagramTextItem *> notes() const
    {
        QList<DiagramTextItem *> found;
        for (QGraphicsItem *item : scene->items()) {
            // Notes are picked out by their item type, UserType + 3.
            if (item->type() == DiagramTextItem::Type)
                found << static_cast<DiagramTextItem *>(item);
        }
        return found;
    }

private slots:
    // Registered so QSignalSpy can store textInserted's QGraphicsTextItem pointer and
    // value<QGraphicsTextItem *>() can read it back.
    void initTestCase() { qRegisterMetaType<QGraphicsTextItem *>(); }

    void init()
    {
        lineProperty = DrawingProperty();
        lineProperty.pen.setColor(Qt::green);
        textProperty = DrawingProperty();
        textProperty.color = Qt::darkMagenta;
        textProperty.font = QFont("Liberation Serif", 19);
        stack = std::make_unique<QUndoStack>();
        scene = std::make_unique<DiagramScene>(lineProperty, textProperty, nullptr, stack.get());
        scene->setSceneRect(0, 0, 400, 300);
        QPixmap pixmap(400, 300);
        pixmap.fill(Qt::gray);
        // The picture covers the whole scene rectangle, so every click lands on an item;
        // annotations() leaves it out.
        picture = scene->addPixmap(pixmap);
        // Focus only reaches items of an active scene.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(scene.get(), &activate);
    }

    void cleanup()
    {
        // The scene goes before the stack it was handed; commands that outlive their scene then
        // delete only the items they hold undone.
        scene.reset();
        stack.reset();
    }

    void newScene_isInSelectMode()
    {
        QCOMPARE(scene->currentMode(), DiagramScene::SelectMode);
    }

    void rightButton_doesNothingInAnyMode_data()
    {
        QTest::addColumn<DiagramScene::Mode>("mode");
        for (DiagramScene::Mode mode : { DiagramScene::ArrowMode, DiagramScene::LineMode,
                                         DiagramScene::FreehandMode, DiagramScene::RectangleMode,
                                         DiagramScene::TextMode, DiagramScene::SelectMode })
            QTest::addRow("mode %d", int(mode)) << mode;
    }

    void rightButton_doesNothingInAnyMode()
    {
        QFETCH(DiagramScene::Mode, mode);
        auto *selectable = scene->addRect(100, 100, 50, 50);
        selectable->setFlag(QGraphicsItem::ItemIsSelectable);
        // A selected item shows whether a right button, in select mode above all, would clear or
        // change the selection.
        selectable->setSelected(true);
        scene->setMode(mode);

        sendMouse(*scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10), Qt::RightButton);
        sendMouse(*scene, QEvent::GraphicsSceneMouseMove, QPointF(80, 60), Qt::RightButton);
        sendMouse(*scene, QEvent::GraphicsSceneMouseRelease, QPointF(80, 60), Qt::RightButton);

        // Only the rectangle added here: no drawing was started.
        QCOMPARE(annotations().size(), 1);
        QCOMPARE(stack->count(), 0);
        QVERIFY(selectable->isSelected());
    }

    void lineAndArrow_shorterThanTwoAreDiscarded_data()
    {
        QTest::addColumn<DiagramScene::Mode>("mode");
        QTest::addColumn<qreal>("length");
        QTest::addColumn<bool>("kept");
        // 1.99 and 2.0 pin the threshold: a drag of exactly 2 is kept.
        QTest::addRow("line 1.5") << DiagramScene::LineMode << 1.5 << false;
        QTest::addRow("line 1.99") << DiagramScene::LineMode << 1.99 << false;
        QTest::addRow("line 2.0") << DiagramScene::LineMode << 2.0 << true;
        QTest::addRow("arrow 1.5") << DiagramScene::ArrowMode << 1.5 << false;
        QTest::addRow("arrow 2.0") << DiagramScene::ArrowMode << 2.0 << true;
        QTest::addRow("arrow 150") << DiagramScene::ArrowMode << 150.0 << true;
    }

    void lineAndArrow_shorterThanTwoAreDiscarded()
    {
        QFETCH(DiagramScene::Mode, mode);
        QFETCH(qreal, length);
        QFETCH(bool, kept);
        scene->setMode(mode);
        const QPointF from(50, 60);
        // A horizontal drag, so length is both dx and the line's length.
        const QPointF to = from + QPointF(length, 0);
        drag(*scene, from, to);

        QCOMPARE(annotations().size(), kept ? 1 : 0);
        QCOMPARE(stack->count(), kept ? 1 : 0);
        if (!kept)
            return;
        // Both kinds are read as QGraphicsLineItem, and both take their pen from lineProperty.
        const int expectedType = mode == DiagramScene::ArrowMode ? int(Arrow::Type)
                                                                 : int(QGraphicsLineItem::Type);
        QCOMPARE(annotations().first()->type(), expectedType);
        auto *line = static_cast<QGraphicsLineItem *>(annotations().first());
        QCOMPARE(line->line(), QLineF(from, to));
        QCOMPARE(line->pen(), lineProperty.pen);
        // The command holds the very item that is in the scene.
        QCOMPARE(command(0)->addedItem(), line);
    }

    void line_releasedAwayFromLastMove_endsWhereReleased()
    {
        scene->setMode(DiagramScene::LineMode);
        sendMouse(*scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
        // No move comes between press and release, so the end point comes from the release alone.
        sendMouse(*scene, QEvent::GraphicsSceneMouseRelease, QPointF(90, 40));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(static_cast<QGraphicsLineItem *>(annotations().first())->line(),
                 QLineF(10, 10, 90, 40));
    }

    void freehand_followsEveryPointAndBecomesOneStep()
    {
        scene->setMode(DiagramScene::FreehandMode);
        sendMouse(*scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
        sendMouse(*scene, QEvent::GraphicsSceneMouseMove, QPointF(20, 30));
        sendMouse(*scene, QEvent::GraphicsSceneMouseMove, QPointF(40, 35));
        sendMouse(*scene, QEvent::GraphicsSceneMouseRelease, QPointF(60, 20));

        QCOMPARE(stack->count(), 1);
        auto *stroke = qgraphicsitem_cast<QGraphicsPathItem *>(annotations().first());
        QVERIFY(stroke);
        const QPainterPath path = stroke->path();
        // Four elements: the press point, each of the two moves and the release point, none
        // skipped or merged.
        QCOMPARE(path.elementCount(), 4);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(10, 10));
        QCOMPARE(QPointF(path.elementAt(3)), QPointF(60, 20));
        QCOMPARE(stroke->pen(), lineProperty.pen);
        QCOMPARE(stroke->brush().style(), Qt::NoBrush);

        // The next stroke starts afresh.
        drag(*scene, QPointF(200, 200), QPointF(250, 220));
        QCOMPARE(stack->count(), 2);
        // The second stroke begins at its own press point, not where the first one ended.
        QCOMPARE(static_cast<QGraphicsPathItem *>(command(1)->addedItem())->path().elementAt(0).x, 200.0);
    }

    void rectangle_isNormalisedFromPressToRelease()
    {
        scene->setMode(DiagramScene::RectangleMode);
        // Dragged up and to the left; the rectangle still spans (30, 40) to (150, 120), 120 by 80,
        // with positive width and height.
        drag(*scene, QPointF(150, 120), QPointF(30, 40));
        QCOMPARE(stack->count(), 1);
        auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(annotations().first());
        QVERIFY(rect);
        QCOMPARE(rect->rect(), QRectF(30, 40, 120, 80));
        QCOMPARE(rect->pen(), lineProperty.pen);
        QCOMPARE(rect->brush().style(), Qt::NoBrush);
    }

    void rectangle_clickLeavesEmptyRectangleOnStack()
    {
        scene->setMode(DiagramScene::RectangleMode);
        // Unlike lines and arrows, a rectangle of size zero is still recorded.
        click(*scene, QPointF(70, 80));
        QCOMPARE(stack->count(), 1);
        auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(command(0)->addedItem());
        QVERIFY(rect);
        QCOMPARE(rect->rect(), QRectF(70, 80, 0, 0));
    }

    void rectangle_undoRemovesAndRedoRestoresUnselected()
    {
        scene->setMode(DiagramScene::RectangleMode);
        drag(*scene, QPointF(20, 30), QPointF(120, 90));
        auto *rect = static_cast<QGraphicsRectItem *>(command(0)->addedItem());
        // Made selectable so that selecting it while undone can show that redo clears the
        // selection.
        rect->setFlag(QGraphicsItem::ItemIsSelectable);

        stack->undo();
        QVERIFY(annotations().isEmpty());
        QCOMPARE(rect->scene(), nullptr);

        rect->setSelected(true);
        stack->redo();
        QCOMPARE(annotations(), QList<QGraphicsItem *>{ rect });
        // The bounding rectangle takes in half the pen width around the shape; shrinking it by 1
        // on each side gives back the dragged area from (20, 30) to (120, 90).
        QCOMPARE(rect->sceneBoundingRect().adjusted(1, 1, -1, -1), QRectF(20, 30, 100, 60));
        QVERIFY(scene->selectedItems().isEmpty());
    }

    void newItemAfterUndo_deletesTheUndoneItem()
    {
        scene->setMode(DiagramScene::TextMode);
        click(*scene, QPointF(30, 30));
        // QPointer turns null when the note is deleted, which is how its deletion is seen.
        QPointer<DiagramTextItem> note = notes().first();
        note->setPlainText("first");
        // Leaving the note with text in it records its step.
        note->clearFocus();
        QCOMPARE(stack->count(), 1);

        stack->undo();
        // Undone but still alive, held by its command.
        QVERIFY(note);
        scene->setMode(DiagramScene::RectangleMode);
        // Pushing the rectangle drops the undone note's step, and the note is deleted with it.
        drag(*scene, QPointF(100, 100), QPointF(150, 150));
        QVERIFY(!note);
        QCOMPARE(stack->count(), 1);
    }

    void textClick_placesEditableNoteWithTextProperties()
    {
        scene->setMode(DiagramScene::TextMode);
        QSignalSpy inserted(scene.get(), &DiagramScene::textInserted);
        click(*scene, QPointF(40, 50));

        QCOMPARE(notes().size(), 1);
        DiagramTextItem *note = notes().first();
        QCOMPARE(inserted.count(), 1);
        // The signal carries the new note itself.
        QCOMPARE(inserted.at(0).at(0).value<QGraphicsTextItem *>(), note);
        QCOMPARE(note->pos(), QPointF(40, 50));
        // Placed at the click point, at z 1000.
        QCOMPARE(note->zValue(), 1000.0);
        QCOMPARE(note->font(), textProperty.font);
        QCOMPARE(note->defaultTextColor(), textProperty.color);
        QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
        // Ready to type: editable and focused.
        QVERIFY(note->hasFocus());
        // Nothing is recorded until the note is left.
        QCOMPARE(stack->count(), 0);

        QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
        QCoreApplication::sendEvent(scene.get(), &key);
        QCOMPARE(note->toPlainText(), QString("h"));
    }

    void emptyNote_isRemovedWhenLeft()
    {
        scene->setMode(DiagramScene::TextMode);
        click(*scene, QPointF(40, 50));
        QPointer<DiagramTextItem> empty = notes().first();
        // In text mode a second click leaves the first note and places a new one.
        click(*scene, QPointF(200, 150));

        QVERIFY(!notes().contains(empty.data()));
        // The empty note leaves the scene at once but is deleted later, so QTRY_VERIFY runs the
        // event loop until the QPointer clears.
        QTRY_VERIFY(!empty);
        // Only the new note remains, and neither note left a step.
        QCOMPARE(notes().size(), 1);
        QCOMPARE(stack->count(), 0);
    }

    void noteEditedTwice_isRecordedOnce()
    {
        scene->setMode(DiagramScene::TextMode);
        click(*scene, QPointF(40, 50));
        DiagramTextItem *note = notes().first();
        note->setPlainText("scale bar");
        note->clearFocus();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(command(0)->addedItem(), note);
        QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);

        // Finished with a drawing tool in hand, a double click opens the note again.
        scene->setMode(DiagramScene::LineMode);
        // Even in line mode the double click goes to the note, reopening it for editing and
        // drawing no line.
        doubleClick(*scene, note->sceneBoundingRect().center());
        QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
        QVERIFY(note->hasFocus());
        // Key_End puts the cursor after the existing text; the characters then arrive as text with
        // Key_unknown.
        type(*scene, Qt::Key_End);
        for (const QChar c : QString(" 10 um"))
            type(*scene, Qt::Key_unknown, c);
        QCOMPARE(note->toPlainText(), QString("scale bar 10 um"));
        note->clearFocus();
        // The second edit adds no step: a note is recorded once, when it is first left with text.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(note->scene(), scene.get());
        // Nothing but the note: the double click drew nothing.
        QCOMPARE(annotations(), QList<QGraphicsItem *>{ note });
    }

    void recordedNoteEmptiedLater_leavesSceneButStaysWithItsStep()
    {
        scene->setMode(DiagramScene::TextMode);
        click(*scene, QPointF(40, 50));
        QPointer<DiagramTextItem> note = notes().first();
        note->setPlainText("x");
        note->clearFocus();

        scene->setMode(DiagramScene::LineMode);
        doubleClick(*scene, note->sceneBoundingRect().center());
        QVERIFY(note->hasFocus());
        // Ctrl+A selects all and Backspace deletes it, emptying a note that already has a step.
        type(*scene, Qt::Key_A, "a", Qt::ControlModifier);
        type(*scene, Qt::Key_Backspace);
        QCOMPARE(note->toPlainText(), QString());
        note->clearFocus();
        // Even after pending deferred deletes run, the note is alive: it has only left the scene,
        // kept by its command.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(note);
        QCOMPARE(note->scene(), nullptr);
        // Clearing the stack destroys the command, which deletes the note it held outside the
        // scene.
        stack->clear();
        QVERIFY(!note);
    }

    void setMode_leavesItemInProgress()
    {
        scene->setMode(DiagramScene::RectangleMode);
        // The press alone starts a rectangle in the scene.
        sendMouse(*scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
        // Switching mode neither removes nor records the rectangle in progress.
        scene->setMode(DiagramScene::LineMode);
        QCOMPARE(scene->currentMode(), DiagramScene::LineMode);
        QCOMPARE(annotations().size(), 1);
        // The release belongs to no rule of the new mode and records nothing.
        sendMouse(*scene, QEvent::GraphicsSceneMouseRelease, QPointF(50, 50));
        QCOMPARE(stack->count(), 0);
    }
};

QTEST_MAIN(TestDiagramScene)
#include "tst_diagramscene.moc"
