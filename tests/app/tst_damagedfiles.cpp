#include "annotate/drawingproperty.h"
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/virtualcamera.h"
#include "common/globalsettings.h"
#include "common/photo.h"
#include "library/photoview.h"
#include "tests/common/filemutator.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

enum class Target { Store, Branding, PenStyle, PhotoCatalogue, VideoCatalogue, Thumbnail };
enum class Damage { Truncated, RandomBytes, AbsurdLengths };

// A PNG header that claims a picture of width x height and holds no pixels.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    for (quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += char((value >> shift) & 0xff);
    png += QByteArray::fromHex("0806000000") + QByteArray(4, '\0');
    return png;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

// The valid file with a count of 0x7fffffff written over it every 13 bytes: whatever
// field lies there (a string, list or dash-pattern length) claims far more than the file holds.
QByteArray withAbsurdCounts(QByteArray bytes)
{
    for (int at = 4; at + 4 <= bytes.size(); at += 13)
        bytes.replace(at, 4, QByteArray::fromHex("7fffffff"));
    return bytes;
}

// The nine persistent settings, by their keys in the store.
QVariantMap persistentSettings(const GlobalSettings &settings)
{
    return {{"Directorys/Video", settings.videoDir},
            {"Directorys/Photo", settings.photoDir},
            {"SystemMagnification", settings.systemMagnification},
            {"ShowCrossing", settings.showCrossing},
            {"Language", settings.language},
            {"VideoSize", settings.videoSize},
            {"StillSize", settings.stillSize},
            {"ShowDateTimeString", settings.showDateTime},
            {"LastDeviceType", settings.lastDeviceType}};
}

// A setting's value for a failure message, long texts shortened.
QString shown(const QVariant &value)
{
    const QString text = value.userType() == QMetaType::QSize
                             ? QString("%1x%2").arg(value.toSize().width()).arg(value.toSize().height())
                             : value.toString();
    return text.size() > 80 ? QString("%1... (%2 characters)").arg(text.left(40)).arg(text.size()) : text;
}

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Damage)

