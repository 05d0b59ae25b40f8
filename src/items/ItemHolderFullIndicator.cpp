/*
 * Shows a sign while a holder is full, updating it on events: OnCreated subscribes UpdateIndicator
 * to additions, releases and any capacity upgrade, which can make room without an item moving, and
 * OnFirstActivated parents the sign to the transform that carries the items.
 */
#include "items/ItemHolderFullIndicator.h"

#include <algorithm>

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
    if (show) {
        // Slots count from 0, so the total is the index of the next free place: 4 items fill 0 to
        // 3 and the sign stands at 4.
        glm::vec3 at = holder->GetLocalPosition(holder->TotalItemCount());
        at.y = std::max(at.y, minHeight);
        sign->transform().SetLocalPosition(at);
        if (platform::Text* t = countText.Get())
            t->text = fullLabel + " " + std::to_string(holder->TotalItemCount());
    }
    sign->SetActive(show);
}

void ItemHolderFullIndicator::OnCreated() {
    GenericItemHolder* holder = itemHolder.Get();
    if (!holder) return;
    Listen(holder->ItemAdded, &ItemHolderFullIndicator::UpdateIndicator);
    Listen(holder->ItemReleased, &ItemHolderFullIndicator::UpdateIndicator);
    if (frame::UpgradeInfo_Int* upgrade = holder->CapacityUpgrade())
        Listen(upgrade->Upgraded, &ItemHolderFullIndicator::UpdateIndicator);
}

void ItemHolderFullIndicator::OnFirstActivated() {
    GenericItemHolder* holder = itemHolder.Get();
    platform::SceneObject* sign = indicator.Get();
    if (holder && sign) sign->transform().SetParent(&holder->ItemHolder(), true);
    UpdateIndicator();
}

}  // namespace bistro::items
