/*
 * Works without a cook: preparation sends the ingredients into the oven and hides them, the main
 * stage runs the oven's animator, and the finish makes the dish at the oven's slot and hands it
 * over. Preparation and main stage share one duration, so the move time waited in the first is
 * taken off the second.
 */
#include "kitchen/stations/ChefManagerImpl_PizzaMaker.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

float ChefManagerImpl_PizzaMaker::ToOvenDuration() const {
    return items::ItemHelper::GetMoveDuration(ovenItemHolder.Get());
}

Sequence ChefManagerImpl_PizzaMaker::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                             Ingredients ingredients) {
    SendIngredients(ingredients, ovenItemHolder.Get());
    co_await WaitSeconds(ToOvenDuration());
    StationParts::ReleaseAll(ovenItemHolder.Get());
    HideIngredients(ingredients);
}

Sequence ChefManagerImpl_PizzaMaker::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                             Ingredients /*ingredients*/) {
    // A duration of 8 s with a move of 0.6 s leaves 7.4 s, which sets both the wait and the
    // animation rate.
    const float length = chefManager->Duration() - ToOvenDuration();
    StationParts::SetBool(ovenAnimator.Get(), "Animate", true);
    StationParts::SetFloat(ovenAnimator.Get(), "Speed", StationParts::RateFor(length));
    co_await WaitSeconds(length);
    StationParts::SetBool(ovenAnimator.Get(), "Animate", false);
}

Sequence ChefManagerImpl_PizzaMaker::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                               Ingredients /*ingredients*/) {
    const StationParts::Pose at = StationParts::SlotPose(ovenItemHolder.Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

// Clears the flag that RunMain would have cleared after its wait, since a cancelled run does not
// get that far.
void ChefManagerImpl_PizzaMaker::CancelRunMain() {
    StationParts::SetBool(ovenAnimator.Get(), "Animate", false);
}

}  // namespace bistro::kitchen
