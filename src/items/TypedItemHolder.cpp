/*
 * Puts a check of the item's kind in front of the base holder's own test.
 */
#include "items/TypedItemHolder.h"

namespace bistro::items {

bool TypedItemHolder::IsAllowed(const IItemInfo* kind) const {
    if (!kind) return false;
    for (const ItemInfoBase* allowed : allowedItems) {
        // Null entries are skipped; an empty list allows nothing.
        if (allowed && kind->Equals(allowed)) return true;
    }
    return false;
}

bool TypedItemHolder::CanAddItem(IItem* item) {
    return item && IsAllowed(item->ItemInfo()) && GenericItemHolder::CanAddItem(item);
}

}  // namespace bistro::items
