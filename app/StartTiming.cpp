#include "StartTiming.h"

#include <chrono>
#include <cstdio>

#include "frame/loading/LoadingManager.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace bistro::app {

namespace {
using Clock = std::chrono::steady_clock;
// Read while the executable's statics are set up, before main and after the loader.
const Clock::time_point kProcessStart = Clock::now();
}  // namespace

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - kProcessStart).count();
}

void StartTiming::Mark(const std::string& what) const {
    if (!enabled_) return;
    // Unbuffered and whole, so a harness reading stderr sees the line when it happens.
    std::fprintf(stderr, "%s after %.0f ms\n", what.c_str(), MsSinceStart());
}

void StartTiming::AfterFrame(const platform::Application& app) {
    if (!enabled_ || worldSeen_) return;
    // The boot scene is build index 0; the loading screen goes away in the frame the world
    // becomes active, together with the loading flag.
    const platform::Scene* scene = app.activeScene();
    if (!scene || scene->buildIndex() <= 0 || frame::LoadingManager::IsLoading()) return;
    worldSeen_ = true;
    std::fprintf(stderr, "first world frame after %.0f ms (frame %lld, game time %.4f s)\n",
                 MsSinceStart(), static_cast<long long>(app.time().frameCount), app.time().time);
}

}  // namespace bistro::app
