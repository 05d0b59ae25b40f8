// What analytics cost the main thread: one event fanned out to the four services' logs
// (goal: under 5 us), and a world 1 frame while the analytics server answers, stalls or is
// away (the uploader's thread waits; the frame must not).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/DesktopAnalytics.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/ServicesClasses.h"
#include "testkit/AnalyticsCollector.h"
#include "testkit/World1Boot.h"

namespace {

using namespace bistro;
using namespace bistro::platform;
namespace fs = std::filesystem;

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "bistro-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

AnalyticsUploadSettings Upload(const std::string& url) {
    AnalyticsUploadSettings s;
    s.url = url;
    s.pollSeconds = 0.05;
    s.retrySeconds = 0.1;
    s.maxRetrySeconds = 1.0;
    return s;
}

// One service's log, for scale: one line formatted and written.
void BM_OneSinkRecord(benchmark::State& state) {
    ScratchDir dir;
    auto sink = FileAnalyticsSink::Open(dir.path(), "Firebase", "0123456789abcdef0123456789abcdef");
    if (!sink) {
        state.SkipWithError(sink.error().c_str());
        return;
    }
    for (auto _ : state) sink.value()->Record("design", "RewardedAd:Frenzy:Claimed");
}
BENCHMARK(BM_OneSinkRecord);

// Arg 0: logs only; 1: logs and an uploader sending to a live loopback server.
void BM_DesignEventToFourServices(benchmark::State& state) {
    // Far more events than any server takes: the logs reach their cap and say so.
    Log::SetPrintLevel(LogLevel::Error);
    ScratchDir dir;
    test::AnalyticsCollector server;
    AppConfig config;
    config.saveDir = dir.path();
    Application app(std::move(config));
    DesktopAnalytics::Set(app, std::make_unique<DesktopAnalytics>(
                                   app, dir.path(), Upload(state.range(0) ? server.Url() : "")));
    services::RegisterServicesClasses();
    app.CreateScene("boot").CreateObject("Services")->AddComponent<services::FirebaseManager>();
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    if (!services::FirebaseManager::IsInitialized()) state.SkipWithError("Firebase did not start");
    for (auto _ : state) services::AnalyticsManager::TrackDesignEvent("RewardedAd:Frenzy:Claimed");
    state.counters["events"] = benchmark::Counter(static_cast<double>(state.iterations()));
    Log::SetPrintLevel(LogLevel::Info);
}
BENCHMARK(BM_DesignEventToFourServices)->Arg(0)->Arg(1);

// One frame of world 1 with ten events a frame (far more than play raises) while the
// server answers (0), holds every request (1) or refuses connections (2).
void BM_World1FrameWithAnalyticsServer(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    ScratchDir dir;
    test::AnalyticsCollector server;
    if (state.range(0) == 1) server.SetStalled(true);
    if (state.range(0) == 2) server.GoDown();
    AppConfig config;
    config.saveDir = dir.path();
    config.autosaveSeconds = 0.0;
    config.dataDir = game::DefaultDataDir();
    Application app(std::move(config));
    DesktopAnalytics::Set(
        app, std::make_unique<DesktopAnalytics>(app, dir.path(), Upload(server.Url())));
    if (Status st = testkit::BootWorld1(app, 1.0f / 60.0f); !st.ok()) {
        state.SkipWithError(st.error().c_str());
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) services::AnalyticsManager::TrackDesignEvent("Bench:Frame");
        app.Frame(1.0f / 60.0f);
    }
    state.counters["batches"] =
        static_cast<double>(DesktopAnalytics::Of(app).uploader()->batchesSent());
    Log::SetPrintLevel(LogLevel::Info);
}
BENCHMARK(BM_World1FrameWithAnalyticsServer)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

}  // namespace
