#pragma once
// The "has the interval passed" test the item timers share.
#include "platform/time/Time.h"

namespace bistro::items::GameTime {

// Whether `interval` seconds have passed between `since` and `now`. Clocks are sums of float
// steps: five 0.02 s steps come to a few nanoseconds less than 0.1 s, which would turn "ten a
// second" into "one every sixth step". The tolerance is far below any frame.
inline bool HasElapsed(double since, double now, double interval) {
    return now - since >= interval - 1e-6;
}

}  // namespace bistro::items::GameTime
