/*
 * Writes pictures as JPEG, PNG or TIFF with their metadata and physical scale embedded, and reads
 * both back. For JPEG and PNG, Qt produces the bytes, then a JFIF density or pHYs chunk and an
 * EXIF block built by TiffDirectory are spliced in; TIFF is written by hand as one uncompressed
 * RGB strip with an ImageJ-style description. Reading walks the JPEG segments, PNG chunks or TIFF
 * directory and turns a fine enough density into a micrometre scale. A scale held in the tags wins
 * over one taken from density, and calibration() turns the result into a Calibration keyed by the
 * file's path.
 */
#include "common/picturefile.h"

#include "common/atomicfile.h"
#include "common/lengthunit.h"
#include "common/tiffdirectory.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cmath>

namespace {

// The ImageJ release whose description layout the TIFF files follow.
const char kImageJDescription[] = "ImageJ=1.53t\nunit=%1\n";
// Densities that state a physical scale rather than a screen's or a printer's.
const double kLargestMetricPixelMetres = 5e-5;
// A density of 1200 dots per inch or less, or pixels over 50 µm in centimetre units, counts as a
// screen or print density and gives no scale.
const double kLowestPhysicalDotsPerInch = 1200.0;

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Callers check that at plus the field's width lies inside data; these readers do not.
quint16 readBe16(const QByteArray &data, int at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(data.constData()) + at);
}

quint32 readBe32(const QByteArray &data, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData()) + at);
}

// How many metres a pixel of the scale is; 0 without a physical scale.
double metresPerPixel(const MeasureScale &scale)
{
    // unitsPerPixel times the unit's size in metres: 0.5 µm per pixel gives 5e-7 m.
    return scale.isCalibrated() ? scale.unitsPerPixel() * metresPerUnit(scale.unit()) : 0.0;
}

// The ImageJ unit name of a unit, and back (ImageJ writes micrometres as "micron").
QString imageJUnit(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Micrometre: return "micron";
    case LengthUnit::Nanometre: return "nm";
    case LengthUnit::Millimetre: return "mm";
    case LengthUnit::Inch: return "inch";
    case LengthUnit::Pixel: break;
    }
    return QString();
}

// A scale in micrometres (what density fields come back as) when metres is physical.
MeasureScale micrometreScale(double metres)
{
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(metres > 0.0) || !std::isfinite(metres))
        return MeasureScale();
    // 5e-6 m per pixel becomes 5 µm per pixel; name and id stay empty because a density names no
    // calibration.
    return MeasureScale(metres / metresPerUnit(LengthUnit::Micrometre), LengthUnit::Micrometre, QString(), QString());
}

// The scale a density states: unit 3 centimetres, 2 inches (TIFF's and EXIF's codes).
MeasureScale densityScale(double dotsPerUnit, int unit)
{
    if (!(dotsPerUnit > 0.0))
        return MeasureScale();
    // Centimetres: 2000 dots/cm gives 0.01/2000 = 5e-6 m, within the limit, so 5 µm per pixel; 100
    // dots/cm gives 1e-4 m and no scale.
    if (unit == 3 && 0.01 / dotsPerUnit <= kLargestMetricPixelMetres)
        return micrometreScale(0.01 / dotsPerUnit);
    // Inches: 25400 dpi gives 0.0254/25400 = 1e-6 m, so 1 µm per pixel; 300 dpi stays unscaled.
    if (unit == 2 && dotsPerUnit > kLowestPhysicalDotsPerInch)
        return micrometreScale(0.0254 / dotsPerUnit);
    return MeasureScale();
}

