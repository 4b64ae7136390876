/*
 * Hands frames from the processing stage to one sink on a thread of its own. offer() fills the
 * queue under m_mutex and never waits, while run() sleeps on m_wake and passes each item to
 * receive() with the lock released. finish() sets the stop flags and joins the thread, and begin()
 * resets the queue and flags and starts it again; m_finishMutex keeps the two from interleaving.
 * Each delivered item carries the count of frames dropped just before it.
 */
#include "capture/sinkdelivery.h"

#include <algorithm>

SinkDelivery::SinkDelivery(std::shared_ptr<FrameSink> sink)
    : m_sink(std::move(sink))
    , m_delivery(m_sink->delivery())
    , m_capacity(std::size_t(std::max(1, m_delivery == FrameSink::Delivery::EveryFrame ? m_sink->queueCapacity() : 1)))
    , m_needs(m_sink->needs())
{
    // Linux shows the first 15 characters as the thread's name.
    setObjectName(m_sink->name());
}

SinkDelivery::~SinkDelivery()
{
    finish(false);
}

void SinkDelivery::offer(const FramePtr &frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_accepting)
            return;
        if (m_delivery == FrameSink::Delivery::NewestOnly && !m_queue.empty()) {
            // The frame waiting in the mailbox is replaced, and counted with the new one.
            m_queue.front() = Item{frame, m_queue.front().missed + 1};
            ++m_totalMissed;
        } else if (m_queue.size() >= m_capacity) {
            ++m_missed;
            ++m_totalMissed;
            return;
        } else {
            m_queue.push_back(Item{frame, m_missed});
            m_missed = 0;
        }
    }
    // The notify comes after the lock is released, so the woken thread does not block on it at
    // once.
    m_wake.notify_one();
}

void SinkDelivery::finish(bool endOfStream)
{
    std::lock_guard<std::mutex> finishing(m_finishMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accepting = false;
        m_stopping = true;
        m_endOfStream = endOfStream;
        // With the queue emptied, run() finds it empty and returns without calling streamEnded().
        if (!endOfStream)
            m_queue.clear();
    }
    m_wake.notify_one();
    wait();
}

qint64 SinkDelivery::missedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_totalMissed;
}

void SinkDelivery::begin()
{
    std::lock_guard<std::mutex> finishing(m_finishMutex);
    // A second begin() while running keeps the current queue and counts.
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        // m_totalMissed is not reset here, so missedFrames() counts across restarts.
        m_missed = 0;
        m_stopping = false;
        m_endOfStream = false;
        m_accepting = true;
    }
    start();
}

void SinkDelivery::run()
{
    forever {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            const bool ended = m_endOfStream;
            lock.unlock();
            if (ended)
                m_sink->streamEnded();
            return;
        }
        const Item item = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        m_sink->receive(item.frame, item.missed);
    }
}
