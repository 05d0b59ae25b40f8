/*
 * Holds an order as a plain value whose totals are summed anew on each call, so Items can be
 * changed freely without updating anything else.
 */
#pragma once
// What one customer wants: dishes with a number of servings each.
#include <vector>

#include "items/DishInfo.h"

namespace bistro::customers {

class CustomerOrder {
public:
    struct OrderItem {
        items::DishInfo* Dish = nullptr;
        int Count = 1;

        OrderItem() = default;
        explicit OrderItem(items::DishInfo* dish, int count = 1) : Dish(dish), Count(count) {}
        int GetPrice() const { return Dish ? Dish->Price() * Count : 0; }
    };

    std::vector<OrderItem> Items;

    int GetPrice() const {
        int total = 0;
        for (const OrderItem& item : Items) total += item.GetPrice();
        return total;
    }
    // Two servings at 5 and one at 8 give a price of 18 and a count of 3. An item without a dish
    // adds nothing to the price, but its Count is still included here.
    int GetTotalDishCount() const {
        int total = 0;
        for (const OrderItem& item : Items) total += item.Count;
        return total;
    }
};

}  // namespace bistro::customers
