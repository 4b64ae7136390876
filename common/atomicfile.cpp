#include "common/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// Drops the new file with the reason the file gives.
bool cancel(QSaveFile &file, QString *reason)
{
    const QString why = file.errorString();
    file.cancelWriting();
    return fail(reason, why);
}

// Puts the new file in place once every byte has reached the disk. A small file
// sits in the device's buffer until it is closed, and QSaveFile::commit() reports
// success even when that last flush fails (a full disk), renaming the cut-off file
// over the old one: so the bytes are flushed and the device's error state checked
// here first. An encoder writing into the file may also have ignored a failed write.
bool commit(QSaveFile &file, QString *reason)
{
    if (file.error() != QFileDevice::NoError || !file.flush())
        return cancel(file, reason);
    if (!file.commit())
        return fail(reason, file.errorString());
    return true;
}

} // namespace

bool AtomicFile::writeImage(const QImage &image, const QString &path, int quality, QString *reason,
                            const QByteArray &format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    QImageWriter writer(&file, format.isEmpty() ? QFileInfo(path).suffix().toLatin1() : format);
    writer.setQuality(quality);
    // canWrite() names a format without a writer (".tif" without Qt's TIFF plugin).
    if (!writer.canWrite() || !writer.write(image)) {
        // A failed write on the file (a full disk) says more than the writer's "Unknown error".
        if (file.error() != QFileDevice::NoError)
            return cancel(file, reason);
        file.cancelWriting();
        return fail(reason, writer.errorString());
    }
    return commit(file, reason);
}

bool AtomicFile::write(const QByteArray &data, const QString &path, QString *reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    if (!writeAll(file, data))
        return cancel(file, reason);
    return commit(file, reason);
}

bool AtomicFile::copy(const QString &source, const QString &target, QString *reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(reason, in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(reason, out.errorString());
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(reason, in.errorString());
        }
        if (!writeAll(out, chunk))
            return cancel(out, reason);
    }
    return commit(out, reason);
}

bool AtomicFile::writeAll(QFileDevice &file, const QByteArray &data)
{
    // A write the disk takes only in part sets no error; the next one says why it stopped.
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
