/*
 * Looks for, or takes out, an item whose kind differs from the given one, comparing kinds by
 * pointer and passing over refs that no longer resolve.
 */
#include "customers/DiningSeatItemHolder.h"

#include <algorithm>

namespace bistro::customers {

bool DiningSeatItemHolder::HasItemThatIsNot(const items::IItemInfo* kind) const {
    return std::any_of(items.begin(), items.end(), [kind](const platform::Ref<items::IItem>& r) {
        const items::IItem* item = r.Get();
        return item && item->ItemInfo() != kind;
    });
}

items::IItem* DiningSeatItemHolder::TryReleaseItemThatIsNot(const items::IItemInfo* kind) {
    // The test i-- > 0 compares before it decrements, so three items are visited as 2, 1, 0 and an
    // empty list ends at once without wrapping.
    for (std::size_t i = items.size(); i-- > 0;) {
        items::IItem* item = items[i].Get();
        if (!item || item->ItemInfo() == kind) continue;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        RepositionItems();
        ItemReleased.Raise();
        return item;
    }
    return nullptr;
}

}  // namespace bistro::customers
