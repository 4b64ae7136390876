#pragma once

#include "capture/framesink.h"

#include <QMutex>

// Keeps the newest frame for photos and the still beside each video: the camera's
// picture at its full size with the stamp and scale bar that are on, never what
// the screen shows (no crosshair, no scaling). Forgets it when the stream ends, so
// no picture of a camera gone passes for a live one.
class StillSink : public FrameSink
{
public:
    Delivery delivery() const override { return Delivery::NewestOnly; }
    QString name() const override { return QStringLiteral("StillSink"); }
    void receive(const FramePtr &frame, int missed) override;
    void streamEnded() override;

    // The newest frame; null before the first one of a stream and after it ended.
    FramePtr newest() const;

private:
    mutable QMutex mutex;
    FramePtr frame;
};
