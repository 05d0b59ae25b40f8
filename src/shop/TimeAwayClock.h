#pragma once
// How long the player was away before this run of the game, as the idle layer's offline clock
// measures it. A source set here stands in for that clock, so that tests can put the player
// away for as long as they need without stored dates.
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
