#pragma once

#include <QString>

// The product's name and version as shown to the user: the branding file's values,
// or the built-in ones when the program is not branded.
class ProductInfo
{
public:
    static QString name();
    static QString version();

    static const char *const defaultName;
    static const char *const defaultVersion;
    // The one video file extension, used by capture and by the video list.
    static const char *const videoSuffix;
};
