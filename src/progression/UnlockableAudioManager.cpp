/*
 * Subscribes to a pad's PreUnlocked event and plays the audio at this object's transform when it
 * is raised.
 */
#include "progression/UnlockableAudioManager.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UnlockableAudioManager::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        // The subscribed pad is kept apart from the public field, so destruction unsubscribes from
        // the right one even if that field is reassigned later.
        subscribed_ = u;
        u->PreUnlocked.Add(this, &UnlockableAudioManager::OnPreUnlocked);
    }
}

void UnlockableAudioManager::OnDestroyed() {
    if (Unlockable* u = subscribed_.Get())
        u->PreUnlocked.Remove(this, &UnlockableAudioManager::OnPreUnlocked);
    subscribed_.Reset();
}

void UnlockableAudioManager::OnPreUnlocked(Unlockable*) {
    if (unlockedAudio) unlockedAudio->PlayStatic3D(&transform());
}

}  // namespace bistro::progression
