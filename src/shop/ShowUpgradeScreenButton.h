#pragma once
// The button that opens the upgrade screen. It draws the eye (its animator's "Animate" and an
// indicator) while some pack in the world has a next level the player can pay for now.
#include <vector>

#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/scheduling/Condition.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "progression/UpgradePack.h"

namespace bistro::shop {

class ShowUpgradeScreenButton : public platform::Component {
public:
    static constexpr const char* kClassName = "ShowUpgradeScreenButton";

    platform::Ref<platform::Animator> animator;          // may be empty
    platform::Ref<platform::SceneObject> indicator;      // may be empty
    platform::Ref<frame::Condition> indicatorCondition;  // empty: always met
    platform::Ref<frame::Condition> animatorCondition;   // empty: always met
    economy::ResourceInfo* cash = nullptr;
    economy::ScriptableResourceManager* scriptableResourceManager = nullptr;

    // Some unlocked pack has a next level within the player's cash.
    bool IsUpgradeAvailable() const;
    void UpdateState();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("animator", &ShowUpgradeScreenButton::animator);
        b.Field("indicator", &ShowUpgradeScreenButton::indicator);
        b.Field("indicatorCondition", &ShowUpgradeScreenButton::indicatorCondition);
        b.Field("animatorCondition", &ShowUpgradeScreenButton::animatorCondition);
        b.Field("cash", &ShowUpgradeScreenButton::cash);
        b.Field("scriptableResourceManager", &ShowUpgradeScreenButton::scriptableResourceManager);
        b.Method("UpdateState", &ShowUpgradeScreenButton::UpdateState);
    }

private:
    void WatchPurse();

    std::vector<progression::UpgradePack*> packs_;
    platform::ListenId purseListen_;
    platform::Ref<economy::ResourceManager> purse_;
};

}  // namespace bistro::shop
