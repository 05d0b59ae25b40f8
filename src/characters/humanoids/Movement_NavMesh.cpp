#include "characters/humanoids/Movement_NavMesh.h"

#include "characters/humanoids/Turning.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::characters {

using namespace bistro::platform;

void Movement_NavMesh::SetLinearSpeed(float speed) {
    Movement::SetLinearSpeed(speed);
    agent_.ApplySpeed(linearSpeed);
}

bool Movement_NavMesh::IsMoving() {
    return canMove_ && agent_.IsWalking();
}

void Movement_NavMesh::LookAt(glm::vec3 point) {
    const glm::vec3 d = point - transform().position();
    if (glm::length(d) > 0.0f) transform().SetRotation(Math::LookRotation(d, glm::vec3(0, 1, 0)));
}

void Movement_NavMesh::GradualLookAt(glm::vec3 point) {
    Transform& t = transform();
    const float limit = angularSpeed * app().time().unscaledDeltaTime;
    t.SetRotation(Turning::Step(t.rotation(), point - t.position(), limit));
}

void Movement_NavMesh::TeleportToPosition(glm::vec3 point) {
    // Without an agent there is nothing to keep on the mesh; with one, a point too far off
    // the mesh is refused by the agent and the character stays put.
    if (agent_.Agent()) {
        agent_.Warp(point);
    } else {
        transform().SetPosition(point);
    }
}

void Movement_NavMesh::SetDestination(glm::vec3 point) {
    agent_.SetDestination(point, canMove_);
}

void Movement_NavMesh::OnFirstActivated() {
    agent_.Setup(angularSpeed, avoidancePriorityRange, linearSpeed);
}

}  // namespace bistro::characters
