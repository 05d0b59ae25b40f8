#include "kitchen/stations/ChefManagerImpl_ChoppingBoard.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence ChefManagerImpl_ChoppingBoard::RunPrep(ChefManagerBase* /*chefManager*/,
                                                Ingredients ingredients) {
    SendIngredients(ingredients, boardItemHolder.Get());
    co_return;
}

Sequence ChefManagerImpl_ChoppingBoard::RunMain(ChefManagerBase* chefManager,
                                                Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    chef = chefManager->CurrentChef();
    isRunning = true;
    StationParts::SetFloat(StationCook::AnimatorOf(chef.Get()), "ActionSpeed",
                           StationParts::RateFor(d));
    SetChop(chef.Get(), true);
    co_await WaitSeconds(d);
    SetChop(chef.Get(), false);
    isRunning = false;
    PutKnifeBack();
}

Sequence ChefManagerImpl_ChoppingBoard::RunFinish(ChefManagerBase* chefManager,
                                                  Ingredients ingredients) {
    co_await StandardFinish(chefManager, boardItemHolder.Get(), ingredients);
}

void ChefManagerImpl_ChoppingBoard::CancelRunMain() {
    isRunning = false;
    SetChop(chef.Get(), false);
    PutKnifeBack();
}

void ChefManagerImpl_ChoppingBoard::SetChop(characters::Humanoid* cook, bool on) {
    StationParts::SetBool(StationCook::AnimatorOf(cook), "Chop", on);
}

void ChefManagerImpl_ChoppingBoard::AlignKnife(const Transform* reference) {
    StationParts::Align(knife.Get(), reference);
}

void ChefManagerImpl_ChoppingBoard::PutKnifeBack() {
    SceneObject* home = defaultKnifePosition.Get();
    AlignKnife(home ? &home->transform() : nullptr);
}

void ChefManagerImpl_ChoppingBoard::LateUpdate() {
    if (!isRunning || !chef) return;
    AlignKnife(StationCook::RightHand(chef.Get()));
}

}  // namespace bistro::kitchen
