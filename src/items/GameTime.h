#pragma once
// Game time as the item timers read it, and the "has the interval passed" test they share.
#include "platform/time/Time.h"

namespace bistro::items::GameTime {

// During a physics step (trigger notifications) this is the step's time, else the frame's.
inline double Now(const platform::Time& t) { return t.time; }

// Whether `interval` seconds have passed between `since` and `now`. Clocks are sums of float
// steps: five 0.02 s steps come to a few nanoseconds less than 0.1 s, which would turn "ten a
// second" into "one every sixth step". The tolerance is far below any frame.
inline bool HasElapsed(double since, double now, double interval) {
    return now - since >= interval - 1e-6;
}

}  // namespace bistro::items::GameTime
