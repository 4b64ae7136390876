#pragma once

#include <QString>

// The name a file is saved under, as the user typed it into a save dialog.
class SaveName
{
public:
    // name as it is when it has a suffix; otherwise name with the extension of the
    // first "*.ext" pattern in filter (a dialog's filter in use, or its whole list).
    static QString withFilterSuffix(const QString &name, const QString &filter);
};