// Each file the program reads at start, damaged in turn: the program starts, uses
// every sound file and value, takes the defaults for the rest, and loses nothing
// that was saved.
class TestDamagedFiles : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> media;
    QVariantMap stored;  // the settings of the healthy store
    QStringList photos;
    QStringList videos;

    static QString brandingPath() { return QCoreApplication::applicationDirPath() + "/settings.ini"; }
    static QString storePath()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                         "Settings")
            .fileName();
    }
    static QString catalogue(const QString &list) { return MediaCatalogue::dataDirectory() + "/" + list + ".db"; }
    QString thumbnailPath() const { return MediaCatalogue::dataDirectory() + "/" + QFileInfo(photos.first()).fileName(); }

    static QString pathOf(Target target, const TestDamagedFiles *self)
    {
        switch (target) {
        case Target::Store:
            return storePath();
        case Target::Branding:
            return brandingPath();
        case Target::PenStyle:
            return GlobalSettings::instance()->penStylePath;
        case Target::PhotoCatalogue:
            return catalogue("PhotolistView");
        case Target::VideoCatalogue:
            return catalogue("VideolistView");
        case Target::Thumbnail:
            return self->thumbnailPath();
        }
        return QString();
    }

    static DrawingProperty storedLine()
    {
        DrawingProperty line;
        line.pen.setWidthF(7.0);
        line.pen.setColor(Qt::magenta);
        line.unit = 3;
        return line;
    }

    static QStringList listed(PhotoView *view)
    {
        return view->catalogue()->paths();
    }

    // The files of a healthy installation: settings, branding, pen styles, two
    // lists of two entries each with their thumbnails.
    void makeHealthyFiles()
    {
        media = std::make_unique<QTemporaryDir>();
        QVERIFY(media->isValid());
        photos.clear();
        videos.clear();
        QImage picture(320, 240, QImage::Format_RGB32);
        for (int i = 0; i < 2; ++i) {
            picture.fill(QColor(40 * i, 120, 200));
            photos << media->path() + QString("/photo%1.jpg").arg(i);
            QVERIFY(picture.save(photos.last()));
            const QString base = media->path() + QString("/video%1").arg(i);
            QVERIFY(picture.save(base + ".jpg"));
            writeAll(base + ".mp4", "not played here");
            videos << base + ".mp4";
        }

        // Every setting away from its default, so that a value taken from the store
        // cannot pass for a default and the other way round.
        GlobalSettings *settings = GlobalSettings::instance();
        settings->setPhotoDir(media->path());
        settings->setVideoDir(media->path());
        settings->systemMagnification = 2.5f;
        settings->language = "Language_German";
        settings->videoSize = QSize(2048, 1536);
        settings->stillSize = QSize(640, 480);
        settings->lastDeviceType = 1;
        settings->showCrossing = false;
        settings->showDateTime = true;
        settings->saveSettings();
        stored = persistentSettings(*settings);

        writeAll(brandingPath(), "[settings]\nAppname=Brennic Test\nCopyright=A\nCopyright2=B\nVersion=9.9\n");
        DrawingProperty measure;
        DrawingProperty text;
        text.color = Qt::darkGreen;
        QVERIFY(writePenStyleFile(settings->penStylePath, storedLine(), measure, text));

        for (const QString &list : {QString("PhotolistView"), QString("VideolistView")}) {
            PhotoView view(list == "VideolistView" ? MediaCatalogue::Kind::Videos : MediaCatalogue::Kind::Photos);
            for (const QString &path : list == "PhotolistView" ? photos : videos)
                view.new_file(path);
            // The thumbnails are made off the window thread; a list that goes drops the rest.
            QTRY_COMPARE_WITH_TIMEOUT(view.catalogue()->pendingThumbnails(), 0, 20000);
        }
        QVERIFY(QFile::exists(thumbnailPath()));
    }

    // What a fresh store holds: the default folders exist, everything else is built in.
    static QVariantMap defaultSettings()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return {{"Directorys/Video", documents + "/Quorvex_Video"},
                {"Directorys/Photo", documents + "/Quorvex_Photo"},
                {"SystemMagnification", 0.0f},
                {"ShowCrossing", true},
                {"Language", "en_US"},
                {"VideoSize", QSize(320, 240)},
                {"StillSize", QSize(0, 0)},
                {"ShowDateTimeString", false},
                {"LastDeviceType", 0}};
    }

    // The settings a start reads from the damaged store: what survived, and the
    // defaults for the rest.
    QVariantMap expectedSettings(Target target, Damage damage) const
    {
        if (target != Target::Store)
            return stored;
        QVariantMap expected = defaultSettings();
        switch (damage) {
        case Damage::Truncated:
            // The lines before the cut keep their values; the one cut short
            // ("SystemMagnification=@Var") is no number any more.
            for (const char *key : {"Language", "LastDeviceType", "ShowCrossing", "ShowDateTimeString", "StillSize"})
                expected.insert(key, stored.value(key));
            break;
        case Damage::RandomBytes:
            break;
        case Damage::AbsurdLengths:
            // The unsafe variants go; every other line is read as it stands, also
            // those after them.
            expected.insert("VideoSize", QSize(2147483647, 2147483647));
            expected.insert("Language", QString(2 * 1024 * 1024, 'x'));
            expected.insert("ShowDateTimeString", true);
            expected.insert("Directorys/Photo", QString(70000, 'p'));
            break;
        }
        return expected;
    }

    QByteArray damaged(Target target, Damage damage, const QByteArray &healthy) const
    {
        switch (damage) {
        case Damage::Truncated:
            if (target == Target::Store) {
                // Cut inside its middle line, so that what survives does not depend on
                // the length of the folder names further down.
                const QList<QByteArray> lines = healthy.split('\n');
                const QByteArray cut = lines.at(lines.size() / 2);
                return lines.mid(0, lines.size() / 2).join('\n') + '\n' + cut.left(cut.size() / 2);
            }
            return healthy.left(healthy.size() / 2);
        case Damage::RandomBytes:
            return randomBytes(qMax(64, healthy.size()), quint32(target) * 7919 + 17);
        case Damage::AbsurdLengths:
            break;
        }
        switch (target) {
        case Target::Store:
            return "[General]\nVideoSize=@Size(2147483647 2147483647)\nLastDeviceType=99999999999999999999\n"
                   "SystemMagnification=\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"\n"
                   "StillSize=\"@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xf0\\0\\0\\0\\x2)\"\n"
                   "ShowDateTimeString=true\n"
                   "Language=" + QByteArray(2 * 1024 * 1024, 'x') + "\n"
                   "[Directorys]\nPhoto=" + QByteArray(70000, 'p') + "\n";
        case Target::Branding: {
            const QString icon = media->path() + "/huge.png";
            QFile iconFile(icon);
            if (iconFile.open(QIODevice::WriteOnly))
                iconFile.write(pngClaiming(20000, 20000));
            return "[settings]\nAppname=" + QByteArray(1024 * 1024, 'n') + "\nIcon=" + QFile::encodeName(icon)
                   + "\nCopyright=\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"\n";
        }
        case Target::Thumbnail:
            return pngClaiming(30000, 30000);
        default:
            return withAbsurdCounts(healthy);
        }
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::setIdentity();
        VirtualCamera::setPlugged(true);
    }

    void cleanupTestCase() { QFile::remove(brandingPath()); }

    void start_withADamagedFile_usesWhatIsSound_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<Damage>("damage");
        const QList<QPair<Target, QString>> targets = {
            {Target::Store, "settings store"},       {Target::Branding, "branding settings.ini"},
            {Target::PenStyle, "pen style file"},     {Target::PhotoCatalogue, "photo catalogue"},
            {Target::VideoCatalogue, "video catalogue"}, {Target::Thumbnail, "thumbnail"}};
        const QList<QPair<Damage, QString>> damages = {{Damage::Truncated, "truncated"},
                                                       {Damage::RandomBytes, "random bytes"},
                                                       {Damage::AbsurdLengths, "absurd lengths"}};
        for (const auto &target : targets)
            for (const auto &damage : damages)
                QTest::addRow("%s, %s", qPrintable(target.second), qPrintable(damage.second))
                    << target.first << damage.first;
    }

    void start_withADamagedFile_usesWhatIsSound()
    {
        QFETCH(Target, target);
        QFETCH(Damage, damage);
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        makeHealthyFiles();
        const QString victim = pathOf(target, this);
        writeAll(victim, damaged(target, damage, readAll(victim)));
        TestEnvironment::resetSettings();

        std::unique_ptr<MainWindow> window;
        DrawingProperty line;
        DrawingProperty measure;
        DrawingProperty text;
        QVariantMap loaded;
        {
            AllocationLimit limit(768 * 1024 * 1024);
            QVERIFY(limit.isActive());
            GlobalSettings *settings = GlobalSettings::instance();
            loaded = persistentSettings(*settings);
            window = std::make_unique<MainWindow>(CameraSource::demo());
            window->show();
            window->windowIcon().pixmap(64, 64);
            window->doCameraTimer();
            QVERIFY(window->cameraSession().isOpen());
            QTRY_VERIFY_WITH_TIMEOUT(!window->form().frameLabel->pixmap(Qt::ReturnByValue).isNull(), 10000);
            readPenStyleFile(settings->penStylePath, line, measure, text);
        }
        GlobalSettings *settings = GlobalSettings::instance();
        const MainWindowForm &ui = window->form();

        // The settings: as stored, or the defaults where the store was damaged.
        const QVariantMap expected = expectedSettings(target, damage);
        for (auto setting = expected.cbegin(); setting != expected.cend(); ++setting)
            QVERIFY2(loaded.value(setting.key()) == setting.value(),
                     qPrintable(QString("%1 is %2, not %3")
                                    .arg(setting.key(), shown(loaded.value(setting.key())), shown(setting.value()))));
        // The stored size is asked for only when it is wide enough and of the same model.
        const QSize storedSize = expected.value("VideoSize").toSize();
        QCOMPARE(window->liveSize(), expected.value("LastDeviceType").toInt() == 1 && storedSize.width() >= 1280
                                         ? storedSize
                                         : QSize(1280, 1024));
        // The branding: the window title names the product either way, briefly.
        if (target != Target::Branding) {
            QCOMPARE(settings->appName, QString("Brennic Test"));
            QCOMPARE(window->windowTitle(), QString("Brennic Test"));
        } else if (damage == Damage::AbsurdLengths) {
            QCOMPARE(window->windowIcon().pixmap(32, 32).toImage(),
                     QIcon(":/new/res/microscope.png").pixmap(32, 32).toImage());
        }
        QVERIFY(window->windowTitle().size() < 2 * 1024 * 1024);

        // The pen styles: as stored, or the colour defaults.
        if (target != Target::PenStyle) {
            QCOMPARE(line.pen.widthF(), 7.0);
            QCOMPARE(line.pen.color(), QColor(Qt::magenta));
            QCOMPARE(text.color, QColor(Qt::darkGreen));
        } else {
            QVERIFY(line.pen.widthF() >= 0.0 && line.pen.widthF() <= 1000.0);
            QVERIFY(text.font.pointSizeF() > 0.0 || text.font.pixelSize() > 0);
        }

        // The lists: every sound entry; nothing that was not saved.
        const QStringList photoRows = listed(ui.PhotolistView);
        const QStringList videoRows = listed(ui.VideolistView);
        if (target != Target::PhotoCatalogue)
            QCOMPARE(photoRows, photos);
        if (target != Target::VideoCatalogue)
            QCOMPARE(videoRows, videos);
        for (const QString &row : photoRows)
            QVERIFY2(photos.contains(row), qPrintable(row.left(200)));
        for (const QString &row : videoRows)
            QVERIFY2(videos.contains(row), qPrintable(row.left(200)));
        const QAbstractItemModel *model = ui.VideolistView->QListView::model();
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY2(!model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull(),
                     "video thumbnails made from their stills");

        // Closing writes everything back; no media file is lost on the way.
        QVERIFY(window->close());
        window.reset();
        for (const QString &file : photos + videos)
            QVERIFY2(QFile::exists(file), qPrintable(file));
        PhotoView reloaded(MediaCatalogue::Kind::Photos);
        reloaded.loadData();
        QCOMPARE(listed(&reloaded), photoRows);
    }
};

QTEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
