#pragma once

#include <QString>

class Branding;

// The product's name and version as shown to the user: the branding file's values,
// or the built-in ones when the program is not branded.
class ProductInfo
{
public:
    // The name and version under the branding of the settings (which makes the
    // program's folders on first use).
    static QString name();
    static QString version();
    // The same under the given branding, touching nothing on disk.
    static QString name(const Branding &branding);
    static QString version(const Branding &branding);

    static const char *const defaultName;
    static const char *const defaultVersion;
    // The one video file extension, used by capture and by the video list.
    static const char *const videoSuffix;
};
