/*
 * Keeps the full indicator on the same object off while a pad is locked and switches it on at the
 * unlock. A missing or already unlocked pad leaves the indicator untouched.
 */
#include "items/UnlockableBasedItemHolderFullIndicatorManager.h"

namespace bistro::items {

void UnlockableBasedItemHolderFullIndicatorManager::OnCreated() {
    indicator_ = platform::Ref<ItemHolderFullIndicator>(
        sceneObject().GetComponent<ItemHolderFullIndicator>());
    progression::Unlockable* pad = unlockable.Get();
    if (!pad || pad->IsUnlocked()) return;
    if (ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(false);
    listened_ = Listen(pad->Unlocked, &UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked);
}

void UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked(progression::Unlockable*) {
    // One unlock is enough, so the subscription is dropped.
    Unlisten(listened_);
    if (ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(true);
}

}  // namespace bistro::items
