/*
 * Tests measurements on an annotated picture. It covers Measurement values and labels at a
 * MeasureScale, the CSV, tab and ImageJ tables of MeasurementExport, and the DiagramScene
 * measuring and calibration modes, driven by mouse events through a Workbench view. Pictures come
 * from rulerPicture, whose ticks and shapes have known pixel sizes, so a calibration drawn on the
 * ruler can be checked against the shapes within a tolerance. Each drawn measurement is one
 * command on the scene's QUndoStack, and a scale set on the scene relabels items both in the scene
 * and undone. Label size across zooms and the pixels of a rendered picture are checked last.
 */
#include "annotate/addcommand.h"
#include "annotate/diagramscene.h"
#include "annotate/drawingproperty.h"
#include "annotate/measureitem.h"
#include "annotate/measurelabel.h"
#include "annotate/measurement.h"
#include "annotate/measurementexport.h"
#include "annotate/scalebaritem.h"
#include "common/calibrationstore.h"

#include <QGraphicsView>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

// Registers both enums so data-driven tests can carry them in QTest columns.
Q_DECLARE_METATYPE(Measurement::Kind)
Q_DECLARE_METATYPE(DiagramScene::Mode)

namespace {

// Half a micrometre per pixel: the line from (0,0) to (300,400) is 500 px, so 250 µm, and a 100 ×
// 50 px box is 50 × 25 µm.
const MeasureScale halfMicron(0.5, LengthUnit::Micrometre, "10x", "id10");

// A picture of a ruler: a tick every 10 px along the top, long ticks every 100 px,
// and the objects to measure below it: a bar, a box and a disc of known pixel sizes,
// all scaled by factor (the same slide photographed at another resolution).
QPixmap rulerPicture(const QSize &size, double factor)
{
    // At factor 1 there is a tick every 10 px, 20 px tall, and every tenth tick is 50 px tall.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (int x = 0; x * 10 * factor < size.width(); ++x) {
        const double at = x * 10 * factor;
        painter.drawLine(QPointF(at, 0), QPointF(at, x % 10 ? 20 * factor : 50 * factor));
    }
    painter.setBrush(Qt::darkBlue);
    // At factor 1 the bar is 1500 × 20 px with its middle row at y 310, the box 800 × 500 px, and
    // the disc 600 px across, centred at (1700, 900).
    painter.drawRect(QRectF(500 * factor, 300 * factor, 1500 * factor, 20 * factor));
    painter.drawRect(QRectF(400 * factor, 600 * factor, 800 * factor, 500 * factor));
    painter.drawEllipse(QRectF(1400 * factor, 600 * factor, 600 * factor, 600 * factor));
    return QPixmap::fromImage(picture);
}

// A scene in a view shown at a zoom, driven with the mouse on the view as a user does.
struct Workbench
{
    // The properties are declared before scene, so they are built before it and destroyed after
    // it; scene takes line and text at construction and measure by pointer later.
    DrawingProperty line;
    DrawingProperty text;
    DrawingProperty measure;
    QUndoStack stack;
    DiagramScene scene{line, text, nullptr, &stack};
    QGraphicsView view{&scene};

    Workbench(const QPixmap &picture, double zoom)
    {
        // These are the pen and label colours new measurements are expected to carry: a red line
        // and a blue label.
        measure.pen.setColor(Qt::red);
        measure.color = Qt::blue;
        scene.setMeasureProperty(&measure);
        scene.setSceneRect(0, 0, picture.width(), picture.height());
        scene.addPixmap(picture);
        view.resize(900, 700);
        view.scale(zoom, zoom);
        view.show();
        // Mouse events need the viewport shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Where the user puts the pointer to hit the picture point: the nearest viewport pixel.
    QPoint aim(const QPointF &point)
    {
        // Centring first keeps point inside the 900 × 700 viewport at any zoom. mapFromScene then
        // rounds to whole viewport pixels, so the hit lands within 0.5 / zoom picture pixels: a
        // sixth of a pixel at zoom 3, half a pixel at zoom 1.
        view.centerOn(point);
        return view.mapFromScene(point);
    }

    void click(const QPointF &at)
    {
        const QPoint pos = aim(at);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pos);
    }

