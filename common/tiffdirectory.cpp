/*
 * Builds TIFF directories in memory and lays them out as bytes, and reads the tags back from a
 * TIFF or EXIF block. Writing keeps each directory's entries sorted by tag; serialize() places the
 * table, then the values too long for an entry, then the sub-directories, and patches each
 * sub-directory's offset into the entry that points to it. Reading goes through Cursor, which
 * checks every offset against the block before reading, follows the EXIF directory once, and turns
 * each value into a QVariant.
 */
#include "common/tiffdirectory.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Writes value as two little-endian bytes, the byte order that toStructure() declares.
void appendShort(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLong(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Bytes per element of each TIFF field type; 0 marks a type that readDirectory() skips.
int typeSize(quint16 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1; // byte, ascii, signed byte, undefined
    case 3: case 8: return 2;                  // short, signed short
    case 4: case 9: case 11: return 4;         // long, signed long, float
    case 5: case 10: case 12: return 8;        // rational, signed rational, double
    default: return 0;
    }
}

// Reads numbers of a structure in its byte order, refusing anything out of bounds.
class Cursor
{
public:
    // Holds only a reference to data, so a Cursor must not outlive the array it reads; bigEndian
    // picks the order that u16() and u32() use.
    Cursor(const QByteArray &data, bool bigEndian) : m_data(data), m_big(bigEndian) {}

    // The sum is taken in 64 bits, so an offset near the 32-bit limit cannot wrap round and pass.
    // u16(), u32() and bytes() read without checking, so callers test has() first.
    bool has(quint64 offset, quint64 size) const { return offset + size <= quint64(m_data.size()); }
    quint16 u16(quint32 offset) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_data.constData()) + offset;
        return m_big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    quint32 u32(quint32 offset) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_data.constData()) + offset;
        return m_big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }
    QByteArray bytes(quint32 offset, quint32 size) const { return m_data.mid(int(offset), int(size)); }

    // Reads the directory at offset into tags; directories it points to are followed
    // once each (a loop of offsets in a damaged file ends there).
    void readDirectory(quint32 offset, QHash<quint16, QVariant> &tags, QList<quint32> &seen) const
    {
        // A repeated offset, or one without room for the 2-byte count of entries, ends this
        // directory.
        if (seen.contains(offset) || !has(offset, 2))
            return;
        seen.append(offset);
        const quint16 count = u16(offset);
        for (quint32 i = 0; i < count; ++i) {
            // Each entry takes 12 bytes after the count: tag, type, count, then four bytes that
            // hold either the value or its offset.
            const quint32 at = offset + 2 + i * 12;
            if (!has(at, 12))
                return;
            const quint16 tag = u16(at);
            const quint16 type = u16(at + 2);
            const quint32 n = u32(at + 4);
            const int size = typeSize(type);
            // Unknown types, empty values and counts above 2^24 are skipped; the bound keeps a
            // size handed to bytes() within an int.
            if (size == 0 || n == 0 || n > (1u << 24))
                continue;
            const quint64 total = quint64(size) * n;
            // Values of up to four bytes sit in the entry itself, and longer ones lie at the
            // offset stored there. For example, three shorts take 6 bytes, so at+8 holds their
            // offset.
            const quint32 valueAt = total <= 4 ? at + 8 : u32(at + 8);
            if (!has(valueAt, total))
                continue;
            // The EXIF directory's tags go into the same hash as the main directory's, so a tag
            // found in both keeps whichever value is read last.
            if (tag == TiffDirectory::ExifDirectory) {
                readDirectory(u32(valueAt), tags, seen);
                continue;
            }
            tags.insert(tag, value(type, n, valueAt));
        }
    }

private:
    QVariant value(quint16 type, quint32 n, quint32 at) const
    {
        // Text ends at the first zero byte; without one, all n bytes are kept.
        if (type == TiffDirectory::Ascii) {
            QByteArray text = bytes(at, n);
            const int end = text.indexOf('\0');
            if (end >= 0)
                text.truncate(end);
            return QString::fromUtf8(text);
        }
        // Byte, signed byte and undefined values come back as raw bytes.
        if (type == TiffDirectory::Undefined || type == 1 || type == 6)
            return bytes(at, n);
        QVariantList numbers;
        // At most the first 64 numbers are kept. Float and double types reach the default case and
        // yield an empty QVariant.
        for (quint32 i = 0; i < n && i < 64; ++i) {
            switch (type) {
            case TiffDirectory::Short: numbers << double(u16(at + 2 * i)); break;
            case 8: numbers << double(qint16(u16(at + 2 * i))); break;
            case TiffDirectory::Long: numbers << double(u32(at + 4 * i)); break;
            case 9: numbers << double(qint32(u32(at + 4 * i))); break;
            case TiffDirectory::Rational:
            case 10: {
                const bool sign = type == 10;
                const double top = sign ? double(qint32(u32(at + 8 * i))) : double(u32(at + 8 * i));
                const double bottom = sign ? double(qint32(u32(at + 8 * i + 4))) : double(u32(at + 8 * i + 4));
                // A zero denominator yields NaN.
                numbers << (bottom != 0.0 ? top / bottom : std::nan(""));
                break;
            }
            default: return QVariant();
            }
        }
        // A single number comes back as a plain double, several as a list.
        return numbers.size() == 1 ? numbers.first() : QVariant(numbers);
    }

    const QByteArray &m_data;
    bool m_big;
};

} // namespace

