// The time away before this run: the run's start minus the exit time the previous run left,
// in the one stored date form. Never negative (a clock set back), nothing on a first launch
// or an unreadable date, and unchanged by this run's own pauses rewriting the exit time.
#include <gtest/gtest.h>

#include <chrono>

#include "idle/OfflineRewardTimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/time/WallClock.h"

namespace offline_reward_time_manager_test {

using namespace bistro;
using namespace bistro::platform;
using idle::OfflineRewardTimeManager;
using std::chrono::minutes;

namespace {

const WallTime kStart = *Dates::Parse("2026-12-22T20:00:00.000+00:00");

struct GameRun {
    ManualWallClock* clock = nullptr;
    std::unique_ptr<Application> app;

    explicit GameRun(const std::optional<std::string>& storedExit) {
        AppConfig config;
        auto c = std::make_unique<ManualWallClock>(kStart);
        clock = c.get();
        config.clock = std::move(c);
        app = std::make_unique<Application>(std::move(config));
        if (storedExit) app->prefs().SetString("exitTime", *storedExit);
        app->CreateScene("boot");
    }
    minutes Away() const {
        return std::chrono::duration_cast<minutes>(OfflineRewardTimeManager::GetOfflineDuration());
    }
};

std::string At(minutes offset) {
    return Dates::ToText(kStart + offset);
}

TEST(OfflineRewardTimeManagerTest, TheTimeAwayIsTheRunsStartMinusTheLastExit) {
    struct Case {
        const char* name;
        std::optional<std::string> exit;
        int minutesAway;
        int warnings;
    };
    const Case cases[] = {
        {"away 45 minutes", At(minutes(-45)), 45, 0},
        {"first launch", std::nullopt, 0, 0},
        {"clock set back", At(minutes(90)), 0, 0},
        {"unreadable date", std::string("22/12/2026 19:15"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(c.exit);
        ScopedLogCapture log;
        EXPECT_EQ(run.Away().count(), c.minutesAway);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }
}

TEST(OfflineRewardTimeManagerTest, PausesOfThisRunWriteTheExitTimeButLeaveTheTimeAway) {
    GameRun run(At(minutes(-45)));
    OfflineRewardTimeManager::Init();
    ASSERT_NE(OfflineRewardTimeManager::Instance(), nullptr);
    for (int i = 0; i < 10 * 60 * 10; ++i) run.app->Frame(0.1f);  // ten minutes of play
    run.app->SetPaused(true);
    EXPECT_EQ(run.app->prefs().GetString("exitTime"), At(minutes(10)));
    run.app->SetPaused(false);
    EXPECT_EQ(run.Away().count(), 45) << "the run started 45 minutes after the last exit";
    run.clock->Set(kStart + minutes(20));
    run.app->Quit();
    EXPECT_EQ(run.app->prefs().GetString("exitTime"), At(minutes(20)));
}

}  // namespace

}  // namespace offline_reward_time_manager_test
