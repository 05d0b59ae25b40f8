/*
 * Derives the cook's speed from the remote settings, the upgrade and the skates, then pushes it
 * into the player's movement. The speed is not polled: it reaches the movement only when
 * ApplySpeed runs, so a changed factor needs another call.
 */
#include "characters/player/PlayerSpeedBoost.h"

#include "characters/humanoids/MovementSpeedUpgradeManager.h"
#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/player/Humanoid_Player.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

float PlayerSpeedBoost::NonBoostedSpeed() const {
    const float speed = remote ? remote->DefaultSpeed() : 0.0f;
    MovementSpeedUpgradeManager* upgrade = GetComponent<MovementSpeedUpgradeManager>();
    return (upgrade ? upgrade->ScaledByUpgrade(speed) : speed) * rollerSkateMultiplier;
}

float PlayerSpeedBoost::BoostedSpeed() const {
    // With a default of 4, no upgrade, a skate factor of 1.5 and a multiplier of 2, the cook walks
    // at 6 and boosted at 12.
    return NonBoostedSpeed() * (remote ? remote->Multiplier() : 1.0f);
}

void PlayerSpeedBoost::ApplySpeed() {
    // Without its settings the cook keeps the designer speed of its movement.
    if (!remote) return;
    Humanoid_Player* player = player_.Get();
    Movement_DirectionalNavMesh* movement = player ? player->GetMovement() : nullptr;
    if (movement) movement->SetLinearSpeed(isEnabled_ ? BoostedSpeed() : NonBoostedSpeed());
}

void PlayerSpeedBoost::SetIsEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    // Set before ApplySpeed, which reads it.
    isEnabled_ = enabled;
    ApplySpeed();
    if (platform::SceneObject* e = effect.Get()) e->SetActive(enabled);
}

void PlayerSpeedBoost::OnCreated() {
    player_ = GetComponent<Humanoid_Player>();
}

void PlayerSpeedBoost::OnFirstActivated() {
    SetIsEnabled(false);
    // Needed when the boost was already off, because SetIsEnabled then returns before applying any
    // speed.
    ApplySpeed();
}

}  // namespace bistro::characters
