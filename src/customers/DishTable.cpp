/*
 * Sets up the holder and icon from the dish at creation; with no dish, both stay untouched.
 */
#include "customers/DishTable.h"

namespace bistro::customers {

void DishTable::OnCreated() {
    if (!dish) return;
    if (items::TypedItemHolder* holder = itemHolder.Get()) holder->SetAllowedItems(dish);
    if (platform::Image* image = dishIcon.Get()) image->sprite = dish->Icon();
}

}  // namespace bistro::customers
