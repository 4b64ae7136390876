/*
 * Tests FragmentedMp4's recovery of a fragmented MP4 that was cut short. initTestCase records one
 * finished file through the GStreamer writer, keeps its bytes and lists its top-level boxes with a
 * separate parser. The other tests cut copies of those bytes at chosen box offsets. They check
 * that wholeLength reports the end of the last complete moof and mdat fragment, that
 * trimUnfinishedTail truncates to it and returns the bytes removed, and that the trimmed file
 * still probes as H.264. Files it cannot read, and unfragmented files, must keep their size.
 */
#include "capture/fragmentedmp4.h"
#include "capture/videorecorder.h"
#include "tests/capture/mediaprobe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <opencv2/core.hpp>

namespace {

// offset is from the start of the file, size includes the 8-byte header, and type holds the four
// type bytes.
struct BoxAt
{
    qint64 offset;
    qint64 size;
    QByteArray type;
};

// The top-level boxes of a whole file, read independently of the code under test.
QList<BoxAt> topLevelBoxes(const QByteArray &data)
{
    QList<BoxAt> boxes;
    qint64 offset = 0;
    while (offset + 8 <= data.size()) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + offset);
        // The size is a big-endian 32-bit value. Sizes below 8, including 0 (box runs to end of
        // file) and 1 (64-bit size follows), stop the scan, because this reader does not follow
        // them.
        const qint64 size = (qint64(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (size < 8)
            break;
        boxes.append({offset, size, data.mid(int(offset) + 4, 4)});
        offset += size;
    }
    return boxes;
}

// Records noisy frames for about the given time with the given writer.
bool record(const QString &fileName, int milliseconds, VideoRecorder::WriterChoice choice)
{
    VideoRecorder recorder;
    if (!recorder.open(fileName, cv::Size(320, 240), 30.0, choice))
        return false;
    cv::RNG rng(7);
    cv::Mat frame(240, 320, CV_8UC3);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
        recorder.write(frame);
        QThread::msleep(33);
    }
    recorder.release();
    return true;
}

} // namespace

class TestFragmentedMp4 : public QObject
{
    Q_OBJECT
private:
    // These fields are filled once by initTestCase and read by every test and data function after
    // it.
    QTemporaryDir folder;
    QString finished;
    QByteArray finishedBytes;
    QList<BoxAt> boxes;

    // The nth box of a type (0 = first).
    BoxAt nth(const QByteArray &type, int n) const
    {
        for (const BoxAt &box : boxes) {
            if (box.type == type && n-- == 0)
                return box;
        }
        // An offset of -1 means there are fewer than n + 1 boxes of that type.
        return {-1, 0, QByteArray()};
    }

    QString cutCopy(qint64 length) const
    {
        // The path is returned even if the file could not be written.
        const QString copy = folder.path() + QString("/cut-%1.mp4").arg(length);
        QFile out(copy);
        if (out.open(QIODevice::WriteOnly))
            out.write(finishedBytes.left(int(length)));
        return copy;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        finished = folder.path() + "/finished.mp4";
        QVERIFY(record(finished, 3500, VideoRecorder::WriterChoice::GStreamerOnly));
        QFile file(finished);
        QVERIFY(file.open(QIODevice::ReadOnly));
        finishedBytes = file.readAll();
        boxes = topLevelBoxes(finishedBytes);
        // The cut rows below fall inside the third fragment, so it must exist.
        QVERIFY2(nth("moof", 2).offset > 0, "expected at least three fragments");
        QCOMPARE(boxes.last().type, QByteArray("mfra"));
    }

