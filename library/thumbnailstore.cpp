/*
 * Maps each media file to a thumbnail path in one folder, keyed by the file name of its source
 * picture, and makes, loads or deletes the file there. make() checks for an existing file before
 * reading the source, then scales the source to the fixed width and writes it through AtomicFile;
 * load() reads whatever lies at that same path.
 */
#include "library/thumbnailstore.h"

#include "common/atomicfile.h"
#include "library/mediafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ThumbnailStore::ThumbnailStore(const QString &directory)
    : m_directory(directory)
{
}

QString ThumbnailStore::directory() const
{
    return m_directory;
}

QString ThumbnailStore::sourceOf(const QString &mediaPath)
{
    return MediaFile::isVideo(mediaPath) ? MediaFile::stillOf(mediaPath) : mediaPath;
}

QString ThumbnailStore::pathFor(const QString &mediaPath) const
{
    // Only the file name counts, so two sources with the same name in different folders share one
    // thumbnail.
    return m_directory + "/" + QFileInfo(sourceOf(mediaPath)).fileName();
}

bool ThumbnailStore::make(const QString &mediaPath) const
{
    const QString thumbnailPath = pathFor(mediaPath);
    if (QFile::exists(thumbnailPath))
        return true;
    const QImage picture = MediaFile::readPicture(sourceOf(mediaPath));
    if (picture.isNull())
        return false;
    QDir().mkpath(m_directory);
    return AtomicFile::writeImage(picture.scaledToWidth(width, Qt::FastTransformation), thumbnailPath);
}

QImage ThumbnailStore::load(const QString &mediaPath) const
{
    return MediaFile::readPicture(pathFor(mediaPath));
}

void ThumbnailStore::removeNamedLike(const QString &mediaPath) const
{
    QFile::remove(m_directory + "/" + QFileInfo(mediaPath).fileName());
}
