/*
 * Fuzzes the pen style file reader. A valid three-record file is written once. Each iteration then
 * overwrites it with a randomly damaged copy, reads the three records back and requires each to be
 * fit for drawing. The records read are then written out and read again, and the second read must
 * match the first record by record. All of this runs under an allocation cap, and the loop ends at
 * a fixed iteration count or a time bound, whichever comes first. usable decides what counts as
 * drawable; same decides which fields must survive the round trip.
 */
#include "annotate/drawingproperty.h"
#include "tests/common/filemutator.h"
#include "tests/common/testenvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Accepts a record only if all of these hold: the pen width is finite and within 0..1000; the pen
// style is one of the five drawn styles from SolidLine to DashDotDotLine, so NoPen and
// CustomDashLine fail; both colours are valid; the miter limit is finite; and the font has a point
// size or a pixel size in (0, 1000].
bool usable(const DrawingProperty &property)
{
    const QPen &pen = property.pen;
    const QFont &font = property.font;
    return std::isfinite(pen.widthF()) && pen.widthF() >= 0.0 && pen.widthF() <= 1000.0
           && pen.style() >= Qt::SolidLine && pen.style() <= Qt::DashDotDotLine && pen.color().isValid()
           && property.color.isValid() && std::isfinite(pen.miterLimit())
           && ((font.pointSizeF() > 0.0 && font.pointSizeF() <= 1000.0) || (font.pixelSize() > 0 && font.pixelSize() <= 1000));
}

bool same(const DrawingProperty &a, const DrawingProperty &b)
{
    // What drawing takes from a pen; a damaged brush may carry values (a NaN colour
    // component, say) that compare unequal to themselves.
    const bool samePen = a.pen.widthF() == b.pen.widthF() && a.pen.style() == b.pen.style()
                         && a.pen.capStyle() == b.pen.capStyle() && a.pen.joinStyle() == b.pen.joinStyle()
                         && a.pen.color().rgba() == b.pen.color().rgba();
    // Two NaN reserved values count as equal because NaN never equals itself. Without this, a NaN
    // that the reader accepted would fail every round trip.
    return samePen && a.color.rgba() == b.color.rgba() && a.font == b.font && a.unit == b.unit
           && (a.reserved == b.reserved || (std::isnan(a.reserved) && std::isnan(b.reserved)));
}

} // namespace

// Random damage to a valid pen style file: every record read is usable for drawing,
// no read allocates for what the file merely claims, and what was read survives
// being written back and read again.
class TestPenStyleFuzz : public QObject
{
    Q_OBJECT
private:
    // Both bounds are upper limits, and the loop stops at whichever it reaches first.
    static constexpr int iterations = 3000;
    static constexpr int timeBoundMs = 60000;

private slots:
    void mutatedPenStyleFiles_giveUsableRecordsWithinBoundedMemory()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.path() + "/PenStyle.dat";
        // The three records each differ from the defaults in their own fields, so damage to any
        // one of them shows. The line record has its own pen and unit, the measure record only a
        // reserved value, and the text record a font and colour.
        DrawingProperty line;
        line.pen = QPen(QBrush(Qt::magenta), 5.5, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin);
        line.unit = 2;
        DrawingProperty measure;
        measure.reserved = 1.25f;
        DrawingProperty text;
        text.font = QFont("Liberation Serif", 17, QFont::Bold, true);
        text.color = Qt::darkYellow;
        QVERIFY(writePenStyleFile(path, line, measure, text));
        QFile validFile(path);
        QVERIFY(validFile.open(QIODevice::ReadOnly));
        const QByteArray valid = validFile.readAll();
        validFile.close();

        FileMutator mutator(151226);
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        int keptLine = 0;
        {
            // The cap is 256 * 1024 * 1024 = 268,435,456 bytes and covers only the mutate, read
            // and write loop. A read that reserves memory for sizes the damaged file merely claims
            // would go past it.
            AllocationLimit limit(256 * 1024 * 1024);
            QVERIFY(limit.isActive());
            for (; done < iterations && clock.elapsed() < timeBoundMs; ++done) {
                {
                    // The QFile is scoped so it is destroyed before reading, which closes it and
                    // flushes the damaged bytes before the reader opens the same path.
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    file.write(mutator.mutate(valid));
                }
                DrawingProperty records[3];
                readPenStyleFile(path, records[0], records[1], records[2]);
                for (const DrawingProperty &record : records)
                    QVERIFY2(usable(record), qPrintable(QString("iteration %1").arg(done)));
                // Counts the iterations in which the first record came through exactly as written.
                // The final check needs at least one.
                keptLine += same(records[0], line) ? 1 : 0;

                // The records read, not the originals, are written back. This checks that whatever
                // the reader accepted, the writer can reproduce.
                QVERIFY(writePenStyleFile(path, records[0], records[1], records[2]));
                DrawingProperty again[3];
                readPenStyleFile(path, again[0], again[1], again[2]);
                for (int i = 0; i < 3; ++i)
                    QVERIFY2(same(again[i], records[i]),
                             qPrintable(QString("iteration %1, record %2: pen %3/%4 color %5/%6 font %7/%8 unit %9/%10")
                                            .arg(done).arg(i)
                                            .arg(again[i].pen == records[i].pen).arg(records[i].pen.widthF())
                                            .arg(again[i].color == records[i].color).arg(records[i].color.name())
                                            .arg(again[i].font == records[i].font).arg(records[i].font.toString())
                                            .arg(again[i].unit).arg(records[i].unit)));
            }
        }
        qInfo("%d mutated pen style files read in %lld ms; line record kept in %d", done, clock.elapsed(), keptLine);
        // At least 100 iterations must fit within the time bound, so a reader too slow to be
        // sampled properly fails the test.
        QVERIFY(done >= 100);
        // Damage behind the first record leaves it as it was.
        QVERIFY(keptLine > 0);
    }
};

QTEST_MAIN(TestPenStyleFuzz)
#include "tst_penstylefuzz.moc"
