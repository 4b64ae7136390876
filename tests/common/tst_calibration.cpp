/*
 * Tests length units, the scale a Calibration gives pictures of other sizes, reading a
 * magnification from a name, what CalibrationStore refuses on add and rename, and how
 * CalibrationStore and PhotoCalibrations persist as JSON lines files in one temporary folder. init
 * deletes both files before each test so no test sees another's data. A restart is simulated by
 * letting a store go out of scope and constructing a new one on the same path, then checking what
 * it reads back.
 */
#include "common/calibration.h"
#include "common/calibrationstore.h"
#include "common/lengthunit.h"
#include "common/photocalibrations.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QByteArray readAll(const QString &path)
{
    // An empty array stands for a missing or unreadable file, so comparisons with it need no
    // separate check.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The default WriteOnly mode replaces the file; Append adds to it. A failed check returns from
// this helper only, but still marks the running test as failed.
void writeAll(const QString &path, const QByteArray &data, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    QVERIFY(file.open(mode));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Fills a request for CalibrationStore::add; the picture defaults to 2592x1944.
CalibrationRequest request(double pixels, const QString &length, LengthUnit unit, const QString &name,
                           const QSize &picture = QSize(2592, 1944))
{
    CalibrationRequest r;
    r.linePixels = pixels;
    r.lengthText = length;
    r.unit = unit;
    r.name = name;
    r.pictureSize = picture;
    return r;
}

// Builds a calibration directly, in micrometres, without going through the store's refusals, so
// tests can make damaged ones too.
Calibration sample(const QString &id, const QString &name, double unitsPerPixel, const QSize &size)
{
    Calibration c;
    c.id = id;
    c.name = name;
    c.unit = LengthUnit::Micrometre;
    c.unitsPerPixel = unitsPerPixel;
    c.referenceSize = size;
    return c;
}

} // namespace

// Declared as metatypes so both enums can be columns of test data.
Q_DECLARE_METATYPE(LengthUnit)
Q_DECLARE_METATYPE(CalibrationRefusal)

// Calibrations: unit conversion, the scale a calibration gives pictures of other
// sizes, what a new calibration refuses, and the two stores kept across restarts.
class TestCalibration : public QObject
{
    Q_OBJECT
private:
    // One folder for the whole test object; QTemporaryDir removes it with its contents when the
    // object is destroyed.
    QTemporaryDir dir;
    QString storePath() const { return dir.filePath("Calibrations.jsonl"); }
    QString recordsPath() const { return dir.filePath("PhotoCalibrations.jsonl"); }

private slots:
    // Runs before every test function and every data row, so each starts with neither file
    // present.
    void init()
    {
        QFile::remove(storePath());
        QFile::remove(recordsPath());
    }

    void convertLength_betweenPhysicalUnits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<LengthUnit>("from");
        QTest::addColumn<LengthUnit>("to");
        QTest::addColumn<double>("expected");
        QTest::addRow("mm to um") << 1.0 << LengthUnit::Millimetre << LengthUnit::Micrometre << 1000.0;
        QTest::addRow("in to mm") << 1.0 << LengthUnit::Inch << LengthUnit::Millimetre << 25.4;
        QTest::addRow("um to in") << 2540.0 << LengthUnit::Micrometre << LengthUnit::Inch << 0.1;
        QTest::addRow("nm to um") << 250.0 << LengthUnit::Nanometre << LengthUnit::Micrometre << 0.25;
        QTest::addRow("um to nm") << 0.5 << LengthUnit::Micrometre << LengthUnit::Nanometre << 500.0;
        QTest::addRow("same unit") << 3.75 << LengthUnit::Millimetre << LengthUnit::Millimetre << 3.75;
    }
    void convertLength_betweenPhysicalUnits()
    {
        QFETCH(double, value);
        QFETCH(LengthUnit, from);
        QFETCH(LengthUnit, to);
        QFETCH(double, expected);
        // Relative tolerance of 1e-12; on failure the actual value is printed with 17 significant
        // digits. No row expects zero, where the bound would demand exact equality.
        QVERIFY2(std::fabs(convertLength(value, from, to) - expected) <= 1e-12 * std::fabs(expected),
                 qPrintable(QString::number(convertLength(value, from, to), 'g', 17)));
    }

    void lengthUnitSymbols_readBackAsTheirUnit()
    {
        // Every physical unit and Pixel must survive a round trip through its symbol.
        for (LengthUnit unit : physicalLengthUnits() + QList<LengthUnit>{LengthUnit::Pixel})
            QCOMPARE(lengthUnitFromSymbol(lengthUnitSymbol(unit)), std::optional<LengthUnit>(unit));
        QCOMPARE(lengthUnitSymbol(LengthUnit::Micrometre), QString::fromUtf8("µm"));
        // The ASCII spelling and the Greek mu stand for the micro sign.
        QCOMPARE(lengthUnitFromSymbol("um"), std::optional<LengthUnit>(LengthUnit::Micrometre));
        QCOMPARE(lengthUnitFromSymbol(QString::fromUtf8("\xCE\xBCm")), std::optional<LengthUnit>(LengthUnit::Micrometre));
        QVERIFY(!lengthUnitFromSymbol("furlong"));
        QVERIFY(!lengthUnitFromSymbol(""));
    }

    void scaleFor_followsWidthWithinTheSameAspect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<double>("unitsPerPixel");
        // Made at 2592x1944 with 0.5 um a pixel.
        QTest::addRow("same size") << QSize(2592, 1944) << true << 0.5;
        QTest::addRow("half size") << QSize(1296, 972) << true << 1.0;
        // The scale follows the width: 0.5 um times 2592/640 is 2.025 um a pixel, and 0.5 times
        // 2592/2048 is 0.6328125.
        QTest::addRow("640x480") << QSize(640, 480) << true << 2.025;
        QTest::addRow("2048x1536") << QSize(2048, 1536) << true << 0.6328125;
        // Aspect 2320/1744 is about 1.3303 against 2592/1944 = 1.3333, some 0.2 percent off, so it
        // fits and the scale follows the width alone.
        QTest::addRow("2320x1744, within 1 percent") << QSize(2320, 1744) << true << 0.5 * 2592 / 2320;
        // 1280/720 is about 1.78 and 1280/1024 is 1.25, far from 4:3; the rotated 1944x2592 and
        // the empty size fit neither.
        QTest::addRow("1280x720 is wider") << QSize(1280, 720) << false << 0.0;
        QTest::addRow("1280x1024 is narrower") << QSize(1280, 1024) << false << 0.0;
        QTest::addRow("portrait") << QSize(1944, 2592) << false << 0.0;
        QTest::addRow("empty") << QSize(0, 0) << false << 0.0;
    }
    void scaleFor_followsWidthWithinTheSameAspect()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, fits);
        QFETCH(double, unitsPerPixel);
        const Calibration calibration = sample("a", "10x", 0.5, QSize(2592, 1944));
        // fits and scaleFor must agree: a scale exists exactly when the picture fits.
        QCOMPARE(calibration.fits(picture), fits);
        const std::optional<MeasureScale> scale = calibration.scaleFor(picture);
        QCOMPARE(scale.has_value(), fits);
        if (fits) {
            QVERIFY(std::fabs(scale->unitsPerPixel() - unitsPerPixel) < 1e-12);
            QCOMPARE(scale->unit(), LengthUnit::Micrometre);
            QCOMPARE(scale->calibrationName(), QString("10x"));
            QVERIFY(scale->isCalibrated());
        }
    }

    void magnificationFromName_readsTheObjective_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("magnification");
        QTest::addRow("10x") << "10x" << 10.0;
        QTest::addRow("40X oil") << "40X oil" << 40.0;
        // The x may stand before or after the number, and the times sign and a decimal comma are
        // read too.
        QTest::addRow("x4") << "x4" << 4.0;
        QTest::addRow("times sign") << QString::fromUtf8("4×") << 4.0;
        QTest::addRow("decimal") << "2.5x" << 2.5;
        QTest::addRow("decimal comma") << "2,5x" << 2.5;
        QTest::addRow("aperture after") << "Plan 10x/0.25" << 10.0;
        // A number touching an x beats an earlier bare number: 20, not 3.
        QTest::addRow("x next to number wins") << "Box 3, 20x" << 20.0;
        // Without an x beside it a bare number still counts, as in "Objective 20" and "Box 3",
        // where the x belongs to a word; no number gives 0.
        QTest::addRow("plain number") << "Objective 20" << 20.0;
        QTest::addRow("no number") << "stage" << 0.0;
        QTest::addRow("x inside a word") << "Box 3" << 3.0;
    }
    void magnificationFromName_readsTheObjective()
    {
        QFETCH(QString, name);
        QFETCH(double, magnification);
        QCOMPARE(Calibration::magnificationFromName(name), magnification);
    }

    void add_refusesBadInputAndStoresNothing_data()
    {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<QString>("length");
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<CalibrationRefusal>("refusal");
        const QSize size(2592, 1944);
        const LengthUnit um = LengthUnit::Micrometre;
        // The line must be at least 10 px: 9.9 is refused here, while the second add test accepts
        // exactly 10.
        QTest::addRow("line of 9.9 px") << 9.9 << "100" << um << "4x" << size << CalibrationRefusal::LineTooShort;
        QTest::addRow("line of 0 px") << 0.0 << "100" << um << "4x" << size << CalibrationRefusal::LineTooShort;
        QTest::addRow("zero length") << 500.0 << "0" << um << "4x" << size << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("negative length") << 500.0 << "-5" << um << "4x" << size << CalibrationRefusal::LengthNotPositive;
        QTest::addRow("text") << 500.0 << "ten" << um << "4x" << size << CalibrationRefusal::LengthNotANumber;
        QTest::addRow("empty length") << 500.0 << "" << um << "4x" << size << CalibrationRefusal::LengthNotANumber;
        QTest::addRow("not a number") << 500.0 << "nan" << um << "4x" << size << CalibrationRefusal::LengthNotANumber;
        QTest::addRow("infinite") << 500.0 << "inf" << um << "4x" << size << CalibrationRefusal::LengthNotANumber;
        // Lengths over a metre are refused: 1000.5 mm, and 40 inches, which is 1016 mm.
        QTest::addRow("over a metre in mm") << 500.0 << "1000.5" << LengthUnit::Millimetre << "4x" << size
                                            << CalibrationRefusal::LengthTooLarge;
        QTest::addRow("40 inches") << 500.0 << "40" << LengthUnit::Inch << "4x" << size
                                   << CalibrationRefusal::LengthTooLarge;
        QTest::addRow("in pixels") << 500.0 << "40" << LengthUnit::Pixel << "4x" << size
                                   << CalibrationRefusal::UnitNotPhysical;
        QTest::addRow("empty name") << 500.0 << "100" << um << "" << size << CalibrationRefusal::NameEmpty;
        QTest::addRow("blank name") << 500.0 << "100" << um << "   " << size << CalibrationRefusal::NameEmpty;
        // Names are trimmed and compared without case, so " 10X " clashes with the stored "10x".
        QTest::addRow("name taken") << 500.0 << "100" << um << "10x" << size << CalibrationRefusal::NameTaken;
        QTest::addRow("name taken in other case") << 500.0 << "100" << um << " 10X " << size
                                                  << CalibrationRefusal::NameTaken;
        // An invalid QSize means the picture's size is unknown.
        QTest::addRow("unknown picture") << 500.0 << "100" << um << "4x" << QSize() << CalibrationRefusal::PictureUnknown;
    }
    void add_refusesBadInputAndStoresNothing()
    {
        QFETCH(double, pixels);
        QFETCH(QString, length);
        QFETCH(LengthUnit, unit);
        QFETCH(QString, name);
        QFETCH(QSize, picture);
        QFETCH(CalibrationRefusal, refusal);
        CalibrationStore store(storePath());
        // One calibration is stored first, so a refusal can be seen to leave a non-empty store
        // untouched: same count, same current, same bytes on disk, no changed signal.
        QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, "10x")), CalibrationRefusal::None);
        const QByteArray before = readAll(storePath());
        QSignalSpy changed(&store, &CalibrationStore::changed);

        QCOMPARE(store.add(request(pixels, length, unit, name, picture)), refusal);
        QCOMPARE(store.calibrations().size(), 1);
        QVERIFY(store.current());
        QCOMPARE(store.current()->name, QString("10x"));
        QCOMPARE(readAll(storePath()), before);
        QCOMPARE(changed.count(), 0);
        // Every refusal has a non-empty text.
        QVERIFY(!calibrationRefusalText(refusal).isEmpty());
    }

    void add_makesTheScaleAndTheCurrentCalibration()
    {
        CalibrationStore store(storePath());
        QSignalSpy changed(&store, &CalibrationStore::changed);
        Calibration made;
        // The name is trimmed; 1 mm over 1000 px gives 0.001 mm a pixel, 10 is read from the name,
        // and the default picture size becomes the reference.
        QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, " 10x "), &made), CalibrationRefusal::None);
        QCOMPARE(made.name, QString("10x"));
        QCOMPARE(made.unit, LengthUnit::Millimetre);
        QCOMPARE(made.unitsPerPixel, 0.001);
        QCOMPARE(made.referenceSize, QSize(2592, 1944));
        QCOMPARE(made.magnification, 10.0);
        QVERIFY(store.current());
        QCOMPARE(store.current()->id, made.id);
        // A successful add emits changed exactly once.
        QCOMPARE(changed.count(), 1);

        // A typed magnification wins over the name's; exactly 10 px is long enough.
        CalibrationRequest typed = request(10, "2.5", LengthUnit::Micrometre, "40x");
        typed.magnification = 45;
        QCOMPARE(store.add(typed, &made), CalibrationRefusal::None);
        QCOMPARE(made.magnification, 45.0);
        // 2.5 um over 10 px is 0.25 um a pixel.
        QCOMPARE(made.unitsPerPixel, 0.25);
        QVERIFY(store.current());
        // The calibration added last becomes current.
        QCOMPARE(store.current()->name, QString("40x"));
    }

    void store_keepsEverythingAcrossARestart()
    {
        QString keptId;
        {
            CalibrationStore store(storePath());
            Calibration made;
            QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, "10x")), CalibrationRefusal::None);
            QCOMPARE(store.add(request(777, "0.1", LengthUnit::Millimetre, "4x"), &made), CalibrationRefusal::None);
            QCOMPARE(store.add(request(333, "3", LengthUnit::Inch, "loupe")), CalibrationRefusal::None);
            QCOMPARE(store.rename(made.id, "4x Plan"), CalibrationRefusal::None);
            // calibrations() keeps the order of adding, so index 0 is 10x, the first added.
            QCOMPARE(store.remove(store.calibrations().at(0).id), CalibrationRefusal::None);
            QCOMPARE(store.setCurrent(made.id), CalibrationRefusal::None);
            keptId = made.id;
        }
        CalibrationStore again(storePath());
        QCOMPARE(again.calibrations().size(), 2);
        // After removing 10x, the renamed 4x and then loupe remain, still in the order they were
        // added.
        QCOMPARE(again.calibrations().at(0).name, QString("4x Plan"));
        // The scale comes back to the last bit.
        QCOMPARE(again.calibrations().at(0).unitsPerPixel, 0.1 / 777);
        // The magnification read from "4x" when it was added survives the rename to "4x Plan".
        QCOMPARE(again.calibrations().at(0).magnification, 4.0);
        QCOMPARE(again.calibrations().at(1).name, QString("loupe"));
        QCOMPARE(again.calibrations().at(1).unit, LengthUnit::Inch);
        QVERIFY(again.current());
        QCOMPARE(again.current()->id, keptId);

        // Deleting the current one leaves none current, also after a restart.
        QCOMPARE(again.remove(keptId), CalibrationRefusal::None);
        QVERIFY(!again.current());
        // A store opened afresh on the file confirms that no current calibration was saved.
        QVERIFY(!CalibrationStore(storePath()).current());
    }

    void rename_refusesEmptyAndTakenNames()
    {
        CalibrationStore store(storePath());
        Calibration ten;
        QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, "10x"), &ten), CalibrationRefusal::None);
        QCOMPARE(store.add(request(1000, "4", LengthUnit::Millimetre, "4x")), CalibrationRefusal::None);
        QCOMPARE(store.rename(ten.id, " "), CalibrationRefusal::NameEmpty);
        // Either refusal leaves the name unchanged, as the find below shows.
        QCOMPARE(store.rename(ten.id, "4X"), CalibrationRefusal::NameTaken);
        QVERIFY(store.find(ten.id));
        QCOMPARE(store.find(ten.id)->name, QString("10x"));
        // Its own name in another case is no clash.
        QCOMPARE(store.rename(ten.id, "10X"), CalibrationRefusal::None);
        // A fresh store reads the new name back, so the rename was saved.
        QVERIFY(CalibrationStore(storePath()).find(ten.id));
        QCOMPARE(CalibrationStore(storePath()).find(ten.id)->name, QString("10X"));
    }

    void store_ignoresDamagedEntriesOneByOne()
    {
        const Calibration good = sample("good", "10x", 0.5, QSize(640, 480));
        Calibration negative = sample("neg", "neg", -0.5, QSize(640, 480));
        Calibration noSize = sample("nosize", "nosize", 0.5, QSize(0, 480));
        const Calibration other = sample("other", "4x", 1.25, QSize(1280, 720));
        // The unit is replaced with a symbol no LengthUnit has.
        QJsonObject furlong = sample("furlong", "furlong", 1, QSize(640, 480)).toJson();
        furlong["unit"] = "furlong";
        QJsonObject textWidth = good.toJson();
        textWidth["id"] = "textwidth";
        textWidth["name"] = "textwidth";
        // The width is given as text, not a number.
        textWidth["width"] = "640";
        QJsonObject sameName = other.toJson();
        sameName["id"] = "again";
        auto line = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + "\n"; };
        // The file mixes a current line naming "other", good entries and damaged lines: not JSON,
        // a negative scale, a cut-off object, a zero width, an unknown unit, a width as text, a
        // line of 70000 bytes, a repeated id, an id "again" reusing the name 4x, and a JSON array.
        writeAll(storePath(), line(QJsonObject{{"current", "other"}}) + line(good.toJson()) + "not json at all\n"
                                  + line(negative.toJson()) + "{\"id\":\"cut\",\"name\":\"c\n" + line(noSize.toJson())
                                  + line(furlong) + line(textWidth) + QByteArray(70000, 'x') + "\n"
                                  + line(good.toJson()) + line(other.toJson()) + line(sameName) + "[1,2]\n");
        CalibrationStore store(storePath());
        QStringList names;
        for (const Calibration &c : store.calibrations())
            names << c.name;
        // Only 10x and 4x load; since "other" is still current, it is "again" that was dropped for
        // its taken name, and the repeated "good" adds no second entry.
        QCOMPARE(names, QStringList({"10x", "4x"}));
        QVERIFY(store.current());
        QCOMPARE(store.current()->id, QString("other"));

        // A current entry naming a calibration that is not there leaves none current.
        writeAll(storePath(), line(QJsonObject{{"current", "gone"}}) + line(good.toJson()));
        QVERIFY(!CalibrationStore(storePath()).current());
        // The missing current costs nothing else: the good entry still loads.
        QCOMPARE(CalibrationStore(storePath()).calibrations().size(), 1);
    }

    void store_makesItsFolderOnTheFirstWrite()
    {
        // Two folders that do not exist yet lie above the file.
        const QString path = dir.filePath("fresh/config/Calibrations.jsonl");
        {
            CalibrationStore store(path);
            QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, "10x")), CalibrationRefusal::None);
        }
        CalibrationStore again(path);
        QCOMPARE(again.calibrations().size(), 1);
        QVERIFY(again.current());
        QCOMPARE(again.current()->name, QString("10x"));
    }

    void store_reportsAFailedWrite()
    {
        // A file stands where the store's folder would be, so nothing can be written.
        writeAll(dir.filePath("blocker"), "x");
        CalibrationStore store(dir.filePath("blocker/Calibrations.jsonl"));
        Calibration made;
        // A failed write gives NotSaved, yet the calibration is made and filled into made.
        QCOMPARE(store.add(request(1000, "1", LengthUnit::Millimetre, "10x"), &made), CalibrationRefusal::NotSaved);
        // saveError keeps the reason the write failed.
        QVERIFY(!store.saveError().isEmpty());
        // It still holds for this run.
        QVERIFY(store.current());
        QCOMPARE(store.current()->id, made.id);
    }

    void photoCalibrations_lastRecordCountsAcrossARestart()
    {
        const Calibration ten = sample("ten", "10x", 0.5, QSize(640, 480));
        const Calibration four = sample("four", "4x", 1.25, QSize(640, 480));
        {
            PhotoCalibrations records(recordsPath());
            QVERIFY(records.remember("/photos/a.jpg", ten));
            // b.jpg is recorded with no calibration, which hasRecord tells apart from c.jpg, never
            // recorded at all.
            QVERIFY(records.remember("/photos/b.jpg", std::nullopt));
            // The second record for a.jpg supersedes the first, also after reopening.
            QVERIFY(records.remember("/photos/a.jpg", four));
            // A path with a non-ASCII letter, a comma and a double quote must be stored and found
            // again unchanged.
            QVERIFY(records.remember(QString::fromUtf8("/photos/ü, \"q\".jpg"), ten));
        }
        PhotoCalibrations records(recordsPath());
        QVERIFY(records.calibrationOf("/photos/a.jpg"));
        QCOMPARE(records.calibrationOf("/photos/a.jpg")->id, QString("four"));
        QVERIFY(records.hasRecord("/photos/b.jpg"));
        QVERIFY(!records.calibrationOf("/photos/b.jpg"));
        QVERIFY(!records.hasRecord("/photos/c.jpg"));
        QCOMPARE(records.calibrationOf(QString::fromUtf8("/photos/ü, \"q\".jpg"))->unitsPerPixel, 0.5);
    }

    void photoCalibrations_followARenamedCalibration()
    {
        const Calibration ten = sample("ten", "10x", 0.5, QSize(640, 480));
        const Calibration four = sample("four", "4x", 1.25, QSize(640, 480));
        {
            PhotoCalibrations records(recordsPath());
            QVERIFY(records.remember("/photos/a.jpg", ten));
            QVERIFY(records.remember("/photos/b.jpg", four));
            QVERIFY(records.remember("/photos/c.jpg", ten));
            Calibration renamed = ten;
            renamed.name = "10x Plan";
            // Every record that holds calibration "ten", a.jpg and c.jpg, takes the new name;
            // b.jpg keeps 4x.
            QVERIFY(records.updateCalibration(renamed));
        }
        PhotoCalibrations records(recordsPath());
        QVERIFY(records.calibrationOf("/photos/a.jpg"));
        QCOMPARE(records.calibrationOf("/photos/a.jpg")->name, QString("10x Plan"));
        QVERIFY(records.calibrationOf("/photos/c.jpg"));
        QCOMPARE(records.calibrationOf("/photos/c.jpg")->name, QString("10x Plan"));
        QVERIFY(records.calibrationOf("/photos/b.jpg"));
        QCOMPARE(records.calibrationOf("/photos/b.jpg")->name, QString("4x"));
    }

    void photoCalibrations_damagedLinesCostOnlyThemselves()
    {
        const Calibration ten = sample("ten", "10x", 0.5, QSize(640, 480));
        {
            PhotoCalibrations records(recordsPath());
            QVERIFY(records.remember("/photos/a.jpg", ten));
        }
        QJsonObject broken = ten.toJson();
        broken["unitsPerPixel"] = "half";
        // Appended after the good a.jpg line: a line of garbage, a record whose scale is text, and
        // a last record cut off without a line end.
        writeAll(recordsPath(),
                 "garbage\n{\"photo\":\"/photos/x.jpg\",\"calibration\":"
                     + QJsonDocument(broken).toJson(QJsonDocument::Compact) + "}\n{\"photo\":\"/photos/cut.jpg\",\"cali",
                 QIODevice::Append);
        {
            // The cut-off last line gets a line end of its own before the next record.
            PhotoCalibrations records(recordsPath());
            // A record with a damaged calibration is dropped whole, not kept as a photo without
            // calibration.
            QVERIFY(!records.hasRecord("/photos/x.jpg"));
            QVERIFY(!records.hasRecord("/photos/cut.jpg"));
            QVERIFY(records.remember("/photos/b.jpg", ten));
        }
        PhotoCalibrations records(recordsPath());
        // The good line before the damage still loads.
        QVERIFY(records.calibrationOf("/photos/a.jpg"));
        QCOMPARE(records.calibrationOf("/photos/a.jpg")->name, QString("10x"));
        // b.jpg, written after the cut line, reads back, so it did not run into that line.
        QVERIFY(records.calibrationOf("/photos/b.jpg"));
        QCOMPARE(records.calibrationOf("/photos/b.jpg")->name, QString("10x"));
    }

    void photoCalibrations_compactsSupersededRecords()
    {
        const Calibration ten = sample("ten", "10x", 0.5, QSize(640, 480));
        const Calibration four = sample("four", "4x", 1.25, QSize(640, 480));
        {
            PhotoCalibrations records(recordsPath());
            // 150 records alternate, with the last, i = 149, odd and so "four".
            for (int i = 0; i < 150; ++i)
                QVERIFY(records.remember("/photos/a.jpg", i % 2 ? four : ten));
            QVERIFY(records.remember("/photos/b.jpg", ten));
        }
        // Counted before the records are opened again; afterwards the file holds one line per
        // photo.
        const int linesBefore = readAll(recordsPath()).count('\n');
        PhotoCalibrations records(recordsPath());
        QVERIFY(records.calibrationOf("/photos/a.jpg"));
        QCOMPARE(records.calibrationOf("/photos/a.jpg")->id, QString("four"));
        QCOMPARE(readAll(recordsPath()).count('\n'), 2);
        // Over 100 lines shows each remember appended a line rather than rewriting the file.
        QVERIFY(linesBefore > 100);
        QVERIFY(PhotoCalibrations(recordsPath()).calibrationOf("/photos/b.jpg"));
        // b.jpg's record survives the compaction.
        QCOMPARE(PhotoCalibrations(recordsPath()).calibrationOf("/photos/b.jpg")->id, QString("ten"));
    }
};

// Runs without a GUI application, since no test here draws or loads pictures.
QTEST_GUILESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
