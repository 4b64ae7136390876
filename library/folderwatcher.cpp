/*
 * Watches folders on a thread of its own and reports new and vanished files through the owner's
 * signals. FolderWatcher only forwards calls, as queued invocations, to the worker; the worker
 * keeps a FolderSnapshot for each folder and feeds it listings. A change notice starts a 200 ms
 * gather, after which the changed folders are listed. Pending files are looked at again every
 * second while any remain, and folders that are missing or unwatched are retried every two
 * seconds. The timers are single-shot and are restarted only while there is work for them.
 */
#include "library/folderwatcher.h"

#include "library/foldersnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// How soon after the first change of a burst a folder is looked at.
constexpr int gatherMs = 200;
// How often the files not yet whole are looked at again.
constexpr int pendingCheckMs = 1000;
// How often a folder that does not exist is looked for.
constexpr int missingCheckMs = 2000;

QString pathIn(const QString &folder, const QString &name)
{
    // Joins the two without doubling the slash when folder already ends with one.
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

FolderSnapshot::Entry entryOf(const QFileInfo &info)
{
    return {info.fileName(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The watch itself; everything in it runs on the watcher's thread.
class FolderWatchWorker : public QObject
{
public:
    explicit FolderWatchWorker(FolderWatcher *owner)
        : owner(owner)
    {
    }

    // Makes the parts that must belong to the thread; the first call on it.
    void start()
    {
        system = new QFileSystemWatcher(this);
        // Notices are collected, and the gather timer starts only when idle, so a burst of changes
        // leads to one listing of each folder.
        connect(system, &QFileSystemWatcher::directoryChanged, this, [this](const QString &folder) {
            changed.insert(folder);
            if (!gatherTimer->isActive())
                gatherTimer->start();
        });
        gatherTimer = singleShot(gatherMs, [this] { lookAtChanged(); });
        pendingTimer = singleShot(pendingCheckMs, [this] { lookAtPending(); });
        missingTimer = singleShot(missingCheckMs, [this] { lookForMissing(); });
    }

    void setFolders(const QStringList &folders)
    {
        const QSet<QString> wanted(folders.cbegin(), folders.cend());
        // Dropped folders lose their snapshot, their system watch and any notice not yet handled.
        // New folders get a snapshot and an immediate first look, which reports nothing.
        for (auto it = snapshots.begin(); it != snapshots.end();) {
            if (wanted.contains(it.key())) {
                ++it;
                continue;
            }
            if (system->directories().contains(it.key()))
                system->removePath(it.key());
            changed.remove(it.key());
            it = snapshots.erase(it);
        }
        for (const QString &folder : wanted) {
            if (snapshots.contains(folder))
                continue;
            snapshots.insert(folder, FolderSnapshot(FolderWatcher::settleMs));
            lookAt(folder);
        }
    }

private:
    QTimer *singleShot(int ms, std::function<void()> work)
    {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        connect(timer, &QTimer::timeout, this, std::move(work));
        return timer;
    }

    void lookAtChanged()
    {
        // Takes a copy of the set and clears it, so the next notice starts a new gather; folders
        // removed since the notice are skipped.
        const QSet<QString> folders = changed;
        changed.clear();
        for (const QString &folder : folders) {
            if (snapshots.contains(folder))
                lookAt(folder);
        }
    }

    void lookAt(const QString &folder)
    {
        if (!QFileInfo(folder).isDir()) {
            // Gone, unmounted or not made yet: its files are not taken as deleted.
            missingTimer->start();
            return;
        }
        // A folder that exists but could not be watched is still listed now. missingTimer retries
        // it because it is not among the watched directories.
        if (!system->directories().contains(folder) && !system->addPath(folder))
            missingTimer->start();
        QVector<FolderSnapshot::Entry> entries;
        QDirIterator files(folder, QDir::Files | QDir::NoDotAndDotDot);
        while (files.hasNext()) {
            files.next();
            entries.append(entryOf(files.fileInfo()));
        }
        // Here operator[] only finds an existing snapshot: setFolders() inserts it before the
        // first lookAt(), and the other callers pass only folders taken from snapshots.
        FolderSnapshot &snapshot = snapshots[folder];
        const bool first = !snapshot.hasLooked();
        report(folder, snapshot.look(entries, QDateTime::currentMSecsSinceEpoch()));
        // watching is emitted once for each snapshot, after its first listing.
        if (first)
            emit owner->watching(folder);
    }

    void lookAtPending()
    {
        for (auto it = snapshots.begin(); it != snapshots.end(); ++it) {
            QVector<FolderSnapshot::Entry> entries;
            // A pending name that is no longer a regular file is left out, which makes
            // lookAtPending() forget it.
            for (const QString &name : it->pending()) {
                const QFileInfo info(pathIn(it.key(), name));
                if (info.isFile())
                    entries.append(entryOf(info));
            }
            // The call is made even with no entries when every pending file has gone, so that the
            // snapshot drops them.
            if (!entries.isEmpty() || !it->pending().isEmpty())
                report(it.key(), it->lookAtPending(entries, QDateTime::currentMSecsSinceEpoch()));
        }
    }

    void lookForMissing()
    {
        for (auto it = snapshots.cbegin(); it != snapshots.cend(); ++it) {
            // lookAt() restarts missingTimer for a folder that is still missing, so the retry
            // repeats every two seconds until each folder is watched.
            if (!system->directories().contains(it.key()))
                lookAt(it.key());
        }
    }

    void report(const QString &folder, const FolderSnapshot::Changes &changes)
    {
        const auto paths = [&folder](const QStringList &names) {
            QStringList result;
            result.reserve(names.size());
            for (const QString &name : names)
                result << pathIn(folder, name);
            return result;
        };
        // Vanished paths are reported before appeared ones, both as full paths.
        if (!changes.vanished.isEmpty())
            emit owner->vanished(paths(changes.vanished));
        if (!changes.appeared.isEmpty())
            emit owner->appeared(paths(changes.appeared));
        // Keeps the pending timer running while this folder still has files that are not whole.
        if (!snapshots.value(folder).pending().isEmpty() && !pendingTimer->isActive())
            pendingTimer->start();
    }

    FolderWatcher *owner;
    QFileSystemWatcher *system = nullptr;
    QTimer *gatherTimer = nullptr;
    QTimer *pendingTimer = nullptr;
    QTimer *missingTimer = nullptr;
    QHash<QString, FolderSnapshot> snapshots;
    // The folders the system reported changed since the last look.
    QSet<QString> changed;
};

} // namespace

FolderWatcher::FolderWatcher(QObject *parent)
    : QObject(parent)
    , thread(new QThread(this))
    , worker(new FolderWatchWorker(this))
{
    thread->setObjectName("FolderWatcher");
    // The worker has no parent, as moveToThread requires; it is deleted through deleteLater once
    // the thread finishes.
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start(QThread::LowPriority);
    auto *watch = static_cast<FolderWatchWorker *>(worker);
    // The call is queued to the worker, so start() runs on the thread. Later queued setFolders()
    // calls to the same object follow it in order, so the system watcher and the timers exist by
    // then.
    QMetaObject::invokeMethod(worker, [watch] { watch->start(); }, Qt::QueuedConnection);
}

FolderWatcher::~FolderWatcher()
{
    // quit() ends the thread's event loop, and wait() blocks until the thread has stopped.
    thread->quit();
    thread->wait();
}

void FolderWatcher::setFolders(const QStringList &folders)
{
    auto *watch = static_cast<FolderWatchWorker *>(worker);
    // folders is captured by value, so the worker gets its own copy of the list.
    QMetaObject::invokeMethod(worker, [watch, folders] { watch->setFolders(folders); }, Qt::QueuedConnection);
}
