/*
 * Collects the agents below this object once, then switches them off until the pad raises
 * Unlocked. If the pad is missing or already unlocked, they are left as they are.
 */
#include "progression/UnlockableNavigationAgentPreserver.h"

#include "platform/core/SceneObject.h"

namespace bistro::progression {

void UnlockableNavigationAgentPreserver::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    for (platform::NavMeshAgent* agent :
         sceneObject().GetComponentsInChildren<platform::NavMeshAgent>(true)) {
        // Agents added later are not in this list and so are not switched.
        agents_.emplace_back(agent);
    }
    Unlockable* u = unlockable.Get();
    if (!u || u->IsUnlocked()) return;
    SetAgentsActive(false);
    unlocked_ = Listen(u->Unlocked, &UnlockableNavigationAgentPreserver::OnUnlocked);
}

void UnlockableNavigationAgentPreserver::OnUnlocked(Unlockable* u) {
    if (u) Unlisten(unlocked_);
    SetAgentsActive(true);
}

void UnlockableNavigationAgentPreserver::SetAgentsActive(bool active) {
    for (const auto& ref : agents_) {
        // Switches the agent's whole object, not just the agent component; handles that no longer
        // resolve are skipped.
        if (platform::NavMeshAgent* agent = ref.Get()) agent->sceneObject().SetActive(active);
    }
}

}  // namespace bistro::progression
