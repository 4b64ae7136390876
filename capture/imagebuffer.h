#pragma once

#include <QList>
#include <QMutex>
#include <QSemaphore>

#include <opencv2/core.hpp>

#include <atomic>

// The bounded frame queue between the capture thread (the one producer) and the
// processing thread (the one consumer). The producer waits while it is full and
// the consumer while it is empty, so the queue itself never drops a frame.
// Every queued frame is a deep copy owned by the buffer until it is taken out.
class ImageBuffer
{
public:
    explicit ImageBuffer(int size);

    // Queues a deep copy of frame, taken capturedAtMs (MonotonicClock ms; -1: now),
    // waiting while the queue is full. Returns false, adding nothing, when
    // wakeProducer() ended the wait.
    bool addFrame(const cv::Mat &frame, qint64 capturedAtMs = -1);
    // Takes out the oldest frame, waiting while the queue is empty, and stores when
    // it was taken in capturedAtMs (when given). Returns an empty frame when
    // wakeConsumer() ended the wait.
    cv::Mat getFrame(qint64 *capturedAtMs = nullptr);
    // Drops every queued frame while holding off both sides. Call only while the
    // producer is not running.
    void clearBuffer();
    // The number of queued frames; may be stale by the time it is used.
    int getSizeOfImageBuffer() const;

    // Ends the consumer's current or next wait in getFrame() (used when stopping).
    void wakeConsumer();
    // Takes back a consumer wake that no getFrame() used; call from the consumer's
    // thread, or while it is not running.
    void cancelConsumerWake();
    // Ends the producer's current or next wait in addFrame() (used when stopping).
    void wakeProducer();
    // Takes back a producer wake that no addFrame() used; call from the producer's
    // thread, or while it is not running.
    void cancelProducerWake();

    int capacity() const;
    // The counts of free and used places, for diagnostics and tests.
    int freePlaceCount() const;
    int usedPlaceCount() const;

private:
    struct Entry
    {
        cv::Mat frame;
        qint64 capturedAtMs;
    };

    QMutex mutex;
    QList<Entry> queue;
    std::atomic<int> queuedCount{0};
    QSemaphore freePlaces;
    QSemaphore usedPlaces;
    QSemaphore addGate{1};
    QSemaphore takeGate{1};
    const int bufferCapacity;
    // A pending wake holds one extra place permit; see the wake functions.
    bool consumerWakePending = false;
    bool producerWakePending = false;
};
