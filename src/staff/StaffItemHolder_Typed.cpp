/*
 * Decides whether a worker's hands accept an item by putting the task's kind list and item limit
 * in front of the base holder's own check.
 */
#include "staff/StaffItemHolder_Typed.h"

#include "items/IItem.h"

namespace bistro::staff {

bool StaffItemHolder_Typed::IsAllowed(const items::IItemInfo* kind) const {
    if (!kind) return false;
    // Null entries in the list are skipped, so they match no kind.
    for (const items::ItemInfoBase* allowed : allowedItems) {
        if (allowed && kind->Equals(allowed)) return true;
    }
    return false;
}

bool StaffItemHolder_Typed::CanAddItem(items::IItem* item) {
    return item && IsAllowed(item->ItemInfo()) && TotalItemCount() < currentTaskCapacity_ &&
           characters::StaffItemHolder::CanAddItem(item);
}

bool StaffItemHolder_Typed::HasCapacityForCurrentTask() const {
    return TotalItemCount() < currentTaskCapacity_ && HasCapacity();
}

}  // namespace bistro::staff
