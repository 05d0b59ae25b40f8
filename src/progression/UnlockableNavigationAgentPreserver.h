#pragma once
// Keeps the navigation agents inside a locked pad's content switched off until the pad's
// content has appeared: an agent placed on a part of the floor that is not walkable yet
// would be snapped away from where the designer put it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/nav/NavMeshAgent.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableNavigationAgentPreserver : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableNavigationAgentPreserver";

    // Empty: the Unlockable on this object or its nearest parent.
    platform::Ref<Unlockable> unlockable;

    const std::vector<platform::Ref<platform::NavMeshAgent>>& Agents() const { return agents_; }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockableNavigationAgentPreserver::unlockable);
    }

private:
    void OnUnlocked(Unlockable* u);
    void SetAgentsActive(bool active);

    std::vector<platform::Ref<platform::NavMeshAgent>> agents_;
    platform::ListenId unlocked_;
};

}  // namespace bistro::progression
