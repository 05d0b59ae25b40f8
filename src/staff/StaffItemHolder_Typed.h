#pragma once
// A worker's hands, narrowed to the task at hand: they take only the kinds in allowedItems,
// and only until they hold CurrentTaskCapacity items (the room left where the load goes), so
// a worker never picks up more than it can deliver. An empty list takes nothing.
#include <vector>

#include "characters/StaffItemHolder.h"
#include "items/ItemInfoBase.h"
#include "platform/core/Describe.h"

namespace bistro::staff {

class StaffItemHolder_Typed : public characters::StaffItemHolder {
public:
    static constexpr const char* kClassName = "StaffItemHolder_Typed";

    std::vector<items::ItemInfoBase*> allowedItems;

    bool CanAddItem(items::IItem* item) override;
    // Below the task's limit and below the holder's capacity.
    bool HasCapacityForCurrentTask() const;

    int CurrentTaskCapacity() const { return currentTaskCapacity_; }
    void SetCurrentTaskCapacity(int capacity) { currentTaskCapacity_ = capacity; }

    void SetAllowedItems(const std::vector<items::ItemInfoBase*>& kinds) { allowedItems = kinds; }
    void SetAllowedItems(items::ItemInfoBase* kind) { allowedItems.assign(1, kind); }
    void ResetAllowedItems() { allowedItems.clear(); }
    const std::vector<items::ItemInfoBase*>& AllowedItems() const { return allowedItems; }
    // Whether a kind with the id of `kind` is allowed.
    bool IsAllowed(const items::IItemInfo* kind) const;

    template <class B>
    static void Describe(B& b) {
        characters::StaffItemHolder::Describe(b);
        b.Field("allowedItems", &StaffItemHolder_Typed::allowedItems);
    }

private:
    int currentTaskCapacity_ = 0;
};

}  // namespace bistro::staff
