/*
 * Splits the cooking time between the ingredients' flight and the vessel's animation. RunPrep
 * waits out the flight, RunMain animates for what is left, and RunFinish makes the dish at the
 * holder's slot. The flight time comes from ToVesselDuration in both phases, so the two waits add
 * up to the manager's duration.
 */
#include "kitchen/stations/VesselStation.h"

#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void VesselStation::OnFirstActivated() {
    ChefManagerImpl::OnFirstActivated();
    SetVesselAnimate(false);
}

float VesselStation::ToVesselDuration() const {
    return items::ItemHelper::GetMoveDuration(VesselHolder());
}

void VesselStation::SetVesselAnimate(bool on) {
    StationParts::SetBool(VesselAnimator(), "Animate", on);
    StationParts::SetActive(VesselContent(), on);
}

Sequence VesselStation::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                Ingredients ingredients) {
    SendIngredients(ingredients, VesselHolder());
    co_await WaitSeconds(ToVesselDuration());
    // The holder lets go of the ingredients before they are hidden, so it is empty for the next
    // run.
    StationParts::ReleaseAll(VesselHolder());
    HideIngredients(ingredients);
}

Sequence VesselStation::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                Ingredients /*ingredients*/) {
    // With a duration of 5 seconds and a flight of 1, the vessel animates for 4.
    const float length = chefManager->Duration() - ToVesselDuration();
    SetVesselAnimate(true);
    co_await WaitSeconds(length);
    SetVesselAnimate(false);
}

Sequence VesselStation::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                  Ingredients /*ingredients*/) {
    const StationParts::Pose at = StationParts::SlotPose(VesselHolder());
    co_await HandDishOver(chefManager, MakeDish(chefManager, at.position, at.rotation));
}

void VesselStation::CancelRunMain() {
    SetVesselAnimate(false);
}

}  // namespace bistro::kitchen
