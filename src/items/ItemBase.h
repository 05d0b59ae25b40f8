#pragma once
// An item whose kind is of class Kind (ItemInfo, DishInfo).
#include "frame/scheduling/PooledComponent.h"
#include "items/IItem.h"
#include "platform/core/Describe.h"

namespace bistro::items {

template <class Kind>
class ItemBase : public IItem {
public:
    Kind* itemInfo = nullptr;  // set on the template

    IItemInfo* ItemInfo() const override { return itemInfo; }
    Kind* Info() const { return itemInfo; }
    IItem* Create() override { return dynamic_cast<IItem*>(Get(true)); }

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("itemInfo", &ItemBase::itemInfo);
    }
};

}  // namespace bistro::items
