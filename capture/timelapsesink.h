#pragma once

#include "capture/framesink.h"
#include "capture/timelapsewriter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

// A time-lapse series as a sink of the camera's frames: takes the newest frame
// (with the date-time stamp and scale bar when they are on) once per interval of
// the camera's clock, from the first frame it gets, and writes each straight into
// a time-lapse file (TimeLapseWriter: on disk, playable, frame by frame). Slots
// the camera left without a frame are skipped, not filled. Reports through queued
// signals; the owner removes the sink from the session before finish().
class TimeLapseSink : public QObject, public FrameSink
{
    Q_OBJECT
public:
    // What to take.
    struct Plan
    {
        QString fileName;
        qint64 intervalMs = 1000;
        qint64 durationMs = 0; // 0: until stopped
        double playbackRate = TimeLapseWriter::defaultPlaybackRate;
    };

    explicit TimeLapseSink(const Plan &plan, QObject *parent = nullptr);
    ~TimeLapseSink() override;

    // The frames a series of durationMs takes at intervalMs (one at its start and one
    // at each whole interval before its end); 0 for a series until stopped.
    static qint64 plannedFrames(qint64 intervalMs, qint64 durationMs);

    Delivery delivery() const override { return Delivery::NewestOnly; }
    Parts needs() const override { return OverlaidPicture; }
    QString name() const override { return "TimeLapse"; }
    void receive(const FramePtr &frame, int missed) override;
    void streamEnded() override;

    // Finishes the file. Call once the sink gets no more frames (removed from the
    // session, or its stream ended); false, with errorString(), when finishing failed.
    bool finish();

    const Plan &plan() const { return m_plan; }
    qint64 framesTaken() const { return m_taken; }
    // The size of the file's frames; empty before the first frame.
    cv::Size frameSize() const;
    QString errorString() const;

signals:
    // A frame is on disk; frames counts them.
    void frameTaken(qint64 frames);
    // Every planned frame is taken (never for a series until stopped).
    void completed();
    // The file could not be opened or written; the series has stopped, and what was
    // written before plays.
    void failed(const QString &error);
    // The camera's stream ended while the series ran.
    void streamLost();

private:
    void fail(const QString &error);

    const Plan m_plan;
    TimeLapseWriter m_writer;
    qint64 m_firstAtMs = -1;
    qint64 m_nextDueMs = -1;
    std::atomic<bool> m_stopped{false};
    std::atomic<qint64> m_taken{0};
    mutable std::mutex m_mutex; // guards what other threads read: the error, the size
    QString m_error;
    cv::Size m_size;
};
