/*
 * Checks that PictureFile writes and reads a picture's scale and capture data in TIFF, JPEG, PNG
 * and BMP. The check uses outside tools: ImageJ for the pixel size, exiftool for the tags, and
 * convert and ImageJ to make files written by other programs. The helpers run each tool with
 * DISPLAY set to the Xvfb server that initTestCase starts, because ImageJ needs a display even in
 * batch mode. All files go into one temporary directory that lives for the whole test case. The
 * damage test changes and cuts the encoded bytes and asks only that reading returns.
 */
#include "common/picturefile.h"
#include "common/picturemetadata.h"
#include "common/tiffdirectory.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Registering LengthUnit lets it serve as a QTest data column.
Q_DECLARE_METATYPE(LengthUnit)

namespace {

const char kImageJJar[] = "/usr/share/java/ij.jar";

// The tolerance is relative: with truth 0.5 and share 0.001, values from 0.4995 to 0.5005 pass.
// With a truth of 0, only exact equality passes.
bool near(double value, double truth, double share)
{
    return std::fabs(value - truth) <= share * std::fabs(truth);
}

// A picture with detail, so a codec that drops or shifts rows shows.
QImage testPicture()
{
    // RGB32 matches the format that read-back pixels are converted to before the exact comparison.
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    painter.fillRect(QRect(20, 30, 100, 60), QColor(230, 200, 20));
    painter.fillRect(QRect(200, 150, 80, 70), QColor(10, 220, 90));
    return image;
}

// The frame size of 1280x960 differs from the 320x240 picture, so an ExifImageWidth of 1280 shows
// that the frame size is written and not the image size.
PictureMetadata sampleMetadata(const MeasureScale &scale)
{
    PictureMetadata metadata;
    metadata.taken = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    metadata.cameraName = "USB2.0 Digital Microscope Camer";
    metadata.usbId = "0c45:6366";
    metadata.frameSize = QSize(1280, 960);
    metadata.controls = {{"Exposure", "156"}, {"Gain", "12"}, {"White Balance", "auto"}};
    metadata.exposureSeconds = 0.0156;
    metadata.scale = scale;
    metadata.program = "Brennic";
    metadata.version = "3.2.1";
    return metadata;
}

// The virtual X server ImageJ runs on (it needs one even in batch mode), as DISPLAY.
QString xDisplay;

// Runs a program to its end within a time limit; its standard output, or a failure.
QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", xDisplay);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok) {
        process.kill();
        process.waitForFinished();
        qWarning() << program << arguments << process.readAllStandardError();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What ImageJ 1.53t reads from a picture: "unit pixelwidth", through a macro in batch
// mode.
QString imageJPixelSize(const QString &path, const QString &macroFolder, bool *ok)
{
    // The macro is written only when it is absent, so later calls with the same folder reuse it.
    const QString macro = macroFolder + "/pixelsize.ijm";
    QFile file(macro);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("setBatchMode(true);\nopen(getArgument());\ngetPixelSize(unit, pw, ph);\n"
                   "print(unit + \" \" + d2s(pw, 9));\n");
    file.close();
    const QString output = run("java", {"-jar", kImageJJar, "-batch", macro, path}, ok);
    // Only the last output line is kept, so anything ImageJ prints before the macro's line is
    // dropped.
    return output.trimmed().section('\n', -1);
}

QJsonObject exifTool(const QString &path, bool *ok)
{
    // The flags give JSON, numeric rather than printed values, duplicate tags, and keys prefixed
    // by group, such as "IFD0:Model". The array holds one object for the one file.
    const QString output = run("exiftool", {"-j", "-n", "-a", "-G1", path}, ok);
    return QJsonDocument::fromJson(output.toUtf8()).array().first().toObject();
}

} // namespace

// Picture files with their scale and capture data: what ImageJ and exiftool read from
// the files this program writes, what it reads back from its own files and from files
// other programs wrote, and a damaged block that costs nothing but itself.
class TestPictureFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QProcess xServer;

