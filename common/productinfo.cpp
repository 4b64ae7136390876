/*
 * Gives the product name and version from the settings' branding or from a given Branding, and
 * falls back to the built-in constants.
 */
#include "common/productinfo.h"

#include "common/branding.h"
#include "common/globalsettings.h"

const char *const ProductInfo::defaultName = "Brennic";
const char *const ProductInfo::defaultVersion = "3.2.1";
const char *const ProductInfo::videoSuffix = ".mp4";

namespace {

// The built-in value is used whenever the branded one is empty, so an empty branded name never
// reaches the user.
QString orDefault(const QString &branded, const char *builtIn)
{
    return branded.isEmpty() ? QString(builtIn) : branded;
}

} // namespace

QString ProductInfo::name()
{
    return orDefault(GlobalSettings::instance()->appName, defaultName);
}

QString ProductInfo::version()
{
    return orDefault(GlobalSettings::instance()->version, defaultVersion);
}

QString ProductInfo::name(const Branding &branding)
{
    return orDefault(branding.appName, defaultName);
}

QString ProductInfo::version(const Branding &branding)
{
    return orDefault(branding.version, defaultVersion);
}
