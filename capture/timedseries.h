#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

class QTimer;

// A timed series of photos or recordings: from a start time on, one capture per
// interval until the total is reached (or an end time has passed), driven by
// timers on the owner's thread, never by a wait inside a call. It captures
// nothing itself: it asks for a photo or for a recording to start and stop, and
// whoever owns it does that (the timed capture dialog hands it to the capture
// service).
//
// Ticks come every second while waiting for the start time; the series starts at
// the first tick within a second of it (the whole seconds to it, truncated toward
// zero, are 0), then ticks every interval. A recording lasts the video time; a
// tick that falls while one runs is taken as soon as it has ended. Total 0 never
// ends; total 1 takes its one capture and then waits, ticking, until stopped.
class TimedSeries : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Photos, Recordings };
    enum class State {
        Idle,    // not started, or stopped
        Waiting, // started, waiting for the start time (or done with a total of 1)
        Running, // capturing
    };

    // What to take and when.
    struct Plan
    {
        Mode mode = Mode::Photos;
        QDateTime start;
        int intervalSeconds = 10;
        // Captures in all; 0 for no end.
        int total = 10;
        // How long each recording lasts.
        int videoSeconds = 10;
        // When valid, the series ends at the first tick at or after it, whatever
        // the total.
        QDateTime until;
    };

    // A series on the wall clock, or on clock (a test's) when given.
    explicit TimedSeries(QObject *parent = nullptr, std::function<QDateTime()> clock = {});

    // Starts waiting for plan.start; false, changing nothing, when the start time is
    // not at least a whole second ahead.
    bool start(const Plan &plan);
    // Ends the series (a running recording, or one still to come, is asked to stop)
    // and goes idle.
    void stop();
    // Ends the series once the running recording has ended (at once when none runs).
    void stopAfterRecording();
    // One tick of the schedule (the tick timer's timeout).
    void tick();

    State state() const { return m_state; }
    // Captures still to make; 0 while idle or waiting, negative for no end.
    int remaining() const { return m_remaining; }
    // True while a recording of the series runs.
    bool isRecording() const { return m_recording; }
    QTimer *tickTimer() const { return m_tickTimer; }

signals:
    // Take one photo now.
    void photoDue();
    // Start (true) or stop (false) a recording.
    void recordingDue(bool on);
    // The count to show: captures made so far (for recordings, as each starts).
    void countChanged(int count);
    // The last capture has been made (or the end time passed); the series is idle.
    void finished();
    // The series went idle, waiting or running.
    void stateChanged(TimedSeries::State state);
    // A recording of the series has ended (stopped at its time, or by stop()).
    void recordingEnded();

private:
    // Whole seconds from now to the start time, truncated toward zero.
    qint64 secondsToStart() const;
    void capture();
    void startRecording();
    void endRecording();
    void setState(State state);
    void finish();

    std::function<QDateTime()> m_clock;
    QTimer *m_tickTimer = nullptr;
    QTimer *m_videoTimer = nullptr;
    Plan m_plan;
    State m_state = State::Idle;
    int m_remaining = 0;
    bool m_recording = false;
    // The running recording is the first one, after which the interval starts.
    bool m_firstRecording = false;
    // A tick came while a recording ran.
    bool m_tickDeferred = false;
    bool m_stopAfterRecording = false;
};

Q_DECLARE_METATYPE(TimedSeries::State)
