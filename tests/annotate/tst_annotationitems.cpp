/*
 * Checks the annotation items on their own: the arrow's item type and the head Arrow::headFor
 * builds (the tip, then two 20-unit barbs about 18 degrees off the line), when that head is
 * painted and how it feeds boundingRect and shape, how a DiagramTextItem gives up and regains
 * editing, and how AddCommand places, removes and finally deletes its item on a QUndoStack. Items
 * sit in a bare QGraphicsScene and are painted through paintScene, and painting is what brings the
 * head into the arrow's shape. TrackedRect shows whether the scene, a command or nobody deleted an
 * item.
 */
#include "annotate/addcommand.h"
#include "annotate/arrow.h"
#include "annotate/diagramtextitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A rectangle that reports its own deletion.
class TrackedRect : public QGraphicsRectItem
{
public:
    // The flag belongs to the test and must outlive the rectangle, since the destructor writes
    // through it.
    explicit TrackedRect(bool *deleted) : QGraphicsRectItem(0, 0, 10, 10), m_deleted(deleted) {}
    // Set on any deletion, whether by the scene, a command or the test, so ownership can be read
    // off afterwards.
    ~TrackedRect() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

// Paints the scene area into a white image at scale 1.
QImage paintScene(QGraphicsScene &scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The image has the size of area, so nothing is scaled: with area at the origin, as in every
    // call here, pixel (x, y) shows scene point (x, y).
    scene.render(&painter, QRectF(image.rect()), area);
    return image;
}

} // namespace

class TestAnnotationItems : public QObject
{
    Q_OBJECT
private slots:
    void types_areUserTypesThreeAndFour()
    {
        // 65536 is QGraphicsItem::UserType, so the arrow is UserType + 4 and the note UserType +
        // 3; the scene tests pick notes out by this value.
        QCOMPARE(Arrow().type(), 65540);
        QCOMPARE(DiagramTextItem().type(), 65539);
    }

    void arrowHead_sitsAtEndPointWithBarbsPointingBack_data()
    {
        QTest::addColumn<QLineF>("line");
        // Four axis directions and a diagonal, so a head built right for only some orientations
        // fails somewhere.
        QTest::addRow("left to right") << QLineF(10, 50, 110, 50);
        QTest::addRow("right to left") << QLineF(110, 50, 10, 50);
        QTest::addRow("downwards") << QLineF(50, 10, 50, 110);
        QTest::addRow("upwards") << QLineF(50, 110, 50, 10);
        QTest::addRow("diagonal") << QLineF(0, 0, 60, 80);
    }

    void arrowHead_sitsAtEndPointWithBarbsPointingBack()
    {
        QFETCH(QLineF, line);
        const QPolygonF head = Arrow::headFor(line);
        // Three points: the tip first, then one barb end on each side.
        QCOMPARE(head.size(), 3);
        QCOMPARE(head.at(0), line.p2());
        const QLineF back(line.p2(), line.p1());
        for (int i = 1; i < 3; ++i) {
            const QLineF barb(line.p2(), head.at(i));
            // Each barb is 20 units long, whatever the line's length or direction.
            QVERIFY(qAbs(barb.length() - 20.0) < 1e-9);
            // About 18 degrees off the line, on either side, towards the start.
            QVERIFY2(qAbs(barb.angleTo(back) - 18.0) < 1.0 || qAbs(barb.angleTo(back) - 342.0) < 1.0,
                     qPrintable(QString::number(barb.angleTo(back))));
        }
        // The two barbs lie on opposite sides of the line.
        const auto side = [&](const QPointF &p) {
            // Cross product of the line's direction with the vector to p: its sign tells the side,
            // so a negative product of the two barbs means opposite sides.
            return (line.dx() * (p.y() - line.y1()) - line.dy() * (p.x() - line.x1()));
        };
        QVERIFY(side(head.at(1)) * side(head.at(2)) < 0);
    }

    void arrowHead_leftToRightUsesRoundedConstants()
    {
        // 6.28 and 3.14 are not exactly 2*pi and pi: the barbs are not symmetric.
        const QPolygonF head = Arrow::headFor(QLineF(0, 0, 100, 0));
        // A left-to-right line gets angle 6.28, so the barbs use 6.28 + 1.256 and 6.28 + 3.14 -
        // 1.256, where 1.256 is about 72 degrees; the first barb lands near (81.00, -6.25) and the
        // second near (80.95, 6.10), almost but not exactly mirror images.
        const qreal angle = 6.28;
        QCOMPARE(head.at(1), QPointF(100 - 20 * std::sin(angle + 1.256), -20 * std::cos(angle + 1.256)));
        QCOMPARE(head.at(2), QPointF(100 - 20 * std::sin(angle + 3.14 - 1.256),
                                     -20 * std::cos(angle + 3.14 - 1.256)));
    }

