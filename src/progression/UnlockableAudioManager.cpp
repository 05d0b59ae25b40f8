/*
 * Hooks PreUnlocked, which the pad raises only for an animated unlock, so a pad found already
 * unlocked when the scene starts makes no sound.
 */
#include "progression/UnlockableAudioManager.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UnlockableAudioManager::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        Listen(u->PreUnlocked, &UnlockableAudioManager::OnPreUnlocked);
    }
}

void UnlockableAudioManager::OnPreUnlocked(Unlockable*) {
    if (unlockedAudio) unlockedAudio->PlayStatic3D(&transform());
}

}  // namespace bistro::progression
