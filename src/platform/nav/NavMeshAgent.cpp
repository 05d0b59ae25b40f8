/*
 * Forwards an agent's commands to the application's NavigationSystem, and registers or unregisters
 * the agent there as the component is enabled, disabled or destroyed.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"

namespace bistro::platform {

bool NavMeshAgent::SetDestination(glm::vec3 point) {
    return NavigationSystem::Of(app()).SetDestination(*this, point);
}

void NavMeshAgent::ResetPath() {
    NavigationSystem::Of(app()).ResetPath(*this);
}

void NavMeshAgent::Move(glm::vec3 offset) {
    NavigationSystem::Of(app()).Move(*this, offset);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    return NavigationSystem::Of(app()).Warp(*this, position);
}

// Pending has no path to measure yet, so it takes the straight line from the transform. Halted
// measures from the position last written, and the walking states return the stored remaining_.
float NavMeshAgent::remainingDistance() const {
    switch (motion_) {
        case Motion::Idle:
            return 0.0f;
        case Motion::Pending:
            return glm::distance(transform().position(), destination_);
        case Motion::Halted:
            return glm::distance(shown_, destination_);
        default:
            return remaining_;
    }
}

void NavMeshAgent::OnEnabled() {
    NavigationSystem::Of(app()).Register(*this);
}

void NavMeshAgent::OnDisabled() {
    // The system is looked up and tested here, because without one there is nothing to unregister
    // from.
    if (NavigationSystem* s = app().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

void NavMeshAgent::OnDestroyed() {
    if (NavigationSystem* s = app().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

}  // namespace bistro::platform
