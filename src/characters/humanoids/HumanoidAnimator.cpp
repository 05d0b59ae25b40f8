/*
 * Each late update copies the character's movement into two parameters of the animator on the
 * model it wears at that moment. The model, its animator and the movement are fetched anew on
 * every call, so a swapped model is driven from the next late update on. While one of them is
 * missing, neither parameter is written.
 */
#include "characters/humanoids/HumanoidAnimator.h"

#include <string>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement.h"
#include "platform/anim/Animator.h"

namespace bistro::characters {

namespace {
// The parameter names as the animator keys them, made once: every character sets both in
// every frame.
const std::string& RunningName() {
    static const std::string name(HumanoidAnimator::kRunning);
    return name;
}
const std::string& RunSpeedName() {
    static const std::string name(HumanoidAnimator::kRunSpeed);
    return name;
}
}  // namespace

void HumanoidAnimator::LateUpdate() {
    characters::Humanoid* humanoid = GetHumanoid();
    if (!humanoid) return;
    HumanoidGraphicManager* manager = humanoid->GetGraphicManager();
    HumanoidGraphic* graphic = manager ? manager->GetHumanoidGraphic() : nullptr;
    platform::Animator* animator = graphic ? graphic->GetAnimator() : nullptr;
    characters::Movement* movement = humanoid->GetMovement();
    if (!animator || !movement) return;
    animator->SetBool(RunningName(), movement->IsMoving());
    // With ratio 1 and speed 5 the rate is 1.8, which the default 0.3 turns into 0.54.
    const float rate = movement->LinearSpeedRatio() * 0.2f * movement->LinearSpeed() + 0.8f;
    animator->SetFloat(RunSpeedName(), RunAnimationSpeedPerUnitSpeed() * rate);
}

}  // namespace bistro::characters
