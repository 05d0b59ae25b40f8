#pragma once
// The screens `bistro shot --screen NAME` can open, by name. Each subsystem adds its own
// screens when it registers its classes, so a new screen needs no change to the command.
// An opener is called once a frame, from the first frame of the shot on, until it reports
// the screen open (a screen may need its world loaded first).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

class Application;

struct ShotScreen {
    std::string name;         // lower case with dashes: "network-check"
    std::string description;  // one line for `bistro shot --help`
    // True once the screen is open; false to be asked again next frame.
    std::function<bool(Application&)> open;
    // Game seconds before the picture at which `open` is first asked; 0: from the first
    // frame. A screen that plays or changes as it runs (a video) opens just before.
    float leadSeconds = 0.0f;
    // Fills the shot's save folder before the game starts, for a screen that reads its
    // media from the save; empty: the screen needs nothing there.
    std::function<Status(const std::filesystem::path& saveDir)> prepareSave;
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
