/*
 * Places a run's ingredients in the pan, switches the stirring, and swaps the ingredients for the
 * dish at the end. The timing lies in HandToolStation, whose main phase and cancellation reach
 * SetStir through SetToolAction, so the cook's "Stir" and the spinner change together.
 */
#include "kitchen/stations/ChefManagerImpl_StirFy.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"
#include "platform/core/Log.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_StirFy::SetStir(characters::Humanoid* cook, bool on) {
    StationParts::SetBool(StationCook::AnimatorOf(cook), "Stir", on);
    StationParts::SetEnabled(objectSpinner.Get(), on);
}

Sequence ChefManagerImpl_StirFy::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                         Ingredients ingredients) {
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        items::IItem* ingredient = ingredients[i].Get();
        // With three holders and four ingredients, index 3 is logged and skipped, and the run goes
        // on without it in the pan. It is still in the list that RunFinish passes to
        // HideIngredients.
        if (i >= itemHolders.size()) {
            Log::Error("{}: no pan spot for ingredient {} of {}; it stays where it is",
                       sceneObject().name(), i, ingredients.size());
            continue;
        }
        items::ItemHelper::AddItem(ingredient, itemHolders[i].Get(), 0.0f);
    }
    co_return;
}

Sequence ChefManagerImpl_StirFy::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                           Ingredients ingredients) {
    // Every spot is emptied, since the ingredients were spread over all of them, while the dish
    // takes its pose from the first spot alone.
    for (const Ref<items::GenericItemHolder>& h : itemHolders) StationParts::ReleaseAll(h.Get());
    HideIngredients(ingredients);
    const StationParts::Pose at =
        StationParts::SlotPose(itemHolders.empty() ? nullptr : itemHolders[0].Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

}  // namespace bistro::kitchen