// The scale of an ImageJ description ("ImageJ=...\nunit=micron\n") with the
// resolution in pixels per that unit.
MeasureScale imageJScale(const QString &description, double pixelsPerUnit)
{
    if (!description.startsWith("ImageJ") || !(pixelsPerUnit > 0.0))
        return MeasureScale();
    QString name;
    // When several unit= lines appear, the last one counts.
    for (const QString &line : description.split('\n')) {
        if (line.startsWith("unit="))
            name = line.mid(5).trimmed();
    }
    // An escaped micro sign in the text becomes the real character so lengthUnitFromSymbol can
    // match it.
    name.replace("\\u00B5", QString(QChar(0x00B5)));
    double factor = 1.0;
    std::optional<LengthUnit> unit;
    if (name == "micron" || name == "microns")
        unit = LengthUnit::Micrometre;
    else if (name == "cm") {
        unit = LengthUnit::Millimetre;
        // Centimetres have no LengthUnit, so they become millimetres with ten times the length:
        // 1000 pixels per cm gives 10/1000 = 0.01 mm per pixel.
        factor = 10.0;
    }
    else if (name == "inch" || name == "inches")
        unit = LengthUnit::Inch;
    else
        unit = lengthUnitFromSymbol(name);
    // An unknown unit name, or "px", leaves the picture uncalibrated.
    if (!unit || *unit == LengthUnit::Pixel)
        return MeasureScale();
    return MeasureScale(factor / pixelsPerUnit, *unit, QString(), QString());
}

// The EXIF block of metadata; with a scale, its resolution in pixels per centimetre.
TiffDirectory exifBlock(const PictureMetadata &metadata)
{
    TiffDirectory main;
    TiffDirectory exif;
    metadata.toTags(main, exif);
    // Zero metres, meaning no physical scale, adds no resolution tags.
    if (const double metres = metresPerPixel(metadata.scale)) {
        // Pixels per centimetre under ResolutionUnit 3: 2e-6 m per pixel gives 5000.
        main.addRational(TiffDirectory::XResolution, 0.01 / metres);
        main.addRational(TiffDirectory::YResolution, 0.01 / metres);
        main.addShorts(TiffDirectory::ResolutionUnit, {3});
    }
    // The EXIF sub-directory is linked from the main one only when it holds tags.
    if (!exif.isEmpty())
        main.addDirectory(TiffDirectory::ExifDirectory, exif);
    return main;
}

QByteArray encodeWithQt(const QImage &image, const char *format, int quality, QString *reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (reason)
            *reason = writer.errorString();
        return QByteArray();
    }
    return bytes;
}

QByteArray encodeJpeg(const QImage &image, const PictureMetadata &metadata, int quality, QString *reason)
{
    QByteArray jpeg = encodeWithQt(image, "jpeg", quality, reason);
    // Output this short, failures included, cannot hold a marker and segment header, so it is
    // returned as it is.
    if (jpeg.size() < 4)
        return jpeg;
    // Without a JFIF header the EXIF segment goes right after the two start-of-image bytes.
    int insertAt = 2;
    // The JFIF header Qt writes first: its density in dots per centimetre.
    if (jpeg.size() > 20 && readBe16(jpeg, 2) == 0xffe0 && jpeg.mid(6, 5) == QByteArray("JFIF\0", 5)) {
        // Past the whole JFIF segment (marker, 2-byte length and body), so JFIF stays the first
        // segment.
        insertAt = 4 + readBe16(jpeg, 4);
        const double metres = metresPerPixel(metadata.scale);
        // Dots per centimetre, rounded: 2e-6 m per pixel gives 5000; a density outside 1 to 65535
        // does not fit the 16-bit fields, so Qt's values stay.
        const long density = metres > 0.0 ? std::lround(0.01 / metres) : 0;
        if (density >= 1 && density <= 0xffff) {
            // Byte 13 is the JFIF unit, 2 for centimetres; bytes 14 and 16 hold the horizontal and
            // vertical densities.
            jpeg[13] = 2;
            jpeg.replace(14, 2, be16(quint16(density)));
            jpeg.replace(16, 2, be16(quint16(density)));
        }
    }
    const QByteArray exif = QByteArray("Exif\0\0", 6) + exifBlock(metadata).toStructure();
    // A segment length is a 16-bit count that includes its own two bytes, so a larger EXIF block
    // is left out rather than written cut short.
    if (exif.size() + 2 > 0xffff)
        return jpeg;
    // APP1 marker, then the length, then the Exif identifier and the TIFF structure.
    jpeg.insert(insertAt, QByteArray("\xff\xe1", 2) + be16(quint16(exif.size() + 2)) + exif);
    return jpeg;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    // CRC-32 of the chunk's type and data, as PNG asks.
    quint32 crc = 0xffffffffu;
    // Bitwise CRC-32: the mask is all ones only when the low bit is set, so the constant is XORed
    // in only then.
    for (char c : body) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // Chunk layout: data length, type, data, then the inverted CRC, all big-endian.
    return be32(quint32(data.size())) + body + be32(~crc);
}