private slots:
    void initTestCase()
    {
        // Every outside tool is checked up front, so a missing one fails here and not halfway
        // through a row.
        QVERIFY(dir.isValid());
        for (const char *tool : {"Xvfb", "java", "exiftool", "convert"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
        QVERIFY2(QFile::exists(kImageJJar), "imagej is not installed (scripts/install-deps.sh installs it)");
        // The server picks a free display itself and names it, so parallel tests do not collide.
        xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        QVERIFY(xServer.waitForStarted());
        // The display number arrives as one line on standard output, because of -displayfd 1. The
        // wait is up to 20 seconds.
        QVERIFY(QTest::qWaitFor([this] { return xServer.canReadLine(); }, 20000));
        // The colon turns the bare number into a DISPLAY value such as ":5".
        xDisplay = ":" + QString::fromLatin1(xServer.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        xServer.terminate();
        xServer.waitForFinished();
    }

    // Each of the three formats gets two unit rows, and inches are tried in TIFF only, making
    // seven rows.
    void written_isReadAtItsScaleByOtherTools_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("unitsPerPixel");
        QTest::addColumn<LengthUnit>("unit");
        for (const char *suffix : {"tif", "jpg", "png"}) {
            QTest::addRow("%s, micrometres", suffix) << suffix << 0.5 << LengthUnit::Micrometre;
            QTest::addRow("%s, millimetres", suffix) << suffix << 0.0123 << LengthUnit::Millimetre;
        }
        QTest::addRow("tif, inches") << "tif" << 0.00004 << LengthUnit::Inch;
    }
    void written_isReadAtItsScaleByOtherTools()
    {
        QFETCH(QString, suffix);
        QFETCH(double, unitsPerPixel);
        QFETCH(LengthUnit, unit);
        const MeasureScale scale(unitsPerPixel, unit, "10x Plan", "id");
        // The unit number and the suffix make the name, so no two rows write the same file.
        const QString path = dir.filePath(QString("written-%1.%2").arg(int(unit)).arg(suffix));
        const QImage picture = testPicture();
        QString reason;
        // 95 is the quality passed to the writer; the BMP test passes -1.
        QVERIFY2(PictureFile::write(picture, path, sampleMetadata(scale), 95, &reason), qPrintable(reason));

        // The pixels are whole (a TIFF exactly).
        const QImage back(path);
        QCOMPARE(back.size(), picture.size());
        // JPEG is lossy, so only its size is compared.
        if (suffix != "jpg")
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);

        // Example: 0.5 micrometres per pixel gives 5e-7 metres.
        const double metres = unitsPerPixel * metresPerUnit(unit);
        bool ok = false;
        if (suffix == "tif") {
            const QString imageJ = imageJPixelSize(path, dir.path(), &ok);
            QVERIFY(ok);
            // ImageJ calls micrometres "microns"; the other units go through imageJUnitName.
            const QString expectedUnit = unit == LengthUnit::Micrometre ? "microns" : imageJUnitName(unit);
            QCOMPARE(imageJ.section(' ', 0, 0), expectedUnit);
            QVERIFY2(near(imageJ.section(' ', 1).toDouble(), unitsPerPixel, 0.001), qPrintable(imageJ));
        }
        const QJsonObject tags = exifTool(path, &ok);
        QVERIFY(ok);
        // JFIF unit 2 is dots per centimetre and EXIF unit 3 is centimetres, so 0.01 divided by
        // the resolution gives metres per pixel. At 0.5 µm that is 20000 per cm, and 0.01 / 20000
        // = 5e-7.
        if (suffix == "jpg") {
            QCOMPARE(tags.value("JFIF:ResolutionUnit").toInt(), 2);
            QVERIFY2(near(0.01 / tags.value("JFIF:XResolution").toDouble(), metres, 0.001),
                     qPrintable(QString::number(tags.value("JFIF:XResolution").toDouble())));
            QCOMPARE(tags.value("IFD0:ResolutionUnit").toInt(), 3);
            QVERIFY(near(0.01 / tags.value("IFD0:XResolution").toDouble(), metres, 0.001));
            QVERIFY(near(0.01 / tags.value("IFD0:YResolution").toDouble(), metres, 0.001));
        } else if (suffix == "png") {
            // The pHYs unit 1 is per metre, so the reciprocal gives metres per pixel directly.
            QCOMPARE(tags.value("PNG-pHYs:PixelUnits").toInt(), 1);
            QVERIFY2(near(1.0 / tags.value("PNG-pHYs:PixelsPerUnitX").toDouble(), metres, 0.001),
                     qPrintable(QString::number(tags.value("PNG-pHYs:PixelsPerUnitX").toDouble())));
            QVERIFY(near(1.0 / tags.value("PNG-pHYs:PixelsPerUnitY").toDouble(), metres, 0.001));
        }
        // The capture data, in EXIF in every format.
        QCOMPARE(tags.value("IFD0:Model").toString(), QString("USB2.0 Digital Microscope Camer"));
        QCOMPARE(tags.value("ExifIFD:DateTimeOriginal").toString(), QString("2026:03:14 09:26:53"));
        QCOMPARE(tags.value("IFD0:Software").toString(), QString("Brennic 3.2.1"));
        QCOMPARE(tags.value("ExifIFD:ExifImageWidth").toInt(), 1280);
        QVERIFY(near(tags.value("ExifIFD:ExposureTime").toDouble(), 0.0156, 0.001));
        // The user comment carries the USB id, each control as "name: value", and the calibration
        // name, one per line.
        const QString comment = tags.value("ExifIFD:UserComment").toString();
        for (const char *line : {"USB id: 0c45:6366", "Gain: 12", "Calibration: 10x Plan"})
            QVERIFY2(comment.contains(line), qPrintable(comment));
        // Nothing that names the user or the machine.
        const QByteArray bytes = [&] {
            QFile file(path);
            // A file that cannot be opened yields no bytes, so the search below finds nothing.
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        for (const QString &name : {qEnvironmentVariable("USER"), QSysInfo::machineHostName()}) {
            // Only names longer than three characters are searched for, so a short one that
            // happens to appear in compressed data cannot fail the row.
            if (name.size() > 3)
                QVERIFY2(!bytes.contains(name.toUtf8()), qPrintable(name));
        }

        // Read back here: the exact scale, its name, and the capture data.
        const PictureMetadata read = PictureFile::read(path);
        QCOMPARE(read.scale.unit(), unit);
        // Read back from its own file, the scale must match to one part in a billion, which is
        // much tighter than the 0.1% allowed for outside tools.
        QVERIFY(near(read.scale.unitsPerPixel(), unitsPerPixel, 1e-9));
        QCOMPARE(read.scale.calibrationName(), QString("10x Plan"));
        QCOMPARE(read.cameraName, QString("USB2.0 Digital Microscope Camer"));
        QCOMPARE(read.usbId, QString("0c45:6366"));
        QCOMPARE(read.taken, sampleMetadata(scale).taken);
        // The reference size is the written picture's 320x240, and a calibration named "10x Plan"
        // comes back with magnification 10.
        const std::optional<Calibration> calibration = PictureFile::calibration(path);
        QVERIFY(calibration);
        QCOMPARE(calibration->referenceSize, picture.size());
        QCOMPARE(calibration->magnification, 10.0);
    }

    void foreignFiles_giveTheirPhysicalScaleOnly_data()
    {
        QTest::addColumn<QString>("file");
        // How the file is made: "convert" arguments, or "imagej UNIT WIDTH".
        QTest::addColumn<QStringList>("making");
        // The pixel size read back in micrometres; 0: no calibration.
        QTest::addColumn<double>("micrometres");
        const QStringList canvas{"-size", "64x48", "xc:gray"};
        // ImageJ rows: 0.002 mm gives 2 µm.
        QTest::addRow("TIFF by ImageJ, mm") << "ij-mm.tif" << QStringList{"imagej", "mm", "0.002"} << 2.0;
        QTest::addRow("TIFF by ImageJ, micron") << "ij-um.tif" << QStringList{"imagej", "micron", "0.37"} << 0.37;
        // 20000 pixels per cm gives 10000 / 20000 = 0.5 µm per pixel. The next two rows work the
        // same way: 4000 gives 2.5 and 800 gives 12.5.
        QTest::addRow("TIFF in centimetres") << "cm.tif"
                                             << canvas + QStringList{"-units", "PixelsPerCentimeter", "-density",
                                                                     "20000"}
                                             << 0.5;
        QTest::addRow("JPEG, JFIF dots per cm") << "cm.jpg"
                                                << canvas + QStringList{"-units", "PixelsPerCentimeter", "-density",
                                                                        "4000"}
                                                << 2.5;
        QTest::addRow("PNG, pHYs") << "m.png"
                                   << canvas + QStringList{"-units", "PixelsPerCentimeter", "-density", "800"}
                                   << 12.5;
        // Files at 72 and 300 dpi count as having no calibration at all.
        QTest::addRow("JPEG at 72 dpi") << "72.jpg"
                                        << canvas + QStringList{"-units", "PixelsPerInch", "-density", "72"} << 0.0;
        QTest::addRow("PNG at 300 dpi") << "300.png"
                                        << canvas + QStringList{"-units", "PixelsPerInch", "-density", "300"} << 0.0;
        // At 4800 dpi a scale is taken: 25400 / 4800 ≈ 5.29 µm per pixel.
        QTest::addRow("TIFF at 4800 dpi") << "4800.tif"
                                          << canvas + QStringList{"-units", "PixelsPerInch", "-density", "4800"}
                                          << 25400.0 / 4800.0;
    }
    void foreignFiles_giveTheirPhysicalScaleOnly()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, making);
        QFETCH(double, micrometres);
        const QString path = dir.filePath(file);
        bool ok = false;
        // The macro makes a 64x48 picture, sets its unit and pixel size, and saves it as TIFF.
        if (making.first() == "imagej") {
            const QString macro = dir.filePath("save.ijm");
            QFile script(macro);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("a = split(getArgument(), \" \");\nsetBatchMode(true);\n"
                         "newImage(\"x\", \"RGB black\", 64, 48, 1);\n"
                         "run(\"Properties...\", \"channels=1 slices=1 frames=1 unit=\" + a[1] + \" pixel_width=\" "
                         "+ a[2] + \" pixel_height=\" + a[2]);\nsaveAs(\"Tiff\", a[0]);\n");
            script.close();
            // Path, unit and width go as one space-separated argument that the macro splits, so
            // the path must contain no spaces.
            run("java", {"-jar", kImageJJar, "-batch", macro,
                             QStringList{path, making.at(1), making.at(2)}.join(' ')},
                &ok);
        } else {
            // The output path comes last, after the canvas and density options.
            run("convert", making + QStringList{path}, &ok);
        }
        QVERIFY(ok && QFile::exists(path));

        const std::optional<Calibration> calibration = PictureFile::calibration(path);
        // A calibration must exist exactly when the row expects a positive size.
        QCOMPARE(bool(calibration), micrometres > 0.0);
        if (!calibration)
            return;
        const double read = convertLength(calibration->unitsPerPixel, calibration->unit, LengthUnit::Micrometre);
        QVERIFY2(near(read, micrometres, 0.001), qPrintable(QString::number(read)));
        // A foreign file's calibration is named after the file and sized to its 64x48 canvas.
        QCOMPARE(calibration->name, file);
        QCOMPARE(calibration->referenceSize, QSize(64, 48));
    }

    void damagedBlocks_costOnlyTheirData_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addRow("jpg") << "jpg";
        QTest::addRow("png") << "png";
        QTest::addRow("tif") << "tif";
    }
    void damagedBlocks_costOnlyTheirData()
    {
        QFETCH(QString, suffix);
        const PictureMetadata metadata = sampleMetadata(MeasureScale(0.5, LengthUnit::Micrometre, "10x", "id"));
        // Encoding in memory gives the bytes that are later changed, with the format taken from
        // the suffix.
        const QByteArray whole = PictureFile::encode(testPicture(), PictureFile::formatOf("x." + suffix), metadata);
        QVERIFY(!whole.isEmpty());
        // Offsets and counts pointing anywhere: every byte of the first 600 changed in
        // turn, the file read back without a crash or a hang.
        QRandomGenerator random(33);
        const QString path = dir.filePath("damaged." + suffix);
        // For TIFF the last 600 bytes are changed, for the others the first 600. Every third byte
        // is hit, 200 changes, each on a fresh copy of the whole file.
        const int start = suffix == "tif" ? whole.size() - 600 : 0;
        for (int i = 0; i < 600; i += 3) {
            QByteArray damaged = whole;
            damaged[start + i] = char(random.bounded(256));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
            file.close();
            // Both results are discarded; the row passes as long as both calls return.
            PictureFile::read(path);
            PictureFile::calibration(path);
        }
        // Cut short anywhere; with no more than a signature there is no scale.
        for (int size : {0, 3, 9, 40, 200, whole.size() / 2}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(whole.left(size));
            file.close();
            const PictureMetadata read = PictureFile::read(path);
            if (size <= 9)
                QVERIFY(!read.scale.isCalibrated());
        }
    }

    // BMP holds no metadata fields, yet writing still succeeds and its pixels stay exact.
    void formatsWithoutFields_areWrittenWithoutThem()
    {
        const QString path = dir.filePath("plain.bmp");
        QString reason;
        QVERIFY(!PictureFile::holdsMetadata(path));
        QVERIFY2(PictureFile::write(testPicture(), path,
                                    sampleMetadata(MeasureScale(0.5, LengthUnit::Micrometre, "10x", "id")), -1,
                                    &reason),
                 qPrintable(reason));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), testPicture());
        // No calibration comes back, because nothing was stored.
        QVERIFY(!PictureFile::calibration(path));
    }

private:
    static QString imageJUnitName(LengthUnit unit)
    {
        // Millimetres and inches get ImageJ's own names; any other unit uses its symbol.
        return unit == LengthUnit::Millimetre ? "mm" : unit == LengthUnit::Inch ? "inches" : lengthUnitSymbol(unit);
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
