#include "app/translationfolders.h"

#include <QDir>
#include <QTranslator>

namespace {

// Must match the folder the install rules put the compiled translations in.
const char *const installedFolder = "/../share/brennic/translations";

} // namespace

QStringList TranslationFolders::forExecutable(const QString &exeDir)
{
    return {exeDir, QDir::cleanPath(exeDir + installedFolder)};
}

bool TranslationFolders::load(QTranslator *translator, const QString &name, const QStringList &folders)
{
    // An empty name would make load() try the folder itself; treat it as missing.
    if (name.isEmpty())
        return false;
    for (const QString &folder : folders) {
        if (translator->load(folder + "/" + name))
            return true;
    }
    return false;
}
