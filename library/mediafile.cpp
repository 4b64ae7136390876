/*
 * Classifies paths by their suffix and pairs each video with its still picture by swapping
 * suffixes. A picture is decoded only after the size in its header passes both bounds.
 */
#include "library/mediafile.h"

#include "common/productinfo.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace {

const int maxImageSide = 32768;
// Both bounds apply: a 20000 by 20000 picture passes the side limit but has 400 million pixels,
// above the 134,217,728 allowed.
const qint64 maxImagePixels = qint64(128) * 1024 * 1024;

} // namespace

bool MediaFile::isVideo(const QString &path)
{
    return path.endsWith(QLatin1String(ProductInfo::videoSuffix), Qt::CaseSensitive);
}

bool MediaFile::isPicture(const QString &path)
{
    static const QStringList suffixes = {"jpg", "jpeg", "png", "bmp", "tif", "tiff"};
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString MediaFile::stillOf(const QString &videoPath)
{
    // Replaces the last three characters, so "x/clip.abc" gives "x/clip.jpg".
    return videoPath.left(videoPath.size() - 3) + QLatin1String("jpg");
}

QString MediaFile::videoOf(const QString &stillPath)
{
    // Compared case-sensitively, so a still ending in ".JPG" has no video.
    if (!stillPath.endsWith(QLatin1String(".jpg")))
        return QString();
    return stillPath.left(stillPath.size() - 4) + QLatin1String(ProductInfo::videoSuffix);
}

bool MediaFile::isStill(const QString &path)
{
    const QString video = videoOf(path);
    // Looks at the disk, so the answer depends on whether the video exists at the time of the
    // call.
    return !video.isEmpty() && QFileInfo::exists(video);
}

QImage MediaFile::readPicture(const QString &path)
{
    QImageReader reader(path);
    // Read from the header without decoding; the size is invalid when the file cannot be read as a
    // picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxImageSide || size.height() > maxImageSide
        || qint64(size.width()) * size.height() > maxImagePixels)
        return QImage();
    return reader.read();
}
