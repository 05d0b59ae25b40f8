/*
 * Forwards a pad's unlock signals to call lists set up in the scene. Creation finds the pad and
 * subscribes; first activation reports the present state, and later signals report the change.
 */
#include "progression/UnlockableUnlockedListener.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UnlockableUnlockedListener::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        Listen(u->PreUnlocked, &UnlockableUnlockedListener::OnPreUnlocked);
        Listen(u->Unlocked, &UnlockableUnlockedListener::OnUnlocked);
    }
}

void UnlockableUnlockedListener::OnFirstActivated() {
    if (const Unlockable* u = unlockable.Get()) onState.Invoke(u->IsUnlocked());
}

void UnlockableUnlockedListener::OnPreUnlocked(Unlockable*) {
    onPreUnlocked.Invoke();
}

void UnlockableUnlockedListener::OnUnlocked(Unlockable*) {
    // Calls on onUnlocked run before those on onState, so the state calls have the last word on
    // anything both touch.
    onUnlocked.Invoke();
    onState.Invoke(true);
}

}  // namespace bistro::progression
