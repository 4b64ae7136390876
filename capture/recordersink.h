#pragma once

#include "capture/framesink.h"
#include "capture/recordingguard.h"
#include "capture/videorecorder.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

// The recorder: a sink that needs every frame. Start and stop requests queue up
// in the order asked and are carried out with the frames that follow, on the
// delivery thread, which alone touches the video writer. Every start is answered
// by an end report (captureStatus 0 or -1), also when the stream ends first; a
// recording still open when the stream ends is finished, so its file plays.
class RecorderSink : public QObject, public FrameSink
{
    Q_OBJECT
public:
    // The values captureStatus() reports.
    enum CaptureStatusCode {
        RecordingFailed = -1,   // the file could not be opened, or no frame came for it
        RecordingFinished = 0,  // the recording has ended and its file is finished
        RecordingStarted = 1,   // the file is open and frames are being appended
    };

    // What the last finished recording holds.
    struct RecordingSummary
    {
        QString fileName;
        QSize frameSize;
        qint64 frames = 0;          // frames in the file, repeats included
        qint64 distinctFrames = 0;  // processed frames that went into the file
        qint64 skippedFrames = 0;   // processed frames left out to keep the rate
        double framesPerSecond = 0.0;
        double seconds = 0.0;
        QString writer;
    };

    // Frames the recorder may fall behind the camera before it misses some (which
    // the file then shows as repeats of the picture before).
    static constexpr int queueLength = 8;

    explicit RecorderSink(QObject *parent = nullptr);
    ~RecorderSink() override;

    Delivery delivery() const override { return Delivery::EveryFrame; }
    int queueCapacity() const override { return queueLength; }
    QString name() const override { return QStringLiteral("RecorderSink"); }
    void receive(const FramePtr &frame, int missed) override;
    void streamEnded() override;

    // Asks for a recording into fileName, finishing one still open first. The file
    // is opened with the next frame numbered fromSequence or later (-1: the next
    // frame the recorder gets), at that frame's size and rate, and the recording
    // starts with it (see captureStatus()). Give the number of the next frame the
    // processing stage makes, so that frames already on their way to the recorder
    // stay out (ProcessingThread::framesProcessed()).
    void startRecording(const QString &fileName, qint64 fromSequence = -1);
    // Ends the recording after one more frame: the next frame numbered fromSequence
    // or later, or the first one of a recording still waiting for it.
    void stopRecording(qint64 fromSequence = -1);
    // Ends the recording with the first frame taken at or after capturedAtMs
    // (MonotonicClock ms), whenever that frame arrives: frames taken before it all
    // go in, however far the recorder lags behind.
    void stopRecordingAt(qint64 capturedAtMs);

    // True from a recording's request until its file is finished (or could not be
    // opened).
    bool isRecording() const;
    // Why the last recording could not start (empty when it did).
    QString recordingError() const;
    // When the first frame of the open (or last) recording was taken, in
    // MonotonicClock ms; -1 before any recording opened.
    qint64 recordingStartedAtMs() const;
    // The figures of the last finished recording.
    RecordingSummary lastRecording() const;

signals:
    // Recording status of fileName, one of CaptureStatusCode: 1 after the file has
    // opened with its first frame, 0 once it has been finished, -1 when it could
    // not be opened or the stream ended before any frame came for it (then no
    // file is left). Emitted on the delivery thread.
    void captureStatus(QString fileName, int status);
    // The recording into fileName had to end early because its file could not be
    // written on (reason says why: a full disk, a removed folder, ...). What was
    // recorded is finished as usual; its captureStatus 0 follows.
    void recordingInterrupted(QString fileName, QString reason);

private:
    // A recording request: start one into fileName, or stop the open one with the
    // first frame taken at or after stopAtMs (-1: the next frame); a request that
    // comes after a stop that waits makes it take effect at once. Frames numbered
    // below fromSequence come before the request.
    struct Command
    {
        bool start = false;
        QString fileName;
        qint64 stopAtMs = -1;
        qint64 fromSequence = -1;
    };

    // Carries out requested with frame; returns those that wait for a later frame.
    QList<Command> carryOut(const QList<Command> &requested, const CameraFrame &frame);
    void openRecording(const QString &fileName, const CameraFrame &frame);
    void appendFrame(const CameraFrame &frame);
    void finishRecording();
    void failRecording(const QString &fileName, const QString &reason);
    void publishRecordingState();

    // Guards what the requesting threads and the delivery thread share.
    mutable QMutex mutex;
    QList<Command> commands;
    bool recordingActive = false;
    qint64 startedAtMs = -1;
    QString startError;
    RecordingSummary finished;

    // The delivery thread's own: the open recording and its file.
    QString videoFileName;
    VideoRecorder videoWriter;
    RecordingGuard outputGuard;
    bool frameAppended = false;
    bool writeFailed = false;
};