QByteArray encodePng(const QImage &image, const PictureMetadata &metadata, QString *reason)
{
    const QByteArray png = encodeWithQt(image, "png", -1, reason);
    // The 8 signature bytes and a 25-byte IHDR chunk (13 data bytes plus 12 of framing) are the
    // least a PNG starts with.
    if (png.size() < 8 + 25)
        return png;
    const double metres = metresPerPixel(metadata.scale);
    // PNG counts pixels per metre: 1e-6 m per pixel gives 1000000; a value outside 1 to 2^31−1
    // writes no pHYs.
    const double perMetre = metres > 0.0 ? std::round(1.0 / metres) : 0.0;
    const bool scaled = perMetre >= 1.0 && perMetre <= 2147483647.0;
    QByteArray out = png.left(8);
    int at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = readBe32(png, at);
        // A chunk claiming more bytes than remain means the walk cannot go on, so Qt's bytes are
        // returned unchanged.
        if (length > quint32(png.size() - at - 12))
            return png;
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray chunk = png.mid(at, int(length) + 12);
        at += int(length) + 12;
        // The scale replaces Qt's screen density.
        if (type == "pHYs" && scaled)
            continue;
        out.append(chunk);
        // The new chunks follow IHDR, which PNG puts first, so they come before the image data.
        if (type == "IHDR") {
            if (scaled) {
                const QByteArray density = be32(quint32(perMetre));
                // The same density both ways, then unit byte 1 for metres.
                out.append(pngChunk("pHYs", density + density + QByteArray(1, '\1')));
            }
            out.append(pngChunk("eXIf", exifBlock(metadata).toStructure()));
        }
    }
    return out;
}

QByteArray encodeTiff(const QImage &image, const PictureMetadata &metadata)
{
    // Converted to 8-bit RGB so the strip holds exactly three bytes a pixel, as the tags below
    // state.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const quint32 rowBytes = quint32(rgb.width()) * 3;
    const quint32 pixelBytes = rowBytes * quint32(rgb.height());
    // Little-endian header; its next four bytes hold the directory's offset, filled in once it is
    // known.
    QByteArray out("II*\0", 4);
    // The directory follows the pixels on an even offset: a 3×3 image has 27 pixel bytes, so it
    // starts at 8 + 27 + 1 = 36.
    const quint32 directoryAt = 8 + pixelBytes + (pixelBytes % 2);
    out.append(be32(0));
    qToLittleEndian(directoryAt, out.data() + 4);
    out.reserve(int(directoryAt) + 1024);
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), int(rowBytes));
    if (pixelBytes % 2)
        out.append('\0');

    TiffDirectory main;
    TiffDirectory exif;
    metadata.toTags(main, exif);
    main.addLongs(TiffDirectory::ImageWidth, {quint32(rgb.width())});
    main.addLongs(TiffDirectory::ImageLength, {quint32(rgb.height())});
    main.addShorts(TiffDirectory::BitsPerSample, {8, 8, 8});
    main.addShorts(TiffDirectory::Compression, {1});
    main.addShorts(TiffDirectory::Photometric, {2});
    // One strip, starting right after the 8-byte header and holding every row.
    main.addLongs(TiffDirectory::StripOffsets, {8});
    main.addShorts(TiffDirectory::SamplesPerPixel, {3});
    main.addLongs(TiffDirectory::RowsPerStrip, {quint32(rgb.height())});
    main.addLongs(TiffDirectory::StripByteCounts, {pixelBytes});
    main.addShorts(TiffDirectory::PlanarConfiguration, {1});
    if (metadata.scale.isCalibrated()) {
        // As ImageJ writes it: the resolution in pixels per the description's unit, a
        // TIFF unit only for inches. ImageJ takes the resolution in the description's
        // unit whatever the TIFF unit says, so centimetres here would be misread.
        const LengthUnit unit = metadata.scale.unit();
        // Pixels per unit, the inverse of the scale: 0.5 µm per pixel gives 2 per micron.
        main.addRational(TiffDirectory::XResolution, 1.0 / metadata.scale.unitsPerPixel());
        main.addRational(TiffDirectory::YResolution, 1.0 / metadata.scale.unitsPerPixel());
        // TIFF unit 2 means inches; 1 means no absolute unit, leaving the description to name it.
        main.addShorts(TiffDirectory::ResolutionUnit, {quint16(unit == LengthUnit::Inch ? 2 : 1)});
        main.addAscii(TiffDirectory::ImageDescription, QString(kImageJDescription).arg(imageJUnit(unit)).toLatin1());
    }
    if (!exif.isEmpty())
        main.addDirectory(TiffDirectory::ExifDirectory, exif);
    // The directory is given the offset it will occupy, so offsets inside it point at the right
    // bytes.
    out.append(main.serialize(directoryAt));
    return out;
}

