/*
 * Qt Test cases for the thumbnail list's catalogue file, driven through PhotoView, MediaCatalogue
 * and CatalogueFile. init gives every case a fresh home, a new temporary media folder and a new
 * FakePrompts, which makeView hands to each view so warnings can be read back from
 * prompts->asked(). Expected file bytes are built by hand from QDataStream pieces (u32,
 * streamString) and compared with what saveData writes. Data-driven cases plant damaged, hostile
 * or contested catalogues and check what the lists, the model and the file hold afterwards. The
 * two-writer and threaded cases use MediaCatalogue and CatalogueFile directly, to exercise merging
 * under the lock file.
 */
#include "common/photo.h"
#include "library/cataloguefile.h"
#include "library/photoview.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

// The catalogue file of a thumbnail list: its exact bytes, how damaged or hostile
// catalogues are read, and what two writers of one catalogue leave in it.
class TestCatalogue : public QObject
{
    Q_OBJECT
private:
    // Folder for one case's photos; it is replaced in init, and QTemporaryDir removes the old
    // folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> media;
    // Shared with every view made by makeView; cases queue answers with acknowledge and inspect
    // asked() after a save fails.
    std::shared_ptr<FakePrompts> prompts;

    // Writes a real 32 x 24 image so the views find an existing, decodable file; QImage picks the
    // format from the suffix, so "a.jpg" is a JPEG. A failed write ends the whole run, since every
    // later check depends on the file.
    QString makePhoto(const QString &name)
    {
        const QString path = media->filePath(name);
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<PhotoView> makeView(const QString &name)
    {
        // Only the name "VideolistView" gives a video catalogue; any other name gives photos.
        auto view = std::make_unique<PhotoView>(name == "VideolistView" ? MediaCatalogue::Kind::Videos
                                                                        : MediaCatalogue::Kind::Photos);
        view->setObjectName(name);
        view->setPrompts(prompts);
        return view;
    }

    // A missing or unreadable file reads as empty bytes, so a comparison with expected bytes fails
    // rather than crashing.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Missing parent folders are created first, so a catalogue can be planted before any view
        // has made the data directory.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    // QDataStream writes a QString as a 32-bit big-endian byte length followed by UTF-16 code
    // units, so "/a" becomes 00000004 002f 0061; a null QString is the length FFFFFFFF with no
    // text.
    static QByteArray streamString(const QString &text)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    }

