#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A file of JSON objects, one a line, as the calibration stores keep theirs, so that
// a damaged line costs that line only.
class JsonLines
{
public:
    // One object for each non-blank line among the first maxBytes of the file at path;
    // a line that is no object, or longer than any sound entry, gives an empty one. A
    // missing or unreadable file gives none.
    static QList<QJsonObject> read(const QString &path, qint64 maxBytes);
    // object as one compact line, ended by a line feed.
    static QByteArray line(const QJsonObject &object);
    // Replaces the file at path (making its folder) with objects, one a line, in one
    // step (AtomicFile). On failure the old file stays and reason says why.
    static bool write(const QString &path, const QList<QJsonObject> &objects, QString *reason);
};
