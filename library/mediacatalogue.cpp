/*
 * Keeps a list model of Photo records in step with three counting hashes: entries per path,
 * entries per folder, and the rows waiting for each thumbnail. The folder counts decide what the
 * FolderWatcher watches, and its appeared and vanished reports come back as add() and
 * removeEntries(). Every change goes through changed(), which arms a single-shot timer whose
 * autosave merges the list with the catalogue file. Paths taken off since the last write are kept
 * in m_dropped so that the merge does not bring them back. Thumbnails come back asynchronously
 * through showThumbnail(), which drops any result whose path has since left the list.
 */
#include "library/mediacatalogue.h"

#include "library/cataloguefile.h"
#include "library/folderwatcher.h"
#include "library/mediafile.h"
#include "library/thumbnailmaker.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

// A path's parent folder: "/home/u/a.jpg" gives "/home/u"; "/a.jpg" (slash at 0) and a name
// without a slash (-1) both give "/".
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

MediaCatalogue::MediaCatalogue(Kind kind, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_thumbnails(dataDirectory())
    , m_maker(new ThumbnailMaker(m_thumbnails, this))
    , m_saveTimer(new QTimer(this))
{
    connect(m_maker, &ThumbnailMaker::ready, this, &MediaCatalogue::showThumbnail);
    m_saveTimer->setObjectName("catalogueTimer");
    // Single-shot with saveDelayMs, so the first change is written 500 ms later, together with
    // every change made meanwhile.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(saveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &MediaCatalogue::autosave);
}

MediaCatalogue::~MediaCatalogue()
{
    // With adopt false, entries another writer added go to the file only and are not appended to a
    // list being destroyed.
    if (m_unsaved)
        write(false);
}

MediaCatalogue::Kind MediaCatalogue::kind() const
{
    return m_kind;
}

QString MediaCatalogue::dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString MediaCatalogue::catalogPath() const
{
    // The names the lists have always had, so that earlier catalogues are read.
    return dataDirectory() + (m_kind == Kind::Videos ? "/VideolistView.db" : "/PhotolistView.db");
}

const ThumbnailStore &MediaCatalogue::thumbnails() const
{
    return m_thumbnails;
}

int MediaCatalogue::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_photos.size();
}

QVariant MediaCatalogue::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_photos.size())
        return QVariant();
    const QString path = m_photos.at(index.row()).get_fullpath();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(path).fileName();
    case Qt::DecorationRole:
        // A path without a stored icon, or stored as an empty QIcon because no thumbnail could be
        // made, gets a null QIcon and shows no picture.
        return m_awaiting.contains(path) ? placeholderIcon() : m_icons.value(path);
    case Qt::ToolTipRole:
    case PathRole:
        return path;
    default:
        return QVariant();
    }
}

const Photo &MediaCatalogue::photoAt(int row) const
{
    return m_photos.at(row);
}

QString MediaCatalogue::pathAt(int row) const
{
    return m_photos.at(row).get_fullpath();
}

QStringList MediaCatalogue::paths() const
{
    QStringList result;
    result.reserve(m_photos.size());
    for (const Photo &photo : m_photos)
        result << photo.get_fullpath();
    return result;
}

bool MediaCatalogue::contains(const QString &path) const
{
    return m_listed.contains(path);
}

void MediaCatalogue::add(const QString &path)
{
    // Clean, so that the file is found again under the name its folder reports.
    const QString clean = QDir::cleanPath(path);
    // Duplicates are checked against m_listed, so the cleaned path must match the form used when
    // the entry was added.
    if (contains(clean))
        return;
    // Without this, the next merge would treat the re-added path as dropped.
    m_dropped.remove(clean);
    append(Photo(clean));
    changed();
}

void MediaCatalogue::append(const Photo &photo)
{
    const QString path = photo.get_fullpath();
    const int row = m_photos.size();
    beginInsertRows(QModelIndex(), row, row);
    m_photos.append(photo);
    // append() does not check for duplicates, so a path loaded twice counts 2 and needs two
    // forget() calls before it is really gone.
    ++m_listed[path];
    endInsertRows();
    // Only a folder's first entry changes the watch; later entries just raise the count.
    if (++m_folders[folderOf(path)] == 1)
        updateWatch();
    if (!m_icons.contains(path))
        requestThumbnail(path, {QPersistentModelIndex(index(row))});
}

void MediaCatalogue::requestThumbnail(const QString &path, const QList<QPersistentModelIndex> &entries)
{
    // The thumbnail is made (or read) off the window thread and replaces the placeholder.
    QList<QPersistentModelIndex> &waiting = m_awaiting[path];
    // A request is already in flight for this path: the new rows join its wait list, so one
    // request serves all of them.
    const bool asked = !waiting.isEmpty();
    waiting.append(entries);
    if (!asked)
        m_maker->request(path);
}

