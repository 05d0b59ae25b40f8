#pragma once
// The upgrade screen: the packs of the world being played, grouped into machines and workers
// by its populators. It names no world of its own unless told to, so one interface serves
// every restaurant.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "progression/WorldUpgradeData.h"

namespace bistro::shop {

class UpgradeScreen : public platform::Component {
public:
    static constexpr const char* kClassName = "UpgradeScreen";

    // Empty: the current world's upgrade data, read when asked.
    progression::WorldUpgradeData* worldUpgradeData = nullptr;

    progression::WorldUpgradeData* WorldUpgrades() const;
    // Workers, then machines; empty without upgrade data.
    std::vector<progression::UpgradePack*> GetAll() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("worldUpgradeData", &UpgradeScreen::worldUpgradeData);
    }
};

}  // namespace bistro::shop
