/*
 * Fries for the manager's full duration while a per-frame callback from the cook's model places
 * the right hand on the pan handle. The stages and the callback communicate through isRunning: the
 * main stage raises and lowers it, and the callback moves the hand's weight toward 1 or 0
 * accordingly. The callback stays attached after frying, which lets the hand ease off instead of
 * snapping away.
 */
#include "kitchen/stations/ChefManagerImpl_Frier.h"

#include <algorithm>

#include "kitchen/ChefManagerBase.h"
#include "kitchen/stations/StationCook.h"
#include "kitchen/stations/StationParts.h"
#include "platform/core/Application.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl_Frier::SetChef(characters::Humanoid* cook) {
    // Detaching first keeps the handler off two models at once, where each would advance the same
    // weight. A cook without a relay gets no handler, so its hand is not driven.
    Unlisten(ikPass_);
    chef_ = cook;
    if (characters::IKPassRelay* relay = StationCook::IKPassRelayOf(cook)) {
        ikPass_ = Listen(relay->IKPass, &ChefManagerImpl_Frier::OnIKPass);
    }
}

Sequence ChefManagerImpl_Frier::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                        Ingredients ingredients) {
    SendIngredients(ingredients, panItemHolder.Get());
    // Nothing is awaited, so the move overlaps the frying and RunMain does not subtract it;
    // co_return is what makes this a coroutine.
    co_return;
}

Sequence ChefManagerImpl_Frier::RunMain(platform::Ref<ChefManagerBase> chefManager,
                                        Ingredients /*ingredients*/) {
    const float d = chefManager->Duration();
    SetChef(chefManager->CurrentChef());
    isRunning = true;
    StationParts::Play(smokeParticle.Get());
    StationParts::SetBool(animator.Get(), "Animate", true);
    co_await WaitSeconds(d);
    StationParts::SetBool(animator.Get(), "Animate", false);
    StationParts::Stop(smokeParticle.Get());
    isRunning = false;
}

Sequence ChefManagerImpl_Frier::RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                          Ingredients ingredients) {
    co_await StandardFinish(chefManager, panItemHolder.Get(), ingredients);
}

void ChefManagerImpl_Frier::CancelRunMain() {
    StationParts::Stop(smokeParticle.Get());
    isRunning = false;
}

void ChefManagerImpl_Frier::OnIKPass(int /*layer*/) {
    const float step = kIKWeightRate * app().time().deltaTime;
    const float target = isRunning ? 1.0f : 0.0f;
    // The clamp stops the weight at its target. At 0.02 s per frame the step is 0.08, so 0.96
    // becomes 1 rather than 1.04, and a full change takes about 0.25 s.
    ikWeight =
        ikWeight < target ? std::min(target, ikWeight + step) : std::max(target, ikWeight - step);
    if (ikWeight <= 0.0f) return;
    Animator* cook = StationCook::AnimatorOf(chef_.Get());
    const SceneObject* handle = panHandle.Get();
    if (!cook || !handle) return;
    cook->SetIKPositionWeight(AvatarIKGoal::RightHand, ikWeight);
    cook->SetIKRotationWeight(AvatarIKGoal::RightHand, ikWeight);
    cook->SetIKPosition(AvatarIKGoal::RightHand, handle->transform().position());
    cook->SetIKRotation(AvatarIKGoal::RightHand, handle->transform().rotation());
}

}  // namespace bistro::kitchen
