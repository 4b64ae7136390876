#include "capture/framesink.h"
#include "capture/imagebuffer.h"
#include "capture/liveviewsink.h"
#include "capture/processingthread.h"
#include "platform/monotonicclock.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A sink that spends blockMs in its first call, then notes the frames it gets and
// what it is told it missed.
class SlowSink : public FrameSink
{
public:
    SlowSink(Delivery delivery, int capacity, int blockMs)
        : kind(delivery)
        , capacity(capacity)
        , blockMs(blockMs)
    {
    }
    Delivery delivery() const override { return kind; }
    int queueCapacity() const override { return capacity; }
    QString name() const override { return QStringLiteral("SlowSink"); }
    void receive(const FramePtr &frame, int missed) override
    {
        if (std::exchange(first, false))
            QThread::msleep(static_cast<unsigned long>(blockMs));
        QMutexLocker locker(&mutex);
        sequences << int(frame->sequence);
        misses << missed;
    }

    QList<int> received() const
    {
        QMutexLocker locker(&mutex);
        return sequences;
    }
    QList<int> missedCounts() const
    {
        QMutexLocker locker(&mutex);
        return misses;
    }

private:
    const Delivery kind;
    const int capacity;
    const int blockMs;
    bool first = true;
    mutable QMutex mutex;
    QList<int> sequences;
    QList<int> misses;
};

// Queues frames 0..count-1, each filled with its own number, one every intervalMs,
// as a camera would.
class NumberedFeeder : public QThread
{
public:
    NumberedFeeder(ImageBuffer *buffer, int count, int intervalMs)
        : buffer(buffer)
        , count(count)
        , interval(intervalMs)
    {
    }

protected:
    void run() override
    {
        for (int i = 0; i < count; ++i) {
            buffer->addFrame(cv::Mat(48, 64, CV_8UC3, cv::Scalar::all(i)));
            QThread::msleep(static_cast<unsigned long>(interval));
        }
    }

private:
    ImageBuffer *buffer;
    const int count;
    const int interval;
};

} // namespace

// The contract every sink relies on: a slow sink holds up neither the live view
// nor the others; a sink that needs every frame gets them in order, or is told
// exactly how many it missed.
class TestFrameSinks : public QObject
{
    Q_OBJECT
private slots:
    void slowSink_neverDelaysTheLiveViewAndAccountsForEveryFrame_data()
    {
        QTest::addColumn<bool>("everyFrame");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("missesSome");
        QTest::addRow("newest-only sink blocked for 1 s") << false << 1 << true;
        QTest::addRow("every-frame sink blocked for 1 s, queue of 8") << true << 8 << true;
        QTest::addRow("every-frame sink blocked for 1 s, room for all") << true << 100 << false;
    }

    void slowSink_neverDelaysTheLiveViewAndAccountsForEveryFrame()
    {
        QFETCH(bool, everyFrame);
        QFETCH(int, capacity);
        const FrameSink::Delivery delivery =
            everyFrame ? FrameSink::Delivery::EveryFrame : FrameSink::Delivery::NewestOnly;
        QFETCH(bool, missesSome);
        const int count = 60;
        const int intervalMs = 33;

        ImageBuffer buffer(5);
        ProcessingThread processing(&buffer, 64, 48);
        auto slow = std::make_shared<SlowSink>(delivery, capacity, 1000);
        auto live = std::make_shared<LiveViewSink>();
        processing.addSink(slow);
        processing.addSink(live);
        // Each picture the window would show: the number it carries and when it came.
        QList<int> shown;
        QList<qint64> shownAtMs;
        connect(live.get(), &LiveViewSink::newFrame, this, [&](const QImage &picture) {
            shown << qRed(picture.pixel(0, 0));
            shownAtMs << MonotonicClock::nowMs();
        });
        processing.start();
        NumberedFeeder feeder(&buffer, count, intervalMs);
        const qint64 feedingSinceMs = MonotonicClock::nowMs();
        feeder.start();
        // The window's thread takes the pictures while the frames come.
        QTRY_VERIFY_WITH_TIMEOUT(feeder.isFinished(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && shown.last() == count - 1, 5000);
        processing.stopProcessingThread();
        QVERIFY(processing.wait(5000));

        // The live view went on while the sink was blocked, from the first frame on:
        // no gap near its second.
        qint64 longestGap = 0;
        qint64 previousMs = feedingSinceMs;
        for (const qint64 atMs : qAsConst(shownAtMs))
            longestGap = std::max(longestGap, atMs - std::exchange(previousMs, atMs));
        QVERIFY2(longestGap < 500, qPrintable(QString("%1 ms without a picture").arg(longestGap)));
        QVERIFY2(shown.size() > count / 2, qPrintable(QString::number(shown.size())));

        // In order, each gap told as missed; with the frames missed at the end, if
        // any, every frame of the sequence is accounted for.
        const QList<int> received = slow->received();
        const QList<int> missed = slow->missedCounts();
        QVERIFY(!received.isEmpty());
        int expected = 0;
        int missedTotal = 0;
        for (int i = 0; i < received.size(); ++i) {
            QCOMPARE(received.at(i), expected + missed.at(i));
            missedTotal += missed.at(i);
            expected = received.at(i) + 1;
        }
        QCOMPARE(received.size() + missedTotal + (count - expected), count);
        QCOMPARE(received.last(), count - 1);
        QCOMPARE(missedTotal > 0, missesSome);
        QCOMPARE(processing.missedFrames(slow.get()), qint64(missedTotal + (count - expected)));
    }

    // A sink added or removed while frames flow: it gets a run of frames in order,
    // and once removal returns it is never called again.
    void sinkAddedAndRemovedWhileFramesFlow()
    {
        ImageBuffer buffer(5);
        ProcessingThread processing(&buffer, 64, 48);
        processing.start();
        NumberedFeeder feeder(&buffer, 90, 10);
        feeder.start();
        QTest::qWait(200);
        auto sink = std::make_shared<SlowSink>(FrameSink::Delivery::EveryFrame, 100, 0);
        processing.addSink(sink);
        QTRY_VERIFY(sink->received().size() >= 10);
        processing.removeSink(sink.get());
        const QList<int> atRemoval = sink->received();
        QVERIFY(feeder.wait(20000));
        QCOMPARE(sink->received(), atRemoval);
        for (int i = 1; i < atRemoval.size(); ++i)
            QCOMPARE(atRemoval.at(i), atRemoval.at(i - 1) + 1);
        QVERIFY(atRemoval.first() > 0);
        processing.stopProcessingThread();
        QVERIFY(processing.wait(5000));
    }
};

QTEST_MAIN(TestFrameSinks)
#include "tst_framesinks.moc"
