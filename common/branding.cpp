/*
 * Reads settings.ini from folder into a Branding value through SettingsFileFilter. Only when the
 * filter drops something is the cleaned text written to a temporary file and that file read in its
 * place, so the file in folder is only ever read.
 */
#include "common/branding.h"

#include "common/settingsfilefilter.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

Branding Branding::read(const QString &folder)
{
    Branding branding;
    QString path = folder + "/" + "settings.ini";
    QTemporaryFile cleaned;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        int dropped = 0;
        const QByteArray clean = SettingsFileFilter::withoutUnsafeValues(file.readAll(), &dropped);
        if (dropped > 0 && cleaned.open()) {
            cleaned.write(clean);
            cleaned.flush();
            path = cleaned.fileName();
        }
    }
    // cleaned was declared before values, so the temporary file outlives the QSettings that reads
    // it until both go out of scope.
    QSettings values(path, QSettings::IniFormat);
    if (!values.contains("settings/Appname"))
        return branding;
    branding.noticeText = values.value("settings/Copyright").toString();
    const QString second = values.value("settings/Copyright2").toString();
    if (!second.isEmpty())
        branding.noticeText += "," + second;
    branding.appName = values.value("settings/Appname").toString();
    branding.iconFile = values.value("settings/Icon").toString();
    branding.version = values.value("settings/Version").toString();
    return branding;
}
