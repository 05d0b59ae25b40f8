#pragma once
// A shipped world as the benchmarks measure it: booted as the game boots (and then the world's
// own scene loaded, for a world after the first), every pad unlocked (those that only appear
// after an earlier one too), its most customers inside and all its staff at work, then half a
// minute more of play, in 1/60 s frames.
#include <string>

#include "platform/core/Result.h"

namespace bistro::platform {
class Application;
}

namespace bistro::bench {

constexpr float kWorld1Frame = 1.0f / 60.0f;

struct World1Figures {
    int padsUnlocked = 0;
    int maxCustomers = 0;
};

// The error says which step failed (the benchmark skips with it).
platform::Status FillWorld(platform::Application& app, const std::string& scene,
                           World1Figures& figures);
inline platform::Status FillWorld1(platform::Application& app, World1Figures& figures) {
    return FillWorld(app, "World1", figures);
}

// Every worker is on, and every cashier stands at its register.
bool StaffAtWork(platform::Application& app);

}  // namespace bistro::bench
