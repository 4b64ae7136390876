#pragma once

#include <QString>

class QDataStream;

// One listed media file (a photo, or a video in the video list), keyed by its full path.
class Photo
{
public:
    // Empty path, null caption.
    Photo();
    // The given path, null caption.
    explicit Photo(const QString &path);

    // The absolute path of the file; the record's key.
    QString get_fullpath() const;
    // Free caption text; null unless a catalogue brought one.
    QString caption() const;

private:
    friend QDataStream &operator<<(QDataStream &out, const Photo &photo);
    friend QDataStream &operator>>(QDataStream &in, Photo &photo);

    QString m_caption;
    QString m_fullPath;
};

// Writes the full path, then the caption, as stream strings.
QDataStream &operator<<(QDataStream &out, const Photo &photo);
// Reads the full path, then the caption. A string longer than what is left on the
// stream's device marks the stream corrupt instead of allocating for it.
QDataStream &operator>>(QDataStream &in, Photo &photo);
