/*
 * Applies the kind filter at creation, after the base set-up; without ingredientInfo none is
 * applied here.
 */
#include "kitchen/CookingTableIngredientHolder.h"

namespace bistro::kitchen {

void CookingTableIngredientHolder::OnCreated() {
    items::TypedItemHolder::OnCreated();
    if (ingredientInfo) SetAllowedItems(ingredientInfo);
}

}  // namespace bistro::kitchen
