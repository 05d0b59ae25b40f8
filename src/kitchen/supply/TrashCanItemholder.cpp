/*
 * Adds two things to the generic holder: a refusal of one item kind and an event when an item
 * lands.
 */
#include "kitchen/supply/TrashCanItemholder.h"

#include "items/IItem.h"
#include "items/IItemInfo.h"

namespace bistro::kitchen {

void TrashCanItemholder::OnItemMoved(items::IItem* item) {
    // The base class handles the landing first, because listeners of ItemMoved may empty the bin
    // at once.
    items::GenericItemHolder::OnItemMoved(item);
    ItemMoved.Raise();
}

bool TrashCanItemholder::CanAddItem(items::IItem* item) {
    if (item && dirtyDish && dirtyDish->Equals(item->ItemInfo())) return false;
    return items::GenericItemHolder::CanAddItem(item);
}

}  // namespace bistro::kitchen
