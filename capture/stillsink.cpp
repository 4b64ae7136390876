/*
 * Keeps only the newest frame under a mutex; readers on any thread get it, or null after
 * streamEnded().
 */
#include "capture/stillsink.h"

#include <QMutexLocker>

void StillSink::receive(const FramePtr &newFrame, int)
{
    QMutexLocker locker(&mutex);
    frame = newFrame;
}

void StillSink::streamEnded()
{
    QMutexLocker locker(&mutex);
    frame.reset();
}

FramePtr StillSink::newest() const
{
    QMutexLocker locker(&mutex);
    return frame;
}
