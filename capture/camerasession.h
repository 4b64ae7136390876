#pragma once

#include "capture/cameradetection.h"
#include "capture/camerasource.h"
#include "capture/framesink.h"
#include "capture/processingflags.h"
#include "capture/recordersink.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>

#include <memory>

class CameraDevice;
class DeviceRegistry;
class FramePipeline;
class FrameStage;
class LiveViewSink;
class QTimer;
class StillSink;

// One camera's working life for whoever shows or saves its pictures (the main
// window, headless capture): finding the camera in the device registry made once
// for the source (a model of the tables, else a camera of no known model),
// opening it with the control values kept for it and running its frame pipeline,
// the retry timer while no camera is connected, the frame watchdog that notices a
// camera gone silent, and the ordered teardown. It is the only way to the
// pipeline: its frames reach the sinks attached here (its own live view, still
// picture and recorder among them), its corrections are the stages added here.
// Sinks and stages stay attached across cameras and reconnections. The owner
// reacts to its signals; pictures and recording reports come on the session's
// thread.
class CameraSession : public QObject
{
    Q_OBJECT
public:
    // How often a connection is attempted while no camera is connected.
    static constexpr int retryIntervalMs = 1500;
    // A camera silent for longer than this is taken as gone (unplugged, or its
    // source ended); the first frame after connecting may take longer.
    static constexpr int cameraSilenceLimitMs = 2000;
    static constexpr int firstFrameLimitMs = 5000;
    // How often the frame watchdog looks at the camera.
    static constexpr int frameWatchdogIntervalMs = 500;
    // Frames the buffer between the capture and the processing thread holds.
    static constexpr int bufferCapacity = 5;

    // The camera a connection attempt takes.
    struct Choice
    {
        CameraDetection detection;           // what looking for a model of the tables found
        QList<GenericCamera> genericCameras; // the cameras of no known model, when detection found no camera
        GenericCamera generic;               // the one of them taken; index -1 when none is
        QList<QSize> genericSizes;           // the sizes it offers, smallest first; empty when it lists none
        QSize genericSize;                   // the size to ask it for first (invalid when none is taken)
        int cameraIndex = -1;                // the camera to open; -1 when there is none
    };

    // What an attached camera of no known model that lists no sizes is asked for first.
    static constexpr QSize unlistedGenericSize{1280, 720};

    // A session on the cameras of source; nothing is opened yet.
    explicit CameraSession(const CameraSource &source, QObject *parent = nullptr);
    // Tears an open pipeline down.
    ~CameraSession() override;

    const CameraSource &source() const;
    // Looks for a supported camera (device type and camera index) and remembers
    // its index, key and name; a stream source is the camera at index 0 of an
    // unknown type, without looking.
    CameraDetection detect();
    // Looks for a supported camera and, when none is attached, takes a camera of
    // no known model instead: the one named by CameraSettingsStore::chosenCamera(),
    // else the first. Remembers the index, key and name of the camera taken.
    Choice choose();
    // Builds the pipeline for the camera at cameraIndex, asking for size, and sets
    // the camera's controls to the values kept for the camera last found (a value
    // the camera refuses is logged and left). True when the camera opened (its
    // threads not started yet); false, with nothing left open, when it could not
    // be opened (busy, or gone again).
    bool open(int cameraIndex, const QSize &size);
    // As open(), but the camera is opened on a thread of the session's own, so that
    // a source that takes long to start (a stream waits for its first picture) never
    // holds up the caller's thread; openFinished() reports. Closes what is open first.
    void openInBackground(int cameraIndex, const QSize &size);
    // Starts the open pipeline: the capture thread at capturePriority, the processing
    // thread, and the frame watchdog when watchFrames is true, which waits
    // firstFrameWaitMs for the first frame.
    void start(QThread::Priority capturePriority, bool watchFrames, int firstFrameWaitMs = firstFrameLimitMs);
    // The ordered teardown (an open under way in the background is dropped):
    // watchdog, pictures cut off, processing thread (every sink gets its queued
    // frames and hears the stream ended: a running recording is finished and its
    // end report still comes), capture thread, buffer, camera. Nothing happens
    // when nothing is open.
    void close();
    // Ends the open pipeline's processing as close() does, but leaves the camera
    // open (close() follows): frames still in the buffer are not processed.
    void stopProcessing();

    // True between a successful open() and close().
    bool isOpen() const;
    // True from openInBackground() until its openFinished() or close().
    bool isOpening() const;
    // True while the open camera has adjustable settings (see CameraSource::openControls).
    bool hasControls() const;
    // The camera index of the last detection (-1 when it found none).
    int cameraIndex() const;
    // Why the last open() failed (see CameraDevice::openError); 0 after one that succeeded.
    int openError() const;
    // The key of the camera last found in the per-camera settings ("vvvv:pppp",
    // see CameraSettingsStore) and the name its driver or model gives it.
    QString cameraKey() const;
    QString cameraName() const;
    // The frame size the open camera delivers (0 x 0 when none is open).
    QSize inputSize() const;
    // Asks the open camera for another frame size.
    void changeSize(const QSize &size);
    // The frame rate the open camera states for its current mode; 0 when it states
    // none or none is open.
    double statedFrameRate() const;
    // Makes the open pipeline's frames (and so its recordings) take framesPerSecond
    // as their rate; 0 goes back to the measured rate.
    void setStatedFrameRate(double framesPerSecond);
    // The rate the open pipeline's frames carry, as recordings take it (see
    // ProcessingThread::recordingFrameRate()); 0 when none is open.
    double frameRate() const;
    // The open pipeline's measured frame rate (0 until known) and how often it has
    // been renewed (see ProcessingThread).
    double measuredFrameRate() const;
    int measuredFrameRateRenewals() const;
    // Frames the open pipeline has handed to its sinks.
    qint64 framesProcessed() const;
    // How long the open camera has been silent and how many frames it delivered
    // (see CaptureThread); 0 when none is open.
    qint64 msSinceLastFrame() const;
    qint64 framesCaptured() const;
    // Frames waiting in the open pipeline's buffer.
    int bufferedFrames() const;

