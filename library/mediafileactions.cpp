#include "library/mediafileactions.h"

#include "common/atomicfile.h"
#include "common/qtprompts.h"
#include "common/savename.h"
#include "library/mediafile.h"
#include "library/player.h"
#include "library/thumbnailstore.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

MediaFileActions::MediaFileActions(QWidget *owner, const ThumbnailStore &thumbnails)
    : m_owner(owner)
    , m_thumbnails(thumbnails)
    , m_prompts(QtPrompts::instance())
{
}

void MediaFileActions::setPrompts(std::shared_ptr<Prompts> prompts)
{
    m_prompts = QtPrompts::orStandard(std::move(prompts));
}

void MediaFileActions::openVideo(const QString &path) const
{
    auto *player = new Player(m_owner, path, m_prompts);
    player->showNormal();
}

void MediaFileActions::copyPicture(const QString &path) const
{
    const QImage picture = MediaFile::readPicture(path);
    if (!picture.isNull())
        QApplication::clipboard()->setImage(picture);
}

void MediaFileActions::deleteFiles(const QString &path) const
{
    QFile::remove(path);
    m_thumbnails.removeNamedLike(path);
}

void MediaFileActions::saveAll(const QStringList &paths) const
{
    const QString dir = m_prompts->existingDirectory(
        m_owner, "Photo", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (dir.isEmpty())
        return;
    QStringList failures;
    for (const QString &source : paths) {
        const QString target = dir + "/" + QFileInfo(source).fileName();
        // Exporting into the entry's own folder must not touch the entry's file.
        if (isSameFile(source, target))
            continue;
        QString reason;
        if (!AtomicFile::copy(source, target, &reason))
            failures << QString("%1: %2").arg(QDir::toNativeSeparators(source), reason);
    }
    if (!failures.isEmpty())
        m_prompts->warning(m_owner, tr("Save All"),
                           tr("These could not be saved in %1:\n%2").arg(QDir::toNativeSeparators(dir), failures.join('\n')));
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

void MediaFileActions::saveAs(const QString &path) const
{
    const bool video = MediaFile::isVideo(path);
    const QString startDir = QStandardPaths::writableLocation(video ? QStandardPaths::MoviesLocation
                                                                    : QStandardPaths::PicturesLocation);
    // A video is copied as it is, so MP4 is the one type it can be saved as.
    const QString filter = video ? "Movies (*.mp4)" : "*.jpg;;*.bmp;;*.png;;*.tif";
    QString filterInUse;
    QString target = m_prompts->saveFileName(m_owner, QString(), startDir, filter, &filterInUse);
    if (target.isEmpty())
        return;
    target = SaveName::withFilterSuffix(target, filterInUse.isEmpty() ? filter : filterInUse);
    // The entry's own file as the target: it stays as it is.
    if (isSameFile(path, target))
        return;

    QString reason;
    if (video && QFileInfo(target).suffix().compare("mp4", Qt::CaseInsensitive) != 0) {
        reason = tr("a video can only be saved as an MP4 file, with a name ending in \".mp4\"");
    } else if (!video && path.right(3) != target.right(3)) {
        // Converted through a picture; a file that cannot be read replaces nothing.
        const QImage picture = MediaFile::readPicture(path);
        if (picture.isNull())
            reason = tr("%1 cannot be read as a picture").arg(QDir::toNativeSeparators(path));
        else
            AtomicFile::writeImage(picture, target, 90, &reason);
    } else {
        AtomicFile::copy(path, target, &reason);
    }
    if (!reason.isEmpty())
        m_prompts->warning(m_owner, tr("Save as"),
                           tr("%1 was not saved:\n%2").arg(QDir::toNativeSeparators(target), reason));
}
