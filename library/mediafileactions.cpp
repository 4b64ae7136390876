#include "library/mediafileactions.h"

#include "common/qtprompts.h"
#include "library/mediafile.h"
#include "library/player.h"
#include "library/thumbnailstore.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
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
    for (const QString &source : paths) {
        const QString target = dir + "/" + QFileInfo(source).fileName();
        // Exporting into the entry's own folder must not delete the entry's file.
        if (isSameFile(source, target) || !QFile::exists(source))
            continue;
        QFile::remove(target);
        QFile::copy(source, target);
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

void MediaFileActions::saveAs(const QString &path) const
{
    QString startDir;
    QString filter;
    if (MediaFile::isVideo(path)) {
        startDir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        filter = "Movies (*.avi)";
    } else {
        startDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        filter = "*.jpg;;*.bmp;;*.png;;*.tif";
    }
    const QString target = m_prompts->saveFileName(m_owner, QString(), startDir, filter);
    // The entry's own file as the target: it stays as it is.
    if (target.isEmpty() || isSameFile(path, target) || !QFile::exists(path))
        return;

    if (path.right(3) != target.right(3)) {
        // Converted through a picture; a file that cannot be read replaces nothing.
        const QImage picture = MediaFile::readPicture(path);
        if (picture.isNull())
            return;
        QFile::remove(target);
        picture.save(target, nullptr, 90);
        return;
    }
    QFile::remove(target);
    if (!QFile::copy(path, target))
        QFile::rename(path, target);
}
