#pragma once

#include <QObject>

// Hands memory the C allocator keeps after large frame buffers are freed back to
// the system, now and then, so a session of hours keeps a flat resident size.
// Frames of several megabytes are allocated and freed many times a second on
// several threads, and every recording starts and ends encoder threads; the
// allocator keeps freed pages for reuse, one pool per thread by default, and over
// many recordings those pools together hold far more than is in use.
class HeapTrimmer : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 20000;

    // Makes every thread allocate from the one main heap, which trimming empties
    // best. Call first thing in main(), before any thread starts.
    static void useOneHeap();

    // Starts trimming every intervalMs on the owner's thread.
    explicit HeapTrimmer(QObject *parent = nullptr, int intervalMs = defaultIntervalMs);

    // Releases the allocator's free pages now (nothing where it cannot).
    static void trim();
};
