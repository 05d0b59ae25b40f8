/*
 * Hides the ingredients without moving them, rolls for the manager's full duration, then makes the
 * dish at the roller's pose and hands it over. One helper switches the cook and the station's
 * animator together, and the start, the normal end and cancellation all go through it.
 */
#include "kitchen/stations/ChefManagerImpl_Roll.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_Roll::SetRoll(characters::Humanoid* cook, bool on) {
    StationParts::SetBool(StationCook::AnimatorOf(cook), "Roll2", on);
    StationParts::SetBool(animator.Get(), "Animate", on);
}

Sequence ChefManagerImpl_Roll::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                       Ingredients ingredients) {
    HideIngredients(ingredients);
    co_return;
}

Sequence ChefManagerImpl_Roll::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                       Ingredients /*ingredients*/) {
    // Preparation waits for nothing, so no move time is subtracted: a duration of 6 s means 6 s of
    // rolling.
    const float d = chefManager->Duration();
    // Kept in a member so that CancelRunMain can stop the same cook.
    chef = chefManager->CurrentChef();
    StationParts::SetFloat(StationCook::AnimatorOf(chef.Get()), "ActionSpeed",
                           StationParts::RateFor(d));
    StationParts::SetFloat(animator.Get(), "ActionSpeed", StationParts::RateFor(d));
    SetRoll(chef.Get(), true);
    co_await WaitSeconds(d);
    SetRoll(chef.Get(), false);
}

Sequence ChefManagerImpl_Roll::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                         Ingredients /*ingredients*/) {
    // This station has no item holder, so the pose comes from the roller object itself.
    const StationParts::Pose at = StationParts::PoseOf(roller.Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

void ChefManagerImpl_Roll::CancelRunMain() {
    SetRoll(chef.Get(), false);
}

}  // namespace bistro::kitchen
