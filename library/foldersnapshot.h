#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// What one watched folder held at the last look, and what has changed since: the files
// that have gone, and the new files once they are whole. A file is taken as whole when
// its time stamp lies settleMs back, or when it has kept its size and time stamp for
// settleMs; until then it is pending. The first look takes the folder as it is and
// reports nothing. Works on the entries it is given, without touching the disk.
class FolderSnapshot
{
public:
    // One file of the folder as a look found it.
    struct Entry
    {
        QString name;
        qint64 size = 0;
        // Last modified, in milliseconds since the epoch.
        qint64 modifiedMs = 0;
    };
    // What a look found changed, by file name.
    struct Changes
    {
        QStringList appeared;
        QStringList vanished;
    };

    // A snapshot that has not looked yet.
    explicit FolderSnapshot(qint64 settleMs = 0);

    // Takes a look at every file of the folder at nowMs (milliseconds since the epoch).
    Changes look(const QVector<Entry> &entries, qint64 nowMs);
    // Takes a look at the pending files only, as found at nowMs; a pending file missing
    // from entries has gone before it was whole and is forgotten.
    Changes lookAtPending(const QVector<Entry> &entries, qint64 nowMs);
    // The new files not yet whole.
    QStringList pending() const;
    // True once the first look has been taken.
    bool hasLooked() const;

private:
    struct Sighting
    {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        // When the file was first seen with this size and time stamp.
        qint64 sinceMs = 0;
    };
    // Notes a file not yet known; true when it is whole now.
    bool settle(const Entry &entry, qint64 nowMs);

    qint64 m_settleMs;
    bool m_looked = false;
    // The files reported, or there at the first look.
    QSet<QString> m_known;
    QHash<QString, Sighting> m_pending;
};
