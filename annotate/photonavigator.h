#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class PreviewWindow;

// The photos a preview window steps through with Previous and Next, and which of the
// windows opened on them shows which photo. A photo list hands one to the windows it
// opens; the windows keep the registry up to date themselves. It must outlive them,
// which closeAll() ensures when it goes.
class PhotoNavigator
{
public:
    PhotoNavigator();
    // Closes every window still open on it, without asking about annotations.
    virtual ~PhotoNavigator();
    PhotoNavigator(const PhotoNavigator &) = delete;
    PhotoNavigator &operator=(const PhotoNavigator &) = delete;

    // How many photos there are to step through now.
    virtual int count() const = 0;
    // The full path of the photo at index, 0 <= index < count().
    virtual QString pathAt(int index) const = 0;

    // window shows path from now on and is the one found for it; a window that showed
    // path before keeps its picture but is no longer found for it.
    void showing(PreviewWindow *window, const QString &path);
    // window is closing or going: it is found for no photo any more.
    void closed(PreviewWindow *window);
    // The window found for path; null when none shows it.
    PreviewWindow *windowFor(const QString &path) const;
    // The paths that have a window, in path order.
    QStringList shownPaths() const;
    // Closes and deletes at once every window that has shown a photo of this navigator,
    // also those another window has displaced, without asking about annotations.
    void closeAll();

private:
    QMap<QString, PreviewWindow *> m_shown;
    QList<QPointer<PreviewWindow>> m_windows;
};
