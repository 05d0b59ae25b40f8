/*
 * Checks timers that live as assets and keep only their start time, as text in the prefs under the
 * key plus "_timerStart". Elapsed time, the current period's end and the finished state are all
 * worked out from that start and the wall clock, which moves here only when a test advances it. A
 * start read from the prefs is cached in the timer, so tests that plant a stored value do so
 * before the first read.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/store/ManualClockApp.h"
#include "frame/store/ScriptableTimer.h"
#include "platform/core/Log.h"

namespace scriptable_timer_test {

using namespace bistro::frame;
using namespace bistro::platform;
using bistro::test::Afternoon;
using bistro::test::ManualClockApp;

namespace {

struct ScriptableTimerTest : ::testing::Test {
    ManualClockApp run{Afternoon()};
    // Bound to the application inside run, so run has to be declared first.
    PrefsStore& prefs = run.app.prefs();

    ScriptableTimer& Timer(const std::string& name, float duration, bool repeat = false,
                           float repeatDuration = 0) {
        auto& t = run.app.assets().Create<ScriptableTimer>(name);
        // The key follows the name, so timers with different names do not share a stored start.
        t.key = name;
        t.duration = duration;
        t.repeat = repeat;
        t.repeatDuration = repeatDuration;
        return t;
    }
};

TEST_F(ScriptableTimerTest, PeriodRuleGivesTheEndOfTheCurrentPeriod) {
    struct Case {
        float duration;
        bool repeat;
        float repeatDuration;
        double startedAgo;
        double expectedDuration, expectedRemaining;
        bool finished;
    };
    // A repeating timer's duration is duration + k * repeatDuration, with the smallest k from 0 up
    // that reaches the elapsed time. After 120.5 s with 60 and 60, k is 2 and the end is 180,
    // leaving 59.5. A timer that does not repeat keeps its duration, so its remaining time goes
    // negative: 60 - 90 = -30.
    const Case cases[] = {
        {60, false, 0, 0, 60, 60, false},
        {60, false, 0, 90, 60, -30, true},
        {60, true, 60, 90, 120, 30, false},
        {60, true, 60, 30, 60, 30, false},
        {60, true, 60, 60, 60, 0, true},  // the end of a period counts as finished
        {60, true, 60, 120, 120, 0, true},
        {60, true, 60, 120.5, 180, 59.5, false},
        {10, true, 0.25f, 10.75, 10.75, 0, true},
        {60, true, 30, 1000, 1020, 20, false},  // k computed at once: 32 periods
    };
    int i = 0;
    for (const Case& c : cases) {
        ScriptableTimer& t =
            Timer("t" + std::to_string(i++), c.duration, c.repeat, c.repeatDuration);
        t.SetStartTime(Dates::AddSeconds(run.Now(), -c.startedAgo));
        EXPECT_DOUBLE_EQ(t.Elapsed(), c.startedAgo) << i;
        EXPECT_DOUBLE_EQ(t.Duration(), c.expectedDuration) << i;
        EXPECT_DOUBLE_EQ(t.Remaining(), c.expectedRemaining) << i;
        EXPECT_EQ(t.IsFinished(), c.finished) << i;
        EXPECT_EQ(t.FinishTime(), Dates::AddSeconds(t.StartTime(), c.expectedDuration)) << i;
    }
}

TEST_F(ScriptableTimerTest, NotStartedTimerCountsFromNow) {
    ScriptableTimer& t = Timer("idle", 60);
    EXPECT_EQ(t.PlayerPrefsKey(), "idle_timerStart");
    EXPECT_FALSE(t.IsStarted());
    EXPECT_EQ(t.Elapsed(), 0.0);
    EXPECT_EQ(t.StartTime(), run.Now());
    // Before a start, the finish time is simply now and not now plus 60 s, although the remaining
    // time is the full duration. Compare the two only on a started timer.
    EXPECT_EQ(t.FinishTime(), run.Now());
    EXPECT_EQ(t.Remaining(), 60.0);
    EXPECT_FALSE(t.IsFinished());

    t.StartTimer();
    EXPECT_TRUE(t.IsStarted());
    EXPECT_EQ(prefs.GetString("idle_timerStart"), Dates::ToText(run.Now()));
    run.Advance(25);
    EXPECT_DOUBLE_EQ(t.Elapsed(), 25.0);
}

TEST_F(ScriptableTimerTest, StartKeepsARunningTimerUnlessForced) {
    ScriptableTimer& t = Timer("idle", 60);
    t.StartTimer(false);
    const WallTime start = run.Now();
    run.Advance(40);
    // An unforced start at 40 s leaves the old start in place; the forced one below replaces it in
    // both the timer and the prefs.
    t.StartTimer(false);
    EXPECT_EQ(t.StartTime(), start);
    t.StartTimer(true);
    EXPECT_EQ(t.StartTime(), run.Now());
    EXPECT_EQ(prefs.GetString("idle_timerStart"), Dates::ToText(run.Now()));
}

TEST_F(ScriptableTimerTest, SubtractTimeAdvancesOnlyAStartedTimer) {
    ScriptableTimer& t = Timer("idle", 60);
    t.SubtractTime(10);
    EXPECT_FALSE(t.IsStarted());
    EXPECT_FALSE(prefs.HasKey("idle_timerStart"));

    t.StartTimer();
    run.Advance(5);
    t.SubtractTime(10);
    // 5 s on the clock plus 10 s subtracted: the start itself is moved back and stored again, so
    // the skipped time is kept.
    EXPECT_DOUBLE_EQ(t.Elapsed(), 15.0);
    EXPECT_EQ(prefs.GetString("idle_timerStart"), Dates::ToText(Dates::AddSeconds(run.Now(), -15)));
}

TEST_F(ScriptableTimerTest, ClearForgetsTheStartRaisesClearedAndLogs) {
    ScriptableTimer& t = Timer("idle", 60);
    int cleared = 0;
    EventConnection c = t.Cleared.Connect([&] { ++cleared; });
    t.StartTimer();
    run.Advance(30);
    // The capture opens just before Clear, so the single line counted below comes from Clear.
    ScopedLogCapture log;
    t.Clear();
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "Timer cleared");
    EXPECT_FALSE(prefs.HasKey("idle_timerStart"));
    EXPECT_FALSE(t.IsStarted());
    EXPECT_EQ(t.Elapsed(), 0.0);

    t.StartTimer(false);  // not started any more: starts now
    EXPECT_EQ(t.StartTime(), run.Now());
}

TEST_F(ScriptableTimerTest, ForceFinishStoresTheEarliestDateSoAOneShotTimerIsFinished) {
    ScriptableTimer& t = Timer("gift", 3600);
    // This works for a timer that does not repeat. With a repeat period, the rule would pick a
    // period ending at or after now, however old the start is.
    t.ForceFinish();
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(t.StartTime(), Dates::Earliest());

    // What was stored reads back the same in a later run.
    ScriptableTimer& later = Timer("gift2", 3600);
    prefs.SetString("gift2_timerStart", prefs.GetString("gift_timerStart"));
    EXPECT_EQ(later.StartTime(), Dates::Earliest());
    EXPECT_TRUE(later.IsFinished());
}

TEST_F(ScriptableTimerTest, StoredStartIsParsedOnceAndCached) {
    ScriptableTimer& t = Timer("idle", 60);
    prefs.SetString("idle_timerStart", Dates::ToText(Dates::AddSeconds(run.Now(), -90)));
    EXPECT_DOUBLE_EQ(t.Elapsed(), 90.0);
    // The timer has already cached its start, so this newer text must not change the elapsed time.
    prefs.SetString("idle_timerStart", Dates::ToText(run.Now()));  // behind the cache's back
    EXPECT_DOUBLE_EQ(t.Elapsed(), 90.0);
}

TEST_F(ScriptableTimerTest, UnreadableStoredStartCountsAsNotStartedWithOneWarning) {
    ScriptableTimer& t = Timer("idle", 60);
    prefs.SetString("idle_timerStart", "22/12/2026 20:31:33");
    ScopedLogCapture log;
    EXPECT_FALSE(t.IsStarted());
    EXPECT_EQ(t.Elapsed(), 0.0);
    EXPECT_EQ(t.StartTime(), run.Now());
    EXPECT_FALSE(t.IsFinished());
    // Four reads went through the same bad text, yet it is reported once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Even an unforced start writes here, because the unreadable value counts as not started.
    t.StartTimer(false);
    EXPECT_TRUE(t.IsStarted());
    EXPECT_EQ(prefs.GetString("idle_timerStart"), Dates::ToText(run.Now()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ScriptableTimerTest, RepeatWithoutAPeriodRunsTheFirstPeriodOnlyAndSaysSoOnce) {
    ScriptableTimer& t = Timer("broken", 60, true, 0);
    t.StartTimer();
    run.Advance(90);
    ScopedLogCapture log;
    // With no period to add, the duration stays at 60 s and the timer is finished at 90 s. Both
    // this call and IsFinished meet the bad setting, but one error is logged.
    EXPECT_EQ(t.Duration(), 60.0);
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace

}  // namespace scriptable_timer_test
