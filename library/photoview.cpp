/*
 * Shows a media catalogue as an icon grid and turns the user's mouse, key and menu input into
 * actions on it. The constructor makes the catalogue, the navigator that preview windows step
 * through and the file actions, all tied to that one catalogue, then wires the catalogue's
 * signals, the list settings and the context-menu actions. Opening sends a photo to its own
 * preview window, found again through the navigator, and a video to a player through the file
 * actions. One prompts object is handed to the file actions and to each new preview window. Hover
 * reports follow a persistent index, so an entry that leaves the list also ends its report.
 */
#include "library/photoview.h"

#include "annotate/previewwindow.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "common/productinfo.h"
#include "common/qtprompts.h"
#include "library/cataloguenavigator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Sets the wait cursor for the life of a scope and restores it on every way out of it; copying is
// deleted, so each set is undone exactly once.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Every entry claims the whole grid cell. The list lays out uniform items by the size
// of one entry, so a short thumbnail there (a wide photo) would cut off the file names
// under taller thumbnails.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    explicit GridCellDelegate(QListView *view)
        : QStyledItemDelegate(view)
        , view(view)
    {
    }

    // The option and index are ignored: every entry asks for the full grid size, which the uniform
    // item sizes then apply to all.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return view->gridSize(); }

private:
    QListView *view;
};

} // namespace

// Members are built in declaration order, which puts m_catalogue before the navigator and the file
// actions that take it.
PhotoView::PhotoView(MediaCatalogue::Kind kind, QWidget *parent)
    : QListView(parent)
    , m_catalogue(new MediaCatalogue(kind, this))
    , navigator(std::make_unique<CatalogueNavigator>(m_catalogue))
    , prompts(QtPrompts::instance())
    , fileActions(this, m_catalogue->thumbnails())
{
    // An autosave failure gets the same warning as a failed saveData.
    connect(m_catalogue, &MediaCatalogue::autosaveFailed, this, &PhotoView::warnNotSaved);
    // Removing rows is what can turn the persistent hovered index invalid, so each removal is
    // checked.
    connect(m_catalogue, &QAbstractItemModel::rowsRemoved, this, &PhotoView::hoveredEntryMayHaveGone);

    setModel(m_catalogue);
    setItemDelegate(new GridCellDelegate(this));
    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // The cells are 4 pixels wider and 16 pixels taller than the 144 pixel thumbnails; the extra
    // height holds the file name.
    setGridSize(QSize(148, 160));
    setIconSize(QSize(144, 144));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking delivers moves with no button held, which the hover reports need.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PhotoView::ShowContextMenu);

    openAction = new QAction(this);
    openAction->setObjectName("openAction");
    saveAsAction = new QAction(this);
    saveAsAction->setObjectName("saveAsAction");
    saveAllAction = new QAction(this);
    saveAllAction->setObjectName("saveAllAction");
    copyAction = new QAction(this);
    copyAction->setObjectName("copyAction");
    deleteAction = new QAction(this);
    deleteAction->setObjectName("deleteAction");
    deleteAllAction = new QAction(this);
    deleteAllAction->setObjectName("deleteAllAction");
    // The actions get their texts only here, so retranslateUi is the one place that sets them.
    retranslateUi();
}

PhotoView::~PhotoView()
{
    // The windows step through the catalogue, so none may outlive it. They are not asked
    // about annotations: the list goes only when the program ends, and closing the main
    // window has already offered each of them its prompt.
    navigator->closeAll();
    saveData();
}

MediaCatalogue *PhotoView::catalogue() const
{
    return m_catalogue;
}

