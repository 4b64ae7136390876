#include "platform/heaptrimmer.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Writes the block so its pages are resident, in a way the compiler cannot drop.
void touch(void *block, int value, size_t bytes)
{
    std::memset(block, value, bytes);
    asm volatile("" : : "r"(block) : "memory");
}

constexpr size_t frameBytes = 1280 * 1024 * 3;
constexpr int frames = 40;

// What a live view leaves behind: frame buffers freed between smaller allocations
// that stay alive, after one large buffer taught the allocator to keep big blocks
// in its heap instead of mapping them on their own.
std::vector<void *> fattenHeap()
{
    void *large = std::malloc(8 * 1024 * 1024);
    touch(large, 1, 8 * 1024 * 1024);
    std::free(large);
    std::vector<void *> pins;
    std::vector<void *> buffers;
    for (int i = 0; i < frames; ++i) {
        void *frame = std::malloc(frameBytes);
        touch(frame, i, frameBytes);
        buffers.push_back(frame);
        // Large enough that no free space left over from start-up can take it.
        pins.push_back(std::malloc(100000));
    }
    for (void *frame : buffers)
        std::free(frame);
    return pins;
}

} // namespace

class TestHeapTrimmer : public QObject
{
    Q_OBJECT
private slots:
    void freedFrames_goBackToTheSystem_data()
    {
        QTest::addColumn<bool>("onWorkerThread");
        QTest::addRow("frames freed on the window thread") << false;
        QTest::addRow("frames freed on a worker thread") << true;
    }

    void freedFrames_goBackToTheSystem()
    {
        QFETCH(bool, onWorkerThread);
        HeapTrimmer::trim();
        const qint64 before = residentBytes();
        QVERIFY(before > 0);

        std::vector<void *> pins;
        if (onWorkerThread)
            std::thread([&pins] { pins = fattenHeap(); }).join();
        else
            pins = fattenHeap();
        const qint64 kept = residentBytes() - before;
        // Without trimming the allocator holds on to most of what the frames took.
        QVERIFY2(kept > qint64(frames * frameBytes / 2), qPrintable(QString::number(kept)));

        HeapTrimmer trimmer(nullptr, 50);
        QTRY_VERIFY2(residentBytes() - before < qint64(frames * frameBytes / 8),
                     qPrintable(QString::number(residentBytes() - before)));
        for (void *pin : pins)
            std::free(pin);
    }
};

QTEST_GUILESS_MAIN(TestHeapTrimmer)
#include "tst_heaptrimmer.moc"
