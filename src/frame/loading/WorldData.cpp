/*
 * Keeps a world's star count in the preferences, under a key built from its world number, and
 * derives the prestige reward from it.
 */
#include "frame/loading/WorldData.h"

#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

std::string WorldData::ResourceManagerId() const {
    return resourceManagerId ? resourceManagerId->value : std::string();
}

std::string WorldData::StarCountKey() const {
    return "w" + std::to_string(WorldNumber()) + "_starCount";
}

int WorldData::StarCount() const {
    return Application::Current().prefs().GetInt(StarCountKey(), 1);
}

int WorldData::PrestigeRewardAmount() const {
    const int stars = StarCount();
    if (stars > 2) return 0;
    // A stored count below 1 is not ours to write; read it as the first star.
    const int slot = stars < 1 ? 0 : stars - 1;
    // One star reads entry 0 and two stars entry 1; higher counts returned earlier, so the slot
    // stays within the two entries.
    return prestigeRewardAmounts[static_cast<std::size_t>(slot)];
}

void WorldData::UpgradePrestige() {
    const int stars = StarCount();
    if (stars <= 2) Application::Current().prefs().SetInt(StarCountKey(), stars + 1);
}

}  // namespace bistro::frame