void PhotoView::retranslateUi()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    saveAllAction->setText(tr("Save All"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
}

void PhotoView::setPrompts(std::shared_ptr<Prompts> newPrompts)
{
    // orStandard turns a null argument into the standard dialogs; the file actions get the same
    // object. Preview windows already open keep the prompts they were given.
    prompts = QtPrompts::orStandard(std::move(newPrompts));
    fileActions.setPrompts(prompts);
}

bool PhotoView::isVideoList() const
{
    return m_catalogue->kind() == MediaCatalogue::Kind::Videos;
}

void PhotoView::new_file(const QString &path)
{
    m_catalogue->add(path);
}

void PhotoView::loadData()
{
    WaitCursor wait;
    m_catalogue->load();
}

bool PhotoView::saveData()
{
    bool saved = false;
    {
        // The inner scope ends the wait cursor before any warning opens, so the dialog does not
        // appear under a busy pointer.
        WaitCursor wait;
        saved = m_catalogue->save();
    }
    if (!saved)
        warnNotSaved(m_catalogue->catalogPath(), m_catalogue->errorString());
    return saved;
}

void PhotoView::warnNotSaved(const QString &path, const QString &reason)
{
    prompts->warning(this, tr(""), tr("Cannot write file %1: %2.").arg(QDir::toNativeSeparators(path), reason));
}

void PhotoView::OpenItem(const QModelIndex &index)
{
    // An index past the catalogue's last row is ignored.
    if (!index.isValid() || index.row() >= m_catalogue->rowCount())
        return;
    if (!isVideoList()) {
        showPhotoWindow(index.row());
        return;
    }
    const QString path = index.data(MediaCatalogue::PathRole).toString();
    // The video's path is the entry's path with its last four characters replaced by the video
    // suffix; e.g. "clip.jpg" becomes "clip" plus the suffix. A path shorter than four characters
    // gives the suffix alone.
    fileActions.openVideo(path.left(qMax(0, path.size() - 4)) + QLatin1String(ProductInfo::videoSuffix));
}

void PhotoView::showPhotoWindow(int row)
{
    // One window per photo: a photo shown already gets its window back, maximised.
    if (PreviewWindow *open = navigator->windowFor(m_catalogue->pathAt(row))) {
        // Only another active window is minimised; the photo's own window is then maximised and
        // brought to the front.
        QWidget *active = QApplication::activeWindow();
        if (active && active != open)
            active->showMinimized();
        open->showMaximized();
        open->raise();
        open->activateWindow();
        return;
    }
    // The new window has no parent, so it is a top-level window; it gets the row and steps through
    // the catalogue with the shared navigator.
    auto *window = new PreviewWindow(nullptr, *navigator, row);
    window->setPrompts(prompts);
    window->showNormal();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Opens the current index, not the entry under the pointer.
    OpenItem(currentIndex());
    event->accept();
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    // Each move reports again, even over the same entry; the persistent index keeps following the
    // entry when rows before it go.
    const QModelIndex index = indexAt(event->pos());
    hovering = index.isValid();
    hovered = index;
    if (hovering)
        emit mouseInItem(index.data(MediaCatalogue::PathRole).toString());
    else
        emit mouseOutItem();
}

void PhotoView::hoveredEntryMayHaveGone()
{
    // Whatever shows the entry's picture must not go on showing a file that is gone.
    if (!hovering || hovered.isValid())
        return;
    hovering = false;
    emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace take the selection out of the list and are accepted, so the parents do
    // not see them.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        remove_selected_items();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    // Let the parents see the key as well.
    event->ignore();
}

void PhotoView::enterEvent(QEvent *)
{
}

void PhotoView::leaveEvent(QEvent *)
{
    hovering = false;
    hovered = QPersistentModelIndex();
    emit mouseOutItem();
}

void PhotoView::remove_selected_items()
{
    QList<int> rows;
    // One row per selected index; with nothing selected no question is asked.
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    // Declining leaves the list as it is.
    if (!prompts->question(this, tr("Remove Pictures"), tr("Do you really want to remove the selected photos?")))
        return;
    m_catalogue->removeEntries(rows);
}

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    // Without a current entry no menu appears.
    if (!currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(openAction);
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    // Copy is offered only in photo lists.
    if (!isVideoList())
        menu.addAction(copyAction);
    menu.addAction(deleteAction);
    menu.addAction(deleteAllAction);

    // Taken before the menu runs: the commands act on the entry that was clicked.
    const QPersistentModelIndex index = indexAt(pos);
    const QAction *chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    // Save All and Delete All act on the whole list, so they run before the clicked entry is
    // checked.
    if (chosen == saveAllAction) {
        saveAllEntries();
        return;
    }
    if (chosen == deleteAllAction) {
        deleteAllEntries();
        return;
    }
    // A click on empty space, or an entry that left the list while the menu was open, ends here.
    if (!index.isValid())
        return;
    const QString path = index.data(MediaCatalogue::PathRole).toString();
    if (chosen == openAction)
        OpenItem(index);
    else if (chosen == saveAsAction)
        fileActions.saveAs(path);
    else if (chosen == copyAction)
        fileActions.copyPicture(path);
    else if (chosen == deleteAction)
        deleteEntry(index);
}

void PhotoView::deleteEntry(const QModelIndex &index)
{
    // The path is read before the row goes, since afterwards the index no longer names this entry.
    const QString path = index.data(MediaCatalogue::PathRole).toString();
    m_catalogue->removeEntries({index.row()});
    fileActions.deleteFiles({path});
}

void PhotoView::deleteAllEntries()
{
    // The paths are taken before removeAll empties the catalogue.
    const QStringList paths = m_catalogue->paths();
    m_catalogue->removeAll();
    fileActions.deleteFiles(paths);
}

void PhotoView::saveAllEntries()
{
    qCDebug(logWindow) << "Photo dir = " << GlobalSettings::instance()->photoDir;
    fileActions.saveAll(m_catalogue->paths());
}
