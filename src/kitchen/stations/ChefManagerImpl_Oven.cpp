/*
 * Loads the ingredients into a holder between the cook's hands, then moves them to the oven at a
 * set share of the cook's action. A late per-frame update keeps that holder between the hands
 * while isRunning is set. The flag goes up in the main stage and comes down only after the finish,
 * so the following spans both.
 */
#include "kitchen/stations/ChefManagerImpl_Oven.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

float ChefManagerImpl_Oven::ToOvenDuration() const {
    return items::ItemHelper::GetMoveDuration(ovenItemHolder.Get());
}

Sequence ChefManagerImpl_Oven::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                       Ingredients ingredients) {
    chef = chefManager->CurrentChef();
    isRunning = true;
    StationParts::Play(smokeParticle.Get());
    SendIngredients(ingredients, humanoidItemHolder.Get());
    const float t = items::ItemHelper::GetMoveDuration(humanoidItemHolder.Get());
    co_await WaitSeconds(t);

    // The rest of the duration is split at the transfer point. With 10 s, a 1 s move and a point
    // of 0.5, f is 9 s: 4.5 s before the transfer and 4.5 s after it, which includes the flight
    // into the oven.
    const float f = chefManager->Duration() - t;
    Animator* cook = StationCook::AnimatorOf(chef.Get());
    StationParts::SetFloat(cook, "ActionSpeed", StationParts::RateFor(f));
    StationParts::SetTrigger(cook, "PutInOven");
    co_await WaitSeconds(transferToOvenPoint * f);

    StationParts::SetBool(animator.Get(), "Animate", true);
    // The hand holder lets go before the same ingredients are sent to the oven.
    StationParts::ReleaseAll(humanoidItemHolder.Get());
    SendIngredients(ingredients, ovenItemHolder.Get());
    co_await WaitSeconds((1.0f - transferToOvenPoint) * f);

    StationParts::SetBool(animator.Get(), "Animate", false);
    StationParts::Stop(smokeParticle.Get());
}

Sequence ChefManagerImpl_Oven::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                         Ingredients ingredients) {
    co_await StandardFinish(chefManager, ovenItemHolder.Get(), ingredients);
    isRunning = false;
}

void ChefManagerImpl_Oven::LateUpdate() {
    if (!isRunning || !chef) return;
    items::GenericItemHolder* carried = humanoidItemHolder.Get();
    const Transform* right = StationCook::RightHand(chef.Get());
    const Transform* left = StationCook::LeftHand(chef.Get());
    if (!carried || !right || !left) return;
    // The midpoint of the hands: x of 1 and 2 gives 1.5. Rotation is left as it is.
    carried->transform().SetPosition((right->position() + left->position()) * 0.5f);
}

}  // namespace bistro::kitchen
