/*
 * Implements the bounded queue with two counting semaphores: freePlaces starts at the capacity and
 * usedPlaces at zero, so addFrame blocks while the queue is full and getFrame while it is empty.
 * The mutex guards the list and both wake flags. addGate and takeGate are held across each add and
 * take so that clearBuffer, which takes both, waits until neither side is part-way through. A wake
 * releases one extra place permit; the woken call recognises it by its flag and returns without
 * touching the queue.
 */
#include "capture/imagebuffer.h"

#include "common/logcategories.h"
#include "platform/monotonicclock.h"

ImageBuffer::ImageBuffer(int size)
    : freePlaces(size)
    , usedPlaces(0)
    , bufferCapacity(size)
{
}

bool ImageBuffer::addFrame(const cv::Mat &frame, qint64 capturedAtMs)
{
    // A negative time means none was given, so the frame is stamped on arrival.
    if (capturedAtMs < 0)
        capturedAtMs = MonotonicClock::nowMs();
    addGate.acquire();
    freePlaces.acquire();
    {
        QMutexLocker locker(&mutex);
        if (producerWakePending) {
            // The permit just taken was the wake's, not a free place.
            producerWakePending = false;
            locker.unlock();
            addGate.release();
            return false;
        }
    }
    // The deep copy is made outside the mutex so a large frame does not hold up getFrame.
    cv::Mat copy = frame.clone();
    mutex.lock();
    queue.append({copy, capturedAtMs});
    // queuedCount mirrors the list size so getSizeOfImageBuffer can read it without the mutex.
    queuedCount = queue.size();
    mutex.unlock();
    addGate.release();
    // The used place is released only after the entry is in the list, so getFrame never takes from
    // an empty list.
    usedPlaces.release();
    return true;
}

cv::Mat ImageBuffer::getFrame(qint64 *capturedAtMs)
{
    takeGate.acquire();
    usedPlaces.acquire();
    mutex.lock();
    // The permit just taken was the wake's: no entry leaves, so no free place is given back.
    if (consumerWakePending) {
        consumerWakePending = false;
        mutex.unlock();
        takeGate.release();
        return cv::Mat();
    }
    const Entry entry = queue.takeFirst();
    queuedCount = queue.size();
    mutex.unlock();
    freePlaces.release();
    takeGate.release();
    if (capturedAtMs)
        *capturedAtMs = entry.capturedAtMs;
    return entry.frame;
}

void ImageBuffer::clearBuffer()
{
    // Reads the atomic count without locking; an empty queue needs no clearing.
    if (getSizeOfImageBuffer() == 0) {
        qCDebug(logCamera) << "WARNING: Could not clear image buffer: already empty.";
        return;
    }
    addGate.acquire();
    // A consumer that waits for a frame holds the take gate until one comes; with
    // the producer stopped none will, so a queue it has emptied meanwhile ends here.
    while (!takeGate.tryAcquire(1, 10)) {
        if (getSizeOfImageBuffer() == 0) {
            addGate.release();
            qCDebug(logCamera) << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
    }
    QMutexLocker locker(&mutex);
    const int queued = queue.size();
    // With capacity 4 and 3 frames queued, freePlaces holds 1: releasing 3 brings it to 4, taking
    // all 4 and then the 3 used permits removes every permit the queued frames stood for, and
    // giving back 4 leaves an empty buffer with every place free.
    freePlaces.release(queued);
    freePlaces.acquire(bufferCapacity);
    usedPlaces.acquire(queued);
    queue.clear();
    queuedCount = 0;
    freePlaces.release(bufferCapacity);
    locker.unlock();
    takeGate.release();
    addGate.release();
    qCDebug(logCamera) << "Image buffer successfully cleared.";
}

int ImageBuffer::getSizeOfImageBuffer() const
{
    return queuedCount;
}

void ImageBuffer::wakeConsumer()
{
    QMutexLocker locker(&mutex);
    if (consumerWakePending)
        return;
    consumerWakePending = true;
    usedPlaces.release();
}

void ImageBuffer::cancelConsumerWake()
{
    QMutexLocker locker(&mutex);
    if (!consumerWakePending)
        return;
    consumerWakePending = false;
    // The wake's permit is still there: only the consumer takes used places.
    usedPlaces.acquire();
}

void ImageBuffer::wakeProducer()
{
    QMutexLocker locker(&mutex);
    if (producerWakePending)
        return;
    producerWakePending = true;
    freePlaces.release();
}

void ImageBuffer::cancelProducerWake()
{
    QMutexLocker locker(&mutex);
    if (!producerWakePending)
        return;
    producerWakePending = false;
    // Taking back the wake's free permit keeps the free count equal to the real free places.
    freePlaces.acquire();
}

int ImageBuffer::capacity() const
{
    return bufferCapacity;
}

int ImageBuffer::freePlaceCount() const
{
    return freePlaces.available();
}

int ImageBuffer::usedPlaceCount() const
{
    return usedPlaces.available();
}
