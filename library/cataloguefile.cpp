#include "library/cataloguefile.h"

#include "common/atomicfile.h"

#include <QDataStream>
#include <QFile>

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
    out << qint32(photos.size());
    for (const Photo &photo : photos) {
        if (QFile::exists(photo.get_fullpath()))
            out << photo;
    }
    return AtomicFile::write(bytes, m_path, &m_error);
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
