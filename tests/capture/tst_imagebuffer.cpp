/*
 * Checks the bounded frame queue from outside. Frames are copied in and come out in order. A
 * producer blocks while the queue is full. The wake, cancel and clear calls release waiting
 * threads or empty the queue while keeping the free and used counts consistent. Each helper frame
 * carries its number in every byte, so numberOf can tell which frame came out. The Producer and
 * Consumer threads let a test watch a blocking call from another thread; they share only the
 * buffer pointer, and the test reads their counters or taken frame while they run or after wait().
 */
#include "capture/imagebuffer.h"

#include <QAtomicInt>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Every channel of every pixel holds number, so any single byte identifies the frame; numbers
// above 255 would saturate in an 8-bit Mat.
cv::Mat numberedFrame(int number)
{
    return cv::Mat(4, 6, CV_8UC3, cv::Scalar::all(number));
}

int numberOf(const cv::Mat &frame)
{
    // Reads the first channel of the top-left pixel; -1 marks an empty Mat, such as the one a
    // woken consumer receives.
    return frame.empty() ? -1 : frame.at<cv::Vec3b>(0, 0)[0];
}

// Adds frames numbered 0..count-1 and counts the ones that went in.
class Producer : public QThread
{
public:
    Producer(ImageBuffer *buffer, int count)
        : buffer(buffer)
        , count(count)
    {
    }
    // Counts addFrame calls that returned true; it is atomic because the test thread polls it
    // while run() is still adding.
    QAtomicInt added{0};
    // Counts addFrame calls that returned false, which the tests expect after wakeProducer
    // releases an add that was blocked on a full buffer.
    QAtomicInt refused{0};

protected:
    void run() override
    {
        // An addFrame call can block while the buffer is full, so how far this loop has got shows
        // how many places were free.
        for (int i = 0; i < count; ++i) {
            if (buffer->addFrame(numberedFrame(i)))
                added.fetchAndAddOrdered(1);
            else
                refused.fetchAndAddOrdered(1);
        }
    }

private:
    ImageBuffer *buffer;
    int count;
};

// Makes one getFrame call on its own thread and keeps the result, so a test can watch that call
// block on an empty buffer.
class Consumer : public QThread
{
public:
    explicit Consumer(ImageBuffer *buffer)
        : buffer(buffer)
    {
    }
    // Written by run() and read only after wait() has returned, which orders the two accesses.
    cv::Mat taken;

protected:
    void run() override { taken = buffer->getFrame(); }

private:
    ImageBuffer *buffer;
};

} // namespace

class TestImageBuffer : public QObject
{
    Q_OBJECT
private slots:
    // Changing the source after addFrame must not reach the queued frame: it still reads 7 after
    // the source is set to 99, and its pixel pointer differs from the source's.
    void addFrame_storesDeepCopy()
    {
        ImageBuffer buffer(5);
        cv::Mat source = numberedFrame(7);
        QVERIFY(buffer.addFrame(source));
        source.setTo(cv::Scalar::all(99));
        const cv::Mat taken = buffer.getFrame();
        QCOMPARE(numberOf(taken), 7);
        QVERIFY(taken.data != source.data);
    }

    // With 5 places and 8 frames, the producer stops at 5 added and is still blocked after 100 ms.
    // Taking all eight in order 0..7 lets it finish, which shows the blocked adds are completed
    // rather than dropped.
    void fullBuffer_producerWaitsAndNoFrameIsLost()
    {
        ImageBuffer buffer(5);
        Producer producer(&buffer, 8);
        producer.start();
        QTRY_COMPARE(producer.added.loadAcquire(), 5);
        QTest::qWait(100);
        QCOMPARE(producer.added.loadAcquire(), 5);
        QVERIFY(producer.isRunning());
        QCOMPARE(buffer.getSizeOfImageBuffer(), 5);

        // Each getFrame frees a place for the blocked add, so frames 5 to 7 go in while this loop
        // runs; a getFrame that comes before the refill blocks until it happens.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(numberOf(buffer.getFrame()), i);
        QVERIFY(producer.wait(5000));
        QCOMPARE(producer.added.loadAcquire(), 8);
        QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    }

