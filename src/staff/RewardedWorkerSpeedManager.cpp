/*
 * Records the speed of the movement on the same object at creation, then sets it anew from that
 * base whenever the frenzy state changes.
 */
#include "staff/RewardedWorkerSpeedManager.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::staff {

void RewardedWorkerSpeedManager::OnCreated() {
    movement_ = sceneObject().GetComponent<characters::Movement>();
    if (characters::Movement* m = movement_.Get()) {
        defaultSpeed_ = m->LinearSpeed();
    } else {
        platform::Log::Warning("RewardedWorkerSpeedManager '{}' has no movement beside it",
                               sceneObject().name());
    }
}

void RewardedWorkerSpeedManager::OnFirstActivated() {
    frenzy_ = frenzy::FrenzyManager::Instance();
    if (frenzy::FrenzyManager* f = frenzy_.Get())
        Listen(f->StateChanged, &RewardedWorkerSpeedManager::Apply);
    Apply();
}

void RewardedWorkerSpeedManager::Apply() {
    characters::Movement* m = movement_.Get();
    if (!m) return;
    frenzy::FrenzyManager* f = frenzy_.Get();
    // Scaling the recorded speed rather than the present one keeps changes from piling up: base 2
    // at multiplier 1.5 gives 3, and at 1 it is 2 again.
    m->SetLinearSpeed(defaultSpeed_ * (f ? f->EffectiveMultiplier() : 1.0f));
}

}  // namespace bistro::staff