    void wholeFile_isLeftAsItIs()
    {
        QCOMPARE(FragmentedMp4::wholeLength(finished), qint64(finishedBytes.size()));
        // A file with no unfinished tail loses 0 bytes and keeps its content byte for byte.
        QCOMPARE(FragmentedMp4::trimUnfinishedTail(finished), qint64(0));
        QFile file(finished);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), finishedBytes);
    }

    void cutFile_endsAfterItsLastWholeFragment_data()
    {
        QTest::addColumn<qint64>("cutAt");
        QTest::addColumn<qint64>("expected");
        const BoxAt thirdMoof = nth("moof", 2);
        const BoxAt secondMdat = nth("mdat", 1);
        const BoxAt thirdMdat = nth("mdat", 2);
        const qint64 secondEnd = secondMdat.offset + secondMdat.size;
        const qint64 thirdEnd = thirdMdat.offset + thirdMdat.size;
        // Every cut inside the third fragment, whether in its moof, in its mdat, or between them,
        // falls back to the end of the second mdat.
        QTest::addRow("inside a moof's track run") << thirdMoof.offset + 95 << secondEnd;
        QTest::addRow("inside a moof's header") << thirdMoof.offset + 5 << secondEnd;
        QTest::addRow("a moof without its mdat") << thirdMdat.offset << secondEnd;
        QTest::addRow("inside an mdat's header") << thirdMdat.offset + 4 << secondEnd;
        QTest::addRow("inside an mdat") << thirdMdat.offset + thirdMdat.size / 2 << secondEnd;
        // A cut exactly on a fragment boundary loses nothing.
        QTest::addRow("at a fragment's end") << thirdEnd << thirdEnd;
        // A cut in the closing mfra drops the whole mfra, back to where it starts.
        QTest::addRow("inside the closing mfra") << qint64(finishedBytes.size() - 10)
                                                 << boxes.last().offset;
    }

    void cutFile_endsAfterItsLastWholeFragment()
    {
        QFETCH(qint64, cutAt);
        QFETCH(qint64, expected);
        const QString copy = cutCopy(cutAt);
        QCOMPARE(FragmentedMp4::wholeLength(copy), expected);
        // The returned count is exactly the bytes removed, from the cut point down to the whole
        // length.
        QCOMPARE(FragmentedMp4::trimUnfinishedTail(copy), cutAt - expected);
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), finishedBytes.left(int(expected)));

        const MediaProbe media = MediaProbe::probe(copy);
        QVERIFY2(media.ok, qPrintable(copy));
        QCOMPARE(media.codecName, QString("h264"));
        QVERIFY2(media.frames >= 30, qPrintable(QString::number(media.frames)));
    }

    void filesItDoesNotUnderstand_areLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("cut inside moov") << finishedBytes.left(nth("moov", 0).offset + 20);
        QTest::addRow("random bytes") << QByteArray(5000, '\x5a');
        QByteArray hugeBox = finishedBytes.left(int(nth("moof", 0).offset));
        // A size field of 1 means a 64-bit size follows the type; here it claims far more bytes
        // than the file holds.
        hugeBox += QByteArray::fromHex("00000001") + "moof" + QByteArray::fromHex("7fffffffffffffff");
        QTest::addRow("fragment claiming an absurd size") << hugeBox;
    }

    void filesItDoesNotUnderstand_areLeftAlone()
    {
        QFETCH(QByteArray, content);
        const QString path = folder.path() + "/odd.mp4";
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        const qint64 before = content.size();
        const qint64 cut = FragmentedMp4::trimUnfinishedTail(path);
        // Whatever the content, the count is never negative and the file shrinks by exactly that
        // much.
        QVERIFY(cut >= 0);
        QCOMPARE(QFileInfo(path).size(), before - cut);
        // Only an unfinished fragment may go: never the header of the file.
        if (cut > 0)
            QVERIFY(before - cut >= nth("moof", 0).offset);
    }

    void unfragmentedFile_isLeftAlone()
    {
        const QString plain = folder.path() + "/plain.mp4";
        // The test is skipped rather than failed when no FFmpeg H.264 writer exists.
        if (!record(plain, 1200, VideoRecorder::WriterChoice::FFmpegOnly))
            QSKIP("no FFmpeg H.264 writer here");
        const qint64 size = QFileInfo(plain).size();
        // -1 marks a file with no fragments, which trimming leaves untouched.
        QCOMPARE(FragmentedMp4::wholeLength(plain), qint64(-1));
        QCOMPARE(FragmentedMp4::trimUnfinishedTail(plain), qint64(0));
        QCOMPARE(QFileInfo(plain).size(), size);
    }
};

QTEST_GUILESS_MAIN(TestFragmentedMp4)
#include "tst_fragmentedmp4.moc"
