/*
 * Keeps one process-wide list of screens, put in name order as each is added, so that a listing
 * needs no sort of its own.
 */
#include "platform/core/ShotScreens.h"

#include <algorithm>

namespace bistro::platform {

ShotScreens& ShotScreens::Global() {
    static ShotScreens screens;
    return screens;
}

void ShotScreens::Add(ShotScreen screen) {
    auto it =
        std::lower_bound(screens_.begin(), screens_.end(), screen.name,
                         [](const ShotScreen& s, const std::string& n) { return s.name < n; });
    if (it != screens_.end() && it->name == screen.name)
        *it = std::move(screen);
    else
        screens_.insert(it, std::move(screen));
}

// The pointer leads into the vector, so a later Add can invalidate it.
const ShotScreen* ShotScreens::Find(std::string_view name) const {
    for (const ShotScreen& s : screens_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace bistro::platform
