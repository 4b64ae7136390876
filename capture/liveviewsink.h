#pragma once

#include "capture/framesink.h"

#include <QImage>
#include <QMutex>
#include <QObject>

// The live view's sink: turns the newest overlaid picture into a QImage on its
// own thread and hands it to the thread the sink lives on (the window's) through
// a queued call. At most one picture waits there at a time, always the newest, so
// a window that is busy for a while never finds a pile of old pictures queued.
class LiveViewSink : public QObject, public FrameSink
{
    Q_OBJECT
public:
    explicit LiveViewSink(QObject *parent = nullptr);

    Delivery delivery() const override { return Delivery::NewestOnly; }
    QString name() const override { return QStringLiteral("LiveViewSink"); }
    void receive(const FramePtr &frame, int missed) override;
    void streamEnded() override;

signals:
    // The newest picture (null when the frame could not be converted), on the
    // sink's own thread.
    void newFrame(const QImage &frame);

private:
    // Runs on the sink's own thread: emits the picture waiting, if any.
    void handOver();

    QMutex mutex;
    // The picture the next hand-over emits, and whether one is on its way.
    QImage waiting;
    bool handOverQueued = false;
    // The delivery thread's own: converted into in place while nobody else holds it.
    QImage converted;
};
