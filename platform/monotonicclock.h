#pragma once

#include <QtGlobal>

#include <chrono>

// The one clock that frame times are given in across the pipeline: the system's
// monotonic clock (the one std::chrono::steady_clock and V4L2 buffer times use),
// in milliseconds.
class MonotonicClock
{
public:
    // Now, in ms.
    static qint64 nowMs();
    // A steady_clock time point in ms of this clock.
    static qint64 toMs(std::chrono::steady_clock::time_point time);
};
