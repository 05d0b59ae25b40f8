/*
 * Supplies the board's own steps: ingredients go to the board's holder in prep, and StandardFinish
 * works from that same holder. The chopping itself is just an animator flag on the cook.
 */
#include "kitchen/stations/ChefManagerImpl_ChoppingBoard.h"

#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence ChefManagerImpl_ChoppingBoard::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                                Ingredients ingredients) {
    SendIngredients(ingredients, boardItemHolder.Get());
    co_return;
}

Sequence ChefManagerImpl_ChoppingBoard::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                                  Ingredients ingredients) {
    co_await StandardFinish(chefManager, boardItemHolder.Get(), ingredients);
}

void ChefManagerImpl_ChoppingBoard::SetChop(characters::Humanoid* cook, bool on) {
    // The flag stays as set, so each switch on needs a matching switch off.
    StationParts::SetBool(StationCook::AnimatorOf(cook), "Chop", on);
}

}  // namespace bistro::kitchen
