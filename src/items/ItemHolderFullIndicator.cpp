/*
 * Keeps a sign in step with its holder by recomputing visibility and place from scratch in
 * UpdateIndicator, whether an item came or went, the capacity was upgraded or the flag was set.
 * OnCreated subscribes, OnFirstActivated parents the sign, and OnDestroyed leaves the remembered
 * sources.
 */
#include "items/ItemHolderFullIndicator.h"

namespace bistro::items {

void ItemHolderFullIndicator::SetIsActive(bool active) {
    isActive = active;
    UpdateIndicator();
}

void ItemHolderFullIndicator::UpdateIndicator() {
    platform::SceneObject* sign = indicator.Get();
    if (!sign) return;
    const GenericItemHolder* holder = itemHolder.Get();
    const bool show = isActive && holder && !holder->HasCapacity();
    // Slots count from 0, so the total is the first index past the held items: with three items in
    // slots 0 to 2, the sign stands at slot 3.
    if (show)
        sign->transform().SetLocalPosition(holder->GetLocalPosition(holder->TotalItemCount()));
    sign->SetActive(show);
}

void ItemHolderFullIndicator::OnCreated() {
    GenericItemHolder* holder = itemHolder.Get();
    if (!holder) return;
    listenedHolder_ = itemHolder;
    holder->ItemAdded.Add(this, &ItemHolderFullIndicator::UpdateIndicator);
    holder->ItemReleased.Add(this, &ItemHolderFullIndicator::UpdateIndicator);
    listenedUpgrade_ = holder->CapacityUpgrade();
    if (listenedUpgrade_)
        listenedUpgrade_->Upgraded.Add(this, &ItemHolderFullIndicator::UpdateIndicator);
}

void ItemHolderFullIndicator::OnFirstActivated() {
    GenericItemHolder* holder = itemHolder.Get();
    platform::SceneObject* sign = indicator.Get();
    // UpdateIndicator sets a local position, so the sign has to be under the holder's item
    // transform first.
    if (holder && sign) sign->transform().SetParent(&holder->ItemHolder(), true);
    UpdateIndicator();
}

void ItemHolderFullIndicator::OnDestroyed() {
    if (GenericItemHolder* holder = listenedHolder_.Get()) {
        holder->ItemAdded.Remove(this, &ItemHolderFullIndicator::UpdateIndicator);
        holder->ItemReleased.Remove(this, &ItemHolderFullIndicator::UpdateIndicator);
    }
    if (listenedUpgrade_)
        listenedUpgrade_->Upgraded.Remove(this, &ItemHolderFullIndicator::UpdateIndicator);
    listenedHolder_.Reset();
    listenedUpgrade_ = nullptr;
}

}  // namespace bistro::items
