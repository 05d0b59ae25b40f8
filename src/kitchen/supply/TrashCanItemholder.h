#pragma once
// The trash can's bin: it takes anything but a dirty plate (those belong in the washer), and
// tells the can when an item has landed so that the can can empty itself.
#include "items/GenericItemHolder.h"
#include "items/ItemInfo.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::kitchen {

class TrashCanItemholder : public items::GenericItemHolder {
public:
    static constexpr const char* kClassName = "TrashCanItemholder";

    items::ItemInfo* dirtyDish = nullptr;  // the kind refused here; none refuses nothing

    platform::Event<> ItemMoved;  // an item's flight into the bin has ended

    void OnItemMoved(items::IItem* item) override;
    bool CanAddItem(items::IItem* item) override;

    template <class B>
    static void Describe(B& b) {
        items::GenericItemHolder::Describe(b);
        b.Field("dirtyDish", &TrashCanItemholder::dirtyDish);
    }
};

}  // namespace bistro::kitchen
