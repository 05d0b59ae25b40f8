/*
 * Runs the three phases of cooking in a pan. The main phase starts the cook, the ingredients'
 * animation and the smoke together, and both its normal end and a cancellation go through
 * StopCooking, which finds the cook in the `chef` field.
 */
#include "kitchen/stations/ChefManagerImpl_Stove.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence ChefManagerImpl_Stove::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                        Ingredients ingredients) {
    // The flight into the pan is not waited for: preparation ends as soon as the ingredients are
    // sent.
    SendIngredients(ingredients, panItemHolder.Get());
    co_return;
}

Sequence ChefManagerImpl_Stove::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                        Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    chef = chefManager->CurrentChef();
    Animator* cook = StationCook::AnimatorOf(chef.Get());
    // Both animators get the same rate, so the flipping and the ingredients keep step: a duration
    // of 4 seconds gives 0.25, one cycle over the whole phase.
    StationParts::SetFloat(cook, "ActionSpeed", StationParts::RateFor(d));
    StationParts::SetFloat(ingredientAnimator.Get(), "Speed", StationParts::RateFor(d));
    StationParts::SetBool(cook, "Flip", true);
    StationParts::SetBool(ingredientAnimator.Get(), "Animate", true);
    StationParts::Play(smokeParticle.Get());
    co_await WaitSeconds(d);
    StopCooking();
}

Sequence ChefManagerImpl_Stove::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                          Ingredients ingredients) {
    co_await StandardFinish(chefManager, panItemHolder.Get(), ingredients);
}

void ChefManagerImpl_Stove::CancelRunMain() {
    StopCooking();
}

void ChefManagerImpl_Stove::StopCooking() {
    StationParts::Stop(smokeParticle.Get());
    StationParts::SetBool(StationCook::AnimatorOf(chef.Get()), "Flip", false);
    StationParts::SetBool(ingredientAnimator.Get(), "Animate", false);
}

}  // namespace bistro::kitchen
