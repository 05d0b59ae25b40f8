/*
 * Runs the whole job in one coroutine, from sending the ingredients to handing over the dish. The
 * duration covers the move in, the pressing and the move to the dish holder, and the ingredients
 * become the dish partway through the pressing.
 */
#include "kitchen/stations/ChefManagerImpl_SandwichMaker.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingTable.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence ChefManagerImpl_SandwichMaker::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                                Ingredients ingredients) {
    items::GenericItemHolder* press = sandwichMakerItemHolder.Get();
    SendIngredients(ingredients, press);
    const float m = items::ItemHelper::GetMoveDuration(press);
    co_await WaitSeconds(m);

    CookingTable* table = chefManager->Table();
    const float toDishHolder =
        items::ItemHelper::GetMoveDuration(table ? table->DishHolder() : nullptr);
    // With 10 s and two moves of 1 s, f is 8 s. An open point of 0.75 then waits 6 s, makes the
    // dish and waits 2 s, leaving 1 s for the hand-over.
    const float f = chefManager->Duration() - m - toDishHolder;
    Animator* animator = sandwichMakerAnimator.Get();
    StationParts::SetFloat(animator, "Speed", StationParts::RateFor(f));
    StationParts::SetTrigger(animator, "Animate");
    co_await WaitSeconds(sandwichMakerOpenPoint * f);

    // Fetched again because the earlier raw pointer has been held across waits.
    press = sandwichMakerItemHolder.Get();
    StationParts::ReleaseAll(press);
    HideIngredients(ingredients);
    const StationParts::Pose at = StationParts::SlotPose(press);
    Ref<items::IItem> dish = MakeDish(chefManager, at.position, at.rotation);
    co_await WaitSeconds((1.0f - sandwichMakerOpenPoint) * f);
    co_await HandDishOver(chefManager, dish);
}

}  // namespace bistro::kitchen
