#pragma once
// The kind of a dish: what customers order and pay for.
#include "items/ItemInfoGeneric.h"

namespace bistro::items {

class Dish;

class DishInfo : public ItemInfoGeneric<Dish> {
public:
    static constexpr const char* kClassName = "DishInfo";

    int price = 0;  // coins a customer pays for one serving [Limit: >= 0]

    int Price() const { return price; }

    template <class B>
    static void Describe(B& b) {
        ItemInfoGeneric<Dish>::Describe(b);
        b.Field("price", &DishInfo::price);
        b.Rule("price", "must not be negative", [](const DishInfo& d) { return d.price >= 0; });
    }
};

}  // namespace bistro::items
