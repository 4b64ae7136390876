/*
 * Checks the two line-property widgets: PenStyleAction, a combo box of five line styles, and
 * PenWidthAction, a spin box for the line width. Each is built from a slot signature and a
 * receiver object. Receiver records every value delivered through those slots, so the tests can
 * see exactly which reports arrived, in what order and how many. The style tests cover the
 * entries, their pictures, and that only real index changes are reported. The width tests cover
 * how the start value is held to 1..8 and that each change is reported once.
 */
#include "annotate/penstyleaction.h"
#include "annotate/penwidthaction.h"

#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>

// Stands in for the window that receives the widgets' reports through named slots.
class Receiver : public QWidget
{
    Q_OBJECT
public:
    // Values are appended in arrival order, so a report delivered twice shows up as a duplicate.
    QList<int> styles;
    QList<int> widths;

public slots:
    void styleChosen(int index) { styles << index; }
    void widthChosen(int width) { widths << width; }
};

class TestPenWidgets : public QObject
{
    Q_OBJECT
private slots:
    void styleCombo_listsFiveStylesInOrder()
    {
        Receiver receiver;
        PenStyleAction action(SLOT(styleChosen(int)), &receiver);
        QComboBox *combo = action.comboBox();
        const QStringList expected = { "Solid line", "Dash line", "Dot line", "Dash dot line",
                                       "Dash dot dot line" };
        QCOMPARE(combo->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(combo->itemText(i), expected.at(i));
            // Entries carry no item data, so a report is the row index alone.
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(combo->currentIndex(), 0);
        // The action is given only a slot and a receiver, and it ends up with no parent.
        QCOMPARE(action.parent(), nullptr);
        // The combo box sits inside the action's default widget rather than being that widget.
        QVERIFY(action.defaultWidget()->isAncestorOf(combo));
    }

    void styleCombo_showsStylePicturesAtTheirOwnSize()
    {
        Receiver receiver;
        PenStyleAction action(SLOT(styleChosen(int)), &receiver);
        QComboBox *combo = action.comboBox();
        const QStringList pictures = { ":/images/solid_style_pen.png", ":/images/dash_style_pen.png",
                                       ":/images/dot_style_pen.png", ":/images/dash_dot_style_pen.png",
                                       ":/images/dash_dot_dot_style_pen.png" };
        for (int i = 0; i < pictures.size(); ++i) {
            const QSize own = QImageReader(pictures.at(i)).size();
            QVERIFY2(own.isValid(), qPrintable(pictures.at(i)));
            // actualSize never returns more than the requested 96x16. Equality with the file's own
            // size therefore also shows that each picture fits without scaling.
            QCOMPARE(combo->itemIcon(i).actualSize(combo->iconSize()), own);
        }
        QCOMPARE(combo->iconSize(), QSize(96, 16));
    }

    void styleAction_reportsOnlyRealChanges_data()
    {
        QTest::addColumn<Qt::PenStyle>("penStyle");
        QTest::addColumn<QList<int>>("reported");
        // The combo index is the PenStyle value minus one. SolidLine (1) maps to index 0, which is
        // already current at the start, so nothing is reported. DashLine (2) gives 1, and
        // DashDotDotLine (5) gives 4.
        QTest::addRow("solid pen") << Qt::SolidLine << QList<int>{};
        QTest::addRow("dashed pen") << Qt::DashLine << QList<int>{ 1 };
        QTest::addRow("dash dot dot pen") << Qt::DashDotDotLine << QList<int>{ 4 };
    }

    void styleAction_reportsOnlyRealChanges()
    {
        QFETCH(Qt::PenStyle, penStyle);
        QFETCH(QList<int>, reported);
        Receiver receiver;
        PenStyleAction action(SLOT(styleChosen(int)), &receiver);
        // The spy checks that the action's own signal fires exactly as often as the receiver's
        // slot is called.
        QSignalSpy spy(&action, &PenStyleAction::PenStyleChanged);
        QVERIFY(receiver.styles.isEmpty());

        // What the window does after building the widget: show the pen's style.
        action.comboBox()->setCurrentIndex(int(penStyle) - 1);
        QCOMPARE(receiver.styles, reported);
        QCOMPARE(spy.count(), reported.size());

        // Choosing the entry that is already current reports nothing more.
        action.comboBox()->setCurrentIndex(int(penStyle) - 1);
        QCOMPARE(receiver.styles, reported);
    }

    void widthAction_holdsStartValueToOneToEight_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("shown");
        // Start values outside the range are held to the nearest end of 1..8: 12 shows as 8, while
        // 0 and -3 show as 1.
        QTest::addRow("inside") << 5 << 5;
        QTest::addRow("above 8") << 12 << 8;
        QTest::addRow("below 1") << 0 << 1;
        QTest::addRow("negative") << -3 << 1;
    }

    void widthAction_holdsStartValueToOneToEight()
    {
        QFETCH(int, start);
        QFETCH(int, shown);
        Receiver receiver;
        PenWidthAction action(start, SLOT(widthChosen(int)), &receiver);
        QCOMPARE(action.spinBox()->value(), shown);
        QCOMPARE(action.spinBox()->minimum(), 1);
        QCOMPARE(action.spinBox()->maximum(), 8);
        QCOMPARE(action.spinBox()->width(), 32);
        // Setting the start value is not reported as a choice.
        QVERIFY(receiver.widths.isEmpty());
    }

    void widthAction_reportsEveryChangeOnce()
    {
        Receiver receiver;
        PenWidthAction action(2, SLOT(widthChosen(int)), &receiver);
        QSpinBox *spin = action.spinBox();
        QCOMPARE(action.defaultWidget()->findChild<QLabel *>()->text(), QString("Line Width"));

        // Starting from 2, up, up and down give 3, 4 and 3, one report per step.
        spin->stepUp();
        spin->stepUp();
        spin->stepDown();
        QCOMPARE(receiver.widths, (QList<int>{ 3, 4, 3 }));

        receiver.widths.clear();
        // With the current text selected, typing "7" replaces it, so the value goes from 3
        // straight to 7 in a single report.
        spin->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(spin->findChild<QLineEdit *>(), "7");
        QCOMPARE(receiver.widths, QList<int>{ 7 });
        // Setting the value the spin box already holds reports nothing more.
        spin->setValue(7);
        QCOMPARE(receiver.widths, QList<int>{ 7 });
    }
};

QTEST_MAIN(TestPenWidgets)
#include "tst_penwidgets.moc"