    void drag(const QPointF &from, const QPointF &to)
    {
        // Both ends must be in sight, as on a screen: centred between them.
        view.centerOn((from + to) / 2);
        const QPoint start = view.mapFromScene(from);
        const QPoint end = view.mapFromScene(to);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, start);
        // The move event is built by hand with LeftButton among its held buttons, so the scene
        // sees a drag; one move straight to the end is enough.
        QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, end);
    }

    QList<MeasureItem *> measurements() const
    {
        QList<MeasureItem *> found;
        // scene.items() lists items in descending stacking order; prepending reverses that, so
        // last() is the topmost measurement, and among equal z the latest added.
        for (QGraphicsItem *item : scene.items()) {
            if (item->type() == MeasureItem::Type)
                found.prepend(static_cast<MeasureItem *>(item));
        }
        return found;
    }

    MeasureItem *last() const
    {
        const QList<MeasureItem *> all = measurements();
        // nullptr when the scene holds no measurement.
        return all.isEmpty() ? nullptr : all.last();
    }
};

bool near(double value, double truth, double share)
{
    // A relative tolerance, so near(1.5015, 1.5, 0.001) holds and near(1.502, 1.5, 0.001) does
    // not; a truth of 0 requires an exact match.
    return std::fabs(value - truth) <= share * std::fabs(truth);
}

} // namespace

