#pragma once

#include "capture/cameraframe.h"

#include <QFlags>
#include <QString>

// A consumer of the camera's frames: the live view, the still picture, the
// recorder, and whatever else works on the stream. Attached through the camera
// session (CameraSession::addSink), it gets the frames on a delivery thread of
// its own, never on the processing thread, so a slow sink holds up neither the
// camera nor the other sinks.
class FrameSink
{
public:
    // How the frames are handed over.
    enum class Delivery {
        // A one-place mailbox that a newer frame overwrites: the sink always gets
        // the newest frame and never falls behind (live view, still picture).
        NewestOnly,
        // A queue of queueCapacity() frames in order; a frame that finds it full
        // is not given to the sink and counted as missed (recorder, stacker).
        EveryFrame,
    };
    // The parts of a frame the sink reads; the processing stage makes only those
    // some attached sink asks for.
    enum Part {
        OverlaidPicture = 0x1, // CameraFrame::picture
        CleanPicture = 0x2,    // CameraFrame::clean
    };
    Q_DECLARE_FLAGS(Parts, Part)

    virtual ~FrameSink() = default;

    // Asked once when the sink is attached.
    virtual Delivery delivery() const = 0;
    // The queue length of an EveryFrame sink; asked once when it is attached.
    virtual int queueCapacity() const { return 8; }
    // Asked once when the sink is attached.
    virtual Parts needs() const { return OverlaidPicture; }
    // Names the sink's delivery thread (at most 15 characters show).
    virtual QString name() const = 0;

    // One frame, in the order taken, on the delivery thread; missed counts the
    // frames of this stream the sink did not get since its previous call (for a
    // NewestOnly sink: the ones a newer frame overwrote).
    virtual void receive(const FramePtr &frame, int missed) = 0;
    // The stream has ended (the camera closed or the pipeline stopped) after the
    // last frame this sink got; on the delivery thread, once per stream. Not
    // called when the sink is removed while the stream goes on.
    virtual void streamEnded() {}
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FrameSink::Parts)
