#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

// One directory (IFD) of a TIFF structure, the layout of TIFF files and of the EXIF
// block inside JPEG and PNG files: tags with typed values, and directories hanging
// from a tag (the EXIF directory from the main one). Written little-endian; read in
// either byte order, every offset checked, so a damaged block yields what is sound.
class TiffDirectory
{
public:
    enum Type : quint16 { Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

    // Tags this program writes and reads.
    enum Tag : quint16 {
        ImageWidth = 0x0100,
        ImageLength = 0x0101,
        BitsPerSample = 0x0102,
        Compression = 0x0103,
        Photometric = 0x0106,
        ImageDescription = 0x010e,
        Make = 0x010f,
        Model = 0x0110,
        StripOffsets = 0x0111,
        SamplesPerPixel = 0x0115,
        RowsPerStrip = 0x0116,
        StripByteCounts = 0x0117,
        XResolution = 0x011a,
        YResolution = 0x011b,
        PlanarConfiguration = 0x011c,
        ResolutionUnit = 0x0128,
        Software = 0x0131,
        DateTime = 0x0132,
        ExifDirectory = 0x8769,
        ExposureTime = 0x829a,
        DateTimeOriginal = 0x9003,
        UserComment = 0x9286,
        PixelXDimension = 0xa002,
        PixelYDimension = 0xa003,
        WhiteBalance = 0xa403,
    };

    // Text, ended by a zero byte as TIFF asks.
    void addAscii(quint16 tag, const QByteArray &text);
    void addShorts(quint16 tag, const QVector<quint16> &values);
    void addLongs(quint16 tag, const QVector<quint32> &values);
    // A positive value as a fraction precise to better than a millionth.
    void addRational(quint16 tag, double value);
    void addUndefined(quint16 tag, const QByteArray &bytes);
    // A directory reached through tag (its offset is the tag's value).
    void addDirectory(quint16 tag, const TiffDirectory &directory);
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The directory, its values and its sub-directories, laid out for a structure in
    // which it starts at offset at (offsets count from the "II" of the header).
    QByteArray serialize(quint32 at) const;
    // A whole structure: the little-endian header and the directory right after it.
    QByteArray toStructure() const;

    // The tags of the first directory of the structure in tiff and of its EXIF
    // directory: text as QString, one number as double, several as a QVariantList of
    // doubles, undefined bytes as QByteArray. Empty when tiff is no TIFF structure.
    static QHash<quint16, QVariant> read(const QByteArray &tiff);

private:
    struct Entry
    {
        quint16 tag;
        Type type;
        quint32 count;
        QByteArray data;
        QList<TiffDirectory> directories;
    };
    void add(quint16 tag, Type type, quint32 count, const QByteArray &data);

    QList<Entry> m_entries;
};
