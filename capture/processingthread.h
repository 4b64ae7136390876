#pragma once

#include "capture/frameoverlay.h"
#include "capture/framesink.h"
#include "capture/processingflags.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class FrameStage;
class ImageBuffer;
class SinkDelivery;

// The processing stage: takes each frame out of the frame buffer, runs the
// correction stages on it, draws the overlays that are switched on (into a copy
// only when an attached sink asks for the clean picture too), and hands the
// frame, shared and read-only, to every sink's delivery. It never waits for a
// sink. When the loop ends, every sink gets what is still queued for it and is
// told the stream ended (a recorder finishes its file then).
//
// Sinks, stages and switches may be changed from any thread at any time.
class ProcessingThread : public QThread
{
    Q_OBJECT
public:
    // Works on frames of width x height until a frame of another size arrives.
    ProcessingThread(ImageBuffer *buffer, int width, int height, QObject *parent = nullptr);
    // Stops the sinks' deliveries (a stream never ended is ended now).
    ~ProcessingThread() override;

    // Asks the loop to end after its current pass; also ends a wait for a frame.
    void stopProcessingThread();

    // Starts handing frames to sink (with the next frame; a sink already added is
    // left as it is).
    void addSink(std::shared_ptr<FrameSink> sink);
    // Stops handing frames to sink and returns once it gets no more calls; the
    // frames still queued for it are dropped. Not from the sink's own calls.
    void removeSink(FrameSink *sink);
    // Frames sink did not get so far (0 for a sink not attached).
    qint64 missedFrames(const FrameSink *sink) const;
    // Runs stage on every frame from the next one on, after the stages added before it.
    void addStage(std::shared_ptr<FrameStage> stage);
    // Stops running stage; returns once the frame in hand is past it.
    void removeStage(FrameStage *stage);

    // Adds one pass time (ms) to the frame-rate statistics.
    void updateFPS(double loopTime);
    // A measured frame rate as recordings take it: whole frames per second, or
    // halves below 15 fps, where cameras offer rates such as 7.5 and 12.5.
    static double roundFrameRate(double framesPerSecond);

    // The running frame-rate average (0 until 16 passes have been timed).
    double getAverageFps() const;
    // How often the average has been renewed (once every 16 timed passes).
    int averageRenewals() const;
    // Makes the frames carry framesPerSecond, the rate the source states for
    // itself, as their rate; 0 goes back to the measured rate.
    void setStatedFrameRate(double framesPerSecond);
    // The rate the frames carry (CameraFrame::framesPerSecond): the stated rate,
    // else the running average, else 19200 / frame width.
    double recordingFrameRate() const;
    // The size of the last frame (or the one given at construction).
    QSize frameSize() const;
    // Frames handed to the sinks so far.
    qint64 framesProcessed() const;

public slots:
    // Takes over the per-frame switches from the next frame on.
    void updateProcessingFlags(ProcessingFlags flags);

protected:
    void run() override;

private:
    // The sinks as the loop reads them: replaced whole when one comes or goes.
    struct Sinks
    {
        std::vector<std::shared_ptr<SinkDelivery>> deliveries;
        FrameSink::Parts needs;
    };
    using Stages = std::vector<std::shared_ptr<FrameStage>>;

    std::shared_ptr<const Sinks> currentSinks() const;
    void setSinks(std::shared_ptr<const Sinks> sinks);
    // Hands frame to every sink.
    void deliver(const FramePtr &frame);

    ImageBuffer *frameBuffer;
    QMutex stopMutex;
    bool stopRequested = false;
    std::atomic<int> frameWidth;
    std::atomic<int> frameHeight;
    QElapsedTimer loopTimer;
    QList<double> fpsSamples;
    int sampleCount = 0;
    std::atomic<double> averageFps{0.0};
    std::atomic<int> renewals{0};
    std::atomic<double> statedFps{0.0};
    std::atomic<qint64> sequence{0};

    // Guards the switches, the sinks and the stages as the other threads set them.
    mutable QMutex settingsMutex;
    ProcessingFlags flags;
    bool flagsChanged = false;
    std::shared_ptr<const Sinks> sinks;
    std::shared_ptr<const Stages> stages;
    // Held by the loop while it runs the stages, so that a stage removed is past.
    QMutex stageMutex;
    // Serialises the changes to the sinks.
    QMutex sinkChangeMutex;

    // The loop's own.
    FrameOverlay overlay;
};
