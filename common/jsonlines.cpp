/*
 * Reads and writes files of one JSON object per line: read splits the first maxBytes on line feeds
 * and parses each non-blank line alone, and write joins line() outputs and replaces the file
 * through AtomicFile.
 */
#include "common/jsonlines.h"

#include "common/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// No sound entry comes near this; a longer line is damaged and not parsed.
const int kMaxLineBytes = 64 * 1024;

} // namespace

QList<QJsonObject> JsonLines::read(const QString &path, qint64 maxBytes)
{
    QList<QJsonObject> objects;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return objects;
    const QByteArray data = file.read(maxBytes);
    for (const QByteArray &text : data.split('\n')) {
        if (text.trimmed().isEmpty())
            continue;
        // An oversized or unparsable line still yields an empty object, so the list keeps one
        // entry for each non-blank line.
        objects.append(text.size() > kMaxLineBytes ? QJsonObject() : QJsonDocument::fromJson(text).object());
    }
    return objects;
}

QByteArray JsonLines::line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool JsonLines::write(const QString &path, const QList<QJsonObject> &objects, QString *reason)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray data;
    for (const QJsonObject &object : objects)
        data += line(object);
    return AtomicFile::write(data, path, reason);
}
