/*
 * Forwards the unlock events of one pad to call lists set on the component. Creation finds the pad
 * and subscribes, first activation reports the present state, and destruction unsubscribes.
 */
#include "progression/UnlockableUnlockedListener.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UnlockableUnlockedListener::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        // Remembers the pad actually subscribed to, so that OnDestroyed unsubscribes from that one
        // even if the public field has been pointed elsewhere since.
        subscribed_ = u;
        u->PreUnlocked.Add(this, &UnlockableUnlockedListener::OnPreUnlocked);
        u->Unlocked.Add(this, &UnlockableUnlockedListener::OnUnlocked);
    }
}

void UnlockableUnlockedListener::OnFirstActivated() {
    if (const Unlockable* u = unlockable.Get()) onState.Invoke(u->IsUnlocked());
}

void UnlockableUnlockedListener::OnDestroyed() {
    if (Unlockable* u = subscribed_.Get()) {
        u->PreUnlocked.Remove(this, &UnlockableUnlockedListener::OnPreUnlocked);
        u->Unlocked.Remove(this, &UnlockableUnlockedListener::OnUnlocked);
    }
    subscribed_.Reset();
}

void UnlockableUnlockedListener::OnPreUnlocked(Unlockable*) {
    onPreUnlocked.Invoke();
}

void UnlockableUnlockedListener::OnUnlocked(Unlockable*) {
    // onUnlocked runs before onState, so state handlers have the last word.
    onUnlocked.Invoke();
    onState.Invoke(true);
}

}  // namespace bistro::progression
