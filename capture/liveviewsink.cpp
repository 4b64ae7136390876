#include "capture/liveviewsink.h"

#include "capture/iplimagetoqimage.h"

#include <QMetaObject>
#include <QMutexLocker>

LiveViewSink::LiveViewSink(QObject *parent)
    : QObject(parent)
{
}

void LiveViewSink::receive(const FramePtr &frame, int)
{
    // The picture emitted last has been released by the window by now (it keeps a
    // pixmap of its own), so its pixels are written over instead of allocated anew.
    IplImageToQImage(frame->picture, converted);
    QMutexLocker locker(&mutex);
    waiting = converted;
    if (handOverQueued)
        return;
    handOverQueued = true;
    locker.unlock();
    QMetaObject::invokeMethod(this, &LiveViewSink::handOver, Qt::QueuedConnection);
}

void LiveViewSink::streamEnded()
{
    QMutexLocker locker(&mutex);
    waiting = QImage();
    converted = QImage();
}

void LiveViewSink::handOver()
{
    QMutexLocker locker(&mutex);
    handOverQueued = false;
    if (waiting.isNull())
        return;
    const QImage picture = std::exchange(waiting, QImage());
    locker.unlock();
    emit newFrame(picture);
}
