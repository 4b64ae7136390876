#include "platform/heaptrimmer.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(QObject *parent, int intervalMs)
    : QObject(parent)
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &HeapTrimmer::trim);
    timer->start(intervalMs);
}

void HeapTrimmer::useOneHeap()
{
#if defined(__GLIBC__)
    // The threads allocate a few buffers per frame each, far too few for a shared
    // heap's lock to cost anything measurable.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void HeapTrimmer::trim()
{
#if defined(__GLIBC__)
    // With a pad of 0 glibc also gives back whole free pages inside its heaps and
    // in every thread's arena, not only the top of the main heap.
    malloc_trim(0);
#endif
}
