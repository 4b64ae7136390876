#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QString>

// Writing a file in one step: everything goes into a temporary file beside the target,
// which is renamed into place only once it is whole. A failed write (a full disk, a
// folder that cannot be written, a format with no writer) leaves the target as it was
// and no partial file anywhere.
class AtomicFile
{
public:
    // Writes image to path in format (empty: the one the path's suffix names), at
    // quality (-1 for the format's default). On failure returns false and, when reason
    // is given, says why.
    static bool writeImage(const QImage &image, const QString &path, int quality = -1, QString *reason = nullptr,
                           const QByteArray &format = QByteArray());
    // Writes data to path. On failure returns false and, when reason is given, says why.
    static bool write(const QByteArray &data, const QString &path, QString *reason = nullptr);
    // Copies the file at source to target, replacing a target that exists only with the
    // whole copy. On failure returns false and, when reason is given, says why.
    static bool copy(const QString &source, const QString &target, QString *reason = nullptr);
    // Writes all of data to the open file, in as many writes as the device needs; false
    // when one fails, with the reason in the file's errorString().
    static bool writeAll(QFileDevice &file, const QByteArray &data);
};