void MediaCatalogue::showThumbnail(const QString &mediaPath, const QImage &thumbnail)
{
    // The wait list is taken even when the path has left the list, so nothing stays behind in
    // m_awaiting.
    const QList<QPersistentModelIndex> waiting = m_awaiting.take(mediaPath);
    if (!m_listed.contains(mediaPath))
        return;
    // A null result is stored as an empty QIcon. That ends the placeholder, and for a video it
    // lets stillAppeared() ask again later.
    m_icons.insert(mediaPath, thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail)));
    for (const QPersistentModelIndex &entry : waiting) {
        // Persistent indexes follow rows as they move; indexes of removed rows become invalid and
        // are skipped.
        if (entry.isValid())
            emit dataChanged(entry, entry, {Qt::DecorationRole});
    }
}

int MediaCatalogue::pendingThumbnails() const
{
    int count = 0;
    for (const QList<QPersistentModelIndex> &entries : m_awaiting) {
        for (const QPersistentModelIndex &entry : entries)
            count += entry.isValid();
    }
    return count;
}

QIcon MediaCatalogue::placeholderIcon()
{
    // A blank frame of a thumbnail's usual size, until the picture is ready.
    static const QIcon placeholder = [] {
        // A 4:3 frame by integer division; a width of 160 would give a height of 120.
        QPixmap pixmap(ThumbnailStore::width, ThumbnailStore::width * 3 / 4);
        pixmap.fill(QColor(224, 224, 224));
        QPainter painter(&pixmap);
        painter.setPen(QColor(192, 192, 192));
        // Shrunk by one pixel so the right and bottom lines of the border fall inside the pixmap.
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        return QIcon(pixmap);
    }();
    return placeholder;
}

void MediaCatalogue::removeEntries(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // After sorting, removing repeats and dropping out-of-range rows, [5, 2, 5, 9] on a six-row
    // list becomes [2, 5].
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= m_photos.size(); }),
               rows.end());
    if (rows.isEmpty())
        return;
    // From the highest row down, in runs of neighbours, so the rows still to go keep
    // their numbers and a long selection is not taken out one row at a time.
    int last = rows.size() - 1;
    while (last >= 0) {
        int first = last;
        // Grows the run downward while rows are consecutive. With [1, 2, 3, 7], row 7 goes first
        // on its own, then rows 1 to 3 in one removal.
        while (first > 0 && rows.at(first - 1) == rows.at(first) - 1)
            --first;
        const int top = rows.at(first);
        const int bottom = rows.at(last);
        beginRemoveRows(QModelIndex(), top, bottom);
        // forget() reads paths from m_photos, so it must run before the rows are removed.
        for (int row = top; row <= bottom; ++row)
            forget(m_photos.at(row).get_fullpath());
        m_photos.remove(top, bottom - top + 1);
        endRemoveRows();
        last = first - 1;
    }
    changed();
}

void MediaCatalogue::removeAll()
{
    if (m_photos.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_photos.size() - 1);
    for (const Photo &photo : qAsConst(m_photos))
        m_dropped.insert(photo.get_fullpath());
    m_photos.clear();
    m_listed.clear();
    m_folders.clear();
    m_icons.clear();
    // m_awaiting is left as it is; any thumbnail arriving later is discarded by showThumbnail()
    // because m_listed is now empty.
    endRemoveRows();
    updateWatch();
    changed();
}

void MediaCatalogue::forget(const QString &path)
{
    auto folder = m_folders.find(folderOf(path));
    // When a folder's last entry leaves, the folder leaves the watch, unless it is the capture
    // folder, which updateWatch() always adds.
    if (folder != m_folders.end() && --folder.value() <= 0) {
        m_folders.erase(folder);
        updateWatch();
    }
    auto listed = m_listed.find(path);
    // While another entry still has this path, its icon stays and the path is not marked as
    // dropped.
    if (listed == m_listed.end() || --listed.value() > 0)
        return;
    m_listed.erase(listed);
    m_icons.remove(path);
    m_dropped.insert(path);
}

void MediaCatalogue::load()
{
    QDir().mkpath(dataDirectory());
    // The loaded entries go through append() but not changed(), so loading by itself schedules no
    // write.
    const QVector<Photo> records = CatalogueFile(catalogPath()).read();
    m_photos.reserve(m_photos.size() + records.size());
    for (const Photo &photo : records)
        append(photo);
}

