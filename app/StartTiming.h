#pragma once
// `--timing`: how long the start takes, from as near the exec as this program's own code
// runs (the static initialisers, before main) to the first frame that shows a world.
#include <string>

namespace bistro::platform {
class Application;
}

namespace bistro::app {

// Milliseconds since the process began running this program's code.
double MsSinceStart();

class StartTiming {
public:
    explicit StartTiming(bool enabled) : enabled_(enabled) {}

    // One line "<what> after N ms" on stderr, when enabled.
    void Mark(const std::string& what) const;

    // After a frame is run (and drawn, in a window): the first time a world scene is active
    // with no load in progress, prints "first world frame after N ms (frame F, game time
    // T s)". Cheap once that is past.
    void AfterFrame(const platform::Application& app);

private:
    bool enabled_;
    bool worldSeen_ = false;
};

}  // namespace bistro::app
