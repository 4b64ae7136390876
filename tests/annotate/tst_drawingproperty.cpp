/*
 * Tests the pen-style file that holds three DrawingProperty records (line, measure, text). It
 * writes the file with writePenStyleFile or with raw bytes, then reads it back with
 * readPenStyleFile from PenStyle.dat in the home directory. Helpers encode records with
 * QDataStream, compare them field by field, and patch single fields at byte offsets computed by
 * layoutOf. Each test can therefore damage one value and check that the reader replaces only that
 * field with the defaults() values and keeps the rest. Truncation, oversized container counts
 * under an address-space cap, and random noise check that reading never yields a record that
 * usable() rejects.
 */
#include "annotate/drawingproperty.h"
#include "tests/common/testenvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

#include <sys/resource.h>

namespace {

// Groups the three records the file stores, in the order they are written and read.
struct Records
{
    DrawingProperty line;
    DrawingProperty measure;
    DrawingProperty text;
};

// Three records that differ from each other and from the defaults in every field.
Records distinctRecords()
{
    Records r;
    r.line.pen = QPen(QBrush(QColor(10, 20, 30)), 5.0, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin);
    r.line.color = QColor(200, 100, 50);
    r.line.font = QFont("Liberation Serif", 17);
    r.line.unit = -3;
    r.line.reserved = 1.5f;

    r.measure.pen = QPen(QBrush(QColor(1, 2, 3)), 7.0, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin);
    r.measure.color = QColor(9, 8, 7, 128);
    r.measure.font = QFont("Liberation Mono", 9, QFont::Bold, true);
    r.measure.unit = 42;
    r.measure.reserved = -2.25f;

    r.text.pen = QPen(QBrush(QColor(60, 70, 80)), 3.0, Qt::DashDotDotLine, Qt::RoundCap, Qt::RoundJoin);
    r.text.color = QColor(255, 0, 255);
    r.text.font = QFont("Liberation Sans", 23);
    r.text.font.setUnderline(true);
    // text.unit is the largest qint32 and text.reserved a float far from zero, so both fields are
    // exercised near the edges of their range.
    r.text.unit = 2147483647;
    r.text.reserved = 1e10f;
    return r;
}

// Serialises one record the way the file does, with a stream at its default settings; the three
// encodings placed back to back are the whole file.
QByteArray encode(const DrawingProperty &p)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << p;
    return bytes;
}

QByteArray encode(const Records &r)
{
    return encode(r.line) + encode(r.measure) + encode(r.text);
}

// reserved is compared bitwise with memcmp rather than ==, so a NaN read back matches a NaN
// written, and -0.0 is told apart from 0.0.
bool sameRecord(const DrawingProperty &a, const DrawingProperty &b)
{
    return a.pen == b.pen && a.color == b.color && a.font == b.font && a.unit == b.unit
            && std::memcmp(&a.reserved, &b.reserved, sizeof(float)) == 0;
}

// The bar every read record must clear: a finite, non-negative pen width; a pen style from
// SolidLine to DashDotDotLine, which excludes NoPen and custom dashes; valid pen and fill colours;
// and a font with a positive finite point size or, failing that, a positive pixel size.
bool usable(const DrawingProperty &p)
{
    const qreal w = p.pen.widthF();
    return std::isfinite(w) && w >= 0 && p.pen.style() >= Qt::SolidLine
            && p.pen.style() <= Qt::DashDotDotLine && p.pen.color().isValid()
            && p.color.isValid()
            && ((p.font.pointSizeF() > 0 && std::isfinite(p.font.pointSizeF())) || p.font.pixelSize() > 0);
}

// The records a window gets when the file holds nothing usable for them.
Records defaults()
{
    // Starts from the DrawingProperty defaults (a red round pen of width 2, a blue colour, the
    // default font) and changes only colours, so unit, width and font keep those defaults.
    Records r;
    r.line.pen.setColor(Qt::green);
    r.measure.pen.setColor(Qt::red);
    r.measure.color = Qt::blue;
    r.text.color = Qt::black;
    return r;
}

// Replaces exactly 8 bytes at offset with the stream's encoding of value, so one field is patched
// in place without shifting what follows.
void putDouble(QByteArray &bytes, int offset, double value)
{
    QByteArray encoded;
    QDataStream out(&encoded, QIODevice::WriteOnly);
    out << value;
    bytes.replace(offset, 8, encoded);
}

// Same as putDouble, for a 4-byte unsigned count.
void putU32(QByteArray &bytes, int offset, quint32 value)
{
    QByteArray encoded;
    QDataStream out(&encoded, QIODevice::WriteOnly);
    out << value;
    bytes.replace(offset, 4, encoded);
}

