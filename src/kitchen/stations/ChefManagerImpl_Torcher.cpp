/*
 * Swaps the ingredients for the dish during preparation, so that there is a dish to torch in the
 * main phase, which HandToolStation runs. RunFinish makes nothing itself and hands over what
 * RunPrep left in `dish`, so preparation must have run first.
 */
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

Sequence ChefManagerImpl_Torcher::RunPrep(platform::Ref<ChefManagerBase> chefManager,
                                          Ingredients ingredients) {
    HideIngredients(ingredients);
    // The dish appears at the holder's slot pose, but is not put into the holder here.
    const StationParts::Pose at = StationParts::SlotPose(itemHolder.Get());
    dish = MakeDish(chefManager, at.position, at.rotation);
    co_return;
}

Sequence ChefManagerImpl_Torcher::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                            Ingredients /*ingredients*/) {
    co_await HandDishOver(chefManager, dish);
}

}  // namespace bistro::kitchen
