/*
 * Chooses the translation file loaded at start-up and can hold start-up for a set time while
 * events keep being processed.
 */
#include "app/startup.h"

#include "app/translationfolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

QString Startup::loadTranslation(QTranslator *translator, const QString &exeDir,
                                 const QString &settingsLanguage, const QString &systemLocale)
{
    const QStringList folders = TranslationFolders::forExecutable(exeDir);
    if (TranslationFolders::load(translator, settingsLanguage, folders))
        return settingsLanguage;
    // The system locale is tried only when the settings language fails; an empty settings language
    // fails at once in TranslationFolders::load.
    if (TranslationFolders::load(translator, systemLocale, folders))
        return systemLocale;
    return QString();
}

void Startup::hold(int holdMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The loop spins continuously; a holdMs of zero or less returns at once.
    while (elapsed.elapsed() < holdMs)
        QCoreApplication::processEvents();
}
