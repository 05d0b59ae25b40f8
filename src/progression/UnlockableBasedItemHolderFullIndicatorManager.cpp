#include "progression/UnlockableBasedItemHolderFullIndicatorManager.h"

namespace bistro::progression {

void UnlockableBasedItemHolderFullIndicatorManager::OnCreated() {
    indicator_ = platform::Ref<items::ItemHolderFullIndicator>(
        sceneObject().GetComponent<items::ItemHolderFullIndicator>());
    progression::Unlockable* pad = unlockable.Get();
    if (!pad || pad->IsUnlocked()) return;
    if (items::ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(false);
    pad->Unlocked.Add(this, &UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked);
    listened_ = unlockable;
}

void UnlockableBasedItemHolderFullIndicatorManager::OnDestroyed() {
    StopListening();
}

void UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked(progression::Unlockable*) {
    StopListening();
    if (items::ItemHolderFullIndicator* i = indicator_.Get()) i->SetIsActive(true);
}

void UnlockableBasedItemHolderFullIndicatorManager::StopListening() {
    if (progression::Unlockable* pad = listened_.Get())
        pad->Unlocked.Remove(this, &UnlockableBasedItemHolderFullIndicatorManager::OnUnlocked);
    listened_ = platform::Ref<progression::Unlockable>();
}

}  // namespace bistro::progression
