/*
 * Decides when the station's next run starts. Activation, an added ingredient, a released dish and
 * an idle manager all lead to TryRunChef, which checks the conditions afresh, so these events may
 * come in any order and one that comes too early does nothing. The items a run needs leave their
 * holders only once CanRun has passed, and are then handed to the manager's Run.
 */
#include "kitchen/CookingTable.h"

#include "kitchen/ChefManagerBase.h"

namespace bistro::kitchen {

using namespace bistro::platform;

ChefManagerBase* CookingTable::ChefManager() const {
    return chefManager.Get();
}

void CookingTable::OnCreated() {
    if (dishHolder && dishInfo) dishHolder->SetAllowedItems(dishInfo);
    if (ChefManagerBase* manager = chefManager.Get())
        Listen(manager->GotIdle, &CookingTable::OnGotIdle);
    for (const Ref<CookingTableIngredientHolder>& holder : ingredientHolders) {
        if (holder) Listen(holder->ItemAdded, &CookingTable::OnIngredientAdded);
    }
    if (dishHolder) Listen(dishHolder->ItemReleased, &CookingTable::OnDishReleased);
}

void CookingTable::OnFirstActivated() {
    TryRunChef();
}

void CookingTable::OnIngredientAdded() {
    TryRunChef();
}

void CookingTable::OnDishReleased() {
    TryRunChef();
}

void CookingTable::OnGotIdle() {
    TryRunChef();
}

bool CookingTable::HasAllIngredients() const {
    for (const Ref<CookingTableIngredientHolder>& holder : ingredientHolders) {
        if (!holder || !holder->HasUsableItem()) return false;
    }
    return true;
}

// With three holders of which two are filled, both flags end up true and so does the result; with
// none or all filled, or no holders, it is false. An empty entry counts as missing here, but
// MissingIngredients skips it, so a partial set can come with an empty list.
bool CookingTable::HoldsPartialSet() const {
    bool some = false, missing = false;
    for (const Ref<CookingTableIngredientHolder>& holder : ingredientHolders) {
        const bool has = holder && holder->HasUsableItem();
        some |= has;
        missing |= !has;
    }
    return some && missing;
}

std::vector<const items::IItemInfo*> CookingTable::MissingIngredients() const {
    std::vector<const items::IItemInfo*> kinds;
    for (const Ref<CookingTableIngredientHolder>& holder : ingredientHolders) {
        if (holder && !holder->HasUsableItem()) kinds.push_back(holder->ingredientInfo);
    }
    return kinds;
}

// Does not ask for a manager: without one, room for a dish is enough, so TryRunChef checks the
// manager itself.
bool CookingTable::CanRun() const {
    items::TypedItemHolder* dishes = dishHolder.Get();
    if (!dishes || !dishes->HasCapacity()) return false;
    ChefManagerBase* manager = chefManager.Get();
    if (manager && manager->RequiresNewIngredients()) return HasAllIngredients();
    return true;
}

void CookingTable::TryRunChef() {
    ChefManagerBase* manager = chefManager.Get();
    if (!manager || !manager->IsAvailable() || !CanRun()) return;
    ChefManagerBase::Ingredients ingredients;
    ingredients.reserve(ingredientHolders.size());
    if (manager->RequiresNewIngredients()) {
        for (const Ref<CookingTableIngredientHolder>& holder : ingredientHolders) {
            // The holder needs no check here: with new ingredients required, CanRun has passed
            // only if HasAllIngredients found no empty entry.
            if (items::IItem* item = holder->ReleaseUsableItem()) ingredients.emplace_back(item);
        }
    }
    // When no new ingredients are required, the list is empty and the holders keep their items.
    manager->Run(std::move(ingredients));
}

}  // namespace bistro::kitchen
