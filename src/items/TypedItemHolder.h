#pragma once
// A holder that accepts only some kinds: an item is allowed when its kind Equals (same id)
// an entry of allowedItems.
#include <vector>

#include "items/GenericItemHolder.h"
#include "items/ItemInfoBase.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class TypedItemHolder : public GenericItemHolder {
public:
    static constexpr const char* kClassName = "TypedItemHolder";

    std::vector<ItemInfoBase*> allowedItems;

    bool CanAddItem(IItem* item) override;

    void SetAllowedItems(const std::vector<ItemInfoBase*>& kinds) { allowedItems = kinds; }
    void SetAllowedItems(ItemInfoBase* kind) { allowedItems.assign(1, kind); }
    const std::vector<ItemInfoBase*>& AllowedItems() const { return allowedItems; }
    // Whether a kind with the id of `kind` is allowed.
    bool IsAllowed(const IItemInfo* kind) const;

    template <class B>
    static void Describe(B& b) {
        GenericItemHolder::Describe(b);
        b.Field("allowedItems", &TypedItemHolder::allowedItems);
    }
};

}  // namespace bistro::items