    void arrowHead_paintedOnlyAboveLengthOne_data()
    {
        QTest::addColumn<qreal>("length");
        QTest::addColumn<bool>("headShown");
        // Up to length 1 no head is painted; just above it the head is painted although it is
        // longer than the line.
        QTest::addRow("0.5") << 0.5 << false;
        QTest::addRow("1.0") << 1.0 << false;
        QTest::addRow("1.5") << 1.5 << true;
        QTest::addRow("40") << 40.0 << true;
    }

    void arrowHead_paintedOnlyAboveLengthOne()
    {
        QFETCH(qreal, length);
        QFETCH(bool, headShown);
        QGraphicsScene scene;
        auto *arrow = new Arrow;
        arrow->setPen(QPen(Qt::red, 1));
        arrow->setLine(QLineF(100, 50, 100 + length, 50));
        scene.addItem(arrow);
        const QImage image = paintScene(scene, QRectF(0, 0, 200, 100));

        // A point inside the head, 12 units back from the tip and 2 off the line.
        const QPoint insideHead(qRound(100 + length - 12), 48);
        // For length 40 the probe is (128, 48): 12 back from the tip the head reaches about 12 *
        // tan 18 = 3.9 to each side, so 2 off is inside, while the 1-wide line at y 50 never
        // covers y 48. For length 0.5 the probe (89, 48) lies where only a painted head would be
        // red.
        QCOMPARE(image.pixelColor(insideHead) == QColor(Qt::red), headShown);
        // The head is remembered for every length, and filled with the pen's colour.
        QCOMPARE(arrow->head().size(), 3);
        QCOMPARE(arrow->fillColor(), QColor(Qt::red));
    }

    void arrowOfLengthZero_hasNoHeadAndPaintsSafely()
    {
        QGraphicsScene scene;
        auto *arrow = new Arrow;
        // A zero-length line gives the barbs no direction; painting must still run through and
        // leave no head.
        arrow->setLine(QLineF(30, 30, 30, 30));
        scene.addItem(arrow);
        paintScene(scene, QRectF(0, 0, 60, 60));
        QVERIFY(arrow->head().isEmpty());
    }

    void arrowBoundingRect_growsByHalfOfPenWidthPlusTwenty()
    {
        Arrow arrow;
        arrow.setPen(QPen(Qt::black, 4));
        arrow.setLine(QLineF(100, 80, 20, 30));
        // The normalised line rectangle (20, 30, 80, 50) grows by (4 + 20) / 2 = 12 on each side.
        QCOMPARE(arrow.boundingRect(), QRectF(20 - 12, 30 - 12, 80 + 24, 50 + 24));
        // The pen's width counts as a whole number: 4.7 as 5, so (5 + 20) / 2.
        arrow.setPen(QPen(Qt::black, 4.7));
        QCOMPARE(arrow.boundingRect(), QRectF(20 - 12.5, 30 - 12.5, 80 + 25, 50 + 25));
    }

    void arrowShape_includesPaintedHead()
    {
        QGraphicsScene scene;
        auto *arrow = new Arrow;
        arrow->setLine(QLineF(10, 50, 110, 50));
        scene.addItem(arrow);
        // Before the first paint the head is not in the shape; (98, 53) is 12 back from the tip
        // and 3 off the line, inside the head's 3.9 half-width but off the line itself.
        QVERIFY(!arrow->shape().contains(QPointF(98, 53)));
        paintScene(scene, QRectF(0, 0, 150, 100));
        QVERIFY(arrow->shape().contains(QPointF(98, 53)));
    }