    // 32-bit big-endian, so u32(3) is 00000003; used for counts and for the all-ones length that
    // marks a null caption.
    static QByteArray u32(quint32 value)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << value;
        return bytes;
    }

    // Reflected CRC-32 with polynomial 0xEDB88320, the checksum a PNG chunk carries over its type
    // and data, so the planted header passes the checksum test and a decoder gets as far as the
    // claimed size.
    static quint32 crc32(const QByteArray &data)
    {
        quint32 crc = 0xFFFFFFFFu;
        for (const char ch : data) {
            crc ^= quint8(ch);
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only when a 1 bit is shifted out.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        // Final inversion as CRC-32 requires; empty input gives ~0xFFFFFFFF, which is 0.
        return ~crc;
    }

    // A well-formed PNG signature and header chunk claiming the given size, with no pixels.
    static QByteArray pngHeaderOnly(quint32 width, quint32 height)
    {
        // Chunk data is 4 + 4 + 5 = 13 bytes, matching u32(13) below; the CRC covers type and data
        // but not the length.
        const QByteArray chunk = "IHDR" + u32(width) + u32(height) + QByteArray::fromHex("0806000000");
        // The 64 zero bytes after the checksum mean the file doesn't end right at the header, yet
        // no image data chunk follows.
        return QByteArray::fromHex("89504e470d0a1a0a") + u32(13) + chunk + u32(crc32(chunk))
            + QByteArray(64, '\0');
    }

    // The catalogue's rows in list order, the form every comparison here uses.
    static QStringList paths(const PhotoView &view)
    {
        return view.catalogue()->paths();
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }
    void init()
    {
        // Runs before every case; the cases that count files in MediaCatalogue::dataDirectory()
        // rely on it starting without catalogues left by earlier cases.
        TestEnvironment::resetHome();
        media = std::make_unique<QTemporaryDir>();
        QVERIFY(media->isValid());
        // A new FakePrompts per case, so asked() holds only this case's prompts.
        prompts = std::make_shared<FakePrompts>();
    }

    // A Photo streams as path then caption; a default caption is null, goes out as FFFFFFFF and
    // must come back null rather than empty.
    void photoStream_writesPathThenCaption_nullAsAllOnes()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << Photo("/a");
        }
        QCOMPARE(bytes, QByteArray::fromHex("00000004002f0061" "ffffffff"));

        Photo back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(back.get_fullpath(), QString("/a"));
        QVERIFY(back.caption().isNull());
    }

    // Length 0 is an empty but non-null caption; it must survive the read and be written back as
    // 00000000, not as the null marker.
    void photoStream_emptyCaptionStaysEmptyNotNull()
    {
        const QByteArray bytes = QByteArray::fromHex("00000004002f0061" "00000000");
        Photo photo;
        QDataStream in(bytes);
        in >> photo;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(!photo.caption().isNull());
        QVERIFY(photo.caption().isEmpty());

        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        out << photo;
        QCOMPARE(again, bytes);
    }

    // b is deleted before the save, so the count says 3 (every listed entry) while only a and c
    // get records; the load that follows still yields exactly a and c.
    void saveData_countsVanishedEntriesButWritesOnlyExistingOnes()
    {
        const QString a = makePhoto("a.jpg");
        const QString b = makePhoto("b.jpg");
        const QString c = makePhoto("c.jpg");
        auto view = makeView("PhotolistView");
        view->new_file(a);
        view->new_file(b);
        view->new_file(c);
        QVERIFY(QFile::remove(b));
        QVERIFY(view->saveData());

        // Count, then per record the streamed path and caption; both captions are null.
        const QByteArray expected = u32(3) + streamString(a) + u32(0xFFFFFFFFu) + streamString(c)
            + u32(0xFFFFFFFFu);
        QCOMPARE(readFile(view->catalogue()->catalogPath()), expected);

        auto loaded = makeView("PhotolistView");
        loaded->loadData();
        QCOMPARE(paths(*loaded), QStringList({a, c}));
    }

    void emptyList_savesOnlyCountAndLoadsEmpty()
    {
        auto view = makeView("PhotolistView");
        QVERIFY(view->saveData());
        // With no entries the file is the zero count alone.
        QCOMPARE(readFile(view->catalogue()->catalogPath()), QByteArray::fromHex("00000000"));
        auto loaded = makeView("PhotolistView");
        loaded->loadData();
        QVERIFY(loaded->catalogue()->rowCount() == 0);
        // The model shown by the view must be empty too, not just the catalogue.
        QCOMPARE(loaded->QListView::model()->rowCount(), 0);
    }

    void captions_keptByteForByteThroughLoadAndSave()
    {
        const QString a = makePhoto("a.jpg");
        const QString b = makePhoto("b.jpg");
        const QString c = makePhoto("c.jpg");
        // Null, empty and text captions in one file; each must load in its own state and be
        // written back byte for byte.
        const QByteArray catalogue = u32(3) + streamString(a) + u32(0xFFFFFFFFu) + streamString(b)
            + u32(0) + streamString(c) + streamString("note");
        auto view = makeView("PhotolistView");
        writeFile(view->catalogue()->catalogPath(), catalogue);
        view->loadData();
        QCOMPARE(paths(*view), QStringList({a, b, c}));
        QVERIFY(view->catalogue()->photoAt(0).caption().isNull());
        QVERIFY(!view->catalogue()->photoAt(1).caption().isNull());
        QVERIFY(view->catalogue()->photoAt(1).caption().isEmpty());
        QCOMPARE(view->catalogue()->photoAt(2).caption(), QString("note"));

        // The old file is deleted first, so the comparison sees only what saveData writes from
        // memory.
        QVERIFY(QFile::remove(view->catalogue()->catalogPath()));
        QVERIFY(view->saveData());
        QCOMPARE(readFile(view->catalogue()->catalogPath()), catalogue);
    }

    void photoAndVideoLists_neverShareACatalogue()
    {
        const QString photo = makePhoto("p.jpg");
        // v.jpg shares its stem with v.mp4; the test checks it still exists after the video list
        // has been handled.
        const QString still = makePhoto("v.jpg");
        const QString video = media->filePath("v.mp4");
        // The content isn't a video; the file only has to exist to be listed.
        writeFile(video, "not really a video");
        {
            auto photos = makeView("PhotolistView");
            auto videos = makeView("VideolistView");
            // Checked while both views are alive, before either has written.
            QVERIFY(photos->catalogue()->catalogPath() != videos->catalogue()->catalogPath());
            photos->new_file(photo);
            videos->new_file(video);
            // Both catalogues are written when the views go.
        }
        QVERIFY(QFile::exists(still));
        auto photos = makeView("PhotolistView");
        auto videos = makeView("VideolistView");
        photos->loadData();
        videos->loadData();
        QCOMPARE(paths(*photos), QStringList({photo}));
        QCOMPARE(paths(*videos), QStringList({video}));
        QCOMPARE(QFileInfo(photos->catalogue()->catalogPath()).fileName(), QString("PhotolistView.db"));
        QCOMPARE(QFileInfo(videos->catalogue()->catalogPath()).fileName(), QString("VideolistView.db"));
        // Both catalogues sit directly in the data directory, named for the list with a .db
        // suffix.
        QCOMPARE(QFileInfo(photos->catalogue()->catalogPath()).absolutePath(), MediaCatalogue::dataDirectory());
    }

    void damagedCatalogue_usesWholeRecordsAndDropsTheRest_data()
    {
        // Each layout is a list of words naming byte pieces appended in order; expectedEntries is
        // how many records the load keeps, and when it is above zero the first must be a.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("expectedEntries");

        // Two records for existing files; "A" and "B" stand for them, the rest is raw.
        QTest::addRow("intact") << "count2 A B" << 2;
        // Two bytes can't make a 32-bit count, so nothing is read.
        QTest::addRow("count cut short") << "cut2" << 0;
        QTest::addRow("only the count") << "count2" << 0;
        QTest::addRow("second path cut in its length") << "count2 A cutlen" << 1;
        QTest::addRow("second path cut in its text") << "count2 A Bpathcut" << 1;
        QTest::addRow("second caption missing") << "count2 A Bpathonly" << 1;
        // A length of 0x7FFFFFF0 with only 16 bytes behind it can't be met; the load stops there,
        // so B is lost though whole.
        QTest::addRow("absurd path length") << "count2 A huge B" << 1;
        QTest::addRow("absurd length first") << "count2 huge A B" << 0;
        // QDataStream lengths count UTF-16 bytes, so 3 can't be a whole string; the very first
        // record is broken and nothing is listed.
        QTest::addRow("odd path length") << "count2 odd B" << 0;
        // A count far beyond the records present still yields just the two records found.
        QTest::addRow("absurd count") << "countmax A B" << 2;
        // 0x80000000 reads as negative through a qint32 count; the two records are still read.
        QTest::addRow("negative count") << "countneg A B" << 2;
        // Records past the count are read too, so the count doesn't end the list.
        QTest::addRow("records beyond the count") << "count1 A B" << 2;
        // A record with a null path and null caption is skipped, and A after it is still kept.
        QTest::addRow("null path record") << "count2 nullrec A" << 1;
    }

    void damagedCatalogue_usesWholeRecordsAndDropsTheRest()
    {
        QFETCH(QString, layout);
        QFETCH(int, expectedEntries);

        const QString a = makePhoto("a.jpg");
        const QString b = makePhoto("b.jpg");
        // Record A has a null caption and B a text caption; pathB is B's path alone, for cuts
        // inside the second record.
        const QByteArray recordA = streamString(a) + u32(0xFFFFFFFFu);
        const QByteArray recordB = streamString(b) + streamString("caption");
        const QByteArray pathB = streamString(b);

        QByteArray bytes;
        for (const QString &part : layout.split(' ')) {
            if (part == "count2") bytes += u32(2);
            else if (part == "count1") bytes += u32(1);
            else if (part == "countmax") bytes += u32(0x7FFFFFFF);
            else if (part == "countneg") bytes += u32(0x80000000u);
            else if (part == "cut2") bytes += QByteArray::fromHex("0000");
            else if (part == "A") bytes += recordA;
            else if (part == "B") bytes += recordB;
            else if (part == "cutlen") bytes += QByteArray::fromHex("0000");
            else if (part == "Bpathcut") bytes += pathB.left(pathB.size() - 3);
            else if (part == "Bpathonly") bytes += pathB;
            else if (part == "huge") bytes += u32(0x7FFFFFF0u) + QByteArray(16, 'x');
            else if (part == "odd") bytes += u32(3) + QByteArray(3, 'x');
            else if (part == "nullrec") bytes += u32(0xFFFFFFFFu) + u32(0xFFFFFFFFu);
            else QFAIL(qPrintable("unknown part " + part));
        }

        auto view = makeView("PhotolistView");
        writeFile(view->catalogue()->catalogPath(), bytes);
        view->loadData();
        // The catalogue and the model the view shows must agree on the count.
        QCOMPARE(view->catalogue()->rowCount(), expectedEntries);
        QCOMPARE(view->QListView::model()->rowCount(), expectedEntries);
        if (expectedEntries > 0)
            QCOMPARE(view->catalogue()->pathAt(0), a);
    }

    void hostileFileUnderPictureName_listedWithoutThumbnail_data()
    {
        // Files named .jpg that give no usable picture: text, nothing, PNG headers claiming huge
        // sizes with no pixels, and a JPEG cut short.
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("text") << QByteArray("this is not a picture\n").repeated(100);
        QTest::addRow("empty") << QByteArray();
        // 40000 x 40000 claims 1.6 billion pixels and 30000 x 20000 claims 600 million; the case
        // expects no thumbnail and no crash.
        QTest::addRow("png header claiming 40000 x 40000") << pngHeaderOnly(40000, 40000);
        QTest::addRow("png header claiming 30000 x 20000") << pngHeaderOnly(30000, 20000);
        QTest::addRow("truncated jpeg") << QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb");
    }

    void hostileFileUnderPictureName_listedWithoutThumbnail()
    {
        QFETCH(QByteArray, content);
        const QString path = media->filePath("bad.jpg");
        writeFile(path, content);
        auto view = makeView("PhotolistView");
        view->new_file(path);
        // The entry is listed even though no thumbnail can be made.
        QCOMPARE(view->catalogue()->rowCount(), 1);
        // The thumbnail is tried off the window thread; the placeholder goes once it failed.
        QTRY_COMPARE_WITH_TIMEOUT(view->catalogue()->pendingThumbnails(), 0, 20000);
        // Once the attempt has ended, the row has no icon at all.
        QVERIFY(view->QListView::model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // No thumbnail is left in the data directory, where thumbnails are kept under the photo's
        // file name.
        QVERIFY(!QFile::exists(MediaCatalogue::dataDirectory() + "/bad.jpg"));
    }

    void damagedThumbnail_isNotReplacedAndShowsNoIcon()
    {
        const QString path = makePhoto("p.jpg");
        QDir().mkpath(MediaCatalogue::dataDirectory());
        // Planted under the name the photo's thumbnail would get, before the view lists the photo.
        const QString thumbnail = MediaCatalogue::dataDirectory() + "/p.jpg";
        writeFile(thumbnail, "garbage");
        auto view = makeView("PhotolistView");
        view->new_file(path);
        QCOMPARE(view->catalogue()->rowCount(), 1);
        // Waits up to 20 seconds for pending thumbnail work to reach zero before the file is read.
        QTRY_COMPARE_WITH_TIMEOUT(view->catalogue()->pendingThumbnails(), 0, 20000);
        // Unchanged bytes prove the damaged thumbnail wasn't rewritten.
        QCOMPARE(readFile(thumbnail), QByteArray("garbage"));
        QVERIFY(view->QListView::model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void saveFailure_warnsAndKeepsNothingHalfWritten()
    {
        auto view = makeView("PhotolistView");
        view->new_file(makePhoto("a.jpg"));
        // A folder in the catalogue's place cannot be written over.
        QVERIFY(QDir().mkpath(view->catalogue()->catalogPath()));
        // Queues an answer for the single warning the failed save should raise.
        prompts->acknowledge(FakePrompts::Kind::Warning);
        QVERIFY(!view->saveData());
        // Exactly one prompt: a warning with no title, parented to the view, offering Ok.
        QCOMPARE(prompts->asked().size(), 1);
        const FakePrompts::Asked warning = prompts->asked().first();
        QCOMPARE(warning.kind, FakePrompts::Kind::Warning);
        QVERIFY(warning.title.isEmpty());
        QCOMPARE(warning.parent, view.get());
        QCOMPARE(warning.button, QMessageBox::Ok);
        const QString shownText = warning.text;
        // The text names the catalogue with native separators and ends with a full stop; the
        // reason between is left open.
        QVERIFY(shownText.startsWith("Cannot write file " + QDir::toNativeSeparators(view->catalogue()->catalogPath()) + ": "));
        QVERIFY(shownText.endsWith("."));
        QVERIFY(QFileInfo(view->catalogue()->catalogPath()).isDir());
        // No .db file, final or partial, exists as a file beside the folder.
        QCOMPARE(QDir(MediaCatalogue::dataDirectory()).entryList({"*.db*"}, QDir::Files), QStringList());
        // rmdir succeeds only on an empty folder, so this also shows nothing was written inside
        // it.
        QVERIFY(QDir().rmdir(view->catalogue()->catalogPath()));
    }

    void savingOverAnOldCatalogue_replacesItWhole()
    {
        const QString a = makePhoto("a.jpg");
        const QString b = makePhoto("b.jpg");
        auto view = makeView("PhotolistView");
        view->new_file(a);
        // The second save, after b is added, must replace the whole file, not append to it.
        QVERIFY(view->saveData());
        view->new_file(b);
        QVERIFY(view->saveData());
        QCOMPARE(readFile(view->catalogue()->catalogPath()),
                 u32(2) + streamString(a) + u32(0xFFFFFFFFu) + streamString(b) + u32(0xFFFFFFFFu));
        // Nothing but the catalogue itself is left behind in the folder.
        QCOMPARE(QDir(MediaCatalogue::dataDirectory()).entryList({"PhotolistView*"}, QDir::Files),
                 QStringList({"PhotolistView.db"}));
    }

    // Two lists of one catalogue (two windows of one user) at work in turn. Each step
    // is a writer, A or B, and what it does: "+n" lists photo n, "-n" takes photo n off
    // its list, "L" loads the catalogue, "s" writes it. The catalogue starts with the
    // photos of start.
    void twoWriters_keepEveryEntry_data()
    {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("onDisk");
        QTest::addColumn<QList<int>>("listA");
        QTest::addColumn<QList<int>>("listB");

        using L = QList<int>;
        // A save writes the writer's own list, then the entries on disk it lacks, and the writer
        // adopts the result: B, saving second with [2] over [1], ends with 2, 1, while A still
        // lists only 1.
        QTest::addRow("each lists a photo, A writes first") << L{} << QStringList{"A+1", "B+2", "As", "Bs"}
                                                           << L{2, 1} << L{1} << L{2, 1};
        QTest::addRow("each lists a photo, B writes first") << L{} << QStringList{"A+1", "B+2", "Bs", "As"}
                                                           << L{1, 2} << L{1, 2} << L{2};
        // A saves [0,1] over [0] unchanged; B then saves [0,2] and picks up 1 from disk, giving 0,
        // 2, 1.
        QTest::addRow("both loaded the same catalogue")
            << L{0} << QStringList{"AL", "BL", "A+1", "B+2", "As", "Bs"} << L{0, 2, 1} << L{0, 1} << L{0, 2, 1};
        QTest::addRow("writes interleaved with new photos")
            << L{} << QStringList{"A+1", "As", "B+2", "Bs", "A+3", "As", "B+4", "Bs"} << L{2, 1, 4, 3}
            << L{1, 3, 2} << L{2, 1, 4, 3};
        // A's removal of 1 reaches the disk as [0]; B never loaded, so its save is [2] plus 0.
        QTest::addRow("a photo one took off stays off") << L{0, 1} << QStringList{"AL", "A-1", "B+2", "As", "Bs"}
                                                       << L{2, 0} << L{0} << L{2, 0};
        // B loaded before A removed 1 and still lists it, so B's save brings 1 back.
        QTest::addRow("a photo the other still lists stays listed")
            << L{0, 1} << QStringList{"AL", "BL", "A-1", "As", "Bs"} << L{0, 1} << L{0} << L{0, 1};
        // Removed then re-added, 0 counts as listed: B writes 1, 0, then A writes 0 and appends 1
        // from disk.
        QTest::addRow("taken off and listed again before the write")
            << L{0} << QStringList{"AL", "A-0", "A+0", "B+1", "Bs", "As"} << L{0, 1} << L{0, 1} << L{1, 0};
        // A list that never loaded puts its entry first and keeps all of the file's entries after
        // it.
        QTest::addRow("the first write of a list that never loaded")
            << L{0, 1} << QStringList{"B+2", "Bs"} << L{2, 0, 1} << L{} << L{2, 0, 1};
    }

    void twoWriters_keepEveryEntry()
    {
        QFETCH(QList<int>, start);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, onDisk);
        QFETCH(QList<int>, listA);
        QFETCH(QList<int>, listB);

        QStringList photos;
        for (int n = 0; n < 5; ++n)
            photos << makePhoto(QString("p%1.jpg").arg(n));
        const auto pathsOf = [&](const QList<int> &numbers) {
            QStringList result;
            for (int n : numbers)
                result << photos.at(n);
            return result;
        };
        QVector<Photo> initial;
        for (int n : start)
            initial << Photo(photos.at(n));
        QDir().mkpath(MediaCatalogue::dataDirectory());
        // Plants the starting catalogue with CatalogueFile at the file the Photos lists use.
        QVERIFY(CatalogueFile(MediaCatalogue::dataDirectory() + "/PhotolistView.db").write(initial));

        // Two catalogues of one kind share one file; neither loads until a step says so.
        MediaCatalogue a(MediaCatalogue::Kind::Photos);
        MediaCatalogue b(MediaCatalogue::Kind::Photos);
        for (const QString &step : steps) {
            MediaCatalogue &writer = step.at(0) == 'A' ? a : b;
            const QChar action = step.at(1);
            if (action == 'L') {
                writer.load();
            } else if (action == 's') {
                QVERIFY2(writer.save(), qPrintable(writer.errorString()));
            } else if (action == '+') {
                writer.add(photos.at(step.mid(2).toInt()));
            } else {
                // Removal goes by row, so the photo must be in this writer's list; otherwise the
                // step fails by name.
                const int row = writer.paths().indexOf(photos.at(step.mid(2).toInt()));
                QVERIFY2(row >= 0, qPrintable(step));
                writer.removeEntries({row});
            }
        }

        QStringList written;
        // The file is read afresh, apart from either catalogue's memory.
        for (const Photo &photo : CatalogueFile(a.catalogPath()).read())
            written << photo.get_fullpath();
        QCOMPARE(written, pathsOf(onDisk));
        QCOMPARE(a.paths(), pathsOf(listA));
        QCOMPARE(b.paths(), pathsOf(listB));
        // Every save must release its lock file; QDir::Hidden widens the search so no lock file
        // escapes the check.
        QCOMPARE(QDir(MediaCatalogue::dataDirectory()).entryList({"*.lock"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // Writers on threads of their own, each listing a photo more at every write, meet
    // in the file all the time; the lock file keeps every entry.
    void concurrentWriters_loseNoEntry()
    {
        const int writers = 4;
        const int writes = 25;
        QStringList photos;
        // The files are empty since only their existence matters; writer w owns names w*25 to
        // w*25+24, so no two writers share a photo.
        for (int n = 0; n < writers * writes; ++n) {
            QFile file(media->filePath(QString("w%1.jpg").arg(n)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            photos << file.fileName();
        }
        QDir().mkpath(MediaCatalogue::dataDirectory());
        const QString path = MediaCatalogue::dataDirectory() + "/PhotolistView.db";
        // One slot per thread, so threads never write the same slot; the checks run on the main
        // thread after join.
        std::vector<QString> failures(writers);
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w) {
            threads.emplace_back([&, w] {
                // Each thread has its own CatalogueFile on the same path, so only the lock file
                // orders their writes.
                CatalogueFile catalogue(path);
                QVector<Photo> mine;
                for (int n = 0; n < writes; ++n) {
                    mine << Photo(photos.at(w * writes + n));
                    // Each merge passes the writer's whole list so far, so its last merge carries
                    // all 25 of its photos.
                    if (!catalogue.merge(mine, {}))
                        failures[w] = catalogue.errorString();
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (const QString &failure : failures)
            QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QStringList written;
        for (const Photo &photo : CatalogueFile(path).read())
            written << photo.get_fullpath();
        // Order depends on timing, so both lists are sorted; all 100 must be present, each exactly
        // once.
        written.sort();
        photos.sort();
        QCOMPARE(written, photos);
    }

    // A lock held elsewhere makes the save fail with a warning naming the lock and leaves the
    // file's bytes alone; once the lock is freed, the same view saves both entries.
    void lockHeldByAnotherWriter_failsAndLeavesTheFile()
    {
        const QString a = makePhoto("a.jpg");
        auto view = makeView("PhotolistView");
        view->new_file(a);
        QVERIFY(view->saveData());
        const QByteArray before = readFile(view->catalogue()->catalogPath());

        QLockFile other(view->catalogue()->catalogPath() + ".lock");
        // tryLock(0) takes the lock at once or fails, so the test never waits.
        QVERIFY(other.tryLock(0));
        view->new_file(makePhoto("b.jpg"));
        prompts->acknowledge(FakePrompts::Kind::Warning);
        QVERIFY(!view->saveData());
        QVERIFY2(prompts->asked(FakePrompts::Kind::Warning).first().text.contains(".lock"),
                 qPrintable(prompts->asked(FakePrompts::Kind::Warning).first().text));
        QCOMPARE(readFile(view->catalogue()->catalogPath()), before);
        other.unlock();
        QVERIFY(view->saveData());
        // a and b: the entry added during the failed save was kept in memory and written now.
        QCOMPARE(CatalogueFile(view->catalogue()->catalogPath()).read().size(), 2);
    }
};

// Builds the application and runs each private slot as a test, with init before every one.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
