/*
 * Times the use of a hand tool: RunMain switches the action on, waits and switches it off, while
 * LateUpdate moves the tool to the hand on each frame that `isRunning` is set. CancelRunMain
 * repeats the closing steps, because a cancelled RunMain does not reach its own.
 */
#include "kitchen/stations/HandToolStation.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"

namespace bistro::kitchen {

using namespace bistro::platform;

Sequence HandToolStation::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                  Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    chef = chefManager->CurrentChef();
    isRunning = true;
    if (PacesAction())
        StationParts::SetFloat(StationCook::AnimatorOf(chef.Get()), "ActionSpeed",
                               StationParts::RateFor(d));
    SetToolAction(chef.Get(), true);
    co_await WaitSeconds(d);
    SetToolAction(chef.Get(), false);
    // Must be cleared, or the next LateUpdate would pull the tool off its rest and back to the
    // hand.
    isRunning = false;
    PutToolBack();
}

void HandToolStation::CancelRunMain() {
    isRunning = false;
    SetToolAction(chef.Get(), false);
    PutToolBack();
}

void HandToolStation::AlignTool(const Transform* reference) {
    StationParts::Align(Tool(), reference);
}

void HandToolStation::PutToolBack() {
    SceneObject* rest = ToolRest();
    AlignTool(rest ? &rest->transform() : nullptr);
}

void HandToolStation::LateUpdate() {
    if (!isRunning || !chef) return;
    AlignTool(StationCook::RightHand(chef.Get()));
}

}  // namespace bistro::kitchen
