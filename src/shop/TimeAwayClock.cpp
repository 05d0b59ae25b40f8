/*
 * Gives the seconds away from a source stored per application, or from the idle layer's offline
 * clock when none is set, with negatives raised to zero.
 */
#include "shop/TimeAwayClock.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "idle/OfflineRewardTimeManager.h"
#include "platform/core/Application.h"

namespace bistro::shop {

namespace {

struct Statics {
    TimeAwayClock::Source source;
};

}  // namespace

void TimeAwayClock::Set(platform::Application& app, Source source) {
    app.State<Statics>().source = std::move(source);
}

double TimeAwayClock::GetOfflineDuration(platform::Application& app) {
    const Source& source = app.State<Statics>().source;
    // An empty source tests false, so setting one brings the idle clock back.
    if (source) return std::max(0.0, source());
    const auto away = idle::OfflineRewardTimeManager::GetOfflineDuration();
    return std::max(0.0, std::chrono::duration<double>(away).count());
}

}  // namespace bistro::shop
