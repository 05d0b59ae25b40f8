/*
 * Turns an animator flag and an indicator on while an unlocked pack has an upgrade the purse can
 * pay for. OnCreated takes the packs from the upgrade screen and listens to both conditions;
 * OnFirstActivated starts following the purse. Purse and condition changes all lead to
 * UpdateState, which works the answer out afresh.
 */
#include "shop/ShowUpgradeScreenButton.h"

#include "platform/core/Application.h"
#include "shop/UpgradeScreen.h"

namespace bistro::shop {

void ShowUpgradeScreenButton::OnCreated() {
    if (const auto* screen = platform::Application::Current().FindObjectOfType<UpgradeScreen>(true))
        packs_ = screen->GetAll();
    if (frame::Condition* c = indicatorCondition.Get())
        Listen(c->StateChanged, &ShowUpgradeScreenButton::UpdateState);
    if (frame::Condition* c = animatorCondition.Get())
        Listen(c->StateChanged, &ShowUpgradeScreenButton::UpdateState);
}

void ShowUpgradeScreenButton::OnFirstActivated() {
    if (scriptableResourceManager)
        Listen(scriptableResourceManager->ValueChanged,
               [this](const platform::Ref<economy::ResourceManager>&) { WatchPurse(); });
    WatchPurse();
}

void ShowUpgradeScreenButton::WatchPurse() {
    economy::ResourceManager* purse =
        scriptableResourceManager ? scriptableResourceManager->Manager() : nullptr;
    // The manager behind the scriptable object can change. The old purse's listener is dropped
    // before the new one is attached, and an unchanged purse is not listened to twice.
    if (purse != purse_.Get()) {
        Unlisten(purseListen_);
        purse_ = platform::Ref<economy::ResourceManager>(purse);
        if (purse)
            purseListen_ = Listen(purse->ResourcesUpdated(), &ShowUpgradeScreenButton::UpdateState);
    }
    // Runs even when the purse is unchanged, so the first activation sets the look.
    UpdateState();
}

bool ShowUpgradeScreenButton::IsUpgradeAvailable() const {
    const economy::ResourceManager* purse = purse_.Get();
    if (!purse || !cash) return false;
    const std::int64_t held = purse->GetResourceCount(cash);
    for (const progression::UpgradePack* pack : packs_) {
        if (!pack || !pack->IsUnlocked) continue;
        // An exact match counts: with 50 held, a price of 50 is available and 51 is not.
        for (const frame::UpgradeInfo* upgrade : pack->upgrades)
            if (upgrade && upgrade->HasUpgrade() && upgrade->UpgradePrice() <= held) return true;
    }
    return false;
}

void ShowUpgradeScreenButton::UpdateState() {
    const bool available = IsUpgradeAvailable();
    const auto met = [](const platform::Ref<frame::Condition>& c) {
        frame::Condition* condition = c.Get();
        return !condition || condition->ConditionMet();
    };
    if (platform::Animator* a = animator.Get())
        a->SetBool("Animate", available && met(animatorCondition));
    if (platform::SceneObject* i = indicator.Get())
        i->SetActive(available && met(indicatorCondition));
}

}  // namespace bistro::shop
