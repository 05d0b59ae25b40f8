#pragma once
// An item kind whose instances are copies of one item component of class ItemClass, usually
// a prefab template ("template": "prefab:Burger").
#include "items/IItem.h"
#include "items/ItemInfoBase.h"
#include "platform/core/Describe.h"

namespace bistro::items {

template <class ItemClass>
class ItemInfoGeneric : public ItemInfoBase {
public:
    platform::Ref<ItemClass> itemTemplate;

    // Resolved as an IItem so that ItemClass may still be incomplete here (ItemClass names
    // its kind class in turn).
    IItem* Template() const override {
        return dynamic_cast<IItem*>(platform::HandleTable::Resolve(itemTemplate.id()));
    }

    template <class B>
    static void Describe(B& b) {
        ItemInfoBase::Describe(b);
        b.Field("template", &ItemInfoGeneric::itemTemplate);
        b.Rule("template", "must name the item that instances are made from",
               [](const ItemInfoGeneric& i) { return static_cast<bool>(i.itemTemplate); });
    }
};

}  // namespace bistro::items