void MediaCatalogue::changed()
{
    m_unsaved = true;
    // Not restarted by further changes: a long burst (a timed series) is written every
    // saveDelayMs, not only when it ends.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

bool MediaCatalogue::save()
{
    return write(true);
}

bool MediaCatalogue::write(bool adopt)
{
    // Stopped so that a pending autosave does not write a second time right after this write.
    m_saveTimer->stop();
    QDir().mkpath(dataDirectory());
    CatalogueFile catalogue(catalogPath());
    // The merge yields the entries it found in the file from another writer, or nothing when the
    // write failed.
    if (const std::optional<QVector<Photo>> others = catalogue.merge(m_photos, m_dropped)) {
        m_unsaved = false;
        m_failureReported = false;
        m_error.clear();
        m_dropped.clear();
        // What another writer listed is this list's too; the file holds it already.
        if (adopt) {
            // These are appended without changed(): the file already holds them, so they need no
            // new write.
            for (const Photo &photo : *others)
                append(photo);
        }
        return true;
    }
    // The caller says so; the writes after changes do not say it again.
    m_failureReported = true;
    m_error = catalogue.errorString();
    return false;
}

void MediaCatalogue::autosave()
{
    // save() sets m_failureReported on failure, so the value from before is restored to decide
    // whether to warn. The first failure warns and sets the flag, later failures stay silent, and
    // a successful write clears it.
    const bool reported = m_failureReported;
    if (save())
        return;
    // Written after every change, a catalogue that cannot be written warns once, not
    // at every photo.
    m_failureReported = reported;
    if (m_failureReported)
        return;
    m_failureReported = true;
    emit autosaveFailed(catalogPath(), m_error);
}

QString MediaCatalogue::errorString() const
{
    return m_error;
}

void MediaCatalogue::watchFolder(const QString &folder)
{
    // Cleaned and made absolute so that it compares equal to folderOf() of the paths the watcher
    // reports.
    m_captureFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The watcher is made once; later calls only move the capture folder and refresh the watch.
    if (!m_watcher) {
        m_watcher = new FolderWatcher(this);
        connect(m_watcher, &FolderWatcher::appeared, this, &MediaCatalogue::filesAppeared);
        connect(m_watcher, &FolderWatcher::vanished, this, &MediaCatalogue::filesVanished);
        connect(m_watcher, &FolderWatcher::watching, this, &MediaCatalogue::folderWatched);
    }
    updateWatch();
}

void MediaCatalogue::updateWatch()
{
    if (!m_watcher)
        return;
    QStringList folders = m_folders.keys();
    // The capture folder is watched even when no entry lives there.
    if (!m_folders.contains(m_captureFolder))
        folders << m_captureFolder;
    m_watcher->setFolders(folders);
}

bool MediaCatalogue::belongsHere(const QString &path) const
{
    if (m_kind == Kind::Videos)
        return MediaFile::isVideo(path);
    // With photos and videos in one folder, a video's still is not a photo of its own.
    return MediaFile::isPicture(path) && !MediaFile::isStill(path);
}

void MediaCatalogue::filesAppeared(const QStringList &paths)
{
    for (const QString &path : paths) {
        // A video list never adds pictures; it treats any picture in a watched folder as a
        // possible still. Any other file is added only when it appears in the capture folder
        // itself.
        if (m_kind == Kind::Videos && MediaFile::isPicture(path))
            stillAppeared(path);
        else if (folderOf(path) == m_captureFolder && belongsHere(path))
            add(path);
    }
}

void MediaCatalogue::stillAppeared(const QString &stillPath)
{
    const QString video = MediaFile::videoOf(stillPath);
    // Nothing is asked when no listed video matches, a thumbnail is already on its way, or one is
    // shown. A null icon, left when the video came before its still, gets a new try.
    if (video.isEmpty() || !contains(video) || m_awaiting.contains(video) || !m_icons.value(video).isNull())
        return;
    QList<QPersistentModelIndex> entries;
    // Every row with that path waits, since one path can have several entries.
    for (int row = 0; row < m_photos.size(); ++row) {
        if (m_photos.at(row).get_fullpath() == video)
            entries << QPersistentModelIndex(index(row));
    }
    requestThumbnail(video, entries);
}

void MediaCatalogue::filesVanished(const QStringList &paths)
{
    QSet<QString> gone;
    for (const QString &path : paths) {
        // Not when it is back already, as after a program replaced it.
        if (contains(path) && !QFileInfo::exists(path))
            gone.insert(path);
    }
    if (gone.isEmpty())
        return;
    QList<int> rows;
    for (int row = 0; row < m_photos.size(); ++row) {
        if (gone.contains(m_photos.at(row).get_fullpath()))
            rows << row;
    }
    removeEntries(rows);
}
