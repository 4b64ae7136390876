#include "library/photoview.h"

#include "annotate/previewwindow.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "common/photo.h"
#include "common/productinfo.h"
#include "common/qtprompts.h"
#include "library/cataloguefile.h"
#include "library/thumbnailmaker.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
    , model(new QStandardItemModel(this))
    , prompts(QtPrompts::instance())
    , thumbnails(dataDirectory())
    , thumbnailMaker(new ThumbnailMaker(thumbnails, this))
    , catalogueTimer(new QTimer(this))
    , fileActions(this, thumbnails)
{
    connect(thumbnailMaker, &ThumbnailMaker::ready, this, &PhotoView::showThumbnail);
    catalogueTimer->setObjectName("catalogueTimer");
    catalogueTimer->setSingleShot(true);
    catalogueTimer->setInterval(catalogueDelayMs);
    connect(catalogueTimer, &QTimer::timeout, this, [this] { writeCatalogue(false); });

    setModel(model);
    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(148, 160));
    setIconSize(QSize(144, 144));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    retranslateUi();
}

PhotoView::~PhotoView()
{
    closePreviewWindows();
    saveData();
    qDeleteAll(photos);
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
    prompts = QtPrompts::orStandard(std::move(newPrompts));
    fileActions.setPrompts(prompts);
}

const QList<Photo *> &PhotoView::photoList() const
{
    return photos;
}

QString PhotoView::dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PhotoView::catalogPath() const
{
    return dataDirectory() + "/" + objectName() + ".db";
}

bool PhotoView::isVideoList() const
{
    return objectName() == QLatin1String("VideolistView");
}

void PhotoView::new_file(const QString &path)
{
    appendIcon(new Photo(path));
    catalogueChanged();
}

bool PhotoView::appendIcon(Photo *photo)
{
    const QString fullPath = photo->get_fullpath();
    auto *item = new QStandardItem(placeholderIcon(), QFileInfo(fullPath).fileName());
    item->setToolTip(fullPath);
    // Every entry claims the whole grid cell. The list lays out uniform items by the
    // size of its last entry, so a short thumbnail there (a wide photo) would cut off
    // the file names under taller thumbnails.
    item->setSizeHint(gridSize());
    model->appendRow(item);
    photos.append(photo);
    // The thumbnail is made (or read) off the window thread and replaces the placeholder.
    QList<QPersistentModelIndex> &waiting = awaitingThumbnail[fullPath];
    waiting.append(QPersistentModelIndex(item->index()));
    if (waiting.size() == 1)
        thumbnailMaker->request(fullPath);
    return true;
}

void PhotoView::showThumbnail(const QString &mediaPath, const QImage &thumbnail)
{
    const QIcon icon = thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail));
    for (const QPersistentModelIndex &index : awaitingThumbnail.take(mediaPath)) {
        if (index.isValid())
            model->setData(index, icon, Qt::DecorationRole);
    }
}

int PhotoView::pendingThumbnails() const
{
    int count = 0;
    for (const QList<QPersistentModelIndex> &indexes : awaitingThumbnail) {
        for (const QPersistentModelIndex &index : indexes)
            count += index.isValid();
    }
    return count;
}

QIcon PhotoView::placeholderIcon()
{
    // A blank frame of a thumbnail's usual size, until the picture is ready.
    static const QIcon placeholder = [] {
        QPixmap pixmap(ThumbnailStore::width, ThumbnailStore::width * 3 / 4);
        pixmap.fill(QColor(224, 224, 224));
        QPainter painter(&pixmap);
        painter.setPen(QColor(192, 192, 192));
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        return QIcon(pixmap);
    }();
    return placeholder;
}

bool PhotoView::saveData()
{
    return writeCatalogue(true);
}

void PhotoView::catalogueChanged()
{
    // Not restarted by further changes: a long burst (a timed series) is written every
    // catalogueDelayMs, not only when it ends.
    if (!catalogueTimer->isActive())
        catalogueTimer->start();
}

