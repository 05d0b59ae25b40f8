// The autoplay hour as a whole: what `bistro sim --world 1 --autoplay --seconds 3600
// --speed max --seed 3 --save DIR` runs, in process, from a fresh save folder to the end of
// the hour (boot, loading, an hour of play, autosaves to SQLite, quitting). Each iteration is
// one hour; realTimeFactor is game seconds per wall second, the figure the headless speed is
// held to. The counters beside it (customers served, cash, pads) match the sim's JSON report
// of the same seed, which is how to tell that this is still the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "autoplay/AutoPlayer.h"
#include "game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/HeadlessLoop.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/time/WallClock.h"

namespace bistro::bench {
namespace {

using namespace bistro::platform;

constexpr double kHourSeconds = 3600.0;
constexpr std::uint64_t kSeed = 3;

// A folder of its own under the system's temporary folder, removed with this.
struct TempSaveFolder {
    std::filesystem::path path;
    TempSaveFolder() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path =
            std::filesystem::temp_directory_path() / ("bistro-bench-hour-" + std::to_string(stamp));
        std::filesystem::create_directories(path);
    }
    ~TempSaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct HourResult {
    HeadlessResult run;
    autoplay::AutoPlayReport report;
};

// The sim command's run (app/SimCommand.cpp), step for step.
[[gnu::noinline]] Result<HourResult> PlayHour() {
    TempSaveFolder save;
    auto store = PrefsStore::Open(save.path);
    if (!store) return Error{store.error()};
    AppConfig config;
    config.prefs = std::move(store).value();
    config.clock = std::make_unique<ManualWallClock>(SystemWallClock().Now());
    config.seed = kSeed;
    config.dataDir = game::DefaultDataDir();
    config.saveDir = save.path;
    Application app(std::move(config));
    app.prefs().SetInt("CurrentWorldIndex", 0);
    AudioOutput::Set(app, std::make_unique<SilentAudioOutput>());
    std::string loadError;
    const EventConnection loadFailed =
        app.SceneLoadFailed.Connect([&](const std::string& e) { loadError = e; });
    if (Status st = game::StartGame(app); !st.ok()) return Error{st.error()};
    autoplay::AutoPlayer& player = autoplay::AutoPlayer::Install(app);
    HeadlessOptions options;
    options.seconds = kHourSeconds;
    options.speed = 0.0;
    options.afterFrame = [&](Application&) { return loadError.empty(); };
    HourResult result;
    result.run = RunHeadless(app, options);
    result.report = player.Report();
    app.Quit();
    if (!loadError.empty()) return Error{loadError};
    if (app.lastSaveFailed()) return Error{"the last save failed"};
    return result;
}

void BM_AutoplayHourWorld1(benchmark::State& state) {
    Log::SetQuiet(true);
    double gameSeconds = 0.0, wallSeconds = 0.0;
    HourResult last;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Result<HourResult> hour = PlayHour();
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!hour) {
            state.SkipWithError(hour.error().c_str());
            break;
        }
        last = std::move(hour).value();
        gameSeconds += last.run.simulatedSeconds;
    }
    Log::SetQuiet(false);
    if (wallSeconds <= 0.0) return;
    state.counters["realTimeFactor"] = gameSeconds / wallSeconds;
    state.counters["frames"] = static_cast<double>(last.run.frames);
    state.counters["usPerFrame"] =
        wallSeconds * 1e6 / static_cast<double>(last.run.frames * state.iterations());
    state.counters["customersServed"] = last.report.customersServed;
    state.counters["cashEarned"] = static_cast<double>(last.report.cashEarned);
    state.counters["padsUnlocked"] = last.report.unlockablesUnlocked;
}
// One hour takes seconds: one iteration a run (--benchmark_repetitions for more).
BENCHMARK(BM_AutoplayHourWorld1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace bistro::bench
