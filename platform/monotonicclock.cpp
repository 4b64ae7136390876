/*
 * Converts steady_clock time points to whole milliseconds since that clock's epoch, truncating,
 * and nowMs applies this to the current time.
 */
#include "platform/monotonicclock.h"

qint64 MonotonicClock::nowMs()
{
    return toMs(std::chrono::steady_clock::now());
}

qint64 MonotonicClock::toMs(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
