#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Where the program's translation files are looked for: beside the executable first
// (the build tree, a copied or branded folder), then in the data folder of an
// installed layout, "<prefix>/share/brennic/translations" for "<prefix>/bin/brennic".
class TranslationFolders
{
public:
    // The folders searched for a program whose executable lies in exeDir, in order.
    static QStringList forExecutable(const QString &exeDir);

    // Loads name from the first folder that has it, by QTranslator::load's rules
    // (".qm" added, names shortened at "_" and "." tried); true when a file loaded.
    static bool load(QTranslator *translator, const QString &name, const QStringList &folders);
};
