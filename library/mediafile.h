#pragma once

#include <QImage>
#include <QString>

// What the media lists need to know of one file on disk: whether it is a video or a
// picture, the still picture that capture leaves beside each video, and its picture
// read with a bound on its size.
class MediaFile
{
public:
    // True for a path ending in the video suffix (compared case-sensitively).
    static bool isVideo(const QString &path);
    // True for a path ending in a suffix of the picture types the program writes
    // (compared without regard to case).
    static bool isPicture(const QString &path);
    // The still picture beside the video at path: the same base name with the suffix "jpg".
    static QString stillOf(const QString &videoPath);
    // The video whose still picture path would be: the same base name with the video
    // suffix; empty for a path not ending in ".jpg".
    static QString videoOf(const QString &stillPath);
    // True for a picture at path that is the still picture of a video beside it.
    static bool isStill(const QString &path);
    // The picture in the file at path; null when it cannot be read or is larger than
    // the bound, which a damaged or hostile header must not make us allocate.
    static QImage readPicture(const QString &path);
};