// Byte positions inside one encoded record.
struct Layout
{
    int penWidth = 3;                       // after the style bits and the cosmetic flag
    // A fixed offset, unlike the fields below, which layoutOf measures from the actual record.
    int dashCount = 2 + 1 + 8 + 1 + 11 + 72 + 8;
    int penSize = 0;
    int colorSpec = 0;
    int fontPointSize = 0;
    int fontWeight = 0;
    int fontFamilies = 0;
};

// Finds field offsets by encoding parts of p. The colour starts where the pen ends and fills the
// 11 bytes before the font. The point size follows the family and style-name strings, each a
// 4-byte length plus 2 bytes per UTF-16 unit. The families count is taken as the last 4 bytes of
// the font encoding. The offsets hold only for p itself, because string lengths move them.
Layout layoutOf(const DrawingProperty &p)
{
    Layout l;
    QByteArray pen;
    {
        QDataStream out(&pen, QIODevice::WriteOnly);
        out << p.pen;
    }
    l.penSize = pen.size();
    l.colorSpec = l.penSize;
    const int fontStart = l.penSize + 11;
    // For example, a 15-unit family name adds 4 + 30 bytes before the style-name length.
    l.fontPointSize = fontStart + 4 + 2 * p.font.family().size() + 4 + 2 * p.font.styleName().size();
    l.fontWeight = l.fontPointSize + 8 + 4 + 1 + 2 + 1;
    QByteArray font;
    {
        QDataStream out(&font, QIODevice::WriteOnly);
        out << p.font;
    }
    l.fontFamilies = fontStart + font.size() - 4;
    return l;
}

// Caps the address space while alive, so that an allocation sized by a damaged count
// fails at once instead of succeeding lazily on a machine with much memory.
class AddressSpaceCap
{
public:
    // The soft limit may not exceed the hard limit, so bytes is clamped to rlim_max unless that is
    // unlimited; only the soft limit changes, which lets the destructor raise it back.
    explicit AddressSpaceCap(rlim_t bytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit capped = m_saved;
        capped.rlim_cur = m_saved.rlim_max == RLIM_INFINITY ? bytes : qMin(bytes, m_saved.rlim_max);
        setrlimit(RLIMIT_AS, &capped);
    }
    // Restores both limits as they were before construction.
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &m_saved); }

private:
    rlimit m_saved;
};

} // namespace

class TestDrawingProperty : public QObject
{
    Q_OBJECT
private:
    QString path() const { return QDir::home().filePath("PenStyle.dat"); }

