/*
 * Exercises PhotoView, a list of photos or videos kept in a MediaCatalogue, through its key
 * handling, context menu and public calls, against real files in a temporary folder. Each test
 * starts from a fresh home, media folder and FakePrompts, and every view made by makeView shares
 * that FakePrompts. Answers to questions and dialogs are queued before the action that asks for
 * them, and cleanup fails the test if any queued answer went unused. Thumbnails are made on
 * another thread and catalogue writes are delayed, so checks on them wait with QTRY or
 * waitForThumbnails rather than reading at once. Watched-folder tests wait for folderWatched
 * before touching the disk, so that no change is missed.
 */
#include "annotate/diagramscene.h"
#include "annotate/previewwindow.h"
#include "common/atomicfile.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "library/cataloguefile.h"
#include "library/photoview.h"
#include "library/player.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/listpointer.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using Kind = FakePrompts::Kind;

// Records the URLs the view asks the desktop to open, instead of opening them.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in arrival order. The Save All test compares it with the single
    // folder it expects to see opened.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler reaches this slot by its name "open", so the name and the
    // one QUrl argument must stay as they are.
    void open(const QUrl &url) { urls << url; }
};

class TestPhotoView : public QObject
{
    Q_OBJECT
private:
    // Replaced in init before each test. The folder goes with its files when the pointer is reset
    // or destroyed.
    std::unique_ptr<QTemporaryDir> media;
    // Shared with every view makeView makes.
    std::shared_ptr<FakePrompts> prompts;

    // Parent folders are made first, so names such as "a/twin.jpg" work. The image format follows
    // the suffix given. qFatal stops the whole run, since a missing source file would make every
    // later check meaningless.
    QString makePhoto(const QString &name, const QSize &size = QSize(320, 240), QColor color = Qt::blue)
    {
        const QString path = media->filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Writes a red 640x480 still beside a small fake .mp4 of the same base name and returns the
    // .mp4 path. The tests expect the video's thumbnail and its trash handling to follow that
    // still.
    QString makeVideo(const QString &baseName)
    {
        makePhoto(baseName + ".jpg", QSize(640, 480), Qt::red);
        const QString path = media->filePath(baseName + ".mp4");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("video bytes");
        return path;
    }

    // The name "VideolistView" gives a video catalogue, and any other name gives a photo
    // catalogue. The object name also names the catalogue file on disk, as the test at 422 reads
    // it. The width fits three 148-wide grid cells plus 40. The height gives at least two 160-high
    // rows, (0+2)/3 = 0 raised to 2 making 340, and with entriesHint 7 it is 3 rows, or 500.
    std::unique_ptr<PhotoView> makeView(const QString &name, int entriesHint = 0)
    {
        auto view = std::make_unique<PhotoView>(name == "VideolistView" ? MediaCatalogue::Kind::Videos
                                                                        : MediaCatalogue::Kind::Photos);
        view->setObjectName(name);
        view->setPrompts(prompts);
        view->resize(148 * 3 + 40, 160 * qMax(2, (entriesHint + 2) / 3) + 20);
        return view;
    }

    // Thumbnails are keyed by bare file name alone, so photos of the same name in different
    // folders map to one thumbnail file.
    static QString thumbnailPath(const QString &fileName) { return MediaCatalogue::dataDirectory() + "/" + fileName; }

    // Where the desktop trash keeps a file of that name moved into it.
    static QString trashedPath(const QString &fileName)
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/" + fileName;
    }

    // The thumbnails are made off the window thread; this waits until every entry shows its own.
    static void waitForThumbnails(PhotoView &view) { QTRY_COMPARE_WITH_TIMEOUT(view.catalogue()->pendingThumbnails(), 0, 20000); }

