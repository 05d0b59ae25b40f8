#pragma once
// A dish: an item whose kind has a price.
#include "items/DishInfo.h"
#include "items/ItemBase.h"

namespace bistro::items {

class Dish : public ItemBase<DishInfo> {
public:
    static constexpr const char* kClassName = "Dish";
};

}  // namespace bistro::items
