/*
 * Each Initialize resolves its scene references and hooks one signal: the dish kinds pass a holder
 * to WatchFirstItem, while the unlockable kind listens itself and asks from a sequence.
 */
#include "engagement/rateus/RateUsPrompters.h"

namespace bistro::engagement {

using namespace bistro::platform;

void RateUsPrompter_ServeDish::Initialize() {
    const customers::DishTable* table = dishTable.Get();
    WatchFirstItem(table ? table->itemHolder.Get() : nullptr, saveManager.Get());
}

void RateUsPrompter_CookDish::Initialize() {
    const kitchen::CookingTable* table = cookingTable.Get();
    WatchFirstItem(table ? table->DishHolder() : nullptr, saveManager.Get());
}

void RateUsPrompter_Unlockable::Initialize() {
    progression::Unlockable* u = unlockable.Get();
    // Already unlocked at activation means the moment has passed, so nothing is watched.
    if (!u || u->IsUnlocked()) return;
    unlocked_ = Listen(u->Unlocked, &RateUsPrompter_Unlockable::OnUnlocked);
}

void RateUsPrompter_Unlockable::OnUnlocked(progression::Unlockable*) {
    Unlisten(unlocked_);
    StartSequence("AfterCameraMove", AfterCameraMove());
}

Sequence RateUsPrompter_Unlockable::AfterCameraMove() {
    // The unlock starts its camera move in the same frame; it shows as running from the next.
    co_await NextFrame();
    auto moveOver = [this] {
        const characters::CameraFocusManager* focus = focusManager.Get();
        // With no focus manager the move counts as over, so its absence cannot hold the prompt
        // back.
        return !focus || !focus->IsRunning();
    };
    co_await Until(moveOver);
    TryShowRateUsScreen();
}

}  // namespace bistro::engagement
