// Per-frame cost of a running restaurant: a crowd of customers built in code (100, 300 or
// 1,000 of them spread over collecting, eating and paying), and the shipped world 1 with
// every pad unlocked, its most customers inside and all its staff at work. Each timed
// iteration is one 1/60 s frame; the fixed 0.02 s physics steps fall in five frames of six.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "RestaurantBenchScene.h"
#include "customers/CustomerCountManager.h"
#include "customers/DishTable.h"
#include "customers/Humanoid_Customer.h"
#include "game/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "progression/Unlockable.h"
#include "staff/Humanoid_Cashier.h"
#include "staff/Humanoid_Staff.h"
#include "testkit/World1Boot.h"

namespace bistro::bench {
namespace {

using namespace bistro::platform;

constexpr float kFrame = 1.0f / 60.0f;

int ErrorsIn(const ScopedLogCapture& log) {
    int errors = 0;
    for (const LogLine& l : log.lines())
        if (l.level == LogLevel::Error) ++errors;
    return errors;
}

// Apart from the warm-up so that callgrind's --toggle-collect can count the timed frames
// alone.
[[gnu::noinline]] void StressFrame(Application& app) {
    app.Frame(kFrame);
}

void BM_CustomerStress(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    Application app;
    CrowdRestaurant restaurant(app, customers, 17);
    // A minute of play: the first wave has been through and the crowd is spread out.
    for (int i = 0; i < 60 * 60; ++i) {
        app.Frame(kFrame);
        restaurant.Tend();
    }
    const std::int64_t stepsBefore = app.time().physicsStepCount;
    const std::int64_t returnedBefore = restaurant.Returned();
    for (auto _ : state) {
        StressFrame(app);
        state.PauseTiming();
        restaurant.Tend();
        state.ResumeTiming();
    }
    const CrowdRestaurant::StateCounts counts = restaurant.Count();
    state.counters["gettingDishes"] = counts.gettingDishes;
    state.counters["eating"] = counts.eating;
    state.counters["checkingOut"] = counts.checkingOut;
    state.counters["otherState"] = counts.other;
    state.counters["longestLine"] = counts.longestLine;
    state.counters["cashiersAtWork"] = counts.cashiersAtWork;
    state.counters["sections"] = restaurant.SectionCount();
    const double seconds = static_cast<double>(state.iterations()) * kFrame;
    state.counters["checkoutsPerSecond"] =
        static_cast<double>(restaurant.Returned() - returnedBefore) / seconds;
    state.counters["physicsStepsPerFrame"] =
        static_cast<double>(app.time().physicsStepCount - stepsBefore) /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * customers);
    Log::SetQuiet(false);
}
BENCHMARK(BM_CustomerStress)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Frames until `done` holds after one, up to `seconds` of play; false when it never did.
bool RunUntil(Application& app, const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        app.Frame(kFrame);
        if (done()) return true;
    }
    return false;
}

// Every worker is on, and every cashier stands at its register.
bool StaffAtWork(Application& app) {
    for (staff::Humanoid_Staff* worker : app.FindObjectsOfType<staff::Humanoid_Staff>(true))
        if (!worker->sceneObject().activeInHierarchy()) return false;
    for (staff::Humanoid_Cashier* cashier : app.FindObjectsOfType<staff::Humanoid_Cashier>())
        if (!cashier->Register() || !cashier->Register()->IsCashierPresent()) return false;
    return true;
}

void BM_World1FullyUnlocked(benchmark::State& state) {
    Log::SetQuiet(true);
    ScopedLogCapture log;  // before the application: its teardown may still log
    AppConfig config;
    config.dataDir = game::DefaultDataDir();
    Application app{std::move(config)};
    auto skip = [&](const std::string& why) {
        state.SkipWithError(why.c_str());
        Log::SetQuiet(false);
    };

    // Started as the game starts: the boot scene, whose world index loads world 1.
    if (const Status booted = testkit::BootWorld1(app, kFrame); !booted.ok())
        return skip(booted.error() + " (data from " + game::DefaultDataDir().string() + ")");

    // Every pad, including those that only appear once an earlier one is unlocked.
    int pads = 0;
    for (int round = 0; round < 50; ++round) {
        bool unlockedOne = false;
        for (progression::Unlockable* pad : app.FindObjectsOfType<progression::Unlockable>(true)) {
            if (pad->IsUnlocked()) continue;
            pad->ForceUnlock();
            unlockedOne = true;
            ++pads;
        }
        for (int i = 0; i < 3; ++i)
            app.Frame(kFrame);  // unlocked groups appear, the mesh is rebuilt
        if (!unlockedOne) break;
    }
    if (pads == 0) return skip("world 1 has no pad to unlock");
    if (app.activeScene()->name() != "World1") return skip("unlocking every pad left world 1");

    auto* count = app.FindObjectOfType<customers::CustomerCountManager>();
    if (!count) return skip("world 1 has no customer count manager");
    const bool full = RunUntil(
        app,
        [&] { return count->CustomerCount() >= count->MaximumCustomerCount() && StaffAtWork(app); },
        180.0f);
    if (!full)
        return skip("after 3 minutes " + std::to_string(count->CustomerCount()) + " of " +
                    std::to_string(count->MaximumCustomerCount()) + " customers were inside" +
                    (StaffAtWork(app) ? "" : " and the staff were not all at work"));
    // Half a minute more at the limit: cooking, carrying and clearing under way.
    for (int i = 0; i < 30 * 60; ++i) app.Frame(kFrame);

    const int errorsBefore = ErrorsIn(log);
    const std::int64_t stepsBefore = app.time().physicsStepCount;
    for (auto _ : state) app.Frame(kFrame);

    state.counters["customers"] =
        static_cast<double>(app.FindObjectsOfType<customers::Humanoid_Customer>().size());
    state.counters["maxCustomers"] = count->MaximumCustomerCount();
    state.counters["staff"] =
        static_cast<double>(app.FindObjectsOfType<staff::Humanoid_Staff>().size());
    state.counters["padsUnlocked"] = pads;
    state.counters["dishTables"] =
        static_cast<double>(app.FindObjectsOfType<customers::DishTable>().size());
    state.counters["objects"] = static_cast<double>(app.activeScene()->objects().size());
    state.counters["physicsStepsPerFrame"] =
        static_cast<double>(app.time().physicsStepCount - stepsBefore) /
        static_cast<double>(state.iterations());
    state.counters["errorsLogged"] = ErrorsIn(log) - errorsBefore;
    Log::SetQuiet(false);
}
BENCHMARK(BM_World1FullyUnlocked)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bistro::bench
