#pragma once
// A serving table: one dish kind laid out for customers, and the line in front of it.
#include "customers/CustomerQueue.h"
#include "items/DishInfo.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace bistro::customers {

class DishTable : public platform::Component {
public:
    static constexpr const char* kClassName = "DishTable";

    items::DishInfo* dish = nullptr;
    platform::Ref<items::TypedItemHolder> itemHolder;
    platform::Ref<CustomerQueue> queue;
    platform::Ref<platform::Image> dishIcon;  // may be empty
    // While an all-customer stands here, regular customers take nothing.
    bool IsAllCustomerPresent = false;

    // Restricts the holder to the dish and shows the dish's icon.
    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("dish", &DishTable::dish);
        b.Field("itemHolder", &DishTable::itemHolder);
        b.Field("queue", &DishTable::queue);
        b.Field("dishIcon", &DishTable::dishIcon);
        b.Rule("dish", "must name the dish served here",
               [](const DishTable& t) { return t.dish != nullptr; });
        b.Rule("itemHolder", "must name the holder the servings lie in",
               [](const DishTable& t) { return static_cast<bool>(t.itemHolder); });
        b.Rule("queue", "must name the line in front of the table",
               [](const DishTable& t) { return static_cast<bool>(t.queue); });
    }
};

}  // namespace bistro::customers