// The metadata blocks of a JPEG: its JFIF density as a scale, and its EXIF tags.
void readJpeg(const QByteArray &data, MeasureScale &density, QHash<quint16, QVariant> &tags)
{
    // Starts past the start-of-image marker; the walk ends at the first byte that is not 0xff.
    int at = 2;
    while (at + 4 <= data.size() && quint8(data.at(at)) == 0xff) {
        const quint8 marker = quint8(data.at(at + 1));
        // Fill bytes before a marker are skipped one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // Start of scan or end of image: the metadata segments lie before these.
        if (marker == 0xda || marker == 0xd9)
            return;
        const int length = readBe16(data, at + 2);
        // A length below 2, or one running past the data, ends the walk instead of reading outside
        // it.
        if (length < 2 || at + 2 + length > data.size())
            return;
        const QByteArray segment = data.mid(at + 4, length - 2);
        if (marker == 0xe0 && segment.size() >= 12 && segment.startsWith(QByteArray("JFIF\0", 5))) {
            const int unit = quint8(segment.at(7));
            // JFIF counts 1 as inches and 2 as centimetres.
            density = densityScale(readBe16(segment, 8), unit == 2 ? 3 : unit == 1 ? 2 : 0);
        } else if (marker == 0xe1 && segment.startsWith(QByteArray("Exif\0\0", 6)) && tags.isEmpty()) {
            // Once tags hold entries, later EXIF segments are skipped.
            tags = TiffDirectory::read(segment.mid(6));
        }
        at += 2 + length;
    }
}

// The metadata chunks of a PNG: pHYs as a scale, and the tags of eXIf.
void readPng(const QByteArray &data, MeasureScale &density, QHash<quint16, QVariant> &tags)
{
    // Past the 8-byte signature; each chunk has 12 bytes of framing around its data.
    int at = 8;
    while (at + 12 <= data.size()) {
        const quint32 length = readBe32(data, at);
        if (length > quint32(data.size() - at - 12))
            return;
        const QByteArray type = data.mid(at + 4, 4);
        // Metadata is looked for only before the first image data chunk.
        if (type == "IDAT")
            return;
        const QByteArray body = data.mid(at + 8, int(length));
        // pHYs in metres (unit 1): 500000 pixels per metre becomes 5000 per centimetre, then 2 µm
        // per pixel.
        if (type == "pHYs" && body.size() == 9 && body.at(8) == 1)
            density = densityScale(readBe32(body, 0) / 100.0, 3);
        else if (type == "eXIf")
            tags = TiffDirectory::read(body);
        at += int(length) + 12;
    }
}

} // namespace

PictureFile::Format PictureFile::formatOf(const QString &path)
{
    // Chosen by suffix alone, case folded: photo.JPEG is Jpeg.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg")
        return Format::Jpeg;
    if (suffix == "tif" || suffix == "tiff")
        return Format::Tiff;
    if (suffix == "png")
        return Format::Png;
    return Format::Other;
}

