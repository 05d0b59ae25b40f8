/*
 * Switches the sign off at creation if the pad is locked, and on again at the pad's Unlocked
 * event. If the pad is already unlocked, the sign is left as it was and nothing is connected.
 */
#include "progression/UnlockableBasedItemHolderFullIndicatorManager.h"

namespace bistro::progression {

void UnlockableBasedItemHolderFullIndicatorManager::OnCreated() {
    indicator_ = platform::Ref<items::ItemHolderFullIndicator>(
        sceneObject().GetComponent<items::ItemHolderFullIndicator>());
    progression::Unlockable* pad = unlockable.Get();
    if (!pad || pad->IsUnlocked()) return;
    if (items::ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(false);
    listened_ = Listen(pad->Unlocked, &UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked);
}

void UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked(progression::Unlockable*) {
    // One unlock is enough, so the connection is dropped.
    Unlisten(listened_);
    if (items::ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(true);
}

}  // namespace bistro::progression
