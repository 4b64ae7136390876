#pragma once

#include "common/photo.h"
#include "library/thumbnailstore.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class FolderWatcher;
class QTimer;
class ThumbnailMaker;

// One list of media files, photos or videos: its records in display order, its
// catalogue file (written soon after every change) and the thumbnails of its entries,
// made off the window thread. Each row shows the file name, with the thumbnail as its
// decoration (a placeholder while it is made, nothing when none can be); the full
// path is the row's PathRole and its tool tip. Once told its capture folder, the list
// follows the disk: files of its kind that appear there are added, and entries whose
// files go are taken off.
class MediaCatalogue : public QAbstractListModel
{
    Q_OBJECT
public:
    // What a list holds; it names the catalogue file and decides what counts as a video.
    enum class Kind { Photos, Videos };
    // The row's full path.
    static constexpr int PathRole = Qt::UserRole + 1;
    // How soon after a change the catalogue is written, so that a session that ends
    // without closing (a crash, a power cut) keeps its entries.
    static constexpr int saveDelayMs = 500;

    // An empty list of kind, with its catalogue and thumbnails in dataDirectory().
    explicit MediaCatalogue(Kind kind, QObject *parent = nullptr);
    // Writes the catalogue when a change has not been written yet.
    ~MediaCatalogue() override;

    Kind kind() const;
    // The per-user folder of the catalogues and thumbnails.
    static QString dataDirectory();
    // Where this list's catalogue is written: "PhotolistView.db" or "VideolistView.db"
    // in dataDirectory().
    QString catalogPath() const;
    // The thumbnail files of the entries.
    const ThumbnailStore &thumbnails() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The record at row, 0 <= row < rowCount().
    const Photo &photoAt(int row) const;
    // The full path of the entry at row, 0 <= row < rowCount().
    QString pathAt(int row) const;
    // The full paths of the entries in display order.
    QStringList paths() const;
    // True when an entry has this full path.
    bool contains(const QString &path) const;

    // Appends a captured file at the end, unless it is listed already.
    void add(const QString &path);
    // From now on adds the files of this list's kind that appear in folder (a photo
    // list's pictures that are not a video's still; a video list's videos), and takes
    // off the list every entry whose file goes from its folder, wherever that is.
    void watchFolder(const QString &folder);
    // Appends the records of the catalogue file whose files still exist.
    void load();
    // Writes the catalogue now, merged with what another writer may have put there
    // since (see CatalogueFile::merge()); the entries it finds there are appended to the
    // list. On failure returns false and errorString() says why.
    bool save();
    // Why the last write failed, as the file reported it.
    QString errorString() const;
    // Takes the entries at rows out of the list (any order, repeats allowed).
    void removeEntries(QList<int> rows);
    // Takes every entry out of the list.
    void removeAll();
    // How many entries still show the placeholder while their thumbnails are made.
    int pendingThumbnails() const;

signals:
    // A write after a change failed; said once until a write works again.
    void autosaveFailed(const QString &path, const QString &reason);
    // The folder is watched: what appears in it or goes from it from now on is followed.
    void folderWatched(const QString &folder);

private:
    void append(const Photo &photo);
    // Whether a file that appeared in the capture folder belongs on this list.
    bool belongsHere(const QString &path) const;
    void filesAppeared(const QStringList &paths);
    void filesVanished(const QStringList &paths);
    // A video whose still picture has come after it gets its thumbnail now.
    void stillAppeared(const QString &stillPath);
    void requestThumbnail(const QString &path, const QList<QPersistentModelIndex> &entries);
    // Tells the watcher the folders of the entries and the capture folder.
    void updateWatch();
    // Schedules a catalogue write, unless one is scheduled already.
    void changed();
    void autosave();
    // Writes the catalogue merged with the file; adopt appends the others' entries.
    bool write(bool adopt);
    void showThumbnail(const QString &mediaPath, const QImage &thumbnail);
    void forget(const QString &path);
    static QIcon placeholderIcon();

    Kind m_kind;
    QVector<Photo> m_photos;
    // How many entries each path has.
    QHash<QString, int> m_listed;
    // How many entries each folder has.
    QHash<QString, int> m_folders;
    // The thumbnails shown, by path.
    QHash<QString, QIcon> m_icons;
    // The entries showing the placeholder, by the path whose thumbnail they wait for.
    QHash<QString, QList<QPersistentModelIndex>> m_awaiting;
    ThumbnailStore m_thumbnails;
    // Makes and reads them off the window thread.
    ThumbnailMaker *m_maker;
    QTimer *m_saveTimer;
    // Made when the list is first told its capture folder.
    FolderWatcher *m_watcher = nullptr;
    QString m_captureFolder;
    // The paths taken off the list since the last write, which the merge with the file
    // must not bring back.
    QSet<QString> m_dropped;
    bool m_unsaved = false;
    // A failed write has been reported, and no write has worked since.
    bool m_failureReported = false;
    QString m_error;
};
