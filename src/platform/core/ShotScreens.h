#pragma once
// The screens `bistro shot --screen NAME` can open, by name. Each subsystem adds its own
// screens when it registers its classes, so a new screen needs no change to the command.
// An opener is called once a frame, from the first frame of the shot on, until it reports
// the screen open (a screen may need its world loaded first).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bistro::platform {

class Application;

struct ShotScreen {
    std::string name;         // lower case with dashes: "network-check"
    std::string description;  // one line for `bistro shot --help`
    // True once the screen is open; false to be asked again next frame.
    std::function<bool(Application&)> open;
};

class ShotScreens {
public:
    static ShotScreens& Global();

    // A second screen of the same name replaces the first (registration is idempotent).
    void Add(ShotScreen screen);
    const ShotScreen* Find(std::string_view name) const;
    // By name.
    const std::vector<ShotScreen>& all() const { return screens_; }

private:
    std::vector<ShotScreen> screens_;
};

}  // namespace bistro::platform