    // Clearing 3 of 5 places returns the counts to 5 free and 0 used, and one add and get
    // afterwards leaves them there again.
    void clearBuffer_releasesQueuedFramesAndRestoresCounts()
    {
        ImageBuffer buffer(5);
        for (int i = 0; i < 3; ++i)
            buffer.addFrame(numberedFrame(i));
        // ignoreMessage both hides the debug line and requires it, so the test fails if
        // clearBuffer does not print it.
        QTest::ignoreMessage(QtDebugMsg, "Image buffer successfully cleared.");
        buffer.clearBuffer();
        QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
        QCOMPARE(buffer.freePlaceCount(), 5);
        QCOMPARE(buffer.usedPlaceCount(), 0);

        QVERIFY(buffer.addFrame(numberedFrame(42)));
        QCOMPARE(numberOf(buffer.getFrame()), 42);
        QCOMPARE(buffer.freePlaceCount(), 5);
        QCOMPARE(buffer.usedPlaceCount(), 0);
    }

    // Clearing an empty buffer only prints the warning and leaves the counts as they were.
    void clearBuffer_onEmptyBufferOnlyWarns()
    {
        ImageBuffer buffer(5);
        QTest::ignoreMessage(QtDebugMsg, "WARNING: Could not clear image buffer: already empty.");
        buffer.clearBuffer();
        QCOMPARE(buffer.freePlaceCount(), 5);
        QCOMPARE(buffer.usedPlaceCount(), 0);
    }

    // A consumer blocked on an empty buffer is released by wakeConsumer and receives an empty Mat;
    // the used count stays 0, so the wake was not counted as a frame.
    void wakeConsumer_endsWaitOnEmptyBuffer()
    {
        ImageBuffer buffer(5);
        Consumer consumer(&buffer);
        consumer.start();
        // 50 ms gives the consumer time to reach the blocking getFrame; isRunning shows that the
        // call has not returned.
        QTest::qWait(50);
        QVERIFY(consumer.isRunning());
        buffer.wakeConsumer();
        QVERIFY(consumer.wait(5000));
        QVERIFY(consumer.taken.empty());
        QCOMPARE(buffer.usedPlaceCount(), 0);

        // The buffer works normally afterwards.
        buffer.addFrame(numberedFrame(3));
        QCOMPARE(numberOf(buffer.getFrame()), 3);
    }

    // Wakes are sent while nothing waits and then cancelled; the test expects the counts still to
    // read 2 used and 3 free and both frames to come out in order.
    void unusedWakes_areTakenBack()
    {
        ImageBuffer buffer(5);
        buffer.addFrame(numberedFrame(1));
        buffer.addFrame(numberedFrame(2));
        buffer.wakeConsumer();
        buffer.wakeConsumer();
        buffer.wakeProducer();
        buffer.cancelConsumerWake();
        buffer.cancelProducerWake();
        QCOMPARE(buffer.usedPlaceCount(), 2);
        QCOMPARE(buffer.freePlaceCount(), 3);
        QCOMPARE(numberOf(buffer.getFrame()), 1);
        QCOMPARE(numberOf(buffer.getFrame()), 2);
    }

    // With 5 places and six frames, the sixth add blocks until wakeProducer and then returns
    // false. The buffer keeps 5 used and 0 free, so the released add did not overfill it.
    void wakeProducer_endsWaitOnFullBufferWithoutOverfilling()
    {
        ImageBuffer buffer(5);
        Producer producer(&buffer, 6);
        producer.start();
        QTRY_COMPARE(producer.added.loadAcquire(), 5);
        QTest::qWait(50);
        QVERIFY(producer.isRunning());
        buffer.wakeProducer();
        QVERIFY(producer.wait(5000));
        QCOMPARE(producer.refused.loadAcquire(), 1);
        QCOMPARE(buffer.getSizeOfImageBuffer(), 5);
        QCOMPARE(buffer.freePlaceCount(), 0);
        QCOMPARE(buffer.usedPlaceCount(), 5);
    }
};

QTEST_GUILESS_MAIN(TestImageBuffer)
#include "tst_imagebuffer.moc"
