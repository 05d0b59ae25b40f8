#include "characters/humanoids/NavAgentLink.h"

#include "characters/humanoids/Movement.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/nav/NavMeshAgent.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
constexpr float kMinDirectionLength = 1e-5f;

float DistSq(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

NavMeshAgent* NavAgentLink::Agent() {
    if (!initialized_) {
        initialized_ = true;
        agent_ = owner_->GetComponent<NavMeshAgent>();
    }
    return agent_.Get();
}

void NavAgentLink::Setup(float angularSpeed, AvoidancePriorityRange range, float linearSpeed) {
    if (NavMeshAgent* agent = Agent()) {
        agent->angularSpeed = angularSpeed;
        agent->avoidancePriority = owner_->app().random().RangeInclusive(range.min, range.max);
    }
    ApplySpeed(linearSpeed);
}

void NavAgentLink::ApplySpeed(float linearSpeed) {
    NavMeshAgent* agent = Agent();
    if (!agent) return;
    // The multiplier is folded in at the time of the call, so a later change to it does not alter
    // the speed set here.
    agent->speed = linearSpeed * Movement::SpeedMultiplier();
    agent->acceleration = agent->speed * agent->speed;
}

void NavAgentLink::SetDestination(glm::vec3 point, bool canMove) {
    NavMeshAgent* agent = Agent();
    if (!agent) return;
    agent->SetEnabled(canMove);
    // Against the point last given, not the mesh point it was taken to: a point off the mesh
    // (a holder on a table) given again would otherwise plan anew every frame, and the agent
    // would creep toward it and never stand on its destination.
    if (DistSq(point, agent->requestedDestination()) > kSameDestinationSq)
        agent->SetDestination(point);
}

bool NavAgentLink::IsWalking() {
    NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled()) return false;
    if (DistSq(owner_->transform().position(), agent->destination()) >= kOnDestinationSq)
        return true;
    return agent->pathPending();
}

glm::vec3 NavAgentLink::PathDirection() {
    NavMeshAgent* agent = Agent();
    if (!agent) return glm::vec3(0.0f);
    // This is the straight line to the destination, not the next corner of the path.
    const glm::vec3 d = agent->destination() - owner_->transform().position();
    const float length = glm::length(d);
    return length > kMinDirectionLength ? d / length : glm::vec3(0.0f);
}

void NavAgentLink::ResetPath() {
    if (NavMeshAgent* agent = Agent()) agent->ResetPath();
}

bool NavAgentLink::Warp(glm::vec3 point) {
    NavMeshAgent* agent = Agent();
    if (!agent) return false;
    return agent->Warp(point);
}

}  // namespace bistro::characters