// Measurements: their values and labels at a scale, the measuring modes of the
// scene with undo, the accuracy of calibrated values, the label at any zoom and in
// the rendered picture, and the exported table.
class TestMeasurement : public QObject
{
    Q_OBJECT
private:
    // Holds the calibration files, one per zoom, and is removed with the test object.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Labels are compared as the C locale writes them.
        QLocale::setDefault(QLocale::c());
    }

    void values_atAScale_data()
    {
        QTest::addColumn<Measurement::Kind>("kind");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QVector<double>>("expected"); // length, width, height, diameter, area, angle
        QTest::addColumn<QString>("label");
        // NaN marks a value that does not apply to a kind, and the test then requires NaN back.
        const double n = std::nan("");
        // The expected labels keep four significant digits (250.0, 50.00, 1963), and angles one
        // decimal.
        QTest::addRow("line 3-4-5") << Measurement::Line << QVector<QPointF>{{0, 0}, {300, 400}}
                                    << QVector<double>{250, n, n, n, n, n} << QString::fromUtf8("250.0 µm");
        // Drawn bottom-right first, yet width and height come out positive: 100 × 50 px gives 50 ×
        // 25 µm and 1250 µm².
        QTest::addRow("rectangle drawn upwards") << Measurement::Rectangle << QVector<QPointF>{{110, 70}, {10, 20}}
                                                 << QVector<double>{n, 50, 25, n, 1250, n}
                                                 << QString::fromUtf8("50.00 × 25.00 µm\n1250 µm²");
        // The two points are the ends of a diameter: 100 px gives 50 µm, and the area is π·25² =
        // 625π ≈ 1963 µm².
        QTest::addRow("circle") << Measurement::Circle << QVector<QPointF>{{0, 50}, {100, 50}}
                                << QVector<double>{n, n, n, 50, M_PI * 625, n}
                                << QString::fromUtf8("⌀ 50.00 µm\n1963 µm²");
        // For angles the middle point is the vertex; the angle between the arms is unsigned, up to
        // 180, whichever way they turn.
        QTest::addRow("right angle") << Measurement::Angle << QVector<QPointF>{{100, 0}, {0, 0}, {0, 37}}
                                     << QVector<double>{n, n, n, n, n, 90} << QString::fromUtf8("90.0°");
        QTest::addRow("45 degrees") << Measurement::Angle << QVector<QPointF>{{10, 10}, {0, 0}, {0, 5}}
                                    << QVector<double>{n, n, n, n, n, 45} << QString::fromUtf8("45.0°");
        QTest::addRow("straight") << Measurement::Angle << QVector<QPointF>{{-3, 0}, {0, 0}, {8, 0}}
                                  << QVector<double>{n, n, n, n, n, 180} << QString::fromUtf8("180.0°");
        QTest::addRow("obtuse, clockwise") << Measurement::Angle << QVector<QPointF>{{0, 10}, {0, 0}, {10, -10}}
                                           << QVector<double>{n, n, n, n, n, 135} << QString::fromUtf8("135.0°");
    }
    void values_atAScale()
    {
        QFETCH(Measurement::Kind, kind);
        QFETCH(QVector<QPointF>, points);
        QFETCH(QVector<double>, expected);
        QFETCH(QString, label);
        const Measurement measurement(kind, points);
        const Measurement::Values v = measurement.values(halfMicron);
        const QVector<double> got{v.length, v.width, v.height, v.diameter, v.area, v.angle};
        // The relative tolerance of 1e-12 allows only for rounding.
        for (int i = 0; i < got.size(); ++i) {
            if (std::isnan(expected.at(i)))
                QVERIFY2(std::isnan(got.at(i)), qPrintable(QString("value %1").arg(i)));
            else
                QVERIFY2(near(got.at(i), expected.at(i), 1e-12), qPrintable(QString::number(got.at(i), 'g', 17)));
        }
        QCOMPARE(measurement.label(halfMicron), label);
    }

    void label_beforeCalibration_isInPixels()
    {
        // MeasureScale() is uncalibrated, so values stay in pixels with px units.
        QCOMPARE(Measurement(Measurement::Line, {{0, 0}, {0, 12}}).label(MeasureScale()), QString("12.00 px"));
        QCOMPARE(Measurement(Measurement::Rectangle, {{0, 0}, {4, 3}}).label(MeasureScale()),
                 QString::fromUtf8("4.000 × 3.000 px\n12.00 px²"));
    }

    void csv_ofASmallScene_isExact()
    {
        const MeasureScale pixels;
        const MeasureScale named(0.25, LengthUnit::Millimetre, "4x, \"dry\"", "id4");
        // The line is 5 px × 0.5 = 2.5 µm; the rectangle 10 × 4 px × 0.25 mm = 2.5 × 1 mm with
        // area 2.5 mm²; the circle, in pixels, has diameter 2 and area π; the angle has no unit
        // but keeps its calibration name.
        const QList<MeasurementRow> rows{
            {1, Measurement(Measurement::Line, {{0, 0}, {3, 4}}), halfMicron},
            {2, Measurement(Measurement::Rectangle, {{0, 0}, {10, 4}}), named},
            {3, Measurement(Measurement::Circle, {{0, 0}, {0, 2}}), pixels},
            {4, Measurement(Measurement::Angle, {{1, 0}, {0, 0}, {0, 1}}), halfMicron},
        };
        // Cells that do not apply are empty. A calibration name containing a comma or quote is
        // quoted, with inner quotes doubled, and the uncalibrated row has an empty calibration
        // cell.
        const QString expected = QString::fromUtf8(
            "Number,Kind,Length,Width,Height,Diameter,Area,Angle (deg),Unit,Area unit,Calibration\n"
            "1,Line,2.5,,,,,,µm,,10x\n"
            "2,Rectangle,,2.5,1,,2.5,,mm,mm²,\"4x, \"\"dry\"\"\"\n"
            "3,Circle,,,,2,3.141592653589793,,px,px²,\n"
            "4,Angle,,,,,,90,,,10x\n");
        QCOMPARE(MeasurementExport::csv(rows), expected);
        const QString tabs = QString::fromUtf8(
            "Number\tKind\tLength\tWidth\tHeight\tDiameter\tArea\tAngle (deg)\tUnit\tArea unit\tCalibration\n"
            "1\tLine\t2.5\t\t\t\t\t\tµm\t\t10x\n");
        // Same columns tab-separated, checked on the first row only.
        QCOMPARE(MeasurementExport::tabSeparated(rows.mid(0, 1)), tabs);
        // ImageJ's Results columns: bounds and lengths in the unit, a line's direction
        // counter-clockwise, a perimeter for areas.
        const QList<MeasurementRow> imageJRows{
            {1, Measurement(Measurement::Line, {{1, 4}, {1, 0}}), halfMicron},
            {2, Measurement(Measurement::Rectangle, {{10, 4}, {0, 0}}), named},
            {3, Measurement(Measurement::Circle, {{0, 0}, {0, 2}}), pixels},
            {4, Measurement(Measurement::Angle, {{1, 0}, {0, 0}, {0, 1}}), halfMicron},
        };
        // The line (1,4)→(1,0) at 0.5 µm/px has bounds from x 0.5 and y 0 to 2, and points up in
        // picture coordinates, so 90°. The rectangle drawn from (10,4) normalises to the origin,
        // with perimeter 2·(2.5+1) = 7. The circle centred at (0,1) with radius 1 starts at BX -1.
        // The angle's bounds span 0 to 0.5, and the file name is quoted for its comma.
        QCOMPARE(MeasurementExport::imageJCsv(imageJRows, "slide, 1.jpg"),
                 QString(" ,Label,Area,Perim.,BX,BY,Width,Height,Angle,Length\n"
                         "1,\"slide, 1.jpg\",,,0.5,0,0,2,90,2\n"
                         "2,\"slide, 1.jpg\",2.5,7,0,0,2.5,1,,\n"
                         "3,\"slide, 1.jpg\",3.141592653589793,6.283185307179586,-1,0,2,2,,\n"
                         "4,\"slide, 1.jpg\",,,0,0,0.5,0.5,90,\n"));
        // Full precision: the written number reads back as the same double.
        const double third = 1.0 / 3.0;
        QCOMPARE(MeasurementExport::exactNumber(third).toDouble(), third);
        // No exponent form, for either very small or large values.
        QCOMPARE(MeasurementExport::exactNumber(1e-7), QString("0.0000001"));
        QCOMPARE(MeasurementExport::exactNumber(123456789.0), QString("123456789"));
    }

    void measuringModes_drawEachKindAsOneUndoStep_data()
    {
        QTest::addColumn<DiagramScene::Mode>("mode");
        QTest::addColumn<Measurement::Kind>("kind");
        QTest::addRow("length") << DiagramScene::MeasureLineMode << Measurement::Line;
        QTest::addRow("rectangle") << DiagramScene::MeasureRectangleMode << Measurement::Rectangle;
        QTest::addRow("circle") << DiagramScene::MeasureCircleMode << Measurement::Circle;
    }
    void measuringModes_drawEachKindAsOneUndoStep()
    {
        QFETCH(DiagramScene::Mode, mode);
        QFETCH(Measurement::Kind, kind);
        // The quarter-scale ruler fills the 800 × 600 scene, shown at zoom 1.
        Workbench bench(rulerPicture(QSize(800, 600), 0.25), 1.0);
        bench.scene.setMode(mode);
        // A slip of the hand leaves nothing.
        bench.drag(QPointF(100, 100), QPointF(101, 100));
        // A 1 px drag leaves neither an item nor an undo command.
        QCOMPARE(bench.measurements().size(), 0);
        QCOMPARE(bench.stack.count(), 0);

        bench.drag(QPointF(100, 100), QPointF(400, 500));
        QCOMPARE(bench.measurements().size(), 1);
        QCOMPARE(bench.stack.count(), 1);
        MeasureItem *item = bench.last();
        QCOMPARE(item->measurement().kind(), kind);
        // The points are the drag's start and end in scene coordinates, in that order.
        QCOMPARE(item->measurement().points(), (QVector<QPointF>{{100, 100}, {400, 500}}));
        QCOMPARE(item->pen().color(), QColor(Qt::red));
        QCOMPARE(item->label()->color(), QColor(Qt::blue));

        bench.stack.undo();
        QCOMPARE(bench.measurements().size(), 0);
        bench.stack.redo();
        QCOMPARE(bench.measurements().size(), 1);
        // Redo brings back the same item object, not a new one.
        QCOMPARE(bench.last(), item);
    }

    void angle_takesThreeClicks_andReadsARightAngle()
    {
        Workbench bench(rulerPicture(QSize(800, 600), 0.25), 1.0);
        bench.scene.setMode(DiagramScene::MeasureAngleMode);
        // First the end of one arm, then the vertex, then the other arm, matching the point order
        // in values_atAScale.
        bench.click(QPointF(300, 100));
        // The vertex, then a repeated click on it (a slip), then the other arm.
        bench.click(QPointF(100, 100));
        QCOMPARE(bench.stack.count(), 0);
        bench.click(QPointF(100, 100));
        QCOMPARE(bench.stack.count(), 0);
        // The duplicate click is ignored, so the angle still waits for its last point.
        QVERIFY(bench.scene.unfinishedMeasurement());
        bench.click(QPointF(100, 400));
        QCOMPARE(bench.stack.count(), 1);
        QVERIFY(!bench.scene.unfinishedMeasurement());
        const double angle = bench.last()->measurement().values(MeasureScale()).angle;
        QVERIFY2(std::fabs(angle - 90.0) <= 0.1, qPrintable(QString::number(angle)));
        QCOMPARE(bench.last()->label()->text(), QString::fromUtf8("90.0°"));

        // An angle left after two clicks goes when another tool is chosen.
        bench.click(QPointF(500, 100));
        bench.click(QPointF(600, 100));
        // The two-click angle already sits in the scene as an item but has no undo command yet.
        QCOMPARE(bench.measurements().size(), 2);
        bench.scene.setMode(DiagramScene::MeasureLineMode);
        QCOMPARE(bench.measurements().size(), 1);
        QCOMPARE(bench.stack.count(), 1);
    }

    void calibratedValues_areWithinATenthOfAPercent_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addRow("100 percent") << 1.0;
        QTest::addRow("300 percent, sub-pixel") << 3.0;
    }
    void calibratedValues_areWithinATenthOfAPercent()
    {
        QFETCH(double, zoom);
        const QSize size(2592, 1944);
        Workbench bench(rulerPicture(size, 1.0), zoom);
        // One file per zoom, so the two rows do not share stored calibrations.
        CalibrationStore store(dir.filePath(QString("cal-%1.jsonl").arg(zoom)));

        // Calibrate: 1000 px of the ruler (ticks at 100 and 1100) are 1 mm.
        QSignalSpy drawn(&bench.scene, &DiagramScene::calibrationLineDrawn);
        bench.scene.setMode(DiagramScene::CalibrateMode);
        bench.drag(QPointF(100, 30), QPointF(1100, 30));
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(bench.scene.items().size(), 1); // the calibration line is not kept
        CalibrationRequest request;
        // linePixels is the length the scene reports, about 1000 px; with lengthText 1 in
        // millimetres that is about 0.001 mm per pixel.
        request.linePixels = drawn.at(0).at(0).toLineF().length();
        request.lengthText = "1";
        request.unit = LengthUnit::Millimetre;
        request.name = "10x";
        request.pictureSize = size;
        Calibration made;
        QCOMPARE(store.add(request, &made), CalibrationRefusal::None);
        // scaleFor is dereferenced, so it must yield a scale for the picture size just calibrated.
        bench.scene.setMeasureScale(*made.scaleFor(size));

        // The bar is 1500 px (1.5 mm); the box 800 x 500 px; the disc 600 px across.
        bench.scene.setMode(DiagramScene::MeasureLineMode);
        // Along the bar's middle row, end to end: 1500 px ≈ 1.5 mm.
        bench.drag(QPointF(500, 310), QPointF(2000, 310));
        QVERIFY(near(bench.last()->measurement().values(bench.last()->scale()).length, 1.5, 0.001));
        bench.scene.setMode(DiagramScene::MeasureRectangleMode);
        bench.drag(QPointF(400, 600), QPointF(1200, 1100));
        const Measurement::Values box = bench.last()->measurement().values(bench.last()->scale());
        QVERIFY(near(box.width, 0.8, 0.001));
        QVERIFY(near(box.height, 0.5, 0.001));
        // 0.8 × 0.5 = 0.4 mm².
        QVERIFY(near(box.area, 0.4, 0.001));
        bench.scene.setMode(DiagramScene::MeasureCircleMode);
        // Across the disc, through its centre at (1700, 900).
        bench.drag(QPointF(1400, 900), QPointF(2000, 900));
        const Measurement::Values disc = bench.last()->measurement().values(bench.last()->scale());
        QVERIFY(near(disc.diameter, 0.6, 0.001));
        QVERIFY(near(disc.area, M_PI * 0.09, 0.001));
        // π · 0.3² ≈ 0.2827 mm², shown with four significant digits like the diameter.
        QCOMPARE(bench.last()->label()->text(), QString::fromUtf8("⌀ 0.6000 mm\n0.2827 mm²"));

        // The same slide photographed at half the size, measured with that calibration.
        const QSize half(1296, 972);
        // The same slide at half the pixels: the bar is 750 px, so the scale for half must give
        // twice the length per pixel to reach 1.5 mm.
        Workbench small(rulerPicture(half, 0.5), zoom);
        small.scene.setMeasureScale(*made.scaleFor(half));
        small.scene.setMode(DiagramScene::MeasureLineMode);
        small.drag(QPointF(250, 155), QPointF(1000, 155));
        const double length = small.last()->measurement().values(small.last()->scale()).length;
        // A looser 0.5 % tolerance, since each pixel of aiming error covers twice the length here.
        QVERIFY2(near(length, 1.5, 0.005), qPrintable(QString::number(length, 'g', 10)));
    }

    void setMeasureScale_relabelsDrawnAndUndoneMeasurements()
    {
        Workbench bench(rulerPicture(QSize(800, 600), 0.25), 1.0);
        bench.scene.setMode(DiagramScene::MeasureLineMode);
        bench.drag(QPointF(100, 100), QPointF(300, 100));
        bench.drag(QPointF(100, 200), QPointF(500, 200));
        // Created uncalibrated, so the scale bar draws no bar until a scale is set.
        auto *scaleBar = new ScaleBarItem(QSize(800, 600), MeasureScale());
        bench.scene.addItem(scaleBar);
        QCOMPARE(bench.measurements().at(0)->label()->text(), QString("200.0 px"));
        MeasureItem *undone = bench.measurements().at(1);
        // Takes the 400 px line out of the scene while undone still points to it.
        bench.stack.undo();
        QVERIFY(!scaleBar->bar());

        // Relabels the 200 px line to 100.0 µm and gives the scale bar its bar.
        bench.scene.setMeasureScale(halfMicron);
        QCOMPARE(bench.measurements().at(0)->label()->text(), QString::fromUtf8("100.0 µm"));
        QVERIFY(scaleBar->bar());
        QCOMPARE(scaleBar->bar()->label(), QString::fromUtf8("100 µm"));
        bench.stack.redo();
        // The redone line picked up the new scale while it was out of the scene: 400 px × 0.5 =
        // 200.0 µm.
        QCOMPARE(undone->label()->text(), QString::fromUtf8("200.0 µm"));
        QCOMPARE(undone->scale().calibrationName(), QString("10x"));
    }

    void label_keepsItsSizeOnScreenAtAnyZoom()
    {
        Workbench bench(rulerPicture(QSize(800, 600), 0.25), 1.0);
        bench.scene.setMode(DiagramScene::MeasureLineMode);
        bench.drag(QPointF(100, 100), QPointF(300, 100));
        MeasureLabel *label = bench.last()->label();
        QVERIFY(label->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QSizeF atHundred;
        // 1.0 comes first so that atHundred is set before anything is compared to it; 0.05 and 3.0
        // are far out and far in.
        for (double zoom : {1.0, 0.05, 3.0}) {
            bench.view.resetTransform();
            bench.view.scale(zoom, zoom);
            const QSizeF onScreen =
                label->deviceTransform(bench.view.viewportTransform()).mapRect(label->boundingRect()).size();
            if (zoom == 1.0)
                atHundred = onScreen;
            QCOMPARE(onScreen, atHundred);
            // At least one line of the measure font tall at every zoom.
            QVERIFY(onScreen.height() >= QFontMetrics(bench.measure.font).height());
        }
    }

    void renderedPicture_carriesTheMeasurementAndItsLabel()
    {
        // The view's zoom of 0.5 does not affect scene.render, which draws in scene coordinates.
        Workbench bench(rulerPicture(QSize(800, 600), 0.25), 0.5);
        bench.measure.color = QColor(255, 0, 255);
        // A fixed 20 px font makes the area the label covers predictable.
        bench.measure.font.setPixelSize(20);
        bench.scene.setMeasureScale(halfMicron);
        bench.scene.setMode(DiagramScene::MeasureLineMode);
        bench.drag(QPointF(100, 400), QPointF(500, 400));
        MeasureItem *item = bench.last();
        QCOMPARE(item->label()->text(), QString::fromUtf8("200.0 µm"));

        // As the preview window renders the picture it saves.
        QImage saved(800, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&saved);
        // Rendering the 800 × 600 scene rect into an 800 × 600 image keeps scene and image
        // coordinates equal, so (300, 400) is the line's midpoint.
        bench.scene.render(&painter, QRectF(), bench.scene.sceneRect(), Qt::KeepAspectRatio);
        painter.end();
        // The red measured line at its place.
        QCOMPARE(saved.pixelColor(300, 400).red(), 255);
        QVERIFY(saved.pixelColor(300, 400).green() < 50);
        // The label's text colour below and right of the line's midpoint, at its font size.
        const QRect labelArea(300, 400, 140, 40);
        int magenta = 0;
        for (int y = labelArea.top(); y <= labelArea.bottom(); ++y)
            for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
                const QColor c = saved.pixelColor(x, y);
                magenta += c.red() > 200 && c.blue() > 200 && c.green() < 80;
            }
        // The threshold asks for glyph strokes rather than a few antialiased pixels.
        QVERIFY2(magenta > 60, qPrintable(QString::number(magenta)));
        // Nothing of the label further away.
        int stray = 0;
        // In the same columns, further down from y 450, where the label must not reach.
        for (int y = 450; y < 600; ++y)
            for (int x = 300; x < 440; ++x) {
                const QColor c = saved.pixelColor(x, y);
                stray += c.red() > 200 && c.blue() > 200 && c.green() < 80;
            }
        QCOMPARE(stray, 0);
    }
};

QTEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"
