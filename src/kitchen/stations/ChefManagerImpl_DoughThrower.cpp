/*
 * Makes the dish during preparation instead of at the end, so the item being thrown is the one
 * handed over. Preparation swaps the ingredients on the counter for the dough, the main stage runs
 * the cook, the station's animator and the spinner for the remaining time, and the finish frees
 * the counter and passes the dough on. The dish member links the first and last stages.
 */
#include "kitchen/stations/ChefManagerImpl_DoughThrower.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

float ChefManagerImpl_DoughThrower::ToItemHolderDuration() const {
    return items::ItemHelper::GetMoveDuration(itemHolder.Get());
}

Sequence ChefManagerImpl_DoughThrower::RunPrep(platform::Ref<ChefManagerBase> chefManager,
                                               Ingredients ingredients) {
    SendIngredients(ingredients, itemHolder.Get());
    co_await WaitSeconds(ToItemHolderDuration());
    // Looked up after the wait, since a raw pointer held across it could dangle if the holder went
    // away meanwhile.
    items::GenericItemHolder* counter = itemHolder.Get();
    // The ingredients leave the counter before the dough is added to it.
    StationParts::ReleaseAll(counter);
    HideIngredients(ingredients);
    const StationParts::Pose at = StationParts::SlotPose(counter);
    items::IItem* dough = MakeDish(chefManager, at.position, at.rotation);
    dish = dough;
    items::ItemHelper::AddItemImmediate(dough, counter);
}

Sequence ChefManagerImpl_DoughThrower::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                               Ingredients /*ingredients*/) {
    // Preparation has already used the move time: a duration of 8 s with a move of 0.5 s leaves
    // 7.5 s of throwing.
    const float length = chefManager->Duration() - ToItemHolderDuration();
    const float rate = StationParts::RateFor(length);
    Animator* cook = StationCook::AnimatorOf(chefManager->CurrentChef());
    StationParts::SetFloat(cook, "ActionSpeed", rate);
    StationParts::SetFloat(animator.Get(), "Speed", rate);
    StationParts::SetTrigger(cook, "Throw");
    StationParts::SetBool(animator.Get(), "Animate", true);
    StationParts::SetEnabled(objectSpinner.Get(), true);
    co_await WaitSeconds(length);
    StopThrowing();
}

Sequence ChefManagerImpl_DoughThrower::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                                 Ingredients /*ingredients*/) {
    // The dough leaves the counter as it is handed over, so the counter is free for the
    // next run's ingredients.
    if (items::GenericItemHolder* counter = itemHolder.Get()) {
        // The release empties the whole counter, so it runs only when this dough is still there.
        if (items::IItem* dough = dish.Get(); dough && counter->HasItem(dough))
            counter->ForceReleaseAllItems();
    }
    co_await HandDishOver(chefManager, dish);
}

void ChefManagerImpl_DoughThrower::CancelRunMain() {
    StopThrowing();
}

// Shared by the normal end and cancellation. The cook is started by a trigger, not a flag, so only
// the station's animator and spinner are switched off.
void ChefManagerImpl_DoughThrower::StopThrowing() {
    StationParts::SetBool(animator.Get(), "Animate", false);
    StationParts::SetEnabled(objectSpinner.Get(), false);
}

}  // namespace bistro::kitchen
