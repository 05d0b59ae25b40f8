/*
 * Gathers a world's upgrade packs and sums their levels into a progress pair.
 */
#include "progression/WorldUpgradeData.h"

namespace bistro::progression {

WorldUpgradeData* WorldUpgradeData::Of(const frame::WorldData& world) {
    // Null when the world names no upgrade data or an asset of another type.
    return dynamic_cast<WorldUpgradeData*>(world.upgradeData);
}

std::vector<UpgradePack*> WorldUpgradeData::GetAll() const {
    std::vector<UpgradePack*> all = workers;
    all.insert(all.end(), machines.begin(), machines.end());
    return all;
}

std::pair<int, int> WorldUpgradeData::GetProgressionData() const {
    int levels = 0;
    int maxLevels = 0;
    for (const UpgradePack* pack : GetAll()) {
        if (!pack) continue;
        for (const frame::UpgradeInfo* upgrade : pack->upgrades) {
            if (!upgrade) continue;
            levels += upgrade->Index();
            // The first step is the starting level: an upgrade at index 2 of 5 steps adds 2 to
            // levels and 4 to maxLevels.
            maxLevels += upgrade->Steps() - 1;
        }
    }
    return {levels, maxLevels};
}

}  // namespace bistro::progression
