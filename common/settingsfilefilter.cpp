#include "common/settingsfilefilter.h"

#include "common/atomicfile.h"
#include "common/logcategories.h"

#include <QFile>
#include <QList>

#include <cstring>

namespace {

// Value types whose stream form holds no count of elements to reserve for, by the
// numbers QSettings writes (it streams variants in the Qt 4 format, whose numbers
// for the small scalar types differ from today's QMetaType ones).
bool isPlainType(quint32 type)
{
    switch (type) {
    case 1: // bool
    case 2: // int
    case 3: // uint
    case 4: // qlonglong
    case 5: // qulonglong
    case 6: // double
    case 7: // QChar
    case 10: // QString
    case 12: // QByteArray
    case 14: // QDate
    case 15: // QTime
    case 16: // QDateTime
    case 17: // QUrl
    case 19: // QRect
    case 20: // QRectF
    case 21: // QSize
    case 22: // QSizeF
    case 23: // QLine
    case 24: // QLineF
    case 25: // QPoint
    case 26: // QPointF
    case 67: // QColor
    case 129: // long
    case 130: // short
    case 131: // char
    case 132: // ulong
    case 133: // ushort
    case 134: // uchar
    case 135: // float
        return true;
    default:
        return false;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the first bytes of a value escaped as QSettings writes INI values (C-like
// escapes; hex and octal sequences run as long as their digits do).
QByteArray unescapedPrefix(const QByteArray &text, int wanted)
{
    QByteArray bytes;
    for (int i = 0; i < text.size() && bytes.size() < wanted; ++i) {
        const char c = text.at(i);
        if (c == '"')
            continue;
        if (c != '\\' || i + 1 >= text.size()) {
            bytes += c;
            continue;
        }
        const char e = text.at(++i);
        static const char simple[] = "abfnrtv";
        static const char simpleValues[] = "\a\b\f\n\r\t\v";
        if (const char *at = std::strchr(simple, e); at && e != '\0') {
            bytes += simpleValues[at - simple];
        } else if (e == 'x') {
            uint value = 0;
            while (i + 1 < text.size() && hexValue(text.at(i + 1)) >= 0)
                value = (value << 4) | uint(hexValue(text.at(++i)));
            bytes += char(value > 0xff ? '?' : value);
        } else if (e >= '0' && e <= '7') {
            uint value = uint(e - '0');
            while (i + 1 < text.size() && text.at(i + 1) >= '0' && text.at(i + 1) <= '7')
                value = (value << 3) | uint(text.at(++i) - '0');
            bytes += char(value > 0xff ? '?' : value);
        } else {
            bytes += e;
        }
    }
    return bytes;
}

} // namespace

bool SettingsFileFilter::isSafeVariant(const QByteArray &escapedPayload)
{
    const QByteArray head = unescapedPrefix(escapedPayload, 4);
    if (head.size() < 4)
        return false;
    const quint32 type = (quint32(quint8(head.at(0))) << 24) | (quint32(quint8(head.at(1))) << 16)
                         | (quint32(quint8(head.at(2))) << 8) | quint32(quint8(head.at(3)));
    return isPlainType(type);
}

QByteArray SettingsFileFilter::withoutUnsafeValues(const QByteArray &ini, int *removed)
{
    static const QByteArray marker = "@Variant(";
    int dropped = 0;
    QByteArray kept;
    kept.reserve(ini.size());
    int start = 0;
    while (start < ini.size()) {
        int end = ini.indexOf('\n', start);
        end = end < 0 ? ini.size() : end + 1;
        const QByteArray line = ini.mid(start, end - start);
        start = end;
        const int equals = line.indexOf('=');
        const int at = equals < 0 ? -1 : line.indexOf(marker, equals);
        if (at >= 0 && !isSafeVariant(line.mid(at + marker.size()))) {
            ++dropped;
            continue;
        }
        kept += line;
    }
    if (removed)
        *removed = dropped;
    return kept;
}

int SettingsFileFilter::cleanFile(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray ini = file.readAll();
    file.close();
    int dropped = 0;
    const QByteArray clean = withoutUnsafeValues(ini, &dropped);
    if (dropped == 0)
        return 0;
    qCWarning(logSettings).noquote() << QString("Settings: %1 damaged values dropped from \"%2\"").arg(dropped).arg(path);
    QString why;
    if (!AtomicFile::write(clean, path, &why)) {
        qCWarning(logSettings).noquote() << QString("Settings: \"%1\" could not be cleaned: %2").arg(path, why);
        if (reason)
            *reason = why;
        return -1;
    }
    return dropped;
}
