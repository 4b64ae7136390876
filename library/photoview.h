#pragma once

#include "library/mediafileactions.h"
#include "library/thumbnailstore.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class Photo;
class PreviewWindow;
class Prompts;
class QAction;
class QStandardItemModel;
class QTimer;
class ThumbnailMaker;

// One list of media files shown as a grid of thumbnails with their file names.
// The object name decides the catalogue file and whether the list holds videos
// ("VideolistView") or photos (any other name).
class PhotoView : public QListView
{
    Q_OBJECT
public:
    explicit PhotoView(QWidget *parent = nullptr);
    // Closes the preview windows it opened without asking, writes the catalogue, then
    // releases the records.
    ~PhotoView() override;

    // Adds a captured or imported file at the end of the list.
    void new_file(const QString &path);
    // Takes ownership of the record and appends it with its thumbnail; returns true.
    bool appendIcon(Photo *photo);

    // Appends the records of this list's catalogue whose files still exist.
    void loadData();
    // Writes the catalogue atomically; on failure warns the user and returns false.
    // Besides, the list writes it by itself within catalogueDelayMs of every change.
    bool saveData();
    // How soon after a change the catalogue is written, so that a session that ends
    // without closing (a crash, a power cut) keeps its entries.
    static constexpr int catalogueDelayMs = 500;
    // How many entries still show the placeholder while their thumbnails are made.
    int pendingThumbnails() const;

    // Opens the entry at the index: a photo in its preview window, a video in a player.
    void OpenItem(const QModelIndex &index);
    // After asking the user, takes the selected entries out of the list; files stay.
    void remove_selected_items();
    // Sets every visible text again in the current language.
    void retranslateUi();
    // The prompts the list asks from now on, also in the preview windows and players it
    // opens afterwards; null for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

    // The entries in display order, owned by the view.
    const QList<Photo *> &photoList() const;
    // Where this list's catalogue is written.
    QString catalogPath() const;
    // The per-user folder of the catalogues and thumbnails.
    static QString dataDirectory();

signals:
    // The pointer moved over the entry with this path.
    void mouseInItem(QString fullpath);
    // The pointer moved over empty space or left the view.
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
    // Shows the thumbnail on every entry of mediaPath waiting for it.
    void showThumbnail(const QString &mediaPath, const QImage &thumbnail);
    static QIcon placeholderIcon();
    // Schedules a catalogue write, unless one is scheduled already.
    void catalogueChanged();
    // Writes the catalogue now. A requested write (saveData) shows the busy pointer and
    // warns on failure; one after a change warns only when the last write worked.
    bool writeCatalogue(bool requested);
    bool isVideoList() const;
    void removeEntry(int row);
    void clearEntries();
    void deleteEntry(const QModelIndex &index);
    void deleteAllEntries();
    void saveAllEntries();
    void showPhotoWindow(int row);
    void closePreviewWindows();

    // Shadows QAbstractItemView::model(); callers outside reach the model as QListView::model().
    QStandardItemModel *model;
    QList<Photo *> photos;
    QAction *openAction;
    QAction *saveAsAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
    QAction *saveAllAction;
    QMap<QString, PreviewWindow *> previews;
    // Every preview window opened from this list, also those another window has
    // displaced from the map; they all share photos and previews.
    QList<QPointer<PreviewWindow>> previewWindows;
    // What the list asks the user, shared with the windows it opens.
    std::shared_ptr<Prompts> prompts;
    // The thumbnail files of the entries, in dataDirectory().
    ThumbnailStore thumbnails;
    // Makes and reads them off the window thread.
    ThumbnailMaker *thumbnailMaker;
    // The entries showing the placeholder, by the path whose thumbnail they wait for.
    QHash<QString, QList<QPersistentModelIndex>> awaitingThumbnail;
    // Writes the catalogue soon after a change.
    QTimer *catalogueTimer;
    // A failed catalogue write has been reported, and no write has worked since.
    bool catalogueWarned = false;
    // Open, copy, delete and export of the entries' files; declared after the store it deletes from.
    MediaFileActions fileActions;
};
