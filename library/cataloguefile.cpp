/*
 * Reads, writes and merges one catalogue file. write() hands the whole stream to AtomicFile, and
 * merge() wraps a read() and a write() in a QLockFile so that concurrent writers add to each
 * other's entries rather than overwrite them.
 */
#include "library/cataloguefile.h"

#include "common/atomicfile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

CatalogueFile::CatalogueFile(const QString &path)
    : m_path(path)
{
}

QString CatalogueFile::path() const
{
    return m_path;
}

bool CatalogueFile::write(const QVector<Photo> &photos)
{
    // Written beside the old catalogue and renamed over it.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count covers every photo passed in, including those skipped below for a missing file, so
    // it can exceed the number of records that follow.
    out << qint32(photos.size());
    for (const Photo &photo : photos) {
        if (QFile::exists(photo.get_fullpath()))
            out << photo;
    }
    return AtomicFile::write(bytes, m_path, &m_error);
}

std::optional<QVector<Photo>> CatalogueFile::merge(const QVector<Photo> &photos, const QSet<QString> &dropped)
{
    // A lock whose owner has died (same host, process gone) is taken over at once.
    QLockFile lock(m_path + ".lock");
    // tryLock waits up to lockTimeoutMs. The lock is released when lock goes out of scope on each
    // return path.
    if (!lock.tryLock(lockTimeoutMs)) {
        // When the lock is held, the message names the lock file; any other failure names the
        // folder where the lock file could not be made.
        const QString lockPath = QDir::toNativeSeparators(lock.error() == QLockFile::LockFailedError
                                                              ? m_path + ".lock"
                                                              : QFileInfo(m_path).absolutePath());
        m_error = lock.error() == QLockFile::LockFailedError
                      ? QCoreApplication::translate("CatalogueFile", "another program keeps it locked (%1)").arg(lockPath)
                      : QCoreApplication::translate("CatalogueFile", "no lock file can be made in %1").arg(lockPath);
        return std::nullopt;
    }
    // Holds the paths this writer keeps or has dropped. Each disk record that is added goes in
    // too, so a path repeated on disk is kept only once.
    QSet<QString> mine = dropped;
    for (const Photo &photo : photos)
        mine.insert(photo.get_fullpath());
    QVector<Photo> others;
    for (const Photo &photo : read()) {
        if (!mine.contains(photo.get_fullpath())) {
            mine.insert(photo.get_fullpath());
            others.append(photo);
        }
    }
    // This writer's photos come first, then the others in the file's order.
    if (!write(photos + others))
        return std::nullopt;
    return others;
}

QVector<Photo> CatalogueFile::read() const
{
    QVector<Photo> photos;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return photos;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    // The count is only a hint; the smallest record (two null strings) takes 8 bytes.
    photos.reserve(int(qBound<qint64>(0, count, file.bytesAvailable() / 8)));
    while (!in.atEnd()) {
        Photo photo;
        in >> photo;
        // A record that is cut short or malformed sets the status; every record read before it is
        // kept.
        if (in.status() != QDataStream::Ok)
            break;
        if (QFile::exists(photo.get_fullpath()))
            photos.append(photo);
    }
    return photos;
}

QString CatalogueFile::errorString() const
{
    return m_error;
}
