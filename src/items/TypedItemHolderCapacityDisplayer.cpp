/*
 * Writes a holder's fill and the icon of its first allowed kind into interface elements. OnCreated
 * subscribes UpdateText to the holder's changes, and OnFirstActivated draws the initial state,
 * which no event announces.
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
    // A null first entry is treated like an empty list, so Icon is not called on null.
    image->sprite = kinds.empty() || !kinds.front() ? std::string() : kinds.front()->Icon();
}

void TypedItemHolderCapacityDisplayer::OnCreated() {
    TypedItemHolder* holder = itemHolder.Get();
    if (!holder) return;
    Listen(holder->ItemAdded, &TypedItemHolderCapacityDisplayer::UpdateText);
    Listen(holder->ItemReleased, &TypedItemHolderCapacityDisplayer::UpdateText);
    if (frame::UpgradeInfo_Int* upgrade = holder->CapacityUpgrade())
        Listen(upgrade->Upgraded, &TypedItemHolderCapacityDisplayer::UpdateText);
}

// No event refreshes the icon, so code that changes the allowed kinds later must call UpdateIcon
// itself.
void TypedItemHolderCapacityDisplayer::OnFirstActivated() {
    UpdateIcon();
    UpdateText();
}

}  // namespace bistro::items