    // Attaches sink to this and every later pipeline, from the next frame on. Safe
    // while frames flow.
    void addSink(std::shared_ptr<FrameSink> sink);
    // Detaches sink; returns once it gets no more calls. Not from the sink's own calls.
    void removeSink(FrameSink *sink);
    // Frames sink did not get from the open pipeline (for a sink that needs every frame).
    qint64 missedFrames(const FrameSink *sink) const;
    // Runs stage on every frame of this and every later pipeline, after the stages
    // added before it, before the overlays. Safe while frames flow.
    void addStage(std::shared_ptr<FrameStage> stage);
    // Stops running stage; returns once the frame in hand is past it.
    void removeStage(FrameStage *stage);
    // The newest frame of the open camera, as photos take it; null before the first
    // frame and while no camera is open.
    FramePtr stillFrame() const;

    // Recording on the open pipeline (see RecorderSink).
    bool isRecording() const;
    qint64 recordingStartedAtMs() const;
    RecorderSink::RecordingSummary lastRecording() const;
    // Why the last recording reported as failed (captureStatus() -1) could not be
    // made, as it was when reported; empty before any failed.
    QString recordingError() const;

    // Starts the retry timer unless a camera is open; retryDue() then comes every
    // retryIntervalMs until it is stopped.
    void retryLater();
    QTimer *retryTimer() const { return m_retryTimer; }
    QTimer *frameWatchdog() const { return m_frameWatchdog; }

public slots:
    // Asks the open pipeline to record into fileName (captureStatus() reports).
    void startRecording(const QString &fileName);
    // Asks the open pipeline to finish its recording after one more frame.
    void stopRecording();
    // Asks the open pipeline to finish its recording with the first frame taken at
    // or after capturedAtMs (MonotonicClock ms).
    void stopRecordingAt(qint64 capturedAtMs);
    // Hands the per-frame switches to the open pipeline and to every later one.
    void setProcessingFlags(ProcessingFlags flags);
    // The watchdog's look: a running camera silent for too long is closed, reported
    // through cameraLost(), and connection attempts start again.
    void checkFrames();

signals:
    // The camera of openInBackground() opened (its pipeline built, its threads not
    // started yet) or could not be opened, with nothing left open.
    void openFinished(bool opened);
    // A processed picture of the open pipeline.
    void newFrame(const QImage &frame);
    // Recording reports, as RecorderSink::captureStatus().
    void captureStatus(QString fileName, int status);
    // The recording into fileName had to end early; reason says why.
    void recordingInterrupted(QString fileName, QString reason);
    // The retry timer asks for a connection attempt.
    void retryDue();
    // The camera stopped delivering for silentMs and has been closed.
    void cameraLost(qint64 silentMs);
    // The open source has delivered its last frame for good (a file or pipeline
    // that ended).
    void sourceEnded();

private:
    // Makes the pipeline of camera, opened by CaptureThread::openCamera() (null when it
    // could not be opened), the open one, its sinks and stages attached. True when
    // the camera opened.
    bool adopt(std::unique_ptr<CameraDevice> camera, int cameraIndex);
    // Sets the open camera's controls to the values kept under m_cameraKey.
    void applyKeptControls();

    const CameraSource m_source;
    // Read at every detection; made once for the source.
    const std::unique_ptr<DeviceRegistry> m_registry;
    // The session's own sinks, attached to every pipeline before the others.
    const std::shared_ptr<LiveViewSink> m_liveView;
    const std::shared_ptr<StillSink> m_still;
    const std::shared_ptr<RecorderSink> m_recorder;
    // The sinks and stages added from outside, in the order added.
    QList<std::shared_ptr<FrameSink>> m_sinks;
    QList<std::shared_ptr<FrameStage>> m_stages;
    ProcessingFlags m_flags;
    std::unique_ptr<FramePipeline> m_pipeline;
    QTimer *m_retryTimer = nullptr;
    QTimer *m_frameWatchdog = nullptr;
    int m_cameraIndex = -1;
    // How long the watchdog waits for the open camera's first frame.
    int m_firstFrameWaitMs = firstFrameLimitMs;
    int m_openError = 0;
    QString m_recordingError;
    // The thread cameras are opened on, made at the first openInBackground(), and the
    // object living there that opens them; owned here, as a moved object has no parent.
    QThread *m_openThread = nullptr;
    std::unique_ptr<QObject> m_opener;
    // Counts the background opens asked for, so that one dropped or superseded is
    // known when its camera arrives.
    quint64 m_openAttempt = 0;
    bool m_opening = false;
    QString m_cameraKey;
    QString m_cameraName;
    // Whether the camera opened last has adjustable settings, as found when its kept values were set.
    bool m_hasControls = false;
};
