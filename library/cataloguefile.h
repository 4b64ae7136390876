#pragma once

#include "common/photo.h"

#include <QString>
#include <QVector>

// The catalogue file of one media list, in Qt's data stream format: a 32-bit count of
// the list's entries, then the full path and the caption of each entry whose file
// exists. The count also counts the entries left out, so it bounds the records only.
class CatalogueFile
{
public:
    // The catalogue kept at path.
    explicit CatalogueFile(const QString &path);

    // Where the catalogue is kept.
    QString path() const;
    // Writes the catalogue of photos in place of the old file in one step, so the file on
    // disk is always a whole catalogue, the old one or the new one. On failure the old
    // file stays, and errorString() says why.
    bool write(const QVector<Photo> &photos);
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
