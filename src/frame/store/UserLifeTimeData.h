#pragma once
// Per-install facts kept at each start: the day of the first start and the number of starts.
// The two start hooks run once per application start, so SessionCount is 1 during the
// very first run.
#include "platform/time/WallClock.h"

namespace bistro::frame {

class UserLifeTimeData {
public:
    static constexpr const char* kFirstLaunchDateKey = "firstLaunchDate";
    static constexpr const char* kSessionCountKey = "sessionCount";

    // Local midnight of the first start's day. Read once per run from the store and cached;
    // while nothing (readable) is stored it is today's midnight.
    static platform::WallTime FirstLaunchDate();
    static void SetFirstLaunchDate(platform::WallTime date);
    static int SessionCount();
    static void SetSessionCount(int count);

    // Stores today's midnight unless a readable first launch date is stored already.
    static void TrySaveFirstLaunchDate();
    // Stops at the largest int: a counter that wrapped would read as a new install.
    static void IncrementSessionCount();
    // Whole local days from the first launch date to now, rounded down.
    static int GetDaysSinceFirstLaunch();
};

}  // namespace bistro::frame
