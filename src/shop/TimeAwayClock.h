#pragma once
// How long the player was away before this run of the game, as the idle layer's offline clock
// measures it. That clock is filled in from the composition root, so the advertisement popup
// can read it before (and without) knowing who keeps it. Until one is set, the player counts
// as never away.
#include <functional>

namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::shop {

class TimeAwayClock {
public:
    // Seconds away before this run [Limit: >= 0].
    using Source = std::function<double()>;

    TimeAwayClock() = delete;

    static void Set(platform::Application& app, Source source);
    // Never negative: a clock set backwards reads as not away.
    static double GetOfflineDuration(platform::Application& app);
};

}  // namespace bistro::shop
