/*
 * Copies the upgrade's current value into the movement on first activation and again whenever the
 * upgrade raises Upgraded. OnCreated has to run first, since it finds the movement and makes the
 * subscription that OnDestroyed drops.
 */
#include "characters/humanoids/MovementSpeedUpgradeManager.h"

#include "characters/humanoids/Movement.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

characters::Movement* MovementSpeedUpgradeManager::GetMovement() const {
    return movement_.Get();
}

void MovementSpeedUpgradeManager::OnCreated() {
    movement_ = GetComponent<characters::Movement>();
    // At the last level nothing can change any more.
    if (speedUpgrade && speedUpgrade->HasUpgrade()) {
        // The call is virtual, so a derived class's ApplySpeed runs here too.
        upgraded_ = speedUpgrade->Upgraded.Connect([this] { ApplySpeed(); });
    }
}

void MovementSpeedUpgradeManager::OnFirstActivated() {
    ApplySpeed();
}

void MovementSpeedUpgradeManager::OnDestroyed() {
    upgraded_.Reset();
}

float MovementSpeedUpgradeManager::UpgradedSpeed() const {
    return speedUpgrade ? speedUpgrade->CurrentValue() : 0.0f;
}

void MovementSpeedUpgradeManager::ApplySpeed() {
    characters::Movement* movement = movement_.Get();
    // Without an upgrade the movement keeps its own speed instead of taking the 0 that
    // UpgradedSpeed returns.
    if (!movement || !speedUpgrade) return;
    movement->SetLinearSpeed(UpgradedSpeed());
}

}  // namespace bistro::characters
