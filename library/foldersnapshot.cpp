/*
 * Keeps two sets for one folder: the names it knows, and the pending names with their last
 * sighting. look() compares a full listing with the known set and passes new names through
 * settle(); lookAtPending() checks only the pending names again. A name moves from pending to
 * known as soon as settle() finds it whole, and is reported at that moment.
 */
#include "library/foldersnapshot.h"

FolderSnapshot::FolderSnapshot(qint64 settleMs)
    : m_settleMs(settleMs)
{
}

bool FolderSnapshot::hasLooked() const
{
    return m_looked;
}

QStringList FolderSnapshot::pending() const
{
    return m_pending.keys();
}

FolderSnapshot::Changes FolderSnapshot::look(const QVector<Entry> &entries, qint64 nowMs)
{
    Changes changes;
    QSet<QString> present;
    present.reserve(entries.size());
    for (const Entry &entry : entries)
        present.insert(entry.name);
    // The first listing becomes the known set as it is, so files already there are never reported
    // as new.
    if (!m_looked) {
        m_looked = true;
        m_known = present;
        return changes;
    }
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (present.contains(*it)) {
            ++it;
            continue;
        }
        changes.vanished << *it;
        it = m_known.erase(it);
    }
    // A pending file missing from the listing is forgotten without being reported.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = m_pending.erase(it);
    }
    for (const Entry &entry : entries) {
        if (!m_known.contains(entry.name) && settle(entry, nowMs))
            changes.appeared << entry.name;
    }
    return changes;
}

FolderSnapshot::Changes FolderSnapshot::lookAtPending(const QVector<Entry> &entries, qint64 nowMs)
{
    Changes changes;
    QSet<QString> present;
    for (const Entry &entry : entries) {
        if (!m_pending.contains(entry.name))
            continue;
        present.insert(entry.name);
        if (settle(entry, nowMs))
            changes.appeared << entry.name;
    }
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = m_pending.erase(it);
    }
    return changes;
}

bool FolderSnapshot::settle(const Entry &entry, qint64 nowMs)
{
    auto seen = m_pending.find(entry.name);
    // A new name, or a changed size or stamp, starts a fresh sighting, so sinceMs restarts with
    // each write.
    if (seen == m_pending.end() || seen->size != entry.size || seen->modifiedMs != entry.modifiedMs)
        seen = m_pending.insert(entry.name, Sighting{entry.size, entry.modifiedMs, nowMs});
    // A file being written keeps getting new time stamps; one whose stamp lies back, or
    // that has not changed for as long, is whole. The second also holds for a stamp from
    // a clock ahead of ours.
    if (nowMs - entry.modifiedMs < m_settleMs && nowMs - seen->sinceMs < m_settleMs)
        return false;
    // Example with settleMs 1000: a file stamped 200 ms ago is held back, and a look 1000 ms after
    // its sighting, with the same size and stamp, finds it whole.
    m_pending.erase(seen);
    m_known.insert(entry.name);
    return true;
}