QByteArray PictureFile::encode(const QImage &image, Format format, const PictureMetadata &metadata, int quality,
                               QString *reason)
{
    if (image.isNull()) {
        // No image: the reason is the message of an unused QImageWriter.
        if (reason)
            *reason = QImageWriter().errorString();
        return QByteArray();
    }
    switch (format) {
    case Format::Jpeg: return encodeJpeg(image, metadata, quality, reason);
    case Format::Png: return encodePng(image, metadata, reason);
    // TIFF encoding has no failure path of its own and leaves reason untouched.
    case Format::Tiff: return encodeTiff(image, metadata);
    case Format::Other: break;
    }
    return QByteArray();
}

bool PictureFile::write(const QImage &image, const QString &path, const PictureMetadata &metadata, int quality,
                        QString *reason)
{
    const Format format = formatOf(path);
    // Other suffixes are saved by AtomicFile::writeImage with the quality but none of the
    // metadata.
    if (format == Format::Other)
        return AtomicFile::writeImage(image, path, quality, reason);
    const QByteArray bytes = encode(image, format, metadata, quality, reason);
    // Empty bytes mean the JPEG or PNG encoder failed and set reason; TIFF output always holds at
    // least its header.
    if (bytes.isEmpty())
        return false;
    // Written in one step, so a failed write leaves an earlier file at path as it was.
    return AtomicFile::write(bytes, path, reason);
}

PictureMetadata PictureFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureMetadata();
    // Mapped, so a large TIFF whose tags follow its pixels is not read whole.
    const uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file.size()))
                                   : file.read(1 << 20);
    MeasureScale density;
    QHash<quint16, QVariant> tags;
    // The format is chosen by content, not suffix: JPEG's start-of-image bytes, PNG's signature,
    // otherwise TIFF.
    if (data.startsWith("\xff\xd8")) {
        readJpeg(data, density, tags);
    } else if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        readPng(data, density, tags);
    } else {
        tags = TiffDirectory::read(data);
        const double perUnit = tags.value(TiffDirectory::XResolution).toDouble();
        // An ImageJ description makes XResolution pixels per its own unit; only without one does
        // the TIFF ResolutionUnit decide.
        density = imageJScale(tags.value(TiffDirectory::ImageDescription).toString(), perUnit);
        if (!density.isCalibrated() && tags.contains(TiffDirectory::ResolutionUnit))
            density = densityScale(perUnit, tags.value(TiffDirectory::ResolutionUnit).toInt());
    }
    // For JPEG and PNG, the resolution inside the EXIF block is the last source tried when JFIF or
    // pHYs gave no scale.
    if (!density.isCalibrated() && tags.contains(TiffDirectory::ResolutionUnit))
        density = densityScale(tags.value(TiffDirectory::XResolution).toDouble(),
                               tags.value(TiffDirectory::ResolutionUnit).toInt());
    PictureMetadata metadata = PictureMetadata::fromTags(tags);
    // A scale that fromTags found in the tags keeps its calibration name and wins over any
    // density.
    if (!metadata.scale.isCalibrated())
        metadata.scale = density;
    return metadata;
}

std::optional<Calibration> PictureFile::calibration(const QString &path)
{
    const PictureMetadata metadata = read(path);
    if (!metadata.scale.isCalibrated())
        return std::nullopt;
    Calibration calibration;
    // The id rests on the absolute path, so the same file gives the same id on each call.
    calibration.id = "file:" + QFileInfo(path).absoluteFilePath();
    calibration.name = metadata.scale.calibrationName().trimmed();
    // Densities carry no name, so such a scale is named after the file.
    if (calibration.name.isEmpty())
        calibration.name = QFileInfo(path).fileName();
    calibration.unit = metadata.scale.unit();
    calibration.unitsPerPixel = metadata.scale.unitsPerPixel();
    // The picture's size as the image reader reports it, without decoding the pixels.
    calibration.referenceSize = QImageReader(path).size();
    calibration.magnification = Calibration::magnificationFromName(calibration.name);
    // A scale that fails isSound, whatever name and size it got, gives no calibration.
    if (!calibration.isSound())
        return std::nullopt;
    return calibration;
}
