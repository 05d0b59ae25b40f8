#pragma once
// Turns one set of ingredients into one dish. A run starts by itself whenever every
// ingredient holder has a usable item, the dish holder has room and the chef manager is
// available; it is prompted by the table's activation, each ingredient added, each dish
// taken away and the manager going idle.
#include <vector>

#include "items/ItemInfoBase.h"
#include "items/TypedItemHolder.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class ChefManagerBase;

class CookingTable : public platform::Component {
public:
    static constexpr const char* kClassName = "CookingTable";

    // One per required ingredient, in the order they are taken.
    std::vector<platform::Ref<CookingTableIngredientHolder>> ingredientHolders;
    // Receives the finished dishes; restricted to dishInfo when the table is created.
    platform::Ref<items::TypedItemHolder> dishHolder;
    platform::Ref<ChefManagerBase> chefManager;
    // The dish made here; its template is instantiated for every finished dish.
    items::ItemInfoBase* dishInfo = nullptr;

    ChefManagerBase* ChefManager() const;
    const std::vector<platform::Ref<CookingTableIngredientHolder>>& IngredientHolders() const {
        return ingredientHolders;
    }
    items::TypedItemHolder* DishHolder() const { return dishHolder.Get(); }
    items::ItemInfoBase* DishInfo() const { return dishInfo; }

    // Room for a dish, and every ingredient when the manager needs new ones.
    bool CanRun() const;
    // Every holder has a usable item; true for a table without holders.
    bool HasAllIngredients() const;
    // Some holders have a usable item and others none: part of a set waits here for the rest.
    bool HoldsPartialSet() const;
    // The kinds of the holders that have no usable item, in holder order.
    std::vector<const items::IItemInfo*> MissingIngredients() const;
    void TryRunChef();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("ingredientHolders", &CookingTable::ingredientHolders);
        b.Field("dishHolder", &CookingTable::dishHolder);
        b.Field("chefManager", &CookingTable::chefManager);
        b.Field("dishInfo", &CookingTable::dishInfo);
        b.Rule("dishHolder", "must name the holder finished dishes go to",
               [](const CookingTable& t) { return static_cast<bool>(t.dishHolder); });
        b.Rule("chefManager", "must name the table's chef manager",
               [](const CookingTable& t) { return static_cast<bool>(t.chefManager); });
        b.Rule("dishInfo", "must name the dish kind made here",
               [](const CookingTable& t) { return t.dishInfo != nullptr; });
        b.Rule("ingredientHolders", "must not contain an empty entry", [](const CookingTable& t) {
            for (const auto& h : t.ingredientHolders)
                if (!h) return false;
            return true;
        });
    }

private:
    void OnIngredientAdded();
    void OnDishReleased();
    void OnGotIdle();
};

}  // namespace bistro::kitchen
