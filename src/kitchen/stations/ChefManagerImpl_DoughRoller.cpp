/*
 * Spreads one dish over three coroutine stages: preparation sends the ingredients to the roller
 * and hides them, the main stage animates cook and machine, and the finish makes the dish and
 * hands it over. Preparation spends the move time and the main stage subtracts it, so together
 * they fill the manager's duration. The main stage stores the cook in a member because the cancel
 * path receives no arguments.
 */
#include "kitchen/stations/ChefManagerImpl_DoughRoller.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

float ChefManagerImpl_DoughRoller::ToRollerDuration() const {
    return items::ItemHelper::GetMoveDuration(rollerItemHolder.Get());
}

Sequence ChefManagerImpl_DoughRoller::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                              Ingredients ingredients) {
    SendIngredients(ingredients, rollerItemHolder.Get());
    co_await WaitSeconds(ToRollerDuration());
    // Waiting first gives the ingredients their full move time before they leave the holder and
    // are hidden.
    StationParts::ReleaseAll(rollerItemHolder.Get());
    HideIngredients(ingredients);
}

Sequence ChefManagerImpl_DoughRoller::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                              Ingredients /*ingredients*/) {
    // With a duration of 10 s and a move of 0.5 s, 9.5 s remain for rolling; both animators get
    // the rate for that length, which keeps them in step.
    const float length = chefManager->Duration() - ToRollerDuration();
    const float rate = StationParts::RateFor(length);
    chef = chefManager->CurrentChef();
    Animator* cook = StationCook::AnimatorOf(chef.Get());
    StationParts::SetFloat(cook, "ActionSpeed", rate);
    StationParts::SetFloat(rollerAnimator.Get(), "Speed", rate);
    StationParts::SetBool(cook, "Roll", true);
    StationParts::SetBool(rollerAnimator.Get(), "Animate", true);
    co_await WaitSeconds(length);
    StopRolling();
}

Sequence ChefManagerImpl_DoughRoller::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                                Ingredients /*ingredients*/) {
    const StationParts::Pose at = StationParts::SlotPose(rollerItemHolder.Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

void ChefManagerImpl_DoughRoller::CancelRunMain() {
    StopRolling();
}

void ChefManagerImpl_DoughRoller::StopRolling() {
    StationParts::SetBool(StationCook::AnimatorOf(chef.Get()), "Roll", false);
    StationParts::SetBool(rollerAnimator.Get(), "Animate", false);
}

}  // namespace bistro::kitchen
