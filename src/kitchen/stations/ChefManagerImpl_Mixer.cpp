/*
 * Mixes the ingredients in a bowl using timed waits. Preparation sends them in and hides them on
 * arrival, the main phase runs the mixer for the time left, and the finish creates the dish at the
 * bowl's slot. Activation, the main phase and cancellation go through one switch, which changes
 * the animation and the bowl's content together.
 */
#include "kitchen/stations/ChefManagerImpl_Mixer.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_Mixer::OnFirstActivated() {
    ChefManagerImpl::OnFirstActivated();
    // Starting switched off keeps the content out of sight before the first run.
    SetMixerAnimate(false);
}

float ChefManagerImpl_Mixer::ToMixerDuration() const {
    return items::ItemHelper::GetMoveDuration(mixerItemHolder.Get());
}

void ChefManagerImpl_Mixer::SetMixerAnimate(bool on) {
    StationParts::SetBool(mixerAnimator.Get(), "Animate", on);
    StationParts::SetActive(mixerContent.Get(), on);
}

Sequence ChefManagerImpl_Mixer::RunPrep(ChefManagerBase* /*chefManager*/, Ingredients ingredients) {
    SendIngredients(ingredients, mixerItemHolder.Get());
    co_await WaitSeconds(ToMixerDuration());
    StationParts::ReleaseAll(mixerItemHolder.Get());
    HideIngredients(ingredients);
}

Sequence ChefManagerImpl_Mixer::RunMain(ChefManagerBase* chefManager, Ingredients /*ingredients*/) {
    // The flight was already waited out in preparation: a duration of 6 with a move of 1.5 leaves
    // 4.5 seconds of mixing.
    const float length = chefManager->Duration() - ToMixerDuration();
    SetMixerAnimate(true);
    co_await WaitSeconds(length);
    SetMixerAnimate(false);
}

Sequence ChefManagerImpl_Mixer::RunFinish(ChefManagerBase* chefManager,
                                          Ingredients /*ingredients*/) {
    const StationParts::Pose at = StationParts::SlotPose(mixerItemHolder.Get());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

void ChefManagerImpl_Mixer::CancelRunMain() {
    SetMixerAnimate(false);
}

}  // namespace bistro::kitchen
