/*
 * Passes the character's movement each frame to the animator of the model worn at that moment,
 * reached anew through the graphic manager, so a swapped model is driven without any rewiring.
 */
#include "characters/humanoids/HumanoidAnimator.h"

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement.h"
#include "platform/anim/Animator.h"

namespace bistro::characters {

void HumanoidAnimator::LateUpdate() {
    characters::Humanoid* humanoid = GetHumanoid();
    if (!humanoid) return;
    HumanoidGraphicManager* manager = humanoid->GetGraphicManager();
    HumanoidGraphic* graphic = manager ? manager->GetHumanoidGraphic() : nullptr;
    platform::Animator* animator = graphic ? graphic->GetAnimator() : nullptr;
    characters::Movement* movement = humanoid->GetMovement();
    if (!animator || !movement) return;
    animator->SetBool(kRunning, movement->IsMoving());
    // At ratio 1 and speed 5 the rate is 1 * 0.2 * 5 + 0.8 = 1.8, which the default factor of 0.3
    // turns into a RunSpeed of 0.54.
    const float rate = movement->LinearSpeedRatio() * 0.2f * movement->LinearSpeed() + 0.8f;
    animator->SetFloat(kRunSpeed, RunAnimationSpeedPerUnitSpeed() * rate);
}

}  // namespace bistro::characters
