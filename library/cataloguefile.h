#pragma once

#include "common/photo.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

// The catalogue file of one media list, in Qt's data stream format: a 32-bit count of
// the list's entries, then the full path and the caption of each entry whose file
// exists. The count also counts the entries left out, so it bounds the records only.
// Writers that may meet (two windows, a window and a script) go through merge(),
// which takes a lock file beside the catalogue, so that none loses another's entries.
class CatalogueFile
{
public:
    // How long merge() waits for another writer to let go of the lock; a writer holds
    // it only for one read and one write of the file.
    static constexpr int lockTimeoutMs = 3000;

    // The catalogue kept at path.
    explicit CatalogueFile(const QString &path);

    // Where the catalogue is kept.
    QString path() const;
    // Writes the catalogue of photos in place of the old file in one step, so the file on
    // disk is always a whole catalogue, the old one or the new one. On failure the old
    // file stays, and errorString() says why.
    bool write(const QVector<Photo> &photos);
    // Writes photos as the catalogue while keeping what other writers put there: under
    // the lock file, the records on disk whose paths are neither among photos nor in
    // dropped (the entries this writer took off its list) follow photos in the file's
    // order, and the whole is written as write() does. Returns those records of the
    // others; on failure nothing, the file stays as it was, and errorString() says why.
    std::optional<QVector<Photo>> merge(const QVector<Photo> &photos, const QSet<QString> &dropped);
    // The records whose files exist, in the file's order; none when there is no file.
    // Reading goes on past the count up to the end, and stops at a record cut short or
    // with an impossible length.
    QVector<Photo> read() const;
    // Why the last write failed, as the file reported it.
    QString errorString() const;

private:
    QString m_path;
    QString m_error;
};