bool PhotoView::writeCatalogue(bool requested)
{
    catalogueTimer->stop();
    QDir().mkpath(dataDirectory());
    CatalogueFile catalogue(catalogPath());
    bool written = false;
    {
        // The writes behind the user's work do not show the busy pointer at every photo.
        std::optional<WaitCursor> wait;
        if (requested)
            wait.emplace();
        written = catalogue.write(photos);
    }
    if (written) {
        catalogueWarned = false;
        return true;
    }
    // Written after every change, a catalogue that cannot be written warns once, not
    // at every photo.
    if (requested || !catalogueWarned) {
        catalogueWarned = true;
        prompts->warning(this, tr(""),
                         tr("Cannot write file %1: %2.")
                             .arg(QDir::toNativeSeparators(catalogue.path()), catalogue.errorString()));
    }
    return false;
}

void PhotoView::loadData()
{
    QDir().mkpath(dataDirectory());
    WaitCursor wait;
    std::vector<std::unique_ptr<Photo>> records = CatalogueFile(catalogPath()).read();
    photos.reserve(photos.size() + int(records.size()));
    for (std::unique_ptr<Photo> &photo : records)
        appendIcon(photo.release());
}

void PhotoView::OpenItem(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= photos.size())
        return;
    const QString path = index.data(Qt::ToolTipRole).toString();
    if (!isVideoList()) {
        showPhotoWindow(index.row());
        return;
    }
    fileActions.openVideo(path.left(qMax(0, path.size() - 4)) + QLatin1String(ProductInfo::videoSuffix));
}

void PhotoView::showPhotoWindow(int row)
{
    // One window per photo: a photo shown already gets its window back, maximised.
    const QString key = photos.at(row)->get_fullpath();
    if (PreviewWindow *open = previews.value(key)) {
        QWidget *active = QApplication::activeWindow();
        if (active && active != open)
            active->showMinimized();
        open->showMaximized();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new PreviewWindow(nullptr, photos, row, previews);
    window->setPrompts(prompts);
    window->showNormal();
    previews.insert(key, window);
    previewWindows.removeAll(nullptr);
    previewWindows.append(window);
}

void PhotoView::closePreviewWindows()
{
    // The windows point into photos and previews, so none may outlive them. They are not
    // asked about annotations: the list goes only when the program ends, and closing the
    // main window has already offered each of them its prompt.
    const QList<QPointer<PreviewWindow>> windows = previewWindows;
    previewWindows.clear();
    for (const QPointer<PreviewWindow> &window : windows) {
        if (!window)
            continue;
        window->closeWithoutPrompt();
        // At once: the deletion that closing schedules would come after the records are gone.
        delete window.data();
    }
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    OpenItem(currentIndex());
    event->accept();
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouseInItem(index.data(Qt::ToolTipRole).toString());
    else
        emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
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
    emit mouseOutItem();
}

void PhotoView::remove_selected_items()
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    if (!prompts->question(this, tr("Remove Pictures"), tr("Do you really want to remove the selected photos?")))
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() == photos.size()) {
        clearEntries();
        return;
    }
    // From the highest row down, so the rows still to go keep their numbers.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        removeEntry(*it);
}

void PhotoView::removeEntry(int row)
{
    model->removeRow(row);
    delete photos.takeAt(row);
    catalogueChanged();
}

void PhotoView::clearEntries()
{
    model->removeRows(0, model->rowCount());
    qDeleteAll(photos);
    photos.clear();
    catalogueChanged();
}

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    if (!currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(openAction);
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    if (!isVideoList())
        menu.addAction(copyAction);
    menu.addAction(deleteAction);
    menu.addAction(deleteAllAction);

    // Taken before the menu runs: the commands act on the entry that was clicked.
    const QPersistentModelIndex index = indexAt(pos);
    const QAction *chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == saveAllAction) {
        saveAllEntries();
        return;
    }
    if (chosen == deleteAllAction) {
        deleteAllEntries();
        return;
    }
    if (!index.isValid())
        return;
    const QString path = index.data(Qt::ToolTipRole).toString();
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
    const QString path = index.data(Qt::ToolTipRole).toString();
    removeEntry(index.row());
    fileActions.deleteFiles({ path });
}

void PhotoView::deleteAllEntries()
{
    QStringList paths;
    for (const Photo *photo : qAsConst(photos))
        paths << photo->get_fullpath();
    clearEntries();
    fileActions.deleteFiles(paths);
}

void PhotoView::saveAllEntries()
{
    qCDebug(logWindow) << "Photo dir = " << GlobalSettings::instance()->photoDir;
    QStringList paths;
    for (int row = 0; row < model->rowCount(); ++row)
        paths << model->item(row)->toolTip();
    fileActions.saveAll(paths);
}
