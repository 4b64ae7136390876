#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

// The process-wide settings: the user's persistent choices, the optional branding
// read from "settings.ini" beside the executable, and the pen style file's path.
class GlobalSettings : public QObject
{
    Q_OBJECT
public:
    ~GlobalSettings() override;

    // Sets the three identity names that scope the settings store and the standard
    // paths; call before the first instance().
    static void setIdentity();
    // The single instance, created (and loaded) on first call.
    static GlobalSettings *instance();

    // Reads the settings store and the branding file; creates the default capture folders.
    void loadSettings();
    // Writes the persistent fields to the settings store.
    void saveSettings();

    // Replace the directory only when the argument is not empty.
    void setPhotoDir(const QString &dir);
    void setVideoDir(const QString &dir);

    // Persistent fields.
    QString videoDir;
    QString photoDir;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTime = false;
    // Draw the scale bar of the current calibration on the live picture ("ShowScaleBar").
    bool showScaleBar = false;
    int lastDeviceType = 0;

    // Branding, read-only after loading.
    QString appName;
    QString noticeText;
    QString iconFile;
    QString version;

    QString penStylePath;

    // Deletes the instance at process exit (without saving).
    static std::unique_ptr<GlobalSettings> _instance;

private:
    GlobalSettings();
};
