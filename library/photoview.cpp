#include "library/photoview.h"

#include "annotate/previewwindow.h"
#include "app/globalsettings.h"
#include "app/productinfo.h"
#include "library/photo.h"
#include "library/player.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

const int thumbnailWidth = 144;
// Pictures larger than this are refused rather than decoded: a damaged or hostile
// header must not make us allocate without bound.
const int maxImageSide = 32768;
const qint64 maxImagePixels = qint64(128) * 1024 * 1024;

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

bool isVideoPath(const QString &path)
{
    return path.endsWith(QLatin1String(ProductInfo::videoSuffix), Qt::CaseSensitive);
}

// A video's thumbnail is made from the still picture that capture leaves beside it.
QString thumbnailSource(const QString &fullPath)
{
    if (isVideoPath(fullPath))
        return fullPath.left(fullPath.size() - 3) + QLatin1String("jpg");
    return fullPath;
}

QImage loadBoundedImage(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxImageSide || size.height() > maxImageSide
        || qint64(size.width()) * size.height() > maxImagePixels)
        return QImage();
    return reader.read();
}

bool writeImageAtomically(const QImage &image, const QString &path, int quality)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    QSaveFile file(path);
    if (format.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    // Left uncommitted, the temporary file is discarded and the target never half-written.
    return image.save(&file, format.constData(), quality) && file.commit();
}

bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
    , model(new QStandardItemModel(this))
{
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
}

bool PhotoView::appendIcon(Photo *photo)
{
    const QString fullPath = photo->get_fullpath();
    const QString source = thumbnailSource(fullPath);
    const QString thumbnailPath = dataDirectory() + "/" + QFileInfo(source).fileName();

    if (!QFile::exists(thumbnailPath)) {
        const QImage picture = loadBoundedImage(source);
        if (!picture.isNull()) {
            QDir().mkpath(dataDirectory());
            writeImageAtomically(picture.scaledToWidth(thumbnailWidth, Qt::FastTransformation),
                                 thumbnailPath, -1);
        }
    }

    const QImage thumbnail = loadBoundedImage(thumbnailPath);
    auto *item = new QStandardItem(thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail)),
                                   QFileInfo(fullPath).fileName());
    item->setToolTip(fullPath);
    // Every entry claims the whole grid cell. The list lays out uniform items by the
    // size of its last entry, so a short thumbnail there (a wide photo) would cut off
    // the file names under taller thumbnails.
    item->setSizeHint(gridSize());
    model->appendRow(item);
    photos.append(photo);
    return true;
}

bool PhotoView::saveData()
{
    QDir().mkpath(dataDirectory());
    const QString path = catalogPath();
    // Written beside the old catalogue and renamed over it, so that the file on disk
    // is always a whole catalogue, the old one or the new one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out << qint32(photos.size());
        {
            WaitCursor wait;
            for (const Photo *photo : qAsConst(photos)) {
                if (QFile::exists(photo->get_fullpath()))
                    out << *photo;
            }
        }
        if (out.status() != QDataStream::Ok)
            file.cancelWriting();
        if (file.commit())
            return true;
    }
    QMessageBox::warning(this, tr(""),
                         tr("Cannot write file %1: %2.")
                             .arg(QDir::toNativeSeparators(path), file.errorString()),
                         QMessageBox::Ok);
    return false;
}

void PhotoView::loadData()
{
    QDir().mkpath(dataDirectory());
    QFile file(catalogPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    WaitCursor wait;
    // The count is only a hint; the smallest record (two null strings) takes 8 bytes.
    photos.reserve(int(qBound<qint64>(0, count, file.bytesAvailable() / 8)));
    while (!in.atEnd()) {
        auto photo = std::make_unique<Photo>();
        in >> *photo;
        // A record cut short or with an impossible length ends the catalogue.
        if (in.status() != QDataStream::Ok)
            break;
        if (QFile::exists(photo->get_fullpath()))
            appendIcon(photo.release());
    }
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
    const QString videoPath = path.left(qMax(0, path.size() - 4)) + QLatin1String(ProductInfo::videoSuffix);
    auto *player = new Player(this, videoPath);
    player->showNormal();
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
    const auto answer = QMessageBox::question(this, tr("Remove Pictures"),
                                              tr("Do you really want to remove the selected photos?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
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
}

void PhotoView::clearEntries()
{
    model->removeRows(0, model->rowCount());
    qDeleteAll(photos);
    photos.clear();
}

void PhotoView::deleteEntryFiles(const QString &path)
{
    QFile::remove(path);
    QFile::remove(dataDirectory() + "/" + QFileInfo(path).fileName());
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
        saveEntryAs(path);
    else if (chosen == copyAction)
        copyEntry(path);
    else if (chosen == deleteAction)
        deleteEntry(index);
}

void PhotoView::copyEntry(const QString &path)
{
    const QImage picture = loadBoundedImage(path);
    if (!picture.isNull())
        QApplication::clipboard()->setImage(picture);
}

void PhotoView::deleteEntry(const QModelIndex &index)
{
    const QString path = index.data(Qt::ToolTipRole).toString();
    removeEntry(index.row());
    deleteEntryFiles(path);
}

void PhotoView::deleteAllEntries()
{
    for (const Photo *photo : qAsConst(photos))
        deleteEntryFiles(photo->get_fullpath());
    clearEntries();
}

void PhotoView::saveAllEntries()
{
    qDebug() << "Photo dir = " << GlobalSettings::instance()->photoDir;
    const QString dir = QFileDialog::getExistingDirectory(
        this, "Photo", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString source = model->item(row)->toolTip();
        const QString target = dir + "/" + QFileInfo(source).fileName();
        // Exporting into the entry's own folder must not delete the entry's file.
        if (isSameFile(source, target) || !QFile::exists(source))
            continue;
        QFile::remove(target);
        QFile::copy(source, target);
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

void PhotoView::saveEntryAs(const QString &path)
{
    QString startDir;
    QString filter;
    if (isVideoPath(path)) {
        startDir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        filter = "Movies (*.avi)";
    } else {
        startDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        filter = "*.jpg;;*.bmp;;*.png;;*.tif";
    }
    const QString target = QFileDialog::getSaveFileName(this, QString(), startDir, filter);
    // The entry's own file as the target: it stays as it is.
    if (target.isEmpty() || isSameFile(path, target) || !QFile::exists(path))
        return;

    if (path.right(3) != target.right(3)) {
        // Converted through a picture; a file that cannot be read replaces nothing.
        const QImage picture = loadBoundedImage(path);
        if (picture.isNull())
            return;
        QFile::remove(target);
        picture.save(target, nullptr, 90);
        return;
    }
    QFile::remove(target);
    if (!QFile::copy(path, target))
        QFile::rename(path, target);
}
