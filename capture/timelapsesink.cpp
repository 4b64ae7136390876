/*
 * Writes a frame to the time-lapse file whenever one reaches the next due time on a schedule that
 * starts at the first frame, which also opens the writer at that frame's size. Reaching the
 * planned count stops the series with completed(). A failure or finish() also stops it, and later
 * frames are ignored. The mutex guards only the error and the size that other threads read.
 */
#include "capture/timelapsesink.h"

#include "common/logcategories.h"

#include <algorithm>

TimeLapseSink::TimeLapseSink(const Plan &plan, QObject *parent)
    : QObject(parent)
    , m_plan(plan)
{
}

TimeLapseSink::~TimeLapseSink() = default;

qint64 TimeLapseSink::plannedFrames(qint64 intervalMs, qint64 durationMs)
{
    if (intervalMs <= 0 || durationMs <= 0)
        return 0;
    // Ceiling division: 2500 ms at 1000 ms gives (2500+999)/1000 = 3 frames, at 0, 1000 and 2000
    // ms; 3000 ms also gives 3, since a frame at 3000 would fall at the end.
    return (durationMs + intervalMs - 1) / intervalMs;
}

void TimeLapseSink::receive(const FramePtr &frame, int)
{
    if (m_stopped || !frame || frame->picture.empty())
        return;
    if (!m_writer.isOpened()) {
        if (!m_writer.open(m_plan.fileName, frame->picture.size(), m_plan.playbackRate)) {
            fail(m_writer.errorString());
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_size = m_writer.frameSize();
        }
        // The first frame opens the schedule and is due at once.
        m_firstAtMs = m_nextDueMs = frame->capturedAtMs;
    }
    if (frame->capturedAtMs < m_nextDueMs)
        return;
    if (!m_writer.write(frame->picture)) {
        fail(m_writer.errorString());
        return;
    }
    const qint64 taken = ++m_taken;
    // The next slot of the schedule that runs from the first frame, so that late
    // frames do not make the series drift.
    const qint64 interval = std::max<qint64>(1, m_plan.intervalMs);
    // The guard keeps a zero interval from dividing by zero. With the first frame at 0 and an
    // interval of 1000, a frame at 2350 gives (2350/1000+1)*1000 = 3000, and the slots at 1000 and
    // 2000 that got no frame are skipped.
    m_nextDueMs = m_firstAtMs + ((frame->capturedAtMs - m_firstAtMs) / interval + 1) * interval;
    qCDebug(logRecording).noquote() << QString("Time-lapse frame %1 written").arg(taken);
    emit frameTaken(taken);
    const qint64 planned = plannedFrames(m_plan.intervalMs, m_plan.durationMs);
    // m_stopped makes receive() ignore every later frame.
    if (planned > 0 && taken >= planned) {
        m_stopped = true;
        emit completed();
    }
}

void TimeLapseSink::streamEnded()
{
    // Only a running series reports the loss; one that has completed, failed or finished stays
    // quiet.
    if (!m_stopped)
        emit streamLost();
}

bool TimeLapseSink::finish()
{
    m_stopped = true;
    // No file was opened; this succeeds unless opening it failed.
    if (!m_writer.isOpened())
        return errorString().isEmpty();
    if (!m_writer.release()) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_error = m_writer.errorString();
        return false;
    }
    return true;
}

cv::Size TimeLapseSink::frameSize() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

QString TimeLapseSink::errorString() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void TimeLapseSink::fail(const QString &error)
{
    m_stopped = true;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_error = error;
    }
    emit failed(error);
}
