/*
 * Checks the first launch date and the session count kept in the prefs. The start hooks store
 * today's local midnight if no readable date is there, then add one to the count; days since first
 * launch are counted from that midnight. Later launches are imitated by building a new application
 * on a chosen clock time and handing it the values the previous one left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "frame/store/ManualClockApp.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Log.h"

namespace user_life_time_data_test {

using namespace bistro::frame;
using namespace bistro::platform;
using bistro::test::Afternoon;
using bistro::test::ManualClockApp;

namespace {

void StartHooks() {
    UserLifeTimeData::TrySaveFirstLaunchDate();
    UserLifeTimeData::IncrementSessionCount();
}

// Carries the stored values from one run to the next, since each run builds a new application.
struct StoredRun {
    std::string firstLaunchText;
    int sessionCount;
};

// One application run from its start hooks; gives what it leaves in the store.
StoredRun RunOnce(WallTime now, const StoredRun* before, int* daysSinceFirst = nullptr) {
    ManualClockApp run(now);
    // A null pointer means a first launch, with neither key in the prefs.
    if (before) {
        run.app.prefs().SetString("firstLaunchDate", before->firstLaunchText);
        run.app.prefs().SetInt("sessionCount", before->sessionCount);
    }
    StartHooks();
    if (daysSinceFirst) *daysSinceFirst = UserLifeTimeData::GetDaysSinceFirstLaunch();
    return {run.app.prefs().GetString("firstLaunchDate"), UserLifeTimeData::SessionCount()};
}

TEST(UserLifeTimeDataTest, FirstStartStoresTodaysMidnightAndLaterStartsKeepItAndCountUp) {
    const WallTime first = Afternoon();
    int days = -1;
    StoredRun one = RunOnce(first, nullptr, &days);
    EXPECT_EQ(one.firstLaunchText, Dates::ToText(Dates::LocalMidnight(first)));
    EXPECT_EQ(one.sessionCount, 1);
    EXPECT_EQ(days, 0);

    // 15:30 plus 3 days and 2 hours is 17:30 on the third day after the first, which counts as 3
    // whole days from the stored midnight.
    StoredRun two = RunOnce(Dates::AddSeconds(first, 3 * 86400 + 2 * 3600), &one, &days);
    EXPECT_EQ(two.firstLaunchText, one.firstLaunchText);
    EXPECT_EQ(two.sessionCount, 2);
    EXPECT_EQ(days, 3);

    // Late the same evening is still the first day.
    StoredRun three = RunOnce(Dates::AddSeconds(Dates::LocalMidnight(first), 86399), &two, &days);
    // 86399 s after midnight is 23:59:59. This run's clock is earlier than the second run's, and
    // the session count still goes up.
    EXPECT_EQ(three.sessionCount, 3);
    EXPECT_EQ(days, 0);
}

TEST(UserLifeTimeDataTest, SessionCountStopsAtTheLargestInt) {
    ManualClockApp run(Afternoon());
    // One below the limit: the first increment reaches the largest int and the second has to leave
    // it there, as signed overflow is undefined.
    run.app.prefs().SetInt("sessionCount", std::numeric_limits<int>::max() - 1);
    UserLifeTimeData::IncrementSessionCount();
    EXPECT_EQ(UserLifeTimeData::SessionCount(), std::numeric_limits<int>::max());
    UserLifeTimeData::IncrementSessionCount();
    EXPECT_EQ(UserLifeTimeData::SessionCount(), std::numeric_limits<int>::max());
}

TEST(UserLifeTimeDataTest, ReadingWithNothingStoredGivesTodayWithoutStoringIt) {
    ManualClockApp run(Afternoon());
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), Dates::LocalMidnight(Afternoon()));
    // Reading must not write the date; storing it is left to the start hook.
    EXPECT_FALSE(run.app.prefs().HasKey("firstLaunchDate"));
    EXPECT_EQ(UserLifeTimeData::SessionCount(), 0);
}

TEST(UserLifeTimeDataTest, FirstLaunchDateIsReadOnceAndCached) {
    ManualClockApp run(Afternoon());
    const WallTime stored = Dates::AddSeconds(Dates::LocalMidnight(Afternoon()), -5 * 86400);
    run.app.prefs().SetString("firstLaunchDate", Dates::ToText(stored));
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), stored);
    // This text is no date, so a second read of the prefs would lose the stored day.
    run.app.prefs().SetString("firstLaunchDate", "changed behind its back");
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), stored);
    EXPECT_EQ(UserLifeTimeData::GetDaysSinceFirstLaunch(), 5);

    const WallTime written = Dates::LocalMidnight(Afternoon());
    UserLifeTimeData::SetFirstLaunchDate(written);
    // Setting the date replaces the cached value as well as the stored text.
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), written);
    EXPECT_EQ(run.app.prefs().GetString("firstLaunchDate"), Dates::ToText(written));
}

TEST(UserLifeTimeDataTest, UnreadableStoredDateCountsAsAbsentWithOneWarning) {
    ManualClockApp run(Afternoon());
    run.app.prefs().SetString("firstLaunchDate", "10/03/2026 00:00:00");
    ScopedLogCapture log;
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), Dates::LocalMidnight(Afternoon()));
    // The hook treats the unreadable text as absent and writes today's midnight over it, so the
    // read after it finds a good date and adds no second warning.
    StartHooks();
    EXPECT_EQ(UserLifeTimeData::FirstLaunchDate(), Dates::LocalMidnight(Afternoon()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(run.app.prefs().GetString("firstLaunchDate"),
              Dates::ToText(Dates::LocalMidnight(Afternoon())));
}

}  // namespace

}  // namespace user_life_time_data_test
