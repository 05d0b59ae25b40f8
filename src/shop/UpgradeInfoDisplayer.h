#pragma once
// One row of the upgrade screen: the upgrade's title and level, and a button that buys the
// next level with cash, or, when the cash is short, with a ticket or a rewarded
// advertisement. At the last level the button is off and shows the maxed group.
#include <string>

#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/events/ScriptableEvent.h"
#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::shop {

class UpgradePackDisplayer;

class UpgradeInfoDisplayer : public platform::Component {
public:
    static constexpr const char* kClassName = "UpgradeInfoDisplayer";

    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Button> button;
    std::string buttonCashSprite = "bar";
    std::string buttonAdSprite = "bar";
    std::string buttonDisabledSprite = "bar";
    // The button's tint with each sprite, so the three states differ in colour too.
    platform::Color buttonCashColor{0.25f, 0.64f, 0.3f, 1.0f};
    platform::Color buttonAdColor{0.56f, 0.27f, 0.68f, 1.0f};
    platform::Color buttonDisabledColor{0.6f, 0.6f, 0.58f, 1.0f};
    platform::Ref<platform::SceneObject> buttonMaxedGroup;
    platform::Ref<platform::SceneObject> buttonCashGroup;
    platform::Ref<platform::SceneObject> buttonAdGroup;
    platform::Ref<platform::Image> currencyIcon;
    economy::ResourceInfo* currency = nullptr;  // what a level costs: the world's cash
    platform::Ref<platform::Text> priceText;
    frame::ScriptableEvent* hideUpgradeScreenEvent = nullptr;
    frame::ScriptableEvent* showUpgradeScreenEvent = nullptr;
    economy::ScriptableResourceManager* scriptableResourceManager = nullptr;
    VelmoAssets::Audio::ScriptableAudio* upgradeAudio = nullptr;

    frame::UpgradeInfo* UpgradeInfo() const { return upgrade_; }
    bool IsUnlocked() const { return isUnlocked_; }
    UpgradePackDisplayer* Owner() const;
    void Set(frame::UpgradeInfo* upgrade, bool isUnlocked, UpgradePackDisplayer* owner);

    // The player holds the next level's price.
    bool IsAffordable() const;
    void Refresh();
    void OnClick();

    void OnCreated() override;
    // While shown, a change of the purse turns the button green or purple at once.
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("titleText", &UpgradeInfoDisplayer::titleText);
        b.Field("button", &UpgradeInfoDisplayer::button);
        b.Field("buttonCashSprite", &UpgradeInfoDisplayer::buttonCashSprite);
        b.Field("buttonAdSprite", &UpgradeInfoDisplayer::buttonAdSprite);
        b.Field("buttonDisabledSprite", &UpgradeInfoDisplayer::buttonDisabledSprite);
        b.Field("buttonCashColor", &UpgradeInfoDisplayer::buttonCashColor);
        b.Field("buttonAdColor", &UpgradeInfoDisplayer::buttonAdColor);
        b.Field("buttonDisabledColor", &UpgradeInfoDisplayer::buttonDisabledColor);
        b.Field("buttonMaxedGroup", &UpgradeInfoDisplayer::buttonMaxedGroup);
        b.Field("buttonCashGroup", &UpgradeInfoDisplayer::buttonCashGroup);
        b.Field("buttonAdGroup", &UpgradeInfoDisplayer::buttonAdGroup);
        b.Field("currencyIcon", &UpgradeInfoDisplayer::currencyIcon);
        b.Field("currency", &UpgradeInfoDisplayer::currency);
        b.Field("priceText", &UpgradeInfoDisplayer::priceText);
        b.Field("hideUpgradeScreenEvent", &UpgradeInfoDisplayer::hideUpgradeScreenEvent);
        b.Field("showUpgradeScreenEvent", &UpgradeInfoDisplayer::showUpgradeScreenEvent);
        b.Field("scriptableResourceManager", &UpgradeInfoDisplayer::scriptableResourceManager);
        b.Field("upgradeAudio", &UpgradeInfoDisplayer::upgradeAudio);
        b.Method("OnClick", &UpgradeInfoDisplayer::OnClick);
        b.Rule("currency", "must name the resource a level costs",
               [](const UpgradeInfoDisplayer& d) { return d.currency != nullptr; });
    }

private:
    economy::ResourceManager* Purse() const;
    void Apply();
    void OnRewardedAd(bool completed);

    frame::UpgradeInfo* upgrade_ = nullptr;
    bool isUnlocked_ = false;
    platform::Ref<UpgradePackDisplayer> owner_;
};

}  // namespace bistro::shop
