/*
 * Slows the run cycle to match the skates, looking up the boost component once at creation and
 * reading its factor on each call.
 */
#include "characters/player/HumanoidAnimatorPlayer.h"

#include "characters/player/PlayerSpeedBoost.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

float HumanoidAnimatorPlayer::RunAnimationSpeedPerUnitSpeed() const {
    const PlayerSpeedBoost* boost = speedBoost_.Get();
    const float skates = boost ? boost->RollerSkateMultiplier() : 1.0f;
    // A rate of 0.3 with a factor of 1.5 gives 0.2; a factor of zero or less leaves the rate
    // unchanged, avoiding a division by zero.
    return skates > 0.0f ? runAnimationSpeedPerUnitSpeed / skates : runAnimationSpeedPerUnitSpeed;
}

void HumanoidAnimatorPlayer::OnCreated() {
    HumanoidAnimator::OnCreated();
    speedBoost_ = GetComponent<PlayerSpeedBoost>();
}

}  // namespace bistro::characters
