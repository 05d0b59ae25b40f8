#pragma once
// A character that walks by paths on the navigation mesh (customers, workers, chefs): its
// NavMeshAgent does the walking, and physics never pushes it.
#include <glm/glm.hpp>

#include "characters/humanoids/INavMeshMovement.h"
#include "characters/humanoids/Movement.h"
#include "characters/humanoids/NavAgentLink.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class Movement_NavMesh : public Movement, public INavMeshMovement {
public:
    static constexpr const char* kClassName = "Movement_NavMesh";

    AvoidancePriorityRange avoidancePriorityRange;

    Movement_NavMesh() : agent_(*this) {}

    platform::NavMeshAgent* Agent() { return agent_.Agent(); }

    void SetLinearSpeed(float speed) override;
    // False when it may not move or its agent is off; true while it is not exactly on its
    // destination, and on it while the path there is still being worked out.
    bool IsMoving() override;
    glm::vec3 Direction() override { return agent_.PathDirection(); }
    void LookAt(glm::vec3 point) override;
    void GradualLookAt(glm::vec3 point) override;
    void TeleportToPosition(glm::vec3 point) override;
    // The agent is switched on exactly when the character may move; a point within
    // sqrt(0.05) of the current destination changes nothing.
    void SetDestination(glm::vec3 point) override;
    platform::Component& MovementComponent() override { return *this; }

    void OnFirstActivated() override;
    void PhysicsStep() override { StopBody(); }

    template <class B>
    static void Describe(B& b) {
        Movement::Describe(b);
        b.Field("avoidancePriorityRange", &Movement_NavMesh::avoidancePriorityRange);
        b.Rule("avoidancePriorityRange", "must be min <= max within 0..99",
               [](const Movement_NavMesh& m) { return m.avoidancePriorityRange.IsValid(); });
    }

private:
    NavAgentLink agent_;
};

}  // namespace bistro::characters
