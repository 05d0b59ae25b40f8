#include "kitchen/stations/ChefManagerImpl_Torcher.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_Torcher::SetTorch(characters::Humanoid* cook, bool on) {
    StationParts::SetBool(StationCook::AnimatorOf(cook), "Torch", on);
    StationParts::SetActive(torchFlame.Get(), on);
}

void ChefManagerImpl_Torcher::AlignTorch(const Transform* reference) {
    StationParts::Align(torch.Get(), reference);
}

void ChefManagerImpl_Torcher::PutTorchBack() {
    SceneObject* home = defaultTorchPosition.Get();
    AlignTorch(home ? &home->transform() : nullptr);
}

Sequence ChefManagerImpl_Torcher::RunPrep(ChefManagerBase* chefManager, Ingredients ingredients) {
    HideIngredients(ingredients);
    const StationParts::Pose at = StationParts::SlotPose(itemHolder.Get());
    dish = MakeDish(chefManager, at.position, at.rotation);
    co_return;
}

Sequence ChefManagerImpl_Torcher::RunMain(ChefManagerBase* chefManager,
                                          Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    chef = chefManager->CurrentChef();
    isRunning = true;
    StationParts::SetFloat(StationCook::AnimatorOf(chef.Get()), "ActionSpeed",
                           StationParts::RateFor(d));
    SetTorch(chef.Get(), true);
    co_await WaitSeconds(d);
    SetTorch(chef.Get(), false);
    isRunning = false;
    PutTorchBack();
}

Sequence ChefManagerImpl_Torcher::RunFinish(ChefManagerBase* chefManager,
                                            Ingredients /*ingredients*/) {
    co_await HandDishOver(chefManager, dish);
}

void ChefManagerImpl_Torcher::CancelRunMain() {
    isRunning = false;
    SetTorch(chef.Get(), false);
    PutTorchBack();
}

void ChefManagerImpl_Torcher::LateUpdate() {
    if (!isRunning || !chef) return;
    AlignTorch(StationCook::RightHand(chef.Get()));
}

}  // namespace bistro::kitchen
