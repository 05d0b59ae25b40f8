#pragma once
// The upgrades of one station or worker, shown together on the upgrade screen. `Target` and
// `IsUnlocked` are run-time state set by the pack's manager in the current scene.
#include <string>
#include <vector>

#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace bistro::progression {

class UpgradePack : public platform::Asset {
public:
    static constexpr const char* kClassName = "UpgradePack";

    std::string title;
    std::string icon;
    std::vector<frame::UpgradeInfo*> upgrades;

    platform::Ref<platform::SceneObject>
        Target;  // the upgraded object (its transform is the target)
    bool IsUnlocked = false;

    template <class B>
    static void Describe(B& b) {
        b.Field("title", &UpgradePack::title);
        b.Field("icon", &UpgradePack::icon);
        b.Field("upgrades", &UpgradePack::upgrades);
        b.Rule("upgrades", "must not name a missing upgrade", [](const UpgradePack& p) {
            for (const frame::UpgradeInfo* u : p.upgrades)
                if (!u) return false;
            return true;
        });
    }
};

// Sits on the upgradable object, under its unlockable: the pack counts as unlocked exactly
// while that object is active in the world.
class UpgradePackManager : public platform::Component {
public:
    static constexpr const char* kClassName = "UpgradePackManager";

    UpgradePack* pack = nullptr;

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("pack", &UpgradePackManager::pack);
        b.Rule("pack", "must name an upgrade pack",
               [](const UpgradePackManager& m) { return m.pack != nullptr; });
    }
};

}  // namespace bistro::progression
