/*
 * Replaces an unlockable's price with a remote one, once on creation and again whenever the remote
 * settings report a fetch.
 */
#include "shop/WorldTriggerUnlockablePriceOverrider.h"

#include "progression/UnlockableProgressionSaver.h"

namespace bistro::shop {

void WorldTriggerUnlockablePriceOverrider::OnCreated() {
    if (!unlockable)
        unlockable =
            platform::Ref<progression::Unlockable>(GetComponent<progression::Unlockable>());
    if (remote) Listen(remote->Fetched, &WorldTriggerUnlockablePriceOverrider::Apply);
    Apply();
}

void WorldTriggerUnlockablePriceOverrider::Apply() {
    progression::Unlockable* u = unlockable.Get();
    if (!u || !remote) return;
    // The remote is asked by zero-based index: world number 3 reads index 2.
    const int price =
        remote->GetPrice(progression::UnlockableProgressionSaver::CurrentWorldNumber() - 1);
    // Zero or less leaves the price already set.
    if (price > 0) u->price = price;
}

}  // namespace bistro::shop
