/*
 * Ties a holder to the one ingredient kind it stands for, which the cooking table reports as
 * missing while the holder has no usable item.
 */
#pragma once
// A cooking table's holder for one ingredient kind: it accepts that kind only.
#include "items/ItemInfoBase.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::kitchen {

class CookingTableIngredientHolder : public items::TypedItemHolder {
public:
    static constexpr const char* kClassName = "CookingTableIngredientHolder";

    items::ItemInfoBase* ingredientInfo = nullptr;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        // Describes the base holder's members first, so this class adds only its own field and
        // rule.
        items::TypedItemHolder::Describe(b);
        b.Field("ingredientInfo", &CookingTableIngredientHolder::ingredientInfo);
        b.Rule("ingredientInfo", "must name the ingredient kind held here",
               [](const CookingTableIngredientHolder& h) { return h.ingredientInfo != nullptr; });
    }
};

}  // namespace bistro::kitchen
