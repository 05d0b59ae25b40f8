/*
 * Hands out a customer's items from the front of the list. Both methods erase the slot and
 * reposition the rest before raising ItemReleased, so listeners already see the list without the
 * item.
 */
#include "customers/CustomerItemHolder.h"

namespace bistro::customers {

items::IItem* CustomerItemHolder::ReleaseUsableItem() {
    // A destroyed item is dropped on the way, as in every holder.
    while (!items.empty()) {
        items::IItem* item = items.front().Get();
        items.erase(items.begin());
        // If only destroyed items are left, the list ends up empty and nullptr is returned without
        // raising ItemReleased.
        if (!item) continue;
        RepositionItems();
        ItemReleased.Raise();
        return item;
    }
    return nullptr;
}

items::IItem* CustomerItemHolder::TryReleaseUsableItem(const items::IItemInfo* kind) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items::IItem* item = items[i].Get();
        // Destroyed items are stepped over but keep their slots here; without a match the list
        // stays as it was and no event is raised.
        if (!item || item->ItemInfo() != kind) continue;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        RepositionItems();
        ItemReleased.Raise();
        return item;
    }
    return nullptr;
}

}  // namespace bistro::customers
