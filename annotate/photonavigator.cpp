/*
 * Keeps a map from each path to the window found for it, plus a guarded list of every window that
 * has shown a photo. showing() and closed() keep the map current, and closeAll() uses the list to
 * close and delete the windows before the navigator goes.
 */
#include "annotate/photonavigator.h"

#include "annotate/previewwindow.h"

PhotoNavigator::PhotoNavigator() = default;

PhotoNavigator::~PhotoNavigator()
{
    closeAll();
}

void PhotoNavigator::showing(PreviewWindow *window, const QString &path)
{
    // Dropping the window's earlier entries first means it is found for at most one path; stepping
    // from one photo to the next unregisters the first.
    closed(window);
    m_shown.insert(path, window);
    if (!m_windows.contains(window))
        m_windows.append(window);
}

void PhotoNavigator::closed(PreviewWindow *window)
{
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (it.value() == window)
            it = m_shown.erase(it);
        else
            ++it;
    }
    // Guarded pointers read null once their window is destroyed, so this prunes windows already
    // gone.
    m_windows.removeAll(nullptr);
}

PreviewWindow *PhotoNavigator::windowFor(const QString &path) const
{
    return m_shown.value(path);
}

QStringList PhotoNavigator::shownPaths() const
{
    return m_shown.keys();
}

void PhotoNavigator::closeAll()
{
    // The loop runs over a copy, because closing and deleting a window calls closed(), which
    // changes m_windows.
    const QList<QPointer<PreviewWindow>> windows = m_windows;
    m_windows.clear();
    for (const QPointer<PreviewWindow> &window : windows) {
        if (!window)
            continue;
        window->closeWithoutPrompt();
        // At once: the deletion that closing schedules would come after the navigator is gone.
        delete window.data();
    }
    m_shown.clear();
}
