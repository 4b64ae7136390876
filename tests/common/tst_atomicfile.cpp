/*
 * Tests AtomicFile's three writers, writeImage, copy and write, on a tiny mounted scratch disk, on
 * targets that must be refused, and on ordinary replacement. Every failure case checks the same
 * three things: the call returns false, the reason is filled in, and the folder holds nothing new.
 */
#include "common/atomicfile.h"
#include "tests/common/scratchdisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// A file written in one step is either whole or not there; a failure says why.
class TestAtomicFile : public QObject
{
    Q_OBJECT
private:
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QImage noisyPicture()
    {
        // Noise does not compress, so the file is as large as the disk is small.
        QImage image(1024, 768, QImage::Format_RGB32);
        // The fixed seed draws the same pixels every run, so the size check in the full-disk test
        // is repeatable.
        QRandomGenerator random(3);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = random.generate();
        }
        return image;
    }

private slots:
    void onAFullDisk_theOldFileStaysAndNothingElseIsLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("picture") << "picture";
        QTest::addRow("copy") << "copy";
        QTest::addRow("bytes") << "bytes";
    }

    void onAFullDisk_theOldFileStaysAndNothingElseIsLeft()
    {
        QFETCH(QString, how);
        ScratchDisk disk;
        // Without a scratch disk the test is skipped, not failed, with the mount's error as the
        // reason.
        if (!disk.mount(512 * 1024))
            QSKIP(qPrintable(disk.error()));
        // The source is written outside the scratch disk, whose listing must end with the target
        // alone.
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("big.png");
        QVERIFY(noisyPicture().save(source));
        // Over 1024*1024 bytes the source is more than twice the 512*1024 passed to mount, so no
        // writer can finish.
        QVERIFY(QFileInfo(source).size() > 1024 * 1024);

        const QString target = disk.path() + "/big.png";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
        old.close();

        QString reason;
        bool written = false;
        if (how == "copy")
            written = AtomicFile::copy(source, target, &reason);
        else if (how == "bytes")
            written = AtomicFile::write(contents(source), target, &reason);
        else
            written = AtomicFile::writeImage(noisyPicture(), target, -1, &reason);
        QVERIFY(!written);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(contents(target), QByteArray("the old file"));
        // Hidden files are listed too, so a leftover temporary file, even one with a leading dot,
        // would break the comparison.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.png"});
    }

    void refused_saysWhy_data()
    {
        QTest::addColumn<QString>("target");
        // One row fails on the file type, the other on the missing parent folder; in both, no file
        // may appear.
        QTest::addRow("a type nothing writes") << "picture.xyz";
        QTest::addRow("a folder that does not exist") << "gone/picture.png";
    }

    void refused_saysWhy()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString reason;
        QVERIFY(!AtomicFile::writeImage(image, folder.filePath(target), -1, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void whole_replacesTheOldFile()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath("source.bin");
        QFile in(source);
        QVERIFY(in.open(QIODevice::WriteOnly));
        // More than one chunk of the copy.
        QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        in.write(bytes);
        in.close();
        const QString target = folder.filePath("target.bin");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(AtomicFile::copy(source, target));
        QCOMPARE(contents(target), bytes);
        QVERIFY(AtomicFile::write("new", target));
        QCOMPARE(contents(target), QByteArray("new"));
        // Only the two named files remain, so neither copy nor write left a temporary file beside
        // the target.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"source.bin", "target.bin"}));

        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(AtomicFile::writeImage(image, folder.filePath("picture.png")));
        // The centre pixel is read back from the written file.
        QCOMPARE(QImage(folder.filePath("picture.png")).pixelColor(20, 15), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
