#include "capture/fragmentedmp4.h"

#include <QFile>

#include <limits>

namespace {

struct Box
{
    qint64 offset = 0;
    qint64 size = 0; // whole box, header included; -1 when it runs to the end of the file
    QByteArray type;
};

// Reads the box header at offset; false at the end of the file or on a header
// that is cut off or makes no sense.
bool readBox(QFile &file, qint64 offset, Box *box)
{
    if (!file.seek(offset))
        return false;
    const QByteArray header = file.read(16);
    if (header.size() < 8)
        return false;
    const auto byte = [&header](int i) { return quint64(quint8(header.at(i))); };
    quint64 size = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
    int headerSize = 8;
    if (size == 1) {
        if (header.size() < 16)
            return false;
        size = 0;
        for (int i = 8; i < 16; ++i)
            size = (size << 8) | byte(i);
        headerSize = 16;
    }
    box->offset = offset;
    box->type = header.mid(4, 4);
    if (size == 0) {
        box->size = -1;
        return true;
    }
    if (size < quint64(headerSize) || size > quint64(std::numeric_limits<qint64>::max() - offset))
        return false;
    box->size = qint64(size);
    return true;
}

} // namespace

qint64 FragmentedMp4::wholeLength(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 length = file.size();

    Box box;
    if (!readBox(file, 0, &box) || box.type != "ftyp" || box.size < 0 || box.size > length)
        return -1;
    qint64 offset = box.size;
    if (!readBox(file, offset, &box) || box.type != "moov" || box.size < 0 || offset + box.size > length)
        return -1;
    offset += box.size;

    qint64 whole = offset;
    while (offset < length) {
        if (!readBox(file, offset, &box) || offset + box.size > length)
            break;
        if (box.size < 0)
            return length;
        offset += box.size;
        // A fragment's moof tells where its samples lie in the mdat that follows;
        // alone it is of no use.
        if (box.type == "moof")
            continue;
        whole = offset;
    }
    return whole;
}

qint64 FragmentedMp4::trimUnfinishedTail(const QString &fileName)
{
    const qint64 whole = wholeLength(fileName);
    if (whole < 0)
        return 0;
    QFile file(fileName);
    const qint64 length = file.size();
    if (whole >= length)
        return 0;
    if (!file.resize(whole))
        return -1;
    return length - whole;
}