void TiffDirectory::add(quint16 tag, Type type, quint32 count, const QByteArray &data)
{
    // Readers expect the tags in ascending order; a tag given twice keeps the last value.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), tag,
                               [](const Entry &entry, quint16 t) { return entry.tag < t; });
    // lower_bound finds the first entry whose tag is not below tag; erasing a match there and
    // inserting at the same place keeps m_entries sorted with one entry per tag. The new entry has
    // no sub-directories, so replacing a directory's tag drops its directory.
    if (it != m_entries.end() && it->tag == tag)
        it = m_entries.erase(it);
    m_entries.insert(it, Entry{tag, type, count, data, {}});
}

void TiffDirectory::addAscii(quint16 tag, const QByteArray &text)
{
    // The zero byte counts in the TIFF count: "abc" is stored as 4 bytes with a count of 4.
    QByteArray data = text;
    data.append('\0');
    add(tag, Ascii, quint32(data.size()), data);
}

void TiffDirectory::addShorts(quint16 tag, const QVector<quint16> &values)
{
    QByteArray data;
    for (quint16 value : values)
        appendShort(data, value);
    // The count is the number of values, not of bytes.
    add(tag, Short, quint32(values.size()), data);
}

void TiffDirectory::addLongs(quint16 tag, const QVector<quint32> &values)
{
    QByteArray data;
    for (quint32 value : values)
        appendLong(data, value);
    add(tag, Long, quint32(values.size()), data);
}

void TiffDirectory::addRational(quint16 tag, double value)
{
    // The largest denominator that keeps the numerator in range.
    quint32 denominator = 1;
    while (denominator < 1000000000u && value * denominator * 10.0 < 4294967295.0)
        denominator *= 10;
    QByteArray data;
    // For 72 the loop stops at 10^7, because 72 × 10^8 would pass the 32-bit limit, giving
    // 720000000/10000000. For 2.5 it reaches the cap of 10^9.
    appendLong(data, quint32(std::llround(value * denominator)));
    appendLong(data, denominator);
    add(tag, Rational, 1, data);
}

void TiffDirectory::addUndefined(quint16 tag, const QByteArray &bytes)
{
    add(tag, Undefined, quint32(bytes.size()), bytes);
}

void TiffDirectory::addDirectory(quint16 tag, const TiffDirectory &directory)
{
    // Four zero bytes hold the place of the sub-directory's offset, which serialize() fills in
    // once it knows where the sub-directory lands; a copy of directory is kept with the entry.
    add(tag, Long, 1, QByteArray(4, '\0'));
    for (Entry &entry : m_entries) {
        if (entry.tag == tag)
            entry.directories = {directory};
    }
}

QByteArray TiffDirectory::serialize(quint32 at) const
{
    // Two bytes of count, 12 per entry and 4 for the next-directory offset. With three entries at
    // offset 8 the table takes 42 bytes, so the first long value starts at 50.
    const quint32 tableSize = 2 + 12 * quint32(m_entries.size()) + 4;
    QByteArray table;
    QByteArray values;
    appendShort(table, quint16(m_entries.size()));
    // Values longer than four bytes follow the table, each at an even offset; the
    // sub-directories follow those.
    QList<QPair<int, const TiffDirectory *>> pending;
    for (const Entry &entry : m_entries) {
        appendShort(table, entry.tag);
        appendShort(table, entry.type);
        appendLong(table, entry.count);
        if (!entry.directories.isEmpty()) {
            // Records where in the table the offset belongs; since out starts with the table, the
            // same index holds in out.
            pending.append({table.size(), &entry.directories.first()});
            appendLong(table, 0);
        } else if (entry.data.size() <= 4) {
            // Short values are left-justified in the four bytes and padded with zeros.
            table.append(entry.data);
            table.append(QByteArray(4 - entry.data.size(), '\0'));
        } else {
            appendLong(table, at + tableSize + quint32(values.size()));
            values.append(entry.data);
            // The padding byte keeps the next value at an even offset.
            if (values.size() % 2)
                values.append('\0');
        }
    }
    appendLong(table, 0); // no next directory
    QByteArray out = table + values;
    for (const auto &sub : qAsConst(pending)) {
        // Each sub-directory starts where out currently ends, and its own offsets are computed
        // from that start.
        const quint32 subAt = at + quint32(out.size());
        qToLittleEndian(subAt, out.data() + sub.first);
        out.append(sub.second->serialize(subAt));
    }
    return out;
}

QByteArray TiffDirectory::toStructure() const
{
    // The byte-order mark "II" and the number 42, then the offset of the first directory: 8, right
    // after this header.
    QByteArray out("II*\0", 4);
    appendLong(out, 8);
    out.append(serialize(8));
    return out;
}

QHash<quint16, QVariant> TiffDirectory::read(const QByteArray &tiff)
{
    QHash<quint16, QVariant> tags;
    if (tiff.size() < 8)
        return tags;
    // The first two bytes pick the byte order; anything other than "MM" or "II" is not taken as
    // TIFF.
    const bool big = tiff.startsWith("MM");
    if (!big && !tiff.startsWith("II"))
        return tags;
    const Cursor cursor(tiff, big);
    // Bytes 2–3 must hold 42 in that byte order. Bytes 4–7 give the first directory's offset,
    // which readDirectory() checks against the size.
    if (cursor.u16(2) != 42)
        return tags;
    // Shared across the recursion, so each directory offset is read at most once.
    QList<quint32> seen;
    cursor.readDirectory(cursor.u32(4), tags, seen);
    return tags;
}
