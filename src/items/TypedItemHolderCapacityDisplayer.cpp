/*
 * Writes a holder's fill and the icon of its first allowed kind to the interface. OnCreated
 * subscribes UpdateText to the holder and its capacity upgrade, OnFirstActivated draws the initial
 * state, and OnDestroyed removes the subscriptions. No event here refreshes the icon, so after a
 * change of the allowed kinds UpdateIcon has to be called again.
 */
#include "items/TypedItemHolderCapacityDisplayer.h"

#include <fmt/format.h>

namespace bistro::items {

void TypedItemHolderCapacityDisplayer::UpdateText() {
    platform::Text* label = text.Get();
    const TypedItemHolder* holder = itemHolder.Get();
    if (label && holder)
        label->text = fmt::format("{}/{}", holder->TotalItemCount(), holder->Capacity());
}

void TypedItemHolderCapacityDisplayer::UpdateIcon() {
    platform::Image* image = icon.Get();
    const TypedItemHolder* holder = itemHolder.Get();
    if (!image || !holder) return;
    const auto& kinds = holder->AllowedItems();
    // A null first entry is treated like an empty list.
    image->sprite = kinds.empty() || !kinds.front() ? std::string() : kinds.front()->Icon();
}

void TypedItemHolderCapacityDisplayer::OnCreated() {
    TypedItemHolder* holder = itemHolder.Get();
    if (!holder) return;
    // itemHolder is public and may be reassigned, so the holder actually subscribed to is
    // remembered for OnDestroyed.
    listenedHolder_ = itemHolder;
    holder->ItemAdded.Add(this, &TypedItemHolderCapacityDisplayer::UpdateText);
    holder->ItemReleased.Add(this, &TypedItemHolderCapacityDisplayer::UpdateText);
    listenedUpgrade_ = holder->CapacityUpgrade();
    if (listenedUpgrade_)
        listenedUpgrade_->Upgraded.Add(this, &TypedItemHolderCapacityDisplayer::UpdateText);
}

void TypedItemHolderCapacityDisplayer::OnFirstActivated() {
    UpdateIcon();
    UpdateText();
}

void TypedItemHolderCapacityDisplayer::OnDestroyed() {
    // A holder destroyed earlier resolves to null here and needs no unsubscribing.
    if (TypedItemHolder* holder = listenedHolder_.Get()) {
        holder->ItemAdded.Remove(this, &TypedItemHolderCapacityDisplayer::UpdateText);
        holder->ItemReleased.Remove(this, &TypedItemHolderCapacityDisplayer::UpdateText);
    }
    if (listenedUpgrade_) {
        listenedUpgrade_->Upgraded.Remove(this, &TypedItemHolderCapacityDisplayer::UpdateText);
    }
    listenedHolder_.Reset();
    listenedUpgrade_ = nullptr;
}

}  // namespace bistro::items
