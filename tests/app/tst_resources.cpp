/*
 * Checks the images compiled into the program's resources against one table of paths and pixel
 * sizes. namedImages is the single list read by both the per-image test and the tree test, so an
 * image added to the resources must also be added there, or
 * resourceTree_holdsExactlyTheNamedImages fails. Each listed image must load at its size, have a
 * fully transparent top-left pixel, and have between a twentieth and three quarters of its pixels
 * opaque. The two recording icons must differ slightly, and each pen-style image is read back as a
 * string of long and short strokes.
 */
#include <QDirIterator>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QtTest>

// The images compiled into the program: every path the windows ask for must
// load at the size they were drawn for, and nothing unnamed may ride along.
class TestResources : public QObject
{
    Q_OBJECT
private:
    // One expected resource: its path in the resource tree and the pixel size it must load at.
    struct NamedImage
    {
        const char *path;
        QSize size;
    };

    static QList<NamedImage> namedImages()
    {
        // All tool icons share the 32x32 size, and the five pen-style images share 96x16.
        const QSize tool(32, 32);
        const QSize penStyle(96, 16);
        return {
            {":/new/res/microscope.png", QSize(128, 128)},
            {":/new/res/32/camera.png", tool},
            {":/new/res/32/video-camera.png", tool},
            {":/new/res/32/video-camera1.png", tool},
            {":/new/res/32/time.png", tool},
            {":/new/res/32/fullscreen.png", tool},
            {":/new/res/32/save.png", tool},
            {":/new/res/32/file_copy.png", tool},
            {":/new/res/32/restore.png", tool},
            {":/new/res/32/back.png", tool},
            {":/new/res/32/forward.png", tool},
            {":/new/res/32/undo.png", tool},
            {":/new/res/32/redo.png", tool},
            {":/new/res/32/pencil.png", tool},
            {":/images/text.png", tool},
            {":/images/linepointer.png", tool},
            {":/images/arrow.png", tool},
            {":/images/curve.png", tool},
            {":/images/rect.png", tool},
            {":/images/text_size.png", tool},
            {":/images/solid_style_pen.png", penStyle},
            {":/images/dash_style_pen.png", penStyle},
            {":/images/dot_style_pen.png", penStyle},
            {":/images/dash_dot_style_pen.png", penStyle},
            {":/images/dash_dot_dot_style_pen.png", penStyle},
            {":/images/ruler.png", tool},
            {":/images/measure_line.png", tool},
            {":/images/measure_rect.png", tool},
            {":/images/measure_circle.png", tool},
            {":/images/measure_angle.png", tool},
            {":/images/calibrate.png", tool},
            {":/images/scalebar.png", tool},
        };
    }

    // Collects the full path of every file below root, including files in subfolders; QDir::Files
    // leaves the folders themselves out. The paths come back in the same ':/...' form as the
    // table, so the sets can be compared directly.
    static QSet<QString> filesUnder(const QString &root)
    {
        QSet<QString> files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.insert(it.next());
        return files;
    }

    // Reads the strokes along the middle row, left to right: "L" for a dash
    // longer than half the image height, "S" for a dot.
    static QString strokesOnMiddleRow(const QImage &image)
    {
        const int y = image.height() / 2;
        QString strokes;
        int run = 0;
        // The loop runs one step past the last column so that a stroke touching the right edge is
        // still counted: at x == width the first test fails and the pending run is flushed. On a
        // 96x16 image, a run of 9 opaque pixels is longer than 16 / 2 = 8 and reads as L, while a
        // run of 8 reads as S.
        for (int x = 0; x <= image.width(); ++x) {
            // Only pixels with alpha above 128 count as stroke, so faint anti-aliased pixels end a
            // run.
            if (x < image.width() && qAlpha(image.pixel(x, y)) > 128) {
                ++run;
            } else if (run > 0) {
                strokes += run > image.height() / 2 ? 'L' : 'S';
                run = 0;
            }
        }
        return strokes;
    }

private slots:
    void namedImage_loadsAtItsSizeOnTransparentGround_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const NamedImage &image : namedImages())
            QTest::newRow(image.path) << QString(image.path) << image.size;
    }

    void namedImage_loadsAtItsSizeOnTransparentGround()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path + " does not load"));
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());

        // Only fully opaque pixels are counted. For a 32x32 icon, total is 1024, so between 51 and
        // 768 opaque pixels pass.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        const int total = image.width() * image.height();
        // Something is drawn, and it is an icon shape rather than a filled box.
        QVERIFY2(opaque >= total / 20, qPrintable(QString("only %1 opaque pixels").arg(opaque)));
        QVERIFY2(opaque <= total * 3 / 4, qPrintable(QString("%1 of %2 pixels opaque").arg(opaque).arg(total)));
        // A fully transparent corner shows that the icon sits on a clear ground rather than a
        // tinted one.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void resourceTree_holdsExactlyTheNamedImages()
    {
        QSet<QString> expected;
        for (const NamedImage &image : namedImages())
            expected.insert(image.path);
        // Only these two roots are scanned; files under other resource prefixes are not checked.
        const QSet<QString> present = filesUnder(":/new/res") + filesUnder(":/images");
        // The two differences are compared separately, so a failure lists unlisted files and
        // missing files apart from each other.
        QCOMPARE(present - expected, QSet<QString>());
        QCOMPARE(expected - present, QSet<QString>());
    }

    void recordingIcon_blinksAsTheSameCameraWithAChange()
    {
        const QImage idle(":/new/res/32/video-camera.png");
        const QImage blink(":/new/res/32/video-camera1.png");
        // Pixels are compared position by position, which only makes sense when both images have
        // the same size.
        QCOMPARE(blink.size(), idle.size());
        int differing = 0;
        for (int y = 0; y < idle.height(); ++y)
            for (int x = 0; x < idle.width(); ++x)
                differing += idle.pixel(x, y) != blink.pixel(x, y);
        // Enough to be seen every half second, yet the same camera in both.
        QVERIFY2(differing >= 20, qPrintable(QString("%1 pixels differ").arg(differing)));
        // For the 32x32 icons, the upper bound is 1024 / 10 = 102 differing pixels.
        QVERIFY2(differing <= idle.width() * idle.height() / 10, qPrintable(QString("%1 pixels differ").arg(differing)));
    }

    void penStyleImage_showsItsStyle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("strokes");
        QTest::newRow("solid") << ":/images/solid_style_pen.png" << "L";
        QTest::newRow("dash") << ":/images/dash_style_pen.png" << "LLLL";
        // These are the strings strokesOnMiddleRow should return: a solid pen is one long run, and
        // a dotted pen is eight short runs.
        QTest::newRow("dot") << ":/images/dot_style_pen.png" << "SSSSSSSS";
        QTest::newRow("dash dot") << ":/images/dash_dot_style_pen.png" << "LSLSL";
        QTest::newRow("dash dot dot") << ":/images/dash_dot_dot_style_pen.png" << "LSSLSS";
    }

    void penStyleImage_showsItsStyle()
    {
        QFETCH(QString, path);
        QFETCH(QString, strokes);
        QCOMPARE(strokesOnMiddleRow(QImage(path)), strokes);
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
