#include "library/mediafile.h"

#include "common/productinfo.h"

#include <QImageReader>

namespace {

const int maxImageSide = 32768;
const qint64 maxImagePixels = qint64(128) * 1024 * 1024;

} // namespace

bool MediaFile::isVideo(const QString &path)
{
    return path.endsWith(QLatin1String(ProductInfo::videoSuffix), Qt::CaseSensitive);
}

QImage MediaFile::readPicture(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxImageSide || size.height() > maxImageSide
        || qint64(size.width()) * size.height() > maxImagePixels)
        return QImage();
    return reader.read();
}
