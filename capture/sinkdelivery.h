#pragma once

#include "capture/framesink.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

// The thread that hands one sink its frames: a one-place mailbox or a bounded
// queue (see FrameSink::Delivery) filled by the processing stage, which never
// waits on it, and emptied into the sink's receive() on this thread.
class SinkDelivery : public QThread
{
public:
    // Delivers to sink once begun.
    explicit SinkDelivery(std::shared_ptr<FrameSink> sink);
    // Stops as finish(false) does.
    ~SinkDelivery() override;

    FrameSink *sink() const { return m_sink.get(); }
    FrameSink::Parts needs() const { return m_needs; }

    // Queues frame for the sink, or counts it as missed when the queue is full;
    // replaces an undelivered frame in a mailbox. Never waits for the sink.
    // Ignored while the thread is not running.
    void offer(const FramePtr &frame);
    // Stops delivering and returns once the sink gets no more calls. With
    // endOfStream, the frames still queued are delivered first and the sink is
    // told the stream ended; without, they are dropped and it is told nothing.
    // Must not be called from the sink's own calls.
    void finish(bool endOfStream);
    // Takes frames from now on and starts the thread (again, after finish()).
    void begin();
    // Frames the sink did not get, over the thread's whole life.
    qint64 missedFrames() const;

protected:
    void run() override;

private:
    struct Item
    {
        FramePtr frame;
        int missed = 0;
    };

    const std::shared_ptr<FrameSink> m_sink;
    const FrameSink::Delivery m_delivery;
    const std::size_t m_capacity;
    const FrameSink::Parts m_needs;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Item> m_queue;
    // Frames not given to the sink since the last one that was queued.
    int m_missed = 0;
    qint64 m_totalMissed = 0;
    bool m_accepting = false;
    bool m_stopping = false;
    bool m_endOfStream = false;
    // Serialises finish() between the threads that may call it.
    std::mutex m_finishMutex;
};
