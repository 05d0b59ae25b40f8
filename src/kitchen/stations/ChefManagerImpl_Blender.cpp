/*
 * Runs the blender's three phases on one holder: prep sends the ingredients to the jug, main
 * shakes and sprays for the manager's duration, and finish hands the same jug to StandardFinish.
 * The effects started in main are switched off in one place, StopBlending, whether the wait runs
 * out or the phase is cancelled.
 */
#include "kitchen/stations/ChefManagerImpl_Blender.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence ChefManagerImpl_Blender::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                          Ingredients ingredients) {
    SendIngredients(ingredients, blenderItemHolder.Get());
    co_return;
}

Sequence ChefManagerImpl_Blender::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                          Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    if (characters::ObjectShaker* shaker = blenderShaker.Get()) shaker->SetShake(true);
    StationParts::Play(particle.Get());
    co_await WaitSeconds(d);
    StopBlending();
}

Sequence ChefManagerImpl_Blender::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                            Ingredients ingredients) {
    co_await StandardFinish(chefManager, blenderItemHolder.Get(), ingredients);
}

// A main phase cut short during its wait does not reach its own StopBlending call, so the effects
// are ended from here.
void ChefManagerImpl_Blender::CancelRunMain() {
    StopBlending();
}

void ChefManagerImpl_Blender::StopBlending() {
    StationParts::Stop(particle.Get());
    if (characters::ObjectShaker* shaker = blenderShaker.Get()) shaker->SetShake(false);
}

}  // namespace bistro::kitchen
