#pragma once

#include "library/mediacatalogue.h"
#include "library/mediafileactions.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QString>

#include <memory>

class CatalogueNavigator;
class Prompts;
class QAction;

// One list of media files shown as a grid of thumbnails with their file names: a view
// on its catalogue, with the commands a user gives on the entries (open, export, copy,
// delete) and the report of the entry under the pointer.
class PhotoView : public QListView
{
    Q_OBJECT
public:
    // A view on a new, empty catalogue of kind.
    explicit PhotoView(MediaCatalogue::Kind kind, QWidget *parent = nullptr);
    // Closes the preview windows it opened without asking, then writes the catalogue.
    ~PhotoView() override;

    // The list's entries, catalogue file and thumbnails.
    MediaCatalogue *catalogue() const;

    // Adds a captured file at the end of the list, unless it is listed already.
    void new_file(const QString &path);
    // Appends the records of this list's catalogue whose files still exist.
    void loadData();
    // Writes the catalogue now; on failure warns the user and returns false. Besides,
    // the catalogue is written by itself soon after every change.
    bool saveData();

    // Opens the entry at the index: a photo in its preview window, a video in a player.
    void OpenItem(const QModelIndex &index);
    // After asking the user, takes the selected entries out of the list; files stay.
    void remove_selected_items();
    // Sets every visible text again in the current language.
    void retranslateUi();
    // The prompts the list asks from now on, also in the preview windows and players it
    // opens afterwards; null for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

signals:
    // The pointer moved over the entry with this path.
    void mouseInItem(QString fullpath);
    // The pointer moved over empty space or left the view, or the entry it was over
    // left the list.
    void mouseOutItem();

public slots:
    // Offers the commands for the entry under the pointer.
    void ShowContextMenu(const QPoint &pos);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool isVideoList() const;
    // Warns that the catalogue could not be written to path.
    void warnNotSaved(const QString &path, const QString &reason);
    // Reports the pointer off the list when the entry it was over has gone.
    void hoveredEntryMayHaveGone();
    void deleteEntry(const QModelIndex &index);
    void deleteAllEntries();
    void saveAllEntries();
    void showPhotoWindow(int row);

    MediaCatalogue *m_catalogue;
    QAction *openAction;
    QAction *saveAsAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
    QAction *saveAllAction;
    // The photos and open windows the preview windows opened from this list share.
    std::unique_ptr<CatalogueNavigator> navigator;
    // What the list asks the user, shared with the windows it opens.
    std::shared_ptr<Prompts> prompts;
    // The entry the pointer was last reported over, while it is over one.
    QPersistentModelIndex hovered;
    bool hovering = false;
    // Open, copy, delete and export of the entries' files.
    MediaFileActions fileActions;
};
