#pragma once

#include <QImage>
#include <QString>

// What the media lists need to know of one file on disk: whether it is a video, and
// its picture read with a bound on its size.
class MediaFile
{
public:
    // True for a path ending in the video suffix (compared case-sensitively).
    static bool isVideo(const QString &path);
    // The picture in the file at path; null when it cannot be read or is larger than
    // the bound, which a damaged or hostile header must not make us allocate.
    static QImage readPicture(const QString &path);
};
