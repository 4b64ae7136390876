#include "common/photo.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// A stream string as QDataStream writes it (32-bit byte count, UTF-16, 0xFFFFFFFF
// for null). The count is checked against the bytes the device still has, and the
// text is read in steps, so a damaged or hostile file cannot make us allocate more
// than its own size.
void readBoundedString(QDataStream &in, QString &str)
{
    str = QString();
    if (in.status() != QDataStream::Ok)
        return;
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok || bytes == 0xFFFFFFFFu)
        return;
    if (bytes == 0) {
        str = QLatin1String("");
        return;
    }
    const QIODevice *device = in.device();
    if ((bytes & 1u) || (device && !device->isSequential() && qint64(bytes) > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }

    const quint32 step = 1024 * 1024;
    QByteArray raw;
    for (quint32 done = 0; done < bytes;) {
        const int chunk = int(qMin(step, bytes - done));
        raw.resize(int(done) + chunk);
        if (in.readRawData(raw.data() + done, chunk) != chunk) {
            in.setStatus(QDataStream::ReadPastEnd);
            return;
        }
        done += quint32(chunk);
    }
    const int units = int(bytes / 2);
    QString text(units, Qt::Uninitialized);
    const auto *src = reinterpret_cast<const uchar *>(raw.constData());
    const bool bigEndian = in.byteOrder() == QDataStream::BigEndian;
    for (int i = 0; i < units; ++i) {
        const ushort hi = bigEndian ? src[2 * i] : src[2 * i + 1];
        const ushort lo = bigEndian ? src[2 * i + 1] : src[2 * i];
        text[i] = QChar(ushort((hi << 8) | lo));
    }
    str = text;
}

} // namespace

Photo::Photo() = default;

Photo::Photo(const QString &path)
    : m_fullPath(path)
{
}

QString Photo::get_fullpath() const
{
    return m_fullPath;
}

QString Photo::caption() const
{
    return m_caption;
}

QDataStream &operator<<(QDataStream &out, const Photo &photo)
{
    out << photo.m_fullPath << photo.m_caption;
    return out;
}

QDataStream &operator>>(QDataStream &in, Photo &photo)
{
    readBoundedString(in, photo.m_fullPath);
    readBoundedString(in, photo.m_caption);
    return in;
}
