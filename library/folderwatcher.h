#pragma once

#include <QObject>
#include <QStringList>

class QThread;

// Tells which files appear in a set of folders and which go, while the program runs,
// for files copied in, restored from the trash or deleted by another program. The
// folders are listed on a thread of its own, so a folder of thousands of files never
// holds up the window; a new file is reported once it is whole (see FolderSnapshot),
// so a file still being copied or recorded is not. Hidden files are left out, and so
// are the temporary files a crash-safe write makes, whose names are hidden or end in
// a random suffix that the callers' name checks reject.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    // How long a new file's time stamp must lie back, or stay unchanged, before it is
    // reported. A recording writes its file at least every second.
    static constexpr int settleMs = 3000;

    explicit FolderWatcher(QObject *parent = nullptr);
    // Stops the thread; reports not yet delivered are dropped.
    ~FolderWatcher() override;

    // Watches exactly these folders from now on. A folder new to the watch is looked at
    // as it is, without a report; a folder that does not exist (yet, or any more) is
    // looked for again every few seconds, and its files are not reported gone meanwhile.
    void setFolders(const QStringList &folders);

signals:
    // The folder has had its first look: files that appear in it from now on are reported.
    void watching(const QString &folder);
    // Whole files, by full path, that were not in their folder at the last look.
    void appeared(const QStringList &paths);
    // Files, by full path, that were in their folder at the last look and are gone.
    void vanished(const QStringList &paths);

private:
    QThread *thread;
    // Lives on the thread and is deleted there when the thread ends.
    QObject *worker;
};
