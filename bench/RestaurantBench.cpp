// Per-frame cost of a running restaurant: a crowd of customers built in code (100, 300 or
// 1,000 of them spread over collecting, eating and paying), and the shipped world 1 with
// every pad unlocked, its most customers inside and all its staff at work, with and without a
// finger held on the screen. Each timed iteration is one 1/60 s frame; the fixed 0.02 s physics
// steps fall in five frames of six.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "RestaurantBenchScene.h"
#include "World1FullyUnlocked.h"
#include "customers/DishTable.h"
#include "customers/Humanoid_Customer.h"
#include "game/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "staff/Humanoid_Staff.h"

namespace bistro::bench {
namespace {

using namespace bistro::platform;

constexpr float kFrame = kWorld1Frame;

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

// How smoothly the walking agents move from frame to frame: how long their steps in one frame
// are, and how much a walker's step changes from one frame to the next (which a crowd moving
// walkers only every other frame, with nothing in between, would make as long as a step).
// Only frames in which an agent follows a path both before and after count: arrivals and
// put-downs (a customer sent back in) are not walking.
class MotionWatch {
public:
    void Look(const Application& app) {
        for (NavMeshAgent* a : app.FindObjectsOfType<NavMeshAgent>()) {
            const glm::vec3 p = a->transform().position();
            auto [it, fresh] = seen_.try_emplace(a, Seen{p, glm::vec3(0.0f), a->hasPath()});
            if (fresh) continue;
            Seen& s = it->second;
            glm::vec3 step = p - s.position;
            step.y = 0.0f;
            s.position = p;
            if (glm::length(step) > 1.0f) {
                s.step = glm::vec3(0.0f);
                s.walking = false;
                continue;
            }
            const bool walking = a->hasPath();
            if (walking && s.walking) {
                steps_.push_back(glm::length(step));
                stepChanges_.push_back(glm::length(step - s.step));
            }
            s.step = step;
            s.walking = walking;
        }
    }
    // The q-quantile (0..1) of the steps, or of their changes, in millimetres.
    double StepMm(double q) { return Quantile(steps_, q) * 1000.0; }
    double StepChangeMm(double q) { return Quantile(stepChanges_, q) * 1000.0; }

private:
    struct Seen {
        glm::vec3 position;
        glm::vec3 step;
        bool walking;
    };
    static double Quantile(std::vector<float>& v, double q) {
        if (v.empty()) return 0.0;
        const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
        return v[k];
    }
    std::unordered_map<const NavMeshAgent*, Seen> seen_;
    std::vector<float> steps_, stepChanges_;
};

void CustomerStress(benchmark::State& state, bool fullRate) {
    const int customers = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    Application app;
    if (fullRate) {
        constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
        NavigationSystem::Of(app).SetReducedRatesFrom(kNever, kNever);
    }
    CrowdRestaurant restaurant(app, customers, 17);
    // A minute of play: the first wave has been through and the crowd is spread out.
    for (int i = 0; i < 60 * 60; ++i) {
        app.Frame(kFrame);
        restaurant.Tend();
    }
    const std::int64_t stepsBefore = app.time().physicsStepCount;
    const std::int64_t returnedBefore = restaurant.Returned();
    MotionWatch motion;
    motion.Look(app);
    for (auto _ : state) {
        StressFrame(app);
        state.PauseTiming();
        restaurant.Tend();
        motion.Look(app);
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
    state.counters["crowdRate"] = NavigationSystem::Of(app).crowdRate();
    state.counters["stepMmP99"] = motion.StepMm(0.99);
    state.counters["stepMmMax"] = motion.StepMm(1.0);
    state.counters["stepChangeMmP50"] = motion.StepChangeMm(0.5);
    state.counters["stepChangeMmP99"] = motion.StepChangeMm(0.99);
    state.counters["returnedInWarmup"] = static_cast<double>(returnedBefore);
    const double seconds = static_cast<double>(state.iterations()) * kFrame;
    state.counters["checkoutsPerSecond"] =
        static_cast<double>(restaurant.Returned() - returnedBefore) / seconds;
    state.counters["physicsStepsPerFrame"] =
        static_cast<double>(app.time().physicsStepCount - stepsBefore) /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * customers);
    Log::SetQuiet(false);
}

void BM_CustomerStress(benchmark::State& state) {
    CustomerStress(state, false);
}
// A fixed five seconds of play, so that two builds (and callgrind runs) measure the same frames.
BENCHMARK(BM_CustomerStress)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The same crowds with every walker moved in every frame, for the cost and smoothness of the
// reduced rates the larger ones walk at.
void BM_CustomerStressFullRate(benchmark::State& state) {
    CustomerStress(state, true);
}
BENCHMARK(BM_CustomerStressFullRate)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// One measured frame. Instruction counts come from callgrind: the inclusive cost of this
// function divided by the benchmark's iterations, e.g.
//   valgrind --tool=callgrind build/release/bench/bistro_bench
//       --benchmark_filter=BM_World1 --benchmark_min_time=0.01
//   callgrind_annotate --inclusive=yes callgrind.out.<pid> | grep MeasuredFrame
[[gnu::noinline]] void MeasuredFrame(Application& app) {
    app.Frame(kWorld1Frame);
}

// A shipped world fully unlocked (World1FullyUnlocked.h), with a finger held still on the
// middle of the screen over the world when `heldFinger` is set: every frame then ray casts it
// into the interface, as a player's thumb on the joystick does.
void WorldFrame(benchmark::State& state, const std::string& scene, bool heldFinger) {
    Log::SetQuiet(true);
    ScopedLogCapture log;  // before the application: its teardown may still log
    AppConfig config;
    config.dataDir = game::DefaultDataDir();
    Application app{std::move(config)};
    World1Figures figures;
    if (const Status filled = FillWorld(app, scene, figures); !filled.ok()) {
        state.SkipWithError(filled.error().c_str());
        Log::SetQuiet(false);
        return;
    }
    if (heldFinger) {
        Pointer::Of(app).PointerDown(0, Screen::Of(app).size() * 0.5f);
        for (int i = 0; i < 3; ++i) app.Frame(kWorld1Frame);  // it is stationary now
    }

    const int errorsBefore = ErrorsIn(log);
    const std::int64_t stepsBefore = app.time().physicsStepCount;
    for (auto _ : state) MeasuredFrame(app);

    state.counters["customers"] =
        static_cast<double>(app.FindObjectsOfType<customers::Humanoid_Customer>().size());
    state.counters["maxCustomers"] = figures.maxCustomers;
    state.counters["staff"] =
        static_cast<double>(app.FindObjectsOfType<staff::Humanoid_Staff>().size());
    state.counters["padsUnlocked"] = figures.padsUnlocked;
    state.counters["dishTables"] =
        static_cast<double>(app.FindObjectsOfType<customers::DishTable>().size());
    state.counters["objects"] = static_cast<double>(app.activeScene()->objects().size());
    state.counters["physicsStepsPerFrame"] =
        static_cast<double>(app.time().physicsStepCount - stepsBefore) /
        static_cast<double>(state.iterations());
    state.counters["errorsLogged"] = ErrorsIn(log) - errorsBefore;
    Log::SetQuiet(false);
}

void BM_World1FullyUnlocked(benchmark::State& state) {
    WorldFrame(state, "World1", false);
}
BENCHMARK(BM_World1FullyUnlocked)->Unit(benchmark::kMillisecond);

// The later restaurants have more pads, tables and staff than the diner: their frames beside it.
void BM_World2FullyUnlocked(benchmark::State& state) {
    WorldFrame(state, "World2", false);
}
BENCHMARK(BM_World2FullyUnlocked)->Unit(benchmark::kMillisecond);

void BM_World3FullyUnlocked(benchmark::State& state) {
    WorldFrame(state, "World3", false);
}
BENCHMARK(BM_World3FullyUnlocked)->Unit(benchmark::kMillisecond);

void BM_World1FullyUnlockedHeldFinger(benchmark::State& state) {
    WorldFrame(state, "World1", true);
}
BENCHMARK(BM_World1FullyUnlockedHeldFinger)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bistro::bench
