/*
 * Holds the process-wide settings object: instance() creates it once, and its constructor loads
 * the user's choices from a native QSettings store, making the default photo and video folders on
 * the way, then takes the branding read beside the executable. saveSettings() writes the same
 * persistent keys back and leaves the branding and the pen style path unstored. setIdentity() must
 * run before the first instance(), since the store's name and the standard paths come from the
 * application name it sets.
 */
#include "common/globalsettings.h"

#include "common/branding.h"
#include "common/settingsfilefilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The store is opened with the application name as organization and this as application name, so
// loading and saving must both pass it to reach the same file.
const char *const kStoreApplication = "Settings";

// Creates the base folder (falling back when the first location is unknown) and
// the named capture folder inside it, and returns the capture folder's path.
QString defaultCaptureDir(QStandardPaths::StandardLocation first,
                          QStandardPaths::StandardLocation fallback,
                          const QString &leaf)
{
    QString base = QStandardPaths::writableLocation(first);
    // An empty path means the first location is unknown on this platform, so the fallback's path
    // is used instead.
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(fallback);
    QDir().mkpath(base);
    // leaf begins with a slash, so a base ending in Documents and "/Quorvex_Video" give
    // Documents/Quorvex_Video.
    const QString dir = base + leaf;
    QDir().mkpath(dir);
    return dir;
}

} // namespace

std::unique_ptr<GlobalSettings> GlobalSettings::_instance;

GlobalSettings::GlobalSettings()
{
    // Loading here means every pointer instance() hands out already carries the stored values.
    loadSettings();
}

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::setIdentity()
{
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setOrganizationDomain("Quorvane");
    QCoreApplication::setApplicationName("Quorvane");
}

GlobalSettings *GlobalSettings::instance()
{
    if (!_instance)
        _instance.reset(new GlobalSettings);
    return _instance.get();
}

void GlobalSettings::loadSettings()
{
    // This path is built from the identity names, which is why setIdentity() has to come first.
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(configDir);
    // No separator on purpose: the file lies beside the configuration folder.
    penStylePath = configDir + "PenStyle.dat";

    // A damaged or hostile store could make QSettings reserve gigabytes for one value;
    // such values go before it reads them (it only gathers the raw lines on opening).
    SettingsFileFilter::cleanFile(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                            QCoreApplication::applicationName(), kStoreApplication)
                                      .fileName());
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QCoreApplication::applicationName(), kStoreApplication);

        // The defaults are computed, and their folders made, on every load, even when the store
        // already names a folder.
        const QString defaultVideo = defaultCaptureDir(QStandardPaths::DocumentsLocation,
                                                       QStandardPaths::MoviesLocation,
                                                       "/Quorvex_Video");
        videoDir = store.value("Directorys/Video", defaultVideo).toString();
        const QString defaultPhoto = defaultCaptureDir(QStandardPaths::DocumentsLocation,
                                                       QStandardPaths::PicturesLocation,
                                                       "/Quorvex_Photo");
        photoDir = store.value("Directorys/Photo", defaultPhoto).toString();

        // The default is a string that toFloat converts; a stored value that does not convert
        // gives 0.
        systemMagnification = store.value("SystemMagnification", "0.0").toFloat();
        showCrossing = store.value("ShowCrossing", true).toBool();
        language = store.value("Language", "en_US").toString();
        videoSize = store.value("VideoSize", QSize(320, 240)).toSize();
        stillSize = store.value("StillSize", QSize(0, 0)).toSize();
        showDateTime = store.value("ShowDateTimeString", false).toBool();
        showScaleBar = store.value("ShowScaleBar", false).toBool();
        lastDeviceType = store.value("LastDeviceType", 0).toInt();
    }

    // Read after the store's block has closed; these fields come only from the branding file, and
    // saveSettings never writes them.
    const Branding branding = Branding::read(QCoreApplication::applicationDirPath());
    appName = branding.appName;
    noticeText = branding.noticeText;
    iconFile = branding.iconFile;
    version = branding.version;
}

void GlobalSettings::saveSettings()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QCoreApplication::applicationName(), kStoreApplication);
    store.setValue("Directorys/Video", videoDir);
    store.setValue("Directorys/Photo", photoDir);
    store.setValue("SystemMagnification", systemMagnification);
    store.setValue("ShowCrossing", showCrossing);
    store.setValue("Language", language);
    store.setValue("VideoSize", videoSize);
    store.setValue("StillSize", stillSize);
    store.setValue("ShowDateTimeString", showDateTime);
    store.setValue("ShowScaleBar", showScaleBar);
    store.setValue("LastDeviceType", lastDeviceType);
    store.sync();
}

void GlobalSettings::setPhotoDir(const QString &dir)
{
    if (!dir.isEmpty())
        photoDir = dir;
}

void GlobalSettings::setVideoDir(const QString &dir)
{
    if (!dir.isEmpty())
        videoDir = dir;
}