    void note_afterFocusOut_takesNoTypingUntilDoubleClicked()
    {
        QGraphicsScene scene;
        // Focus only reaches items of an active scene, and with no view the scene must be
        // activated by hand.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        auto *note = new DiagramTextItem;
        note->setTextInteractionFlags(Qt::TextEditorInteraction);
        scene.addItem(note);
        QSignalSpy lost(note, &DiagramTextItem::lostFocus);

        note->setFocus();
        QVERIFY(note->hasFocus());
        // Losing focus emits lostFocus once, carrying the note, and switches text interaction off.
        note->clearFocus();
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.at(0).at(0).value<DiagramTextItem *>(), note);
        QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);

        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        note->setFocus();
        // With interaction off, the key press is not taken as typing even though focus was given
        // back.
        QCoreApplication::sendEvent(&scene, &key);
        QCOMPARE(note->toPlainText(), QString());

        QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
        doubleClick.setButton(Qt::LeftButton);
        doubleClick.setButtons(Qt::LeftButton);
        doubleClick.setScenePos(note->mapToScene(note->boundingRect().center()));
        // The double click is aimed at the note's centre in scene coordinates, so the scene
        // delivers it to the note.
        QCoreApplication::sendEvent(&scene, &doubleClick);
        QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
        // Focused by the double click itself.
        QVERIFY(note->hasFocus());
        QCoreApplication::sendEvent(&scene, &key);
        QCOMPARE(note->toPlainText(), QString("a"));
    }

    void addCommand_redoPlacesAndUndoRemoves()
    {
        QGraphicsScene scene;
        QUndoStack stack;
        auto *rect = new QGraphicsRectItem(0, 0, 10, 10);
        rect->setPos(30, 40);
        scene.addItem(rect);
        auto *other = scene.addRect(0, 0, 5, 5);
        other->setFlag(QGraphicsItem::ItemIsSelectable);

        // Pushing runs redo at once, so the rectangle stays in the scene, and the step is given no
        // text.
        stack.push(new AddCommand(rect, &scene));
        QCOMPARE(rect->scene(), &scene);
        QVERIFY(stack.text(0).isEmpty());

        stack.undo();
        QCOMPARE(rect->scene(), nullptr);
        // The item is moved and another item selected while undone, so redo must put it back at
        // the position it had when the command was made and leave nothing selected.
        rect->setPos(0, 0);
        other->setSelected(true);
        stack.redo();
        QCOMPARE(rect->scene(), &scene);
        QCOMPARE(rect->pos(), QPointF(30, 40));
        QVERIFY(scene.selectedItems().isEmpty());
    }

    void addCommand_droppedWhileUndone_deletesItsItem()
    {
        QGraphicsScene scene;
        QUndoStack stack;
        bool firstDeleted = false;
        bool secondDeleted = false;
        auto *first = new TrackedRect(&firstDeleted);
        scene.addItem(first);
        stack.push(new AddCommand(first, &scene));
        stack.undo();
        // Undo only takes the item out of the scene; the command keeps it alive.
        QVERIFY(!firstDeleted);

        auto *second = new TrackedRect(&secondDeleted);
        scene.addItem(second);
        // QUndoStack drops the undone command when a new one is pushed, and the item that command
        // held goes with it.
        stack.push(new AddCommand(second, &scene));
        QVERIFY(firstDeleted);
        QVERIFY(!secondDeleted);
        QCOMPARE(second->scene(), &scene);
    }

    void addCommand_droppedWhileDone_leavesItemToScene()
    {
        QGraphicsScene scene;
        bool deleted = false;
        auto *rect = new TrackedRect(&deleted);
        scene.addItem(rect);
        {
            QUndoStack stack;
            // The stack dies here with its command still done, which leaves the item to the scene.
            stack.push(new AddCommand(rect, &scene));
        }
        QVERIFY(!deleted);
        QCOMPARE(rect->scene(), &scene);
    }

    void addCommand_outlivingItsScene_deletesOnlyUndoneItems()
    {
        QUndoStack stack;
        bool doneDeleted = false;
        bool undoneDeleted = false;
        {
            // On the heap so the scene can be destroyed inside this block while the stack lives
            // on.
            auto scene = std::make_unique<QGraphicsScene>();
            auto *undone = new TrackedRect(&undoneDeleted);
            scene->addItem(undone);
            stack.push(new AddCommand(undone, scene.get()));
            stack.undo();
            auto *done = new TrackedRect(&doneDeleted);
            scene->addItem(done);
            // Pushing drops the undone step and its item.
            stack.push(new AddCommand(done, scene.get()));
            QVERIFY(undoneDeleted);
            // The flag is reused for the next undone item.
            undoneDeleted = false;

            auto *again = new TrackedRect(&undoneDeleted);
            scene->addItem(again);
            stack.push(new AddCommand(again, scene.get()));
            stack.undo();
        }
        // The scene took the done item with it; the undone one is the command's.
        QVERIFY(doneDeleted);
        // The undone item was outside the scene, so the scene's destruction left it; clearing the
        // stack destroys the command still holding it.
        QVERIFY(!undoneDeleted);
        stack.clear();
        QVERIFY(undoneDeleted);
    }
};

QTEST_MAIN(TestAnnotationItems)
#include "tst_annotationitems.moc"
