#include "capture/timedseries.h"

#include <QTimer>

#include <utility>

TimedSeries::TimedSeries(QObject *parent, std::function<QDateTime()> clock)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); })
    , m_tickTimer(new QTimer(this))
    , m_videoTimer(new QTimer(this))
{
    qRegisterMetaType<TimedSeries::State>("TimedSeries::State");
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_videoTimer->setObjectName(QStringLiteral("videoTimer"));
    m_videoTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a recording lasts at least its time.
    m_videoTimer->setTimerType(Qt::PreciseTimer);
    connect(m_tickTimer, &QTimer::timeout, this, &TimedSeries::tick);
    connect(m_videoTimer, &QTimer::timeout, this, &TimedSeries::endRecording);
}

bool TimedSeries::start(const Plan &plan)
{
    const Plan previous = std::exchange(m_plan, plan);
    if (secondsToStart() <= 0) {
        m_plan = previous;
        return false;
    }
    m_remaining = 0;
    m_tickDeferred = false;
    m_stopAfterRecording = false;
    m_tickTimer->start(1000);
    setState(State::Waiting);
    return true;
}

void TimedSeries::stop()
{
    m_tickTimer->stop();
    m_videoTimer->stop();
    // Between two recordings too: whoever records ignores a stop when nothing runs.
    if (m_plan.mode == Mode::Recordings && (m_remaining != 0 || m_recording))
        emit recordingDue(false);
    const bool wasRecording = std::exchange(m_recording, false);
    m_remaining = 0;
    m_firstRecording = false;
    m_tickDeferred = false;
    m_stopAfterRecording = false;
    emit countChanged(0);
    setState(State::Idle);
    if (wasRecording)
        emit recordingEnded();
}

void TimedSeries::stopAfterRecording()
{
    if (!m_recording) {
        stop();
        return;
    }
    m_tickTimer->stop();
    m_stopAfterRecording = true;
}

void TimedSeries::tick()
{
    if (m_state == State::Idle)
        return;
    // A recording is never cut short by the next one's tick; it follows at once.
    if (m_recording) {
        m_tickDeferred = true;
        return;
    }
    if (m_remaining != 0) {
        if (m_plan.until.isValid() && m_clock() >= m_plan.until) {
            finish();
            return;
        }
        capture();
        return;
    }
    if (secondsToStart() != 0)
        return;

    m_tickTimer->stop();
    m_remaining = m_plan.total - 1;
    setState(m_remaining != 0 ? State::Running : State::Waiting);
    emit countChanged(1);
    if (m_plan.mode == Mode::Photos) {
        emit photoDue();
        m_tickTimer->start(m_plan.intervalSeconds * 1000);
        return;
    }
    // The interval is counted from the end of the first recording.
    m_firstRecording = true;
    startRecording();
}

void TimedSeries::capture()
{
    const int total = m_plan.total;
    if (m_plan.mode == Mode::Photos) {
        emit photoDue();
        --m_remaining;
        emit countChanged(total - m_remaining);
        if (m_remaining == 0)
            finish();
        return;
    }
    // Recordings are counted as they end; the count shows the ones made before.
    emit countChanged(total - m_remaining);
    startRecording();
}

void TimedSeries::startRecording()
{
    // A timer of no interval would fire without pause while the recording runs; the
    // next recording follows this one's end instead.
    if (m_plan.intervalSeconds <= 0)
        m_tickTimer->stop();
    m_recording = true;
    emit recordingDue(true);
    // Stopped meanwhile by whoever reacted to the start.
    if (!m_recording)
        return;
    if (m_plan.videoSeconds <= 0)
        endRecording();
    else
        m_videoTimer->start(m_plan.videoSeconds * 1000);
}

void TimedSeries::endRecording()
{
    if (!m_recording)
        return;
    m_videoTimer->stop();
    m_recording = false;
    emit recordingDue(false);
    emit recordingEnded();
    if (m_stopAfterRecording) {
        // The stop that follows asks for nothing more: this recording was the last.
        m_remaining = 0;
        stop();
        return;
    }
    if (std::exchange(m_firstRecording, false)) {
        m_tickTimer->start(m_plan.intervalSeconds * 1000);
        return;
    }
    --m_remaining;
    if (m_remaining == 0) {
        finish();
        return;
    }
    if (m_plan.intervalSeconds <= 0)
        m_tickTimer->start(0);
    else if (std::exchange(m_tickDeferred, false))
        tick();
}

void TimedSeries::finish()
{
    stop();
    emit finished();
}

void TimedSeries::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

qint64 TimedSeries::secondsToStart() const
{
    return m_clock().msecsTo(m_plan.start) / 1000;
}
