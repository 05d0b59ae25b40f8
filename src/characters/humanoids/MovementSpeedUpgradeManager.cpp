/*
 * Writes the upgrade's current value into the movement found at creation, or leaves the write to a
 * PlayerSpeedBoost on the same object. Creation only finds the movement and subscribes; the first
 * write waits for first activation, and later ones follow the Upgraded event.
 */
#include "characters/humanoids/MovementSpeedUpgradeManager.h"

#include "characters/humanoids/Movement.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

characters::Movement* MovementSpeedUpgradeManager::GetMovement() const {
    return movement_.Get();
}

void MovementSpeedUpgradeManager::OnCreated() {
    movement_ = GetComponent<characters::Movement>();
    // At the last level nothing can change any more.
    if (speedUpgrade && speedUpgrade->HasUpgrade()) {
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

float MovementSpeedUpgradeManager::ScaledByUpgrade(float speed) {
    if (!speedUpgrade) return speed;
    // With a first level of 4 and a current one of 5, a speed of 3 becomes 3 * 5 / 4 = 3.75. A
    // first level of 0 or less returns the speed unchanged, so nothing divides by zero.
    const float first = speedUpgrade->MinValue();
    // Multiplied first: a remote speed equal to the first level gives the level's value
    // exactly.
    return first > 0.0f ? speed * speedUpgrade->CurrentValue() / first : speed;
}

void MovementSpeedUpgradeManager::ApplySpeed() {
    if (PlayerSpeedBoost* boost = GetComponent<PlayerSpeedBoost>()) {
        boost->ApplySpeed();
        return;
    }
    characters::Movement* movement = movement_.Get();
    if (!movement || !speedUpgrade) return;
    movement->SetLinearSpeed(UpgradedSpeed());
}

}  // namespace bistro::characters
