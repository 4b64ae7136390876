#pragma once

#include <QImage>
#include <QString>

// The thumbnail files of the media lists, in one folder: one picture 144 pixels wide
// per listed file, named after the file it is made from (for a video, the still
// picture that capture leaves beside it). A thumbnail file that exists is used as it
// is and never made again. Works on files only, without widgets.
class ThumbnailStore
{
public:
    // The width of every thumbnail made; the height follows the picture.
    static constexpr int width = 144;

    // A store keeping its files in directory, which is made when the first file is written.
    explicit ThumbnailStore(const QString &directory);

    // The folder of the thumbnail files.
    QString directory() const;
    // The picture the thumbnail of mediaPath is made from: the file itself, or for a
    // video the picture of the same base name with the suffix "jpg".
    static QString sourceOf(const QString &mediaPath);
    // Where the thumbnail of mediaPath lies, whether it has been made or not.
    QString pathFor(const QString &mediaPath) const;
    // Makes the thumbnail file of mediaPath unless it exists; true when it exists
    // afterwards. An unreadable source writes nothing; a file is never half-written.
    bool make(const QString &mediaPath) const;
    // The stored thumbnail of mediaPath; null when there is none or it cannot be read.
    QImage load(const QString &mediaPath) const;
    // Deletes the stored file named like mediaPath itself: a photo's thumbnail, or for
    // a video's still picture the video's.
    void removeNamedLike(const QString &mediaPath) const;

private:
    QString m_directory;
};
