#include "library/cataloguefile.h"

#include "common/photo.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

CatalogueFile::CatalogueFile(const QString &path)
    : m_path(path)
{
}

QString CatalogueFile::path() const
{
    return m_path;
}

bool CatalogueFile::write(const QList<Photo *> &photos)
{
    // Written beside the old catalogue and renamed over it.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out << qint32(photos.size());
        for (const Photo *photo : photos) {
            if (QFile::exists(photo->get_fullpath()))
                out << *photo;
        }
        if (out.status() != QDataStream::Ok)
            file.cancelWriting();
        if (file.commit())
            return true;
    }
    m_error = file.errorString();
    return false;
}

std::vector<std::unique_ptr<Photo>> CatalogueFile::read() const
{
    std::vector<std::unique_ptr<Photo>> photos;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return photos;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    // The count is only a hint; the smallest record (two null strings) takes 8 bytes.
    photos.reserve(size_t(qBound<qint64>(0, count, file.bytesAvailable() / 8)));
    while (!in.atEnd()) {
        auto photo = std::make_unique<Photo>();
        in >> *photo;
        if (in.status() != QDataStream::Ok)
            break;
        if (QFile::exists(photo->get_fullpath()))
            photos.push_back(std::move(photo));
    }
    return photos;
}

QString CatalogueFile::errorString() const
{
    return m_error;
}
