/*
 * Cooks in a pot in three phases: ingredients fly in and are hidden, the pot animates with its
 * content shown, and the dish is created at the pot's slot. No dish exists before the finish, so
 * cancelling the main phase only has to switch the pot off.
 */
#include "kitchen/stations/ChefManagerImpl_Pot.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_Pot::OnFirstActivated() {
    ChefManagerImpl::OnFirstActivated();
    // The off state is applied after the base activation, so the content is not left showing
    // before a run.
    SetPotAnimate(false);
}

float ChefManagerImpl_Pot::ToPotDuration() const {
    return items::ItemHelper::GetMoveDuration(potItemHolder.Get());
}

void ChefManagerImpl_Pot::SetPotAnimate(bool on) {
    StationParts::SetBool(potAnimator.Get(), "Animate", on);
    StationParts::SetActive(potContent.Get(), on);
}

Sequence ChefManagerImpl_Pot::RunPrep(ChefManagerBase* /*chefManager*/, Ingredients ingredients) {
    SendIngredients(ingredients, potItemHolder.Get());
    // Hiding the ingredients any earlier would make them disappear in flight.
    co_await WaitSeconds(ToPotDuration());
    StationParts::ReleaseAll(potItemHolder.Get());
    HideIngredients(ingredients);
}

Sequence ChefManagerImpl_Pot::RunMain(ChefManagerBase* chefManager, Ingredients /*ingredients*/) {
    // A duration of 10 with a move of 2 leaves 8 seconds here, which keeps both phases together at
    // 10.
    const float length = chefManager->Duration() - ToPotDuration();
    SetPotAnimate(true);
    co_await WaitSeconds(length);
    SetPotAnimate(false);
}

Sequence ChefManagerImpl_Pot::RunFinish(ChefManagerBase* chefManager, Ingredients /*ingredients*/) {
    const StationParts::Pose at = StationParts::SlotPose(potItemHolder.Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

void ChefManagerImpl_Pot::CancelRunMain() {
    SetPotAnimate(false);
}

}  // namespace bistro::kitchen
