#pragma once
// The upgrade packs of one world: its workers, its machines and the player's own pack.
#include <utility>
#include <vector>

#include "frame/loading/WorldData.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "progression/UpgradePack.h"

namespace bistro::progression {

class WorldUpgradeData : public platform::Asset {
public:
    static constexpr const char* kClassName = "WorldUpgradeData";
    enum class TypeEnum { workers = 0, machines = 1 };

    std::vector<UpgradePack*> workers;
    std::vector<UpgradePack*> machines;
    UpgradePack* playerUpgradePack = nullptr;

    // The upgrade data a world names (its `upgradeData`), or none.
    static WorldUpgradeData* Of(const frame::WorldData& world);

    // workers, then machines.
    std::vector<UpgradePack*> GetAll() const;
    // (sum of stored levels, sum of (Steps - 1)) over the worker and machine packs; the
    // player's pack does not count towards a world's progress.
    std::pair<int, int> GetProgressionData() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("workers", &WorldUpgradeData::workers);
        b.Field("machines", &WorldUpgradeData::machines);
        b.Field("playerUpgradePack", &WorldUpgradeData::playerUpgradePack);
    }
};

}  // namespace bistro::progression

namespace bistro::platform {
template <>
struct EnumNames<progression::WorldUpgradeData::TypeEnum> {
    static constexpr bool kHasNames = true;
    using E = progression::WorldUpgradeData::TypeEnum;
    static std::vector<std::pair<const char*, E>> Values() {
        return {{"workers", E::workers}, {"machines", E::machines}};
    }
};
}  // namespace bistro::platform
