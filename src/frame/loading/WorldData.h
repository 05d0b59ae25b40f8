#pragma once
// One restaurant ("world"): its scene, position in the world list and per-world tuning.
// The world number players see is index + 1; per-world keys use it ("w1_starCount").
#include <array>
#include <string>

#include "frame/events/ScriptableString.h"
#include "frame/events/ScriptableValueList.h"
#include "frame/store/ScriptableTimer.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::frame {

class WorldData : public platform::Asset {
public:
    static constexpr const char* kClassName = "WorldData";
    static constexpr int MaxStarCount = 3;

    std::string scene;
    int index = 0;  // position in the world list [Limit: >= 0]
    std::string icon;
    std::string title;
    // coins [Limit: >= 0]
    std::array<int, 2> prestigeRewardAmounts{0, 0};  // first and second prestige
    ScriptableString* resourceManagerId = nullptr;
    int maxIdleIncomeAmount = 0;  // coins [Limit: >= 0]
    ScriptableTimer* idleIncomeTimer = nullptr;
    // The world's WorldUpgradeData. Held as a plain asset because upgrades belong to the
    // game's subsystems, above this frame; WorldUpgradeData::Of reads it typed.
    platform::Asset* upgradeData = nullptr;
    // Where this world's travel point leads; the last world leads back to the first. None
    // for a world with no way on.
    WorldData* nextWorld = nullptr;

    const std::string& Scene() const { return scene; }
    const std::string& Icon() const { return icon; }
    const std::string& Title() const { return title; }
    int WorldNumber() const { return index + 1; }
    WorldData* NextWorld() const { return nextWorld; }
    std::string ResourceManagerId() const;
    int MaxIdleIncomeAmount() const { return maxIdleIncomeAmount; }
    ScriptableTimer* IdleIncomeTimer() const { return idleIncomeTimer; }

    // "w{number}_starCount", default 1.
    std::string StarCountKey() const;
    int StarCount() const;
    bool HasPrestigeUpgrade() const { return StarCount() < MaxStarCount; }
    // 0 once the world has 3 stars; else the entry for the current star count.
    int PrestigeRewardAmount() const;
    // 1 -> 2 -> 3 and no further.
    void UpgradePrestige();

    template <class B>
    static void Describe(B& b) {
        b.Field("scene", &WorldData::scene);
        b.Field("index", &WorldData::index);
        b.Field("icon", &WorldData::icon);
        b.Field("title", &WorldData::title);
        b.Field("prestigeRewardAmounts", &WorldData::prestigeRewardAmounts);
        b.Field("resourceManagerId", &WorldData::resourceManagerId);
        b.Field("maxIdleIncomeAmount", &WorldData::maxIdleIncomeAmount);
        b.Field("idleIncomeTimer", &WorldData::idleIncomeTimer);
        b.Field("upgradeData", &WorldData::upgradeData);
        b.Field("nextWorld", &WorldData::nextWorld);
        b.Rule("scene", "must name the world's scene",
               [](const WorldData& w) { return !w.scene.empty(); });
        b.Rule("index", "must not be negative", [](const WorldData& w) { return w.index >= 0; });
        b.Rule("nextWorld", "must name the world this world's travel point leads to",
               [](const WorldData& w) { return w.nextWorld != nullptr; });
    }
};

// The world list, in world order.
class ScriptableWorldDataList : public ScriptableValueList<WorldData*> {
public:
    static constexpr const char* kClassName = "ScriptableWorldDataList";
};

// Something that knows which world it shows (the world screens; the cash icon asks it).
class IWorldNumberProvider {
public:
    virtual ~IWorldNumberProvider() = default;
    virtual int WorldNumber() const = 0;  // 1-based
};

}  // namespace bistro::frame
