#pragma once

#include <QString>

// The optional branding file "settings.ini" beside the executable: the name, notice,
// icon and version a reseller puts on the program. Reading it writes nothing to the
// user's folders, so that --version can show it on a machine the program never ran on.
class Branding
{
public:
    // Reads the branding file in folder; a missing file, or one without
    // "settings/Appname", gives the default icon name and empty texts. A damaged
    // file is read through a cleaned temporary copy and itself never changed.
    static Branding read(const QString &folder);

    QString appName;
    QString noticeText;
    QString iconFile = "mainicon.png";
    QString version;
};