    // The colour in the middle of the icon the entry at row shows.
    static QColor iconColour(PhotoView &view, int row)
    {
        // The model() call is qualified with QListView so that it reaches the list view's model
        // whatever PhotoView itself declares under that name. The other helpers call it the same
        // way.
        const QIcon icon = view.QListView::model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        // The centre pixel is taken so that a thumbnail shorter than 144 still yields a pixel of
        // the picture. A null image gives an invalid QColor.
        const QImage image = icon.pixmap(144, 144).toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Whether two colours differ by no more than JPEG coding makes them.
    static bool isNear(const QColor &shown, const QColor &wanted)
    {
        // Each channel may be off by up to 15. For example, 250,3,2 still counts as pure red
        // 255,0,0.
        return qAbs(shown.red() - wanted.red()) < 16 && qAbs(shown.green() - wanted.green()) < 16
            && qAbs(shown.blue() - wanted.blue()) < 16;
    }

    // The display text of every row, in row order, which is what a user reads in the list.
    static QStringList texts(PhotoView &view)
    {
        QStringList result;
        QAbstractItemModel *m = view.QListView::model();
        for (int row = 0; row < m->rowCount(); ++row)
            result << m->index(row, 0).data().toString();
        return result;
    }

    // The file names of the catalogue's records, in catalogue order. Comparing these checks the
    // stored data rather than what the view draws.
    static QStringList recordNames(const PhotoView &view)
    {
        QStringList result;
        for (const QString &path : view.catalogue()->paths())
            result << QFileInfo(path).fileName();
        return result;
    }

    // The preview windows open in the application.
    static QList<QPointer<PreviewWindow>> openPreviewWindows()
    {
        // Preview windows opened by OpenItem appear as top-level widgets, so they are found there
        // rather than as children of the view.
        QList<QPointer<PreviewWindow>> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<PreviewWindow *>(widget))
                found << window;
        }
        return found;
    }

    // Five photos in the list, named p0.jpg to p4.jpg.
    QStringList fillFive(PhotoView &view)
    {
        // It waits for every thumbnail, so that later hover, pixel or menu checks do not race the
        // thumbnail thread. The returned paths match rows 0 to 4.
        QStringList paths;
        for (int i = 0; i < 5; ++i) {
            paths << makePhoto(QString("p%1.jpg").arg(i));
            view.new_file(paths.last());
        }
        waitForThumbnails(view);
        return paths;
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }
    void init()
    {
        // Each test gets its own home, media folder and prompts, so thumbnails, catalogue files,
        // trash contents and queued answers from one test never reach another.
        TestEnvironment::resetHome();
        media = std::make_unique<QTemporaryDir>();
        QVERIFY(media->isValid());
        prompts = std::make_shared<FakePrompts>();
    }

    void cleanup()
    {
        // Every answer a test queued must have been asked for.
        QCOMPARE(prompts->pending(), 0);
    }

    // The grid of 148x160 is the cell size makeView sizes its windows by. The action texts here
    // are the ones ListPointer::runMenu chooses by elsewhere in these tests.
    void constructor_setsViewSettingsAndActionTexts()
    {
        PhotoView view(MediaCatalogue::Kind::Photos);
        QCOMPARE(view.viewMode(), QListView::IconMode);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view.movement(), QListView::Static);
        QCOMPARE(view.resizeMode(), QListView::Adjust);
        QCOMPARE(view.gridSize(), QSize(148, 160));
        QCOMPARE(view.iconSize(), QSize(144, 144));
        QVERIFY(view.uniformItemSizes());
        QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(view.hasMouseTracking());
        QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
        QStringList texts;
        for (const char *name : {"openAction", "saveAsAction", "saveAllAction", "copyAction", "deleteAction",
                                 "deleteAllAction"})
            texts << view.findChild<QAction *>(name)->text();
        QCOMPARE(texts, QStringList({"Open", "Save as", "Save All", "Copy", "Delete", "Delete All"}));
    }

    void newFile_makesThumbnail144WideAndShowsNameAndPath()
    {
        const QString path = makePhoto("shot.jpg", QSize(400, 300));
        auto view = makeView("PhotolistView");
        view->new_file(path);
        // Listed at once, with its name, while the thumbnail is being made.
        QCOMPARE(texts(*view), QStringList({"shot.jpg"}));
        waitForThumbnails(*view);

        const QImage thumbnail(thumbnailPath("shot.jpg"));
        // 400x300 scaled to a width of 144 gives 300 * 144 / 400 = 108 in height.
        QCOMPARE(thumbnail.size(), QSize(144, 108));
        const QModelIndex index = view->QListView::model()->index(0, 0);
        QCOMPARE(index.data().toString(), QString("shot.jpg"));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), path);
        QCOMPARE(index.data(MediaCatalogue::PathRole).toString(), path);
        QVERIFY(!index.data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(view->catalogue()->rowCount(), 1);
        QCOMPARE(view->catalogue()->pathAt(0), path);
        // A newly added entry carries no caption.
        QVERIFY(view->catalogue()->photoAt(0).caption().isNull());
    }

    // A 10x10 green thumbnail already sits under the name. Neither of the two photos named
    // same.jpg replaces it: its size and modification time stay as they were. Both photos are
    // still listed.
    void existingThumbnail_isReusedUnchanged()
    {
        QDir().mkpath(MediaCatalogue::dataDirectory());
        QImage old(10, 10, QImage::Format_RGB32);
        old.fill(Qt::green);
        QVERIFY(old.save(thumbnailPath("same.jpg")));
        const QDateTime written = QFileInfo(thumbnailPath("same.jpg")).lastModified();

        auto view = makeView("PhotolistView");
        view->new_file(makePhoto("same.jpg"));
        view->new_file(makePhoto("other/same.jpg", QSize(200, 100)));
        waitForThumbnails(*view);
        QCOMPARE(QImage(thumbnailPath("same.jpg")).size(), QSize(10, 10));
        QCOMPARE(QFileInfo(thumbnailPath("same.jpg")).lastModified(), written);
        QCOMPARE(view->catalogue()->rowCount(), 2);
    }

    void photosOfTheSameName_shareTheThumbnailMadeFirst()
    {
        auto view = makeView("PhotolistView");
        view->new_file(makePhoto("a/twin.jpg", QSize(288, 144)));
        view->new_file(makePhoto("b/twin.jpg", QSize(144, 144)));
        waitForThumbnails(*view);
        // The first photo, 288x144, scales to 144x72, while the second would give 144x144. 144x72
        // therefore shows that the thumbnail made first is the one kept.
        QCOMPARE(QImage(thumbnailPath("twin.jpg")).size(), QSize(144, 72));
    }

    void video_thumbnailComesFromItsStill()
    {
        const QString video = makeVideo("clip");
        auto view = makeView("VideolistView");
        view->new_file(video);
        waitForThumbnails(*view);
        // The 640x480 still scales to 144x108 and is stored under the still's name. Nothing is
        // stored under the video's name, while the row shows the video's own name and path.
        QCOMPARE(QImage(thumbnailPath("clip.jpg")).size(), QSize(144, 108));
        QVERIFY(!QFile::exists(thumbnailPath("clip.mp4")));
        const QModelIndex index = view->QListView::model()->index(0, 0);
        QCOMPARE(index.data().toString(), QString("clip.mp4"));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), video);
    }

    void videoWithoutStill_listedWithEmptyIcon()
    {
        const QString video = media->filePath("lonely.mp4");
        QFile file(video);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto view = makeView("VideolistView");
        view->new_file(video);
        waitForThumbnails(*view);
        QCOMPARE(view->catalogue()->rowCount(), 1);
        QVERIFY(view->QListView::model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // An empty video with no still is still listed, but with a null icon, and no thumbnail
        // file of any lonely name is made.
        QVERIFY(QDir(MediaCatalogue::dataDirectory()).entryList({"lonely*"}).isEmpty());
    }

    void destruction_writesTheCatalogue()
    {
        // The inner scope destroys the first view. The second view, of the same object name, then
        // loads what the destructor wrote.
        const QString a = makePhoto("a.jpg");
        {
            auto view = makeView("PhotolistView");
            view->new_file(a);
        }
        auto again = makeView("PhotolistView");
        again->loadData();
        QCOMPARE(recordNames(*again), QStringList({"a.jpg"}));
        QCOMPARE(texts(*again), QStringList({"a.jpg"}));
    }

    // The entries of a list's catalogue as it is on disk now, as a session after a crash reads it.
    static QStringList catalogueOnDisk(const PhotoView &view)
    {
        // The file is read directly rather than through the view, so only what has already been
        // written counts.
        QStringList names;
        for (const Photo &photo : CatalogueFile(view.catalogue()->catalogPath()).read())
            names << QFileInfo(photo.get_fullpath()).fileName();
        return names;
    }

    void catalogue_isOnDiskSoonAfterEveryChange()
    {
        auto view = makeView("PhotolistView");
        // A burst, as a timed series takes them.
        QStringList names;
        for (int i = 0; i < 30; ++i) {
            // Zero-padded names, s00 to s29. The comparison is ordered, so the file must keep the
            // order the entries were added in.
            names << QString("s%1.jpg").arg(i, 2, 10, QChar('0'));
            view->new_file(makePhoto(names.last()));
        }
        // This is checked while the view still lives: the writes must come from the changes
        // themselves, not from destruction.
        QTRY_COMPARE_WITH_TIMEOUT(catalogueOnDisk(*view), names, 5000);

        // Taken out with the Delete key, then one more photo.
        view->selectionModel()->select(view->QListView::model()->index(0, 0), QItemSelectionModel::Select);
        prompts->answerQuestion(true);
        QTest::keyClick(view.get(), Qt::Key_Delete);
        // Mirrors in the expected list the removal of row 0, which is s00.
        names.removeFirst();
        names << "late.jpg";
        view->new_file(makePhoto("late.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(catalogueOnDisk(*view), names, 5000);
    }

    void catalogue_thatCannotBeWritten_warnsOnceWhileTheListChanges()
    {
        auto view = makeView("PhotolistView");
        // A folder where the file belongs: no write can replace it.
        QVERIFY(QDir().mkpath(view->catalogue()->catalogPath()));
        prompts->acknowledge(Kind::Warning);
        view->new_file(makePhoto("a.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(prompts->asked(Kind::Warning).size(), 1, 5000);
        view->new_file(makePhoto("b.jpg"));
        // It waits three save delays, so any save caused by b.jpg has had time to fail. The
        // warning count must still be one.
        QTest::qWait(3 * MediaCatalogue::saveDelayMs);
        QCOMPARE(prompts->asked(Kind::Warning).size(), 1);
        QVERIFY(prompts->asked(Kind::Warning).first().text.contains(QDir::toNativeSeparators(view->catalogue()->catalogPath())));
        // Asked to save at the end, it says so again.
        prompts->acknowledge(Kind::Warning);
        QVERIFY(!view->saveData());
        QCOMPARE(prompts->asked(Kind::Warning).size(), 2);
        // Once the way is clear, the list is written whole.
        QVERIFY(QDir(view->catalogue()->catalogPath()).removeRecursively());
        // Destroying the view with the path now clear writes both entries. The file is found under
        // the view's object name in the data directory.
        view.reset();
        QCOMPARE(CatalogueFile(MediaCatalogue::dataDirectory() + "/PhotolistView.db").read().size(), 2);
    }

    void thumbnails_areMadeBehindTheListAndReplaceThePlaceholders()
    {
        auto view = makeView("PhotolistView");
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 30; ++i)
            view->new_file(makePhoto(QString("c%1.jpg").arg(i), QSize(1600, 1200), colours.at(i % 3)));
        // Every entry is listed before its thumbnail is ready.
        QCOMPARE(view->QListView::model()->rowCount(), 30);
        waitForThumbnails(*view);
        for (int i = 0; i < 30; ++i) {
            QVERIFY(QFile::exists(thumbnailPath(QString("c%1.jpg").arg(i))));
            const QColor shown = iconColour(*view, i);
            QVERIFY2(isNear(shown, colours.at(i % 3)), qPrintable(QString("entry %1 shows %2").arg(i).arg(shown.name())));
        }
    }

    void list_goneWhileThumbnailsAreMade_endsAtOnce()
    {
        auto view = makeView("PhotolistView");
        const QString big = makePhoto("big.jpg", QSize(2592, 1944));
        // 200 copies of a 2592x1944 picture are enough to keep the thumbnail thread busy well past
        // the reset.
        for (int i = 0; i < 200; ++i) {
            const QString path = media->filePath(QString("big%1.jpg").arg(i));
            QVERIFY(QFile::copy(big, path));
            view->new_file(path);
        }
        // Destroyed with most of them still to be made: the thread must not work through them all.
        view.reset();
        const int made = QDir(MediaCatalogue::dataDirectory()).entryList({"big*.jpg"}).size();
        QVERIFY2(made < 200, qPrintable(QString("%1 thumbnails made").arg(made)));
    }

    void hover_reportsOnEveryMoveAndOnLeaving()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QSignalSpy in(view.get(), &PhotoView::mouseInItem);
        QSignalSpy out(view.get(), &PhotoView::mouseOutItem);

        ListPointer::move(*view, ListPointer::centreOf(*view, 1));
        // A one-pixel move inside the same entry reports it again, which is why two of the three
        // reports name row 1.
        ListPointer::move(*view, ListPointer::centreOf(*view, 1) + QPoint(1, 1));
        ListPointer::move(*view, ListPointer::centreOf(*view, 3));
        QCOMPARE(in.count(), 3);
        QCOMPARE(in.at(0).at(0).toString(), paths.at(1));
        QCOMPARE(in.at(1).at(0).toString(), paths.at(1));
        QCOMPARE(in.at(2).at(0).toString(), paths.at(3));
        QCOMPARE(out.count(), 0);

        // A point two pixels in from the viewport's bottom-right corner. It is checked to hold no
        // entry rather than assumed to.
        const QPoint empty(view->viewport()->width() - 2, view->viewport()->height() - 2);
        QVERIFY(!view->indexAt(empty).isValid());
        ListPointer::move(*view, empty);
        QCOMPARE(out.count(), 1);

        // A Leave event sent directly reports the pointer out once more, even though it was
        // already over empty space.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view.get(), &leave);
        QCOMPARE(out.count(), 2);
        QCOMPARE(in.count(), 3);
    }

    void hover_entryThatLeavesTheList_reportsThePointerOut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("commandRow");
        QTest::addColumn<bool>("out");
        // The pointer rests on row 2. The report goes out only when that row itself leaves the
        // list. "key" and "disk" are the ways other than the menu.
        QTest::addRow("Delete of the hovered entry") << "Delete" << 2 << true;
        QTest::addRow("Delete of another entry") << "Delete" << 0 << false;
        QTest::addRow("Delete All") << "Delete All" << 0 << true;
        QTest::addRow("Delete key on the hovered entry") << "key" << 2 << true;
        QTest::addRow("its file deleted on disk") << "disk" << 2 << true;
    }

    void hover_entryThatLeavesTheList_reportsThePointerOut()
    {
        QFETCH(QString, command);
        QFETCH(int, commandRow);
        QFETCH(bool, out);
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        QSignalSpy watched(view->catalogue(), &MediaCatalogue::folderWatched);
        // The watch matters only for the "disk" row. Waiting for folderWatched keeps the file
        // removal from happening before the watch starts.
        view->catalogue()->watchFolder(media->path());
        QTRY_COMPARE(watched.count(), 1);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // A current entry is set because the context menu offers nothing without one, as the test
        // at 762 shows.
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        QSignalSpy reportedIn(view.get(), &PhotoView::mouseInItem);
        QSignalSpy reportedOut(view.get(), &PhotoView::mouseOutItem);
        ListPointer::move(*view, ListPointer::centreOf(*view, 2));
        QCOMPARE(reportedIn.count(), 1);

        if (command == "key") {
            view->selectionModel()->select(view->QListView::model()->index(commandRow, 0), QItemSelectionModel::Select);
            prompts->answerQuestion(true);
            QTest::keyClick(view.get(), Qt::Key_Delete);
        } else if (command == "disk") {
            QVERIFY(QFile::remove(paths.at(commandRow)));
            QTRY_COMPARE(view->catalogue()->rowCount(), 4);
        } else {
            ListPointer::runMenu(*view, ListPointer::centreOf(*view, commandRow), command);
        }
        // Every data row removes at least one entry, including "Delete of another entry", where
        // the hovered row stays and no out is reported.
        QVERIFY(view->catalogue()->rowCount() < 5);
        QCOMPARE(reportedOut.count(), out ? 1 : 0);
        QCOMPARE(reportedIn.count(), 1);
    }

    // Sets the file's time stamp an hour back, as a file kept for a while has.
    static void age(const QString &path)
    {
        // Used before a file meets a watched folder, so that its stamp lies an hour behind the
        // clock rather than fresh.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    void watchedFolder_fileRestoredFromTheTrashComesBackAndOneDeletedLeaves()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        for (const QString &path : paths)
            age(path);
        QSignalSpy watched(view->catalogue(), &MediaCatalogue::folderWatched);
        view->catalogue()->watchFolder(media->path());
        QTRY_COMPARE(watched.count(), 1);

        // Deleted in a file manager: the list lets it go.
        QString inTrash;
        // moveToTrash returns the trashed file's path in inTrash, which the restore below renames
        // back.
        QVERIFY(QFile::moveToTrash(paths.at(1), &inTrash));
        QTRY_COMPARE_WITH_TIMEOUT(recordNames(*view), QStringList({"p0.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}), 2000);
        QTRY_COMPARE(catalogueOnDisk(*view), QStringList({"p0.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
        // Restored from the trash: listed again, with its thumbnail.
        QVERIFY(QFile::rename(inTrash, paths.at(1)));
        // The restored file is added at the end of the list, not in its old place.
        QTRY_COMPARE_WITH_TIMEOUT(recordNames(*view),
                                  QStringList({"p0.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p1.jpg"}), 2000);
        waitForThumbnails(*view);
        // The restored p1.jpg, now row 4, shows the default blue of makePhoto.
        QVERIFY(isNear(iconColour(*view, 4), Qt::blue));
        QTRY_COMPARE(catalogueOnDisk(*view), QStringList({"p0.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p1.jpg"}));
        // Taken out with the Delete key, the file stays on disk and off the list.
        view->selectionModel()->select(view->QListView::model()->index(0, 0), QItemSelectionModel::Select);
        prompts->answerQuestion(true);
        QTest::keyClick(view.get(), Qt::Key_Delete);
        // p0.jpg, taken off with the Delete key, stays on disk. The rename makes p2 vanish and
        // renamed.jpg appear. p0 is not added back, since it never left or re-entered the folder.
        QVERIFY(QFile::rename(paths.at(2), media->filePath("renamed.jpg")));
        QTRY_COMPARE(recordNames(*view), QStringList({"p3.jpg", "p4.jpg", "p1.jpg", "renamed.jpg"}));
    }

    void watchedFolder_listsEachFileOnceAndOnlyWhenWhole()
    {
        auto view = makeView("PhotolistView");
        QSignalSpy watched(view->catalogue(), &MediaCatalogue::folderWatched);
        view->catalogue()->watchFolder(media->path());
        QTRY_COMPARE(watched.count(), 1);

        // A capture of the program's own, written through a temporary file and listed at once.
        const QString own = media->filePath("own.jpg");
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(AtomicFile::writeImage(picture, own));
        // Listed directly by new_file. The final check shows the watch does not add it a second
        // time.
        view->new_file(own);
        // A picture copied in slowly: never listed while it grows.
        QImage copiedPicture(640, 480, QImage::Format_RGB32);
        copiedPicture.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && copiedPicture.save(&buffer, "PNG"));
        QFile copy(media->filePath("copied.png"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // Five writes cover the file. For 1000 bytes the chunk is 201, written at 0, 201, 402, 603
        // and 804. The check is skipped after the last write because 804 + 201 >= 1000.
        const int chunk = bytes.size() / 5 + 1;
        for (int written = 0; written < bytes.size(); written += chunk) {
            copy.write(bytes.mid(written, chunk));
            copy.flush();
            // 700 ms apart, which is less than a settle time such as the 1000 used in the
            // FolderSnapshot tests, so the growing file is never left unchanged long enough.
            QTest::qWait(700);
            if (written + chunk < bytes.size())
                QCOMPARE(recordNames(*view), QStringList{"own.jpg"});
        }
        copy.close();
        QTRY_COMPARE_WITH_TIMEOUT(recordNames(*view), QStringList({"own.jpg", "copied.png"}), 10000);
        waitForThumbnails(*view);
        const QImage thumbnail(thumbnailPath("copied.png"));
        // The bottom row is checked because it comes from the last part of the file to be written.
        // A red bottom row shows the whole picture was read.
        QCOMPARE(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() - 1), QColor(Qt::red));
        // Checked again after the thumbnails, so a late second listing of either file would fail
        // here.
        QCOMPARE(recordNames(*view), QStringList({"own.jpg", "copied.png"}));
    }

    void watchedFolder_ofPhotosAndVideosAlike_givesEachListItsKind()
    {
        auto photos = makeView("PhotolistView");
        auto videos = makeView("VideolistView");
        QSignalSpy photosWatched(photos->catalogue(), &MediaCatalogue::folderWatched);
        QSignalSpy videosWatched(videos->catalogue(), &MediaCatalogue::folderWatched);
        const QString folder = media->filePath("both");
        QVERIFY(QDir().mkpath(folder));
        photos->catalogue()->watchFolder(folder);
        videos->catalogue()->watchFolder(folder);
        // Both catalogues watch the same folder, and each must take only the files of its own
        // kind.
        QTRY_VERIFY(photosWatched.count() == 1 && videosWatched.count() == 1);

        // Made elsewhere and moved in whole, as a restore from the trash does.
        makeVideo("clip");
        const QString shot = makePhoto("shot.png");
        // A hidden file, and a crash-safe write's temporary file, are not listed.
        QVERIFY(QFile::copy(shot, media->filePath(".hidden.jpg")));
        QVERIFY(QFile::copy(shot, media->filePath("shot.jpg.Xa12bC")));
        const QStringList moved = {shot, media->filePath(".hidden.jpg"), media->filePath("shot.jpg.Xa12bC"),
                                   media->filePath("clip.mp4")};
        for (const QString &path : moved) {
            age(path);
            QVERIFY(QFile::rename(path, folder + "/" + QFileInfo(path).fileName()));
        }
        QTRY_COMPARE(recordNames(*videos), QStringList{"clip.mp4"});
        QTRY_COMPARE(recordNames(*photos), QStringList{"shot.png"});
        waitForThumbnails(*videos);
        // The still is not in the watched folder yet, so the video has no icon.
        QVERIFY(videos->QListView::model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

        // Its still picture, come after it, is the video's thumbnail and no photo.
        age(media->filePath("clip.jpg"));
        QVERIFY(QFile::rename(media->filePath("clip.jpg"), folder + "/clip.jpg"));
        QTRY_VERIFY(isNear(iconColour(*videos, 0), Qt::red));
        // Gives a wrong listing of clip.jpg as a photo time to appear before the counts are
        // checked.
        QTest::qWait(500);
        QCOMPARE(recordNames(*photos), QStringList{"shot.png"});
        QCOMPARE(recordNames(*videos), QStringList{"clip.mp4"});
    }

    void watchedFolder_thatGoesAway_keepsItsEntriesAndIsFollowedWhenBack()
    {
        const QString folder = media->filePath("disk");
        const QStringList paths = {makePhoto("disk/a.jpg"), makePhoto("disk/b.jpg")};
        auto view = makeView("PhotolistView");
        for (const QString &path : paths)
            view->new_file(path);
        QSignalSpy watched(view->catalogue(), &MediaCatalogue::folderWatched);
        view->catalogue()->watchFolder(folder);
        QTRY_COMPARE(watched.count(), 1);

        // As when the disk it lies on goes away with the folder and comes back: the
        // entries stay, and the folder is followed again once it is back.
        const QString kept = media->filePath("kept");
        QVERIFY(QDir().mkpath(kept));
        for (const QString &path : paths)
            QVERIFY(QFile::copy(path, kept + "/" + QFileInfo(path).fileName()));
        QVERIFY(QDir(folder).removeRecursively());
        QTest::qWait(1500);
        QCOMPARE(recordNames(*view), QStringList({"a.jpg", "b.jpg"}));
        QVERIFY(QDir().rename(kept, folder));
        QTest::qWait(2500);
        QCOMPARE(recordNames(*view), QStringList({"a.jpg", "b.jpg"}));
        QVERIFY(QFile::remove(paths.at(0)));
        // Removing a.jpg after the folder's return is reported, which shows the watch has resumed.
        QTRY_COMPARE_WITH_TIMEOUT(recordNames(*view), QStringList{"b.jpg"}, 5000);
    }

    void deleteKey_removesSelectedRowsOnlyAndKeepsFiles()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        QItemSelectionModel *selection = view->selectionModel();
        selection->select(view->QListView::model()->index(1, 0), QItemSelectionModel::Select);
        selection->select(view->QListView::model()->index(3, 0), QItemSelectionModel::Select);

        prompts->answerQuestion(true);
        QTest::keyClick(view.get(), Qt::Key_Delete);
        // Exactly one question for the two selected rows, asked with the view as its parent.
        QCOMPARE(prompts->asked().size(), 1);
        const FakePrompts::Asked question = prompts->asked().first();
        QCOMPARE(question.kind, Kind::Question);
        QCOMPARE(question.title + "|" + question.text,
                 QString("Remove Pictures|Do you really want to remove the selected photos?"));
        QCOMPARE(question.parent, view.get());
        QCOMPARE(texts(*view), QStringList({"p0.jpg", "p2.jpg", "p4.jpg"}));
        QCOMPARE(recordNames(*view), QStringList({"p0.jpg", "p2.jpg", "p4.jpg"}));
        // The Delete key only takes entries off the list: every file and the removed entries'
        // thumbnails stay on disk.
        for (const QString &path : paths)
            QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(thumbnailPath("p1.jpg")));
    }

    void removeSelected_answerDecides_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("remaining");
        QTest::addRow("backspace, yes") << int(Qt::Key_Backspace) << true << 0;
        QTest::addRow("delete, yes") << int(Qt::Key_Delete) << true << 0;
        // Answering no keeps all five entries. The files stay in every case.
        QTest::addRow("backspace, no") << int(Qt::Key_Backspace) << false << 5;
    }

    void removeSelected_answerDecides()
    {
        QFETCH(int, key);
        QFETCH(bool, yes);
        QFETCH(int, remaining);
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->selectAll();
        prompts->answerQuestion(yes);
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(prompts->asked(Kind::Question).size(), 1);
        QCOMPARE(view->catalogue()->rowCount(), remaining);
        QCOMPARE(view->QListView::model()->rowCount(), remaining);
        for (const QString &path : paths)
            QVERIFY(QFile::exists(path));
    }

    void deleteKey_withoutSelection_asksNothing()
    {
        auto view = makeView("PhotolistView");
        fillFive(*view);
        // No question is queued, so an unexpected question would also show in asked() here.
        QTest::keyClick(view.get(), Qt::Key_Delete);
        QCOMPARE(prompts->asked().size(), 0);
        QCOMPARE(view->catalogue()->rowCount(), 5);
    }

    void otherKeys_reachTheParentToo()
    {
        auto view = makeView("PhotolistView");
        fillFive(*view);
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &right);
        // The view moves to row 1 yet leaves the event unaccepted, so the key also reaches the
        // parent widget.
        QVERIFY(!right.isAccepted());
        QCOMPARE(view->currentIndex().row(), 1);
    }

    void contextMenu_offersCopyOnlyOnThePhotoList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("offered");
        QTest::addRow("photos") << "PhotolistView"
                                << QStringList({"Open", "Save as", "Save All", "Copy", "Delete", "Delete All"});
        QTest::addRow("videos") << "VideolistView"
                                << QStringList({"Open", "Save as", "Save All", "Delete", "Delete All"});
    }

    void contextMenu_offersCopyOnlyOnThePhotoList()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, offered);
        auto view = makeView(name);
        view->new_file(name == "VideolistView" ? makeVideo("v") : makePhoto("p.jpg"));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        // The list compared is the texts the menu offered at that point.
        QCOMPARE(ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), QString()), offered);
    }

    void contextMenu_withoutCurrentEntry_offersNothing()
    {
        auto view = makeView("PhotolistView");
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Without a current entry, no menu entry is offered at all, not even Delete All.
        QCOMPARE(ListPointer::runMenu(*view, QPoint(5, 5), "Delete All"), QStringList());
    }

    void contextMenu_onEmptySpace_entryCommandsDoNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("Open") << "Open";
        QTest::addRow("Save as") << "Save as";
        QTest::addRow("Copy") << "Copy";
        QTest::addRow("Delete") << "Delete";
    }

    void contextMenu_onEmptySpace_entryCommandsDoNothing()
    {
        QFETCH(QString, command);
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(2, 0));
        // Cleared so that an image left by an earlier test cannot hide a Copy that did nothing.
        QApplication::clipboard()->clear();
        const QPoint empty(view->viewport()->width() - 2, view->viewport()->height() - 2);
        QVERIFY(!view->indexAt(empty).isValid());

        // On empty space the full menu of six is still offered, but the chosen entry command must
        // change nothing checked below.
        QCOMPARE(ListPointer::runMenu(*view, empty, command).size(), 6);
        QCOMPARE(prompts->asked().size(), 0);
        QCOMPARE(view->catalogue()->rowCount(), 5);
        QVERIFY(QApplication::clipboard()->image().isNull());
        for (const QString &path : paths)
            QVERIFY(QFile::exists(path));
        QVERIFY(QApplication::topLevelWidgets().size() <= 2);
    }

    void contextDelete_movesTheFileToTheTrashWithoutAsking()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        // The menu is opened over row 3 while row 0 is current. It is the row under the pointer
        // that goes.
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 3), "Delete");
        QCOMPARE(texts(*view), QStringList({"p0.jpg", "p1.jpg", "p2.jpg", "p4.jpg"}));
        QCOMPARE(recordNames(*view), QStringList({"p0.jpg", "p1.jpg", "p2.jpg", "p4.jpg"}));
        QVERIFY(!QFile::exists(paths.at(3)));
        // Recoverable from the file manager: whole in the trash, with its origin noted.
        QCOMPARE(QImage(trashedPath("p3.jpg")).size(), QSize(320, 240));
        // The trash keeps files in files/ and a .trashinfo of the same name in info/ beside it,
        // the freedesktop trash layout QFile::moveToTrash uses on Linux.
        QVERIFY(QFile::exists(QFileInfo(trashedPath("p3.jpg")).path() + "/../info/p3.jpg.trashinfo"));
        QCOMPARE(prompts->asked().size(), 0);
        // The trashed photo loses its thumbnail, while the untouched p2.jpg keeps its file and its
        // thumbnail.
        QVERIFY(!QFile::exists(thumbnailPath("p3.jpg")));
        QVERIFY(QFile::exists(paths.at(2)));
        QVERIFY(QFile::exists(thumbnailPath("p2.jpg")));
    }

    void contextDelete_ofVideo_takesItsStillToTheTrashToo_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("withStill");
        QTest::addRow("Delete") << "Delete" << true;
        QTest::addRow("Delete All") << "Delete All" << true;
        QTest::addRow("Delete, no still") << "Delete" << false;
    }

    void contextDelete_ofVideo_takesItsStillToTheTrashToo()
    {
        QFETCH(QString, command);
        QFETCH(bool, withStill);
        const QStringList videos = {makeVideo("rec"), makeVideo("other")};
        if (!withStill)
            QVERIFY(QFile::remove(media->filePath("rec.jpg")));
        auto view = makeView("VideolistView");
        for (const QString &video : videos)
            view->new_file(video);
        waitForThumbnails(*view);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), command);
        // Delete on row 0 removes only rec. Delete All removes rec and other.
        const QStringList gone = command == "Delete" ? QStringList{"rec"} : QStringList{"rec", "other"};
        QCOMPARE(view->catalogue()->rowCount(), 2 - gone.size());
        // Both in the trash, so that restoring them brings the video back with its picture.
        for (const QString &base : gone) {
            QVERIFY(!QFile::exists(media->filePath(base + ".mp4")));
            QVERIFY(QFile::exists(trashedPath(base + ".mp4")));
            // other always has its still. rec lacks its still only in the row that removed it
            // first.
            const bool still = withStill || base != "rec";
            QCOMPARE(QFile::exists(trashedPath(base + ".jpg")), still);
            QVERIFY(!QFile::exists(media->filePath(base + ".jpg")));
            QVERIFY(!QFile::exists(thumbnailPath(base + ".jpg")));
        }
        QCOMPARE(prompts->asked().size(), 0);
        // With a single Delete, the other video's still and thumbnail stay.
        if (command == "Delete") {
            QVERIFY(QFile::exists(media->filePath("other.jpg")));
            QVERIFY(QFile::exists(thumbnailPath("other.jpg")));
        }
    }

    void contextDeleteAll_movesEveryFileToTheTrashWithoutAsking()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), "Delete All");
        // Every entry leaves the list without a question, and each file is found in the trash
        // under its own name with its thumbnail gone.
        QVERIFY(view->catalogue()->rowCount() == 0);
        QCOMPARE(view->QListView::model()->rowCount(), 0);
        QCOMPARE(prompts->asked().size(), 0);
        for (const QString &path : paths) {
            QVERIFY(!QFile::exists(path));
            QVERIFY(QFile::exists(trashedPath(QFileInfo(path).fileName())));
            QVERIFY(!QFile::exists(thumbnailPath(QFileInfo(path).fileName())));
        }
    }

    void contextDelete_withoutATrash_asksBeforeDeletingForGood_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::addRow("Delete, yes") << "Delete" << true;
        QTest::addRow("Delete, no") << "Delete" << false;
        QTest::addRow("Delete All, yes") << "Delete All" << true;
        QTest::addRow("Delete All, no") << "Delete All" << false;
    }

    void contextDelete_withoutATrash_asksBeforeDeletingForGood()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        // A plain file where the trash folder belongs: nothing can be moved there.
        QFile blocker(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));

        prompts->answerQuestion(yes);
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 1), command);
        // One question, titled "Delete", names every affected path in native separators, so one
        // answer covers Delete All as well.
        const QList<FakePrompts::Asked> asked = prompts->asked(Kind::Question);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, QString("Delete"));
        const QStringList affected = command == "Delete" ? QStringList{paths.at(1)} : paths;
        for (const QString &path : affected) {
            QVERIFY2(asked.first().text.contains(QDir::toNativeSeparators(path)), qPrintable(asked.first().text));
            // The file is deleted only on yes. The row count below drops by the affected entries
            // whatever the answer.
            QCOMPARE(QFile::exists(path), !yes);
        }
        QCOMPARE(view->catalogue()->rowCount(), 5 - affected.size());
        // Checks that no "files" folder appeared in the working directory when the trash could not
        // be used.
        QVERIFY(!QFile::exists(QDir::current().filePath("files")));
        if (command == "Delete")
            QVERIFY(QFile::exists(paths.at(0)));
    }

    void contextCopy_putsTheStoredPictureOnTheClipboard()
    {
        auto view = makeView("PhotolistView");
        view->new_file(makePhoto("a.jpg", QSize(64, 48), Qt::white));
        view->new_file(makePhoto("b.jpg", QSize(80, 60), Qt::black));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 1), "Copy");
        // Row 1, the black 80x60 picture, is copied from its stored file at full size, not from
        // the 144-wide thumbnail.
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(80, 60));
        QCOMPARE(qGray(copied.pixel(40, 30)) < 20, true);
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // "own" makes the dialog return the entry's own path. The check on kept bytes then
        // requires that saving onto itself leaves the file byte for byte as it was.
        QTest::addRow("the entry's own file") << "own" << QString() << "own";
        QTest::addRow("same suffix elsewhere") << "copy/out.jpg" << QString() << "copy/out.jpg";
        QTest::addRow("converted to png") << "copy/out.png" << QString() << "copy/out.png";
        // existing.jpg is a 16x16 picture made first. The 320x240 result shows it was replaced.
        QTest::addRow("over an existing file") << "existing.jpg" << QString() << "existing.jpg";
        // A bare name takes the type chosen in the dialog, the first when none was.
        QTest::addRow("bare name, png chosen") << "copy/out" << "*.png" << "copy/out.png";
        QTest::addRow("bare name, nothing chosen") << "copy/out" << QString() << "copy/out.jpg";
    }

    void saveAs()
    {
        QFETCH(QString, target);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        const QString path = makePhoto("orig.jpg");
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        QDir().mkpath(media->filePath("copy"));
        makePhoto("existing.jpg", QSize(16, 16));
        const QString targetPath = target == "own" ? path : media->filePath(target);
        const QString writtenPath = written == "own" ? path : media->filePath(written);

        auto view = makeView("PhotolistView");
        view->new_file(path);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        prompts->answerSaveFileName(targetPath, filter);
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), "Save as");
        QCOMPARE(prompts->asked().size(), 1);
        const FakePrompts::Asked dialog = prompts->asked().first();
        QCOMPARE(dialog.kind, Kind::SaveFileName);
        QVERIFY(dialog.title.isEmpty());
        QCOMPARE(dialog.directory, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        // The first filter, *.jpg, is the type a bare name gets when no filter was chosen.
        QCOMPARE(dialog.filter, QString("*.jpg;;*.bmp;;*.png;;*.tif"));

        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(QImage(writtenPath).size(), QSize(320, 240));
        // The written format follows the suffix: png for .png names and jpeg for the rest of these
        // rows.
        QCOMPARE(QImageReader(writtenPath).format(), QFileInfo(writtenPath).suffix() == "png" ? QByteArray("png") : QByteArray("jpeg"));
        QCOMPARE(view->catalogue()->rowCount(), 1);
    }

    void saveAs_videoUnderAPictureSuffix_replacesNothing()
    {
        const QString video = makeVideo("film");
        // Saved as .png and renamed, because QImage picks the format from the suffix. old.avi ends
        // up holding a 16x16 PNG.
        const QString target = makePhoto("old.avi.png", QSize(16, 16));
        const QString avi = media->filePath("old.avi");
        QVERIFY(QFile::rename(target, avi));
        auto view = makeView("VideolistView");
        view->new_file(video);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        prompts->answerSaveFileName(avi);
        prompts->acknowledge(Kind::Warning);
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), "Save as");
        QCOMPARE(prompts->asked(Kind::SaveFileName).size(), 1);
        QCOMPARE(prompts->asked().first().filter, QString("Movies (*.mp4)"));
        // Refused, and said so.
        QVERIFY2(prompts->asked(Kind::Warning).first().text.contains("MP4"),
                 qPrintable(prompts->asked(Kind::Warning).first().text));
        QCOMPARE(prompts->asked().first().directory, QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
        QVERIFY(QFile::exists(video));
        // The PNG under the .avi name is still intact, so the refused save wrote nothing over it.
        QCOMPARE(QImageReader(avi, "png").size(), QSize(16, 16));
    }

    void saveAs_videoCopiedAsMp4_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addRow("mp4 name") << "saved/take.mp4" << "saved/take.mp4";
        QTest::addRow("bare name") << "saved/take" << "saved/take.mp4";
        // A bare name and a name ending in a dot both become take.mp4, and only one file lands in
        // the folder.
        QTest::addRow("name ending in a dot") << "saved/take." << "saved/take.mp4";
    }

    void saveAs_videoCopiedAsMp4()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QString video = makeVideo("film");
        QDir().mkpath(media->filePath("saved"));
        auto view = makeView("VideolistView");
        view->new_file(video);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        prompts->answerSaveFileName(media->filePath(typed), "Movies (*.mp4)");
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), "Save as");
        QFile copy(media->filePath(written));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The video is copied byte for byte, not re-encoded.
        QCOMPARE(copy.readAll(), QByteArray("video bytes"));
        QCOMPARE(QDir(media->filePath("saved")).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
        QVERIFY(QFile::exists(video));
    }

    void saveAs_failure_isReportedAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("filter");
        // What a ".tif" name meets where no TIFF writer is installed.
        QTest::addRow("a type nothing writes") << "saved/out.xyz" << "*.jpg";
        QTest::addRow("a folder that does not exist") << "gone/out.png" << "*.png";
    }

    void saveAs_failure_isReportedAndLeavesNoFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, filter);
        QDir().mkpath(media->filePath("saved"));
        auto view = makeView("PhotolistView");
        view->new_file(makePhoto("orig.jpg"));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        prompts->answerSaveFileName(media->filePath(target), filter);
        prompts->acknowledge(Kind::Warning);
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 0), "Save as");
        const QString text = prompts->asked(Kind::Warning).first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(media->filePath(target))), qPrintable(text));
        QVERIFY(!QFile::exists(media->filePath(target)));
        // Hidden files are listed too, so a leftover hidden temporary file from the failed save
        // would make this list non-empty.
        QCOMPARE(QDir(media->filePath("saved")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void saveAll_copiesEveryFileAndOpensTheFolder_data()
    {
        QTest::addColumn<bool>("intoOwnFolder");
        QTest::addRow("another folder") << false;
        QTest::addRow("the entries' own folder") << true;
    }

    void saveAll_copiesEveryFileAndOpensTheFolder()
    {
        QFETCH(bool, intoOwnFolder);
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        const QString target = intoOwnFolder ? media->path() : media->filePath("export");
        QDir().mkpath(target);
        // A small p2.jpg already in the target. The 320x240 size checked below shows Save All
        // replaced it.
        if (!intoOwnFolder)
            makePhoto("export/p2.jpg", QSize(8, 8));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(view->QListView::model()->index(0, 0));
        UrlCatcher catcher;
        // Routes file URLs to the catcher instead of the desktop. The handler is removed right
        // after the menu runs, so no later test opens a real folder.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        prompts->answerExistingDirectory(target);
        // Opened over row 4, yet all five files are copied.
        ListPointer::runMenu(*view, ListPointer::centreOf(*view, 4), "Save All");
        QDesktopServices::unsetUrlHandler("file");

        QCOMPARE(prompts->asked(Kind::ExistingDirectory).size(), 1);
        QCOMPARE(prompts->asked().first().title, QString("Photo"));
        QCOMPARE(prompts->asked().first().directory,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(target)}));
        for (const QString &path : paths) {
            QVERIFY(QFile::exists(path));
            QCOMPARE(QImage(target + "/" + QFileInfo(path).fileName()).size(), QSize(320, 240));
        }
    }

    void destruction_closesItsPreviewWindowsAtOnceWithoutAsking()
    {
        // Settings made afresh in the emptied home, so the pen style file has its folder.
        TestEnvironment::resetSettings();
        const QString penStylePath = GlobalSettings::instance()->penStylePath;
        // The pen style file must not exist beforehand, so its presence after the reset shows the
        // windows wrote it while closing.
        QVERIFY(!QFile::exists(penStylePath));
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->OpenItem(view->QListView::model()->index(1, 0));
        view->OpenItem(view->QListView::model()->index(3, 0));
        const QList<QPointer<PreviewWindow>> windows = openPreviewWindows();
        QCOMPARE(windows.size(), 2);
        // topLevelWidgets gives no fixed order, so the window showing p1 is found by its path.
        PreviewWindow *first = windows.at(0)->picturePath() == paths.at(1) ? windows.at(0) : windows.at(1);
        PreviewWindow *second = first == windows.at(0) ? windows.at(1) : windows.at(0);
        // Unsaved annotations would ask on an ordinary close.
        first->diagramScene()->addRect(QRectF(5, 5, 40, 30));
        // Stepping onto the first window's photo takes it out of the map, so the list
        // must know its windows otherwise.
        second->findChild<QAction *>("actionPrevious")->trigger();
        second->findChild<QAction *>("actionPrevious")->trigger();
        // The second window opened on row 3. Two steps back bring it to row 1, the first window's
        // photo.
        QCOMPARE(second->picturePath(), paths.at(1));
        QVERIFY(first->isVisible());

        view.reset();
        QCOMPARE(prompts->asked().size(), 0);
        // Gone at once, not when the event loop next runs.
        for (const QPointer<PreviewWindow> &window : windows)
            QVERIFY(!window);
        QVERIFY(QFile::exists(penStylePath));
    }

    void previewWindowOpenedFromTheList_asksThroughTheListsPrompts()
    {
        auto view = makeView("PhotolistView");
        fillFive(*view);
        view->OpenItem(view->QListView::model()->index(2, 0));
        const QList<QPointer<PreviewWindow>> windows = openPreviewWindows();
        QCOMPARE(windows.size(), 1);
        QPointer<PreviewWindow> window = windows.first();
        window->diagramScene()->addRect(QRectF(5, 5, 40, 30));
        // The Discard answer lets close() succeed. The window's own deletion comes later, which is
        // why the last check waits.
        prompts->answerSaveChanges(Prompts::SaveChoice::Discard);
        QVERIFY(window->close());
        QCOMPARE(prompts->asked(Kind::SaveChanges).size(), 1);
        QTRY_VERIFY(!window);
    }

    void previewWindow_whoseEntriesLeftTheList_stepsNowhere()
    {
        auto view = makeView("PhotolistView");
        const QStringList paths = fillFive(*view);
        view->OpenItem(view->QListView::model()->index(4, 0));
        const QList<QPointer<PreviewWindow>> windows = openPreviewWindows();
        QCOMPARE(windows.size(), 1);
        QPointer<PreviewWindow> window = windows.first();
        QCOMPARE(window->pictureIndex(), 4);
        prompts->answerQuestion(true);
        // One yes for each of the two Delete key questions below.
        prompts->answerQuestion(true);

        // First the window's own entry and the one before it go, then all the rest.
        const QList<QPair<QList<int>, int>> removals = {{{3, 4}, 3}, {{0, 1, 2}, 0}};
        for (const auto &removal : removals) {
            view->clearSelection();
            for (int row : removal.first)
                view->selectionModel()->select(view->QListView::model()->index(row, 0),
                                               QItemSelectionModel::Select);
            QTest::keyClick(view.get(), Qt::Key_Delete);
            QCOMPARE(view->catalogue()->rowCount(), removal.second);
            window->findChild<QAction *>("actionNext")->trigger();
            window->findChild<QAction *>("actionPrevious")->trigger();
            // Next and Previous do nothing once the window's entries are gone: it stays at index 4
            // on p4.jpg.
            QCOMPARE(window->pictureIndex(), 4);
            QCOMPARE(window->picturePath(), paths.at(4));
        }
        QCOMPARE(prompts->asked(Kind::Question).size(), 2);
        view.reset();
        // Destroying the view closes the window even after its entries have left the list.
        QVERIFY(!window);
    }

    void openVideo_startsANewPlayerEachTime()
    {
        const QString video = makeVideo("movie");
        auto view = makeView("VideolistView");
        view->new_file(video);
        const QModelIndex index = view->QListView::model()->index(0, 0);
        view->OpenItem(index);
        view->OpenItem(index);
        const QList<Player *> players = view->findChildren<Player *>();
        // Each OpenItem on the same video makes another Player, a child of the view shown as its
        // own window.
        QCOMPARE(players.size(), 2);
        for (Player *player : players) {
            QVERIFY(player->isVisible());
            QVERIFY(player->isWindow());
        }
        // An invalid index opens nothing, so the Player count stays at two.
        view->OpenItem(QModelIndex());
        QCOMPARE(view->findChildren<Player *>().size(), 2);
    }
};

QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