    void writeBytes(const QByteArray &bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    Records readBack()
    {
        Records r;
        // Reads into default-constructed records, so any field the reader leaves alone shows the
        // DrawingProperty default.
        readPenStyleFile(path(), r.line, r.measure, r.text);
        return r;
    }

private slots:
    // Qt runs init() before each test function, so every test starts from a freshly reset home.
    void init() { TestEnvironment::resetHome(); }

    void newRecord_holdsRoundRedPenBlueTextDefaultFont()
    {
        const DrawingProperty p;
        QCOMPARE(p.pen.widthF(), 2.0);
        QCOMPARE(p.pen.style(), Qt::SolidLine);
        QCOMPARE(p.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(p.pen.joinStyle(), Qt::RoundJoin);
        QCOMPARE(p.pen.brush().style(), Qt::SolidPattern);
        QCOMPARE(p.pen.color(), QColor(Qt::red));
        QCOMPARE(p.color, QColor(Qt::blue));
        QCOMPARE(p.font, QFont());
        QCOMPARE(p.unit, 0);
        QCOMPARE(p.reserved, 0.0f);
    }

    void stream_writesReservedAsDoubleAfterUnit()
    {
        DrawingProperty p;
        p.unit = 0x01020304;
        p.reserved = 0.1f;
        const QByteArray bytes = encode(p);
        // The last 12 bytes of a record are unit as a qint32 followed by reserved widened to an
        // 8-byte double, so 0.1f comes back as double(0.1f), not 0.1.
        QDataStream in(bytes.right(12));
        qint32 unit = 0;
        double reserved = 0;
        in >> unit >> reserved;
        QCOMPARE(unit, 0x01020304);
        QCOMPARE(reserved, double(0.1f));
        QVERIFY(in.atEnd());
    }

    void roundTrip_keepsAllFiveFieldsOfAllThreeRecords()
    {
        const Records written = distinctRecords();
        QVERIFY(writePenStyleFile(path(), written.line, written.measure, written.text));
        // Equal sizes show the file is exactly the three records back to back, with nothing
        // before, between or after them.
        QCOMPARE(QFileInfo(path()).size(), qint64(encode(written).size()));

        const Records read = readBack();
        QVERIFY(sameRecord(read.line, written.line));
        QVERIFY(sameRecord(read.measure, written.measure));
        QVERIFY(sameRecord(read.text, written.text));
    }

    void missingFile_givesGreenLinesAndBlackDefaultFontNotes()
    {
        Records r = readBack();
        QCOMPARE(r.line.pen.color(), QColor(Qt::green));
        QCOMPARE(r.line.pen.widthF(), 2.0);
        QCOMPARE(r.line.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(r.measure.pen.color(), QColor(Qt::red));
        QCOMPARE(r.measure.color, QColor(Qt::blue));
        QCOMPARE(r.text.color, QColor(Qt::black));
        QCOMPARE(r.text.font, QFont());
    }

    void missingFile_keepsFieldsWithoutColourDefaults()
    {
        DrawingProperty line;
        DrawingProperty measure;
        DrawingProperty text;
        line.unit = 5;
        text.pen.setWidthF(6.0);
        // With no file, only colours are reset: line.unit and text's pen width survive, and text's
        // pen stays the red it was constructed with.
        readPenStyleFile(path(), line, measure, text);
        QCOMPARE(line.unit, 5);
        QCOMPARE(text.pen.widthF(), 6.0);
        QCOMPARE(text.pen.color(), QColor(Qt::red));
    }

    void unwritableFile_reportsFailureAndWritesNothing()
    {
        const QString dirPath = QDir::home().filePath("folder");
        QVERIFY(QDir().mkpath(dirPath));
        const DrawingProperty p;
        // Opening a directory for writing fails, as does a path inside a directory that does not
        // exist; the directory itself must survive the attempt.
        QVERIFY(!writePenStyleFile(dirPath, p, p, p));
        QVERIFY(!writePenStyleFile(QDir::home().filePath("missing/PenStyle.dat"), p, p, p));
        QVERIFY(QFileInfo(dirPath).isDir());
    }

    void truncatedFile_keepsWholeRecordsAndDefaultsTheRest()
    {
        const Records written = distinctRecords();
        const QByteArray full = encode(written);
        const int end1 = encode(written.line).size();
        const int end2 = end1 + encode(written.measure).size();
        const Records fallback = defaults();
        // Every cut point, from an empty file up to one byte short of the whole file.
        for (int length = 0; length < full.size(); ++length) {
            writeBytes(full.left(length));
            const Records r = readBack();
            const DrawingProperty *got[] = { &r.line, &r.measure, &r.text };
            const DrawingProperty *orig[] = { &written.line, &written.measure, &written.text };
            const DrawingProperty *dflt[] = { &fallback.line, &fallback.measure, &fallback.text };
            // Only records that end at or before the cut count as read. For example, a cut one
            // byte past end1 keeps line and defaults measure and text, so a partly read record
            // never leaks through.
            const int whole = length >= end2 ? 2 : length >= end1 ? 1 : 0;
            for (int i = 0; i < 3; ++i) {
                const bool expectKept = i < whole;
                if (!sameRecord(*got[i], expectKept ? *orig[i] : *dflt[i]))
                    QFAIL(qPrintable(QString("record %1 wrong at length %2").arg(i).arg(length)));
            }
        }
    }

    // Each row damages one field of the middle record and says which of pen, colour and font
    // should come back as defaults.
    void damagedField_isReplacedAndTheRestKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("penDefaulted");
        QTest::addColumn<bool>("colorDefaulted");
        QTest::addColumn<bool>("fontDefaulted");
        QTest::addRow("pen width NaN") << "widthNaN" << true << false << false;
        QTest::addRow("pen width infinite") << "widthInf" << true << false << false;
        QTest::addRow("pen width negative") << "widthNegative" << true << false << false;
        QTest::addRow("pen width huge") << "widthHuge" << true << false << false;
        QTest::addRow("pen without line") << "noPen" << true << false << false;
        QTest::addRow("text colour of unknown kind") << "colorSpec" << false << true << false;
        QTest::addRow("font size NaN") << "fontNaN" << false << false << true;
        QTest::addRow("font without any size") << "fontNoSize" << false << false << true;
        QTest::addRow("font weight out of range") << "fontWeight" << false << false << true;
    }

    void damagedField_isReplacedAndTheRestKept()
    {
        QFETCH(QString, damage);
        QFETCH(bool, penDefaulted);
        QFETCH(bool, colorDefaulted);
        QFETCH(bool, fontDefaulted);

        const Records written = distinctRecords();
        // Damage the middle record so that the records around it show what is kept.
        QByteArray middle = encode(written.measure);
        const Layout l = layoutOf(written.measure);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Each value breaks one rule of usable(): the pen width is made NaN, infinite, negative or
        // 1e300; the low four bits of byte 1 are forced to Qt::NoPen with the upper bits kept; the
        // colour spec byte gets a kind outside the known ones; the font size becomes NaN or
        // negative; or the weight byte becomes 120.
        if (damage == "widthNaN")
            putDouble(middle, l.penWidth, nan);
        else if (damage == "widthInf")
            putDouble(middle, l.penWidth, std::numeric_limits<double>::infinity());
        else if (damage == "widthNegative")
            putDouble(middle, l.penWidth, -4.0);
        else if (damage == "widthHuge")
            putDouble(middle, l.penWidth, 1e300);
        else if (damage == "noPen")
            middle[1] = char((quint8(middle.at(1)) & 0xf0) | Qt::NoPen);
        else if (damage == "colorSpec")
            middle[l.colorSpec] = char(9);
        else if (damage == "fontNaN")
            putDouble(middle, l.fontPointSize, nan);
        else if (damage == "fontNoSize")
            putDouble(middle, l.fontPointSize, -1.0); // the pixel size is -1 as well
        else if (damage == "fontWeight")
            middle[l.fontWeight] = char(120);
        writeBytes(encode(written.line) + middle + encode(written.text));

        const Records r = readBack();
        QVERIFY(sameRecord(r.line, written.line));
        QVERIFY(sameRecord(r.text, written.text));
        const DrawingProperty expectedDefault = defaults().measure;
        // Only the damaged field takes the measure default. unit and reserved are stored after it
        // and must still be read, so the reader keeps its place in the stream past a bad value.
        QCOMPARE(r.measure.pen, penDefaulted ? expectedDefault.pen : written.measure.pen);
        QCOMPARE(r.measure.color, colorDefaulted ? expectedDefault.color : written.measure.color);
        QCOMPARE(r.measure.font, fontDefaulted ? expectedDefault.font : written.measure.font);
        QCOMPARE(r.measure.unit, written.measure.unit);
        QCOMPARE(r.measure.reserved, written.measure.reserved);
        QVERIFY(usable(r.measure));
    }

    void hugeContainerCount_isRefusedWithoutAllocating_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addRow("dash pattern") << "dash";
        QTest::addRow("font families") << "families";
    }

    void hugeContainerCount_isRefusedWithoutAllocating()
    {
        QFETCH(QString, where);
        const Records written = distinctRecords();
        QByteArray first = encode(written.line);
        const Layout l = layoutOf(written.line);
        // 0x7ff00000 elements cannot fit under the 4 GiB cap below, so reading must refuse the
        // count rather than try to allocate for it.
        putU32(first, where == "dash" ? l.dashCount : l.fontFamilies, 0x7ff00000u);
        writeBytes(first + encode(written.measure) + encode(written.text));

        Records r;
        {
            // 4 << 30 is 4 GiB; the cap is lifted when cap leaves this scope, before the
            // comparisons.
            const AddressSpaceCap cap(rlim_t(4) << 30);
            r = readBack();
        }
        const Records fallback = defaults();
        // A bad count in the first record leaves all three records at defaults; the reader does
        // not go on to the records after it.
        QVERIFY(sameRecord(r.line, fallback.line));
        QVERIFY(sameRecord(r.measure, fallback.measure));
        QVERIFY(sameRecord(r.text, fallback.text));
    }

    void randomBytes_giveUsableRecords()
    {
        // A fixed seed, so a failing round can be replayed.
        QRandomGenerator random(20240611);
        const QByteArray valid = encode(distinctRecords());
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = valid;
            // A handful of flipped bytes in a valid file, or pure noise.
            if (round % 3 == 0) {
                // bounded excludes its upper end, so lengths run from 1 to 2 * size - 1, both
                // shorter and longer than a real file.
                bytes.resize(int(random.bounded(1, 2 * valid.size())));
                for (char &c : bytes)
                    c = char(random.bounded(256));
            } else {
                // Changes 1 to 7 bytes, cycling with the round number.
                for (int i = 0; i < 1 + round % 7; ++i)
                    bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            }
            writeBytes(bytes);
            const Records r = readBack();
            // Values are not compared, since damaged bytes may still read as some valid value;
            // only usable() must hold, and all three records are logged before failing.
            if (!usable(r.line) || !usable(r.measure) || !usable(r.text)) {
                for (const DrawingProperty *p : { &r.line, &r.measure, &r.text })
                    qDebug() << p->pen << p->color << p->font << p->font.pointSizeF() << p->font.pixelSize();
                QFAIL(qPrintable(QString("unusable record in round %1").arg(round)));
            }
        }
    }
};

QTEST_MAIN(TestDrawingProperty)
#include "tst_drawingproperty.moc"
