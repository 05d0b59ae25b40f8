/*
 * Overrides ApplySpeed so that first activation, a bought level and a frenzy change each recompute
 * the worker's speed from the upgrade's value, and multipliers never pile up.
 */
#include "characters/humanoids/WorkerMovementSpeedUpgradeManager.h"

#include "characters/humanoids/Movement.h"
#include "frenzy/FrenzyManager.h"

namespace bistro::characters {

void WorkerMovementSpeedUpgradeManager::ApplySpeed() {
    characters::Movement* movement = GetMovement();
    if (!movement || !speedUpgrade) return;
    movement->SetLinearSpeed(UpgradedSpeed() * frenzy::FrenzyManager::CurrentEffectiveMultiplier());
}

void WorkerMovementSpeedUpgradeManager::OnFirstActivated() {
    if (frenzy::FrenzyManager* frenzy = frenzy::FrenzyManager::Instance()) {
        frenzyChanged_ = frenzy->StateChanged.Connect([this] { ApplySpeed(); });
    }
    // Ends in the ApplySpeed override, so the first speed already includes the current multiplier.
    MovementSpeedUpgradeManager::OnFirstActivated();
}

void WorkerMovementSpeedUpgradeManager::OnDestroyed() {
    frenzyChanged_.Reset();
    MovementSpeedUpgradeManager::OnDestroyed();
}

}  // namespace bistro::characters
