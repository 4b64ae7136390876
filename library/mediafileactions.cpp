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

// Qt 5.15, unable to make the trash in the data home, moves the file into "files" under
// the current folder and calls that a success. Made here first, the trash is either
// there for Qt to use, or known to be missing.
bool homeTrashReady()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return false;
    const QString trash = dataHome + "/Trash";
    return QDir().mkpath(trash + "/files") && QDir().mkpath(trash + "/info");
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

void MediaFileActions::deleteFiles(const QStringList &paths) const
{
    // To the desktop trash, so that a wrong click can be undone from the file manager.
    const bool trashReady = homeTrashReady();
    // A video's still picture goes with it, so that a restore from the trash brings both back.
    QStringList files;
    for (const QString &path : paths) {
        files << path;
        if (MediaFile::isVideo(path) && QFileInfo::exists(MediaFile::stillOf(path)))
            files << MediaFile::stillOf(path);
    }
    QStringList untrashable;
    for (const QString &path : qAsConst(files)) {
        if ((trashReady && QFile::moveToTrash(path)) || !QFile::exists(path))
            m_thumbnails.removeNamedLike(path);
        else
            untrashable << path;
    }
    if (untrashable.isEmpty())
        return;
    QStringList names;
    for (const QString &path : qAsConst(untrashable))
        names << QDir::toNativeSeparators(path);
    if (!m_prompts->question(m_owner, tr("Delete"),
                             tr("These cannot be moved to the trash:\n%1\n\nDelete them for good?").arg(names.join('\n'))))
        return;
    QStringList failures;
    for (const QString &path : qAsConst(untrashable)) {
        QFile file(path);
        if (file.remove())
            m_thumbnails.removeNamedLike(path);
        else
            failures << QString("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    }
    if (!failures.isEmpty())
        m_prompts->warning(m_owner, tr("Delete"),
                           tr("These could not be deleted:\n%1").arg(failures.join('\n')));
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
