#include "app/startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

void Startup::setIdentity()
{
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setOrganizationDomain("Quorvane");
    QCoreApplication::setApplicationName("Quorvane");
}

QString Startup::loadTranslation(QTranslator *translator, const QString &exeDir,
                                 const QString &settingsLanguage, const QString &systemLocale)
{
    const QString prefix = exeDir + "/";
    // An empty name would make load() try the folder itself; treat it as missing.
    if (!settingsLanguage.isEmpty() && translator->load(prefix + settingsLanguage))
        return settingsLanguage;
    if (!systemLocale.isEmpty() && translator->load(prefix + systemLocale))
        return systemLocale;
    return QString();
}

void Startup::hold(int holdMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < holdMs)
        QCoreApplication::processEvents();
}
