#include "common/productinfo.h"

#include "common/globalsettings.h"

const char *const ProductInfo::defaultName = "Brennic";
const char *const ProductInfo::defaultVersion = "3.2.1";
const char *const ProductInfo::videoSuffix = ".mp4";

QString ProductInfo::name()
{
    const QString branded = GlobalSettings::instance()->appName;
    return branded.isEmpty() ? QString(defaultName) : branded;
}

QString ProductInfo::version()
{
    const QString branded = GlobalSettings::instance()->version;
    return branded.isEmpty() ? QString(defaultVersion) : branded;
}
