/*
 * Checks the scale bar's arithmetic and its drawing. roundLength is tested alone on a table of
 * targets, including the points where it switches between 1, 2 and 5 and the inputs it turns into
 * zero. forPicture is given picture sizes and calibrations and must give a bar whose length,
 * label, pixel width and boxes fit the picture, or no bar at all. Last, paintOnto draws into real
 * images and pixels are counted to find the bar, the darkened box and the label.
 */
#include "common/calibration.h"
#include "common/lengthunit.h"
#include "common/measurescale.h"
#include "common/scalebar.h"
#include "tests/common/whiteruns.h"

#include <QImage>
#include <QLocale>
#include <QtTest>

#include <cmath>

// Registered so LengthUnit can be a column of test data.
Q_DECLARE_METATYPE(LengthUnit)

// The scale bar: the round length it picks for a picture and a calibration, and
// what it draws into a picture.
class TestScaleBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Labels are compared as the C locale writes them.
        QLocale::setDefault(QLocale::c());
    }

    // The rows bracket each switch point: 1.4 stays at 1 but 1.42 goes to 2 (square root of 2 is
    // about 1.414), 3.1 gives 2 but 3.2 gives 5 (root of 10 about 3.162), 7 gives 5 but 7.1 gives
    // 10 (root of 50 about 7.071).
    void roundLength_isOneTwoOrFiveTimesAPowerOfTen_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("length");
        QTest::addRow("exact 1") << 1.0 << 1.0;
        QTest::addRow("1.4 down to 1") << 1.4 << 1.0;
        QTest::addRow("1.42 up to 2") << 1.42 << 2.0;
        QTest::addRow("3.1 down to 2") << 3.1 << 2.0;
        QTest::addRow("3.2 up to 5") << 3.2 << 5.0;
        QTest::addRow("7 down to 5") << 7.0 << 5.0;
        QTest::addRow("7.1 up to 10") << 7.1 << 10.0;
        QTest::addRow("129.6 to 100") << 129.6 << 100.0;
        QTest::addRow("0.37 to 0.5") << 0.37 << 0.5;
        QTest::addRow("0.0021 to 0.002") << 0.0021 << 0.002;
        QTest::addRow("46000 to 50000") << 46000.0 << 50000.0;
        QTest::addRow("zero") << 0.0 << 0.0;
        QTest::addRow("negative") << -5.0 << 0.0;
        QTest::addRow("not a number") << std::nan("") << 0.0;
    }
    void roundLength_isOneTwoOrFiveTimesAPowerOfTen()
    {
        QFETCH(double, target);
        QFETCH(double, length);
        // A relative tolerance, since values such as 0.002 are not exact in binary; for the zero
        // rows the bound is 0, so the result must be exactly 0. The message prints 17 digits to
        // show how far off a result is.
        QVERIFY2(std::fabs(ScaleBar::roundLength(target) - length) <= 1e-12 * length,
                 qPrintable(QString::number(ScaleBar::roundLength(target), 'g', 17)));
    }

    void forPicture_choosesARoundLengthAboutAFifthWide_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("unitsPerPixel");
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("label");
        // 2592 px at 0.5 um: a fifth is 259.2 um.
        QTest::addRow("2592 at 0.5 um") << QSize(2592, 1944) << 0.5 << LengthUnit::Micrometre << 200.0 << "200 µm";
        // The same calibration at 1296 wide is 1 um a pixel: still 259.2 um a fifth.
        QTest::addRow("1296 at 1 um") << QSize(1296, 972) << 1.0 << LengthUnit::Micrometre << 200.0 << "200 µm";
        // 640 × 2.025 / 5 = 259.2 µm, the same fifth as the rows above, reached through a third
        // size and calibration.
        QTest::addRow("640 at 2.025 um") << QSize(640, 480) << 2.025 << LengthUnit::Micrometre << 200.0 << "200 µm";
        // 640 × 0.01 / 5 = 1.28 µm, which rounds down to 1.
        QTest::addRow("640 at 0.01 um") << QSize(640, 480) << 0.01 << LengthUnit::Micrometre << 1.0 << "1 µm";
        // 1280 × 0.0025 / 5 = 0.64 mm, which rounds to 0.5; the label keeps the leading zero.
        QTest::addRow("1280 at 0.0025 mm") << QSize(1280, 960) << 0.0025 << LengthUnit::Millimetre << 0.5 << "0.5 mm";
        // 1920 × 0.02 / 5 = 7.68 mm, which rounds up to 10.
        QTest::addRow("1920 at 0.02 mm") << QSize(1920, 1080) << 0.02 << LengthUnit::Millimetre << 10.0 << "10 mm";
        // 800 × 3.2 / 5 = 512 nm, which rounds to 500.
        QTest::addRow("800 at 3.2 nm") << QSize(800, 600) << 3.2 << LengthUnit::Nanometre << 500.0 << "500 nm";
        // 1000 × 0.0001 / 5 = 0.02 in, already round.
        QTest::addRow("1000 at 0.0001 in") << QSize(1000, 750) << 0.0001 << LengthUnit::Inch << 0.02 << "0.02 in";
    }
    void forPicture_choosesARoundLengthAboutAFifthWide()
    {
        QFETCH(QSize, picture);
        QFETCH(double, unitsPerPixel);
        QFETCH(LengthUnit, unit);
        QFETCH(double, length);
        QFETCH(QString, label);
        const std::optional<ScaleBar> bar = ScaleBar::forPicture(picture, MeasureScale(unitsPerPixel, unit, "c", "id"));
        QVERIFY(bar);
        QVERIFY(std::fabs(bar->length() - length) <= 1e-12 * length);
        QCOMPARE(bar->label(), label);
        // pixels() is the length turned back into picture pixels: 200 µm at 0.5 µm a pixel is 400
        // px.
        QVERIFY(std::fabs(bar->pixels() - length / unitsPerPixel) < 1e-9);
        // Within a factor of the square root of 2.5 of a fifth, and wholly inside the picture.
        const double fifth = picture.width() / 5.0;
        // For 2592 px a fifth is 518.4 px, so the 400 px bar must lie between 324 and about 829
        // px.
        QVERIFY2(bar->pixels() > fifth / 1.6 && bar->pixels() < fifth * 1.6, qPrintable(QString::number(bar->pixels())));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(picture)).contains(bar->boxRect()));
        QVERIFY(bar->boxRect().contains(bar->barRect()));
        // In the bottom right quarter.
        QVERIFY(bar->boxRect().left() > picture.width() / 2.0);
        QVERIFY(bar->boxRect().top() > picture.height() / 2.0);
    }

    void forPicture_withoutCalibration_givesNoBar()
    {
        // A default-built MeasureScale and a zero-sized picture each give nullopt.
        QVERIFY(!ScaleBar::forPicture(QSize(640, 480), MeasureScale()));
        QVERIFY(!ScaleBar::forPicture(QSize(0, 0), MeasureScale(1.0, LengthUnit::Micrometre, "c", "id")));
    }

    void paintOnto_drawsTheBarAtItsLengthInTheCorner_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("size");
        // A three-byte blue-green-red frame and a 32-bit photo, so the drawing is checked on both
        // pixel layouts.
        QTest::addRow("live frame, blue-green-red") << QImage::Format_BGR888 << QSize(640, 480);
        QTest::addRow("photo") << QImage::Format_RGB32 << QSize(2592, 1944);
    }
    void paintOnto_drawsTheBarAtItsLengthInTheCorner()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QSize, size);
        QImage picture(size, format);
        // A mid green that is neither near-white nor dark, so the white bar and the darkened box
        // both stand apart from it.
        picture.fill(QColor(90, 140, 60));
        const Calibration calibration = [] {
            Calibration c;
            c.id = "id";
            c.name = "10x";
            c.unitsPerPixel = 0.5;
            c.referenceSize = QSize(2592, 1944);
            return c;
        }();
        // Both test sizes share the reference size's 4:3 shape.
        const std::optional<ScaleBar> bar = ScaleBar::forPicture(size, *calibration.scaleFor(size));
        QVERIFY(bar);
        bar->paintOnto(picture);

        const int barRow = qRound(bar->barRect().center().y());
        // The longest near-white run in the bar's row must match the bar's width within one pixel
        // of rounding.
        QVERIFY(std::abs(WhiteRuns::inRow(picture, barRow) - qRound(bar->pixels())) <= 1);
        // The box darkens the picture around the bar; the rest stays as it was.
        const QColor boxed = picture.pixelColor(qRound(bar->boxRect().left()) + 2, qRound(bar->boxRect().bottom()) - 2);
        QVERIFY(boxed.green() < 100);
        QCOMPARE(picture.pixelColor(5, 5), QColor(90, 140, 60));
        // Three pixels left of the box on the bar's row must be untouched, so the box does not
        // spill past its left edge.
        QCOMPARE(picture.pixelColor(qRound(bar->boxRect().left()) - 3, barRow), QColor(90, 140, 60));
        // The label is written above the bar in white.
        int labelWhite = 0;
        // Counts light pixels from the box top to just above the bar, the band where the label
        // goes; more than 20 rules out a stray edge.
        for (int y = qRound(bar->boxRect().top()); y < qRound(bar->barRect().top()) - 1; ++y)
            for (int x = qRound(bar->boxRect().left()); x < qRound(bar->boxRect().right()); ++x)
                labelWhite += picture.pixelColor(x, y).lightness() > 200;
        QVERIFY2(labelWhite > 20, qPrintable(QString::number(labelWhite)));
    }
};

QTEST_MAIN(TestScaleBar)
#include "tst_scalebar.moc"
