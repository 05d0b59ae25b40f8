/*
 * Looks up the upgrade data on each call, so the pack list follows a change of world unless a data
 * set was assigned.
 */
#include "shop/UpgradeScreen.h"

#include "frame/loading/WorldIndexManager.h"

namespace bistro::shop {

progression::WorldUpgradeData* UpgradeScreen::WorldUpgrades() const {
    if (worldUpgradeData) return worldUpgradeData;
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    // Without a manager or a current world the result is nullptr, which GetAll turns into an empty
    // list.
    const frame::WorldData* world = worlds ? worlds->GetCurrentWorldData() : nullptr;
    return world ? progression::WorldUpgradeData::Of(*world) : nullptr;
}

std::vector<progression::UpgradePack*> UpgradeScreen::GetAll() const {
    const progression::WorldUpgradeData* data = WorldUpgrades();
    return data ? data->GetAll() : std::vector<progression::UpgradePack*>{};
}

}  // namespace bistro::shop
