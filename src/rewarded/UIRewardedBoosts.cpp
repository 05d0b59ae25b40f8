/*
 * Turns the three boost offers into SetIsEnabled calls: true when the reward starts, false when it
 * finishes. The speed boost is looked up on first activation, whereas the rush and the frenzy use
 * references held in public fields.
 */
#include "rewarded/UIRewardedBoosts.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::rewarded {

void UIRewardedImpl_PlayerSpeedBoost::OnFirstActivated() {
    const auto found = app().FindObjectsOfType<characters::PlayerSpeedBoost>(true);
    if (found.empty()) {
        platform::Log::Error("{}: the scene has no PlayerSpeedBoost; the offer does nothing",
                             sceneObject().name());
        return;
    }
    // If the search finds several boosts, the first one is used.
    boost_ = platform::Ref<characters::PlayerSpeedBoost>(found.front());
}

void UIRewardedImpl_PlayerSpeedBoost::StartReward() {
    // Until the first activation has found a boost, boost_ is empty and both reward calls do
    // nothing.
    if (characters::PlayerSpeedBoost* b = boost_.Get()) b->SetIsEnabled(true);
}

void UIRewardedImpl_PlayerSpeedBoost::FinishReward() {
    if (characters::PlayerSpeedBoost* b = boost_.Get()) b->SetIsEnabled(false);
}

void UIRewardedImpl_CustomerRush::OnFirstActivated() {
    // This is just a report. The reward calls check the reference again themselves, so an empty
    // one costs the boost but does not crash.
    if (!rushManager)
        platform::Log::Error("{}: no customer rush named; the offer does nothing",
                             sceneObject().name());
}

void UIRewardedImpl_CustomerRush::StartReward() {
    if (customers::CustomerRushManager* m = rushManager.Get()) m->SetIsEnabled(true);
}

void UIRewardedImpl_CustomerRush::FinishReward() {
    if (customers::CustomerRushManager* m = rushManager.Get()) m->SetIsEnabled(false);
}

void UIRewardedImpl_Frenzy::OnFirstActivated() {
    if (!frenzyManager)
        platform::Log::Error("{}: no frenzy named; the offer does nothing", sceneObject().name());
}

void UIRewardedImpl_Frenzy::StartReward() {
    if (frenzy::FrenzyManager* f = frenzyManager.Get()) f->SetIsEnabled(true);
}

void UIRewardedImpl_Frenzy::FinishReward() {
    if (frenzy::FrenzyManager* f = frenzyManager.Get()) f->SetIsEnabled(false);
}

}  // namespace bistro::rewarded
