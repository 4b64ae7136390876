#pragma once

#include <QString>

class QTranslator;

// The steps of start-up that are worth testing on their own.
class Startup
{
public:
    // Tries settingsLanguage, then systemLocale, each in the translation folders of an
    // executable in exeDir (TranslationFolders), through QTranslator::load (".qm"
    // added, names shortened at "_" and "." tried).
    // Returns the name that loaded, or an empty string when neither did.
    static QString loadTranslation(QTranslator *translator, const QString &exeDir,
                                   const QString &settingsLanguage,
                                   const QString &systemLocale);

    // Keeps the event loop turning until at least holdMs have passed.
    static void hold(int holdMs);
};
