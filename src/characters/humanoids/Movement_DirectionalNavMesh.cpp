/*
 * Drives one navigation agent in two ways, chosen by mode_. In directional mode the joystick link
 * fills in direction and ratio, and Update moves the agent by them and turns the transform. In
 * path mode SetDestination hands a point to the agent link and Update does nothing.
 * OnFirstActivated sets the agent up and brings the joystick connection in line with the mode.
 */
#include "characters/humanoids/Movement_DirectionalNavMesh.h"

#include "characters/humanoids/Turning.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace bistro::characters {

using namespace bistro::platform;

void Movement_DirectionalNavMesh::SetMode(ModeEnum mode) {
    // Cleared here because SetInputConnected returns early, leaving the direction alone, when the
    // connection already matches the mode.
    movementDirection_ = glm::vec3(0.0f);
    mode_ = mode;
    agent_.ResetPath();
    SetInputConnected(mode == ModeEnum::directional);
}

void Movement_DirectionalNavMesh::SetInputConnected(bool connected) {
    joystick_.SetSteering(connected, inputProvider, movementDirection_, linearSpeedRatio_);
}

void Movement_DirectionalNavMesh::SetLinearSpeed(float speed) {
    Movement::SetLinearSpeed(speed);
    agent_.ApplySpeed(linearSpeed);
}

bool Movement_DirectionalNavMesh::IsMoving() {
    if (!canMove_) return false;
    if (mode_ == ModeEnum::path) return agent_.IsWalking();
    return movementDirection_ != glm::vec3(0.0f);
}

glm::vec3 Movement_DirectionalNavMesh::Direction() {
    return mode_ == ModeEnum::path ? agent_.PathDirection() : movementDirection_;
}

void Movement_DirectionalNavMesh::LookAt(glm::vec3 point) {
    const glm::vec3 d = point - transform().position();
    if (glm::length(d) > 0.0f) transform().SetRotation(Math::LookRotation(d, glm::vec3(0, 1, 0)));
}

void Movement_DirectionalNavMesh::GradualLookAt(glm::vec3 point) {
    NavMeshAgent* agent = agent_.Agent();
    // Remembered so that the last line restores the earlier setting; an agent that was not turning
    // itself does not start to.
    const bool agentTurns = agent && agent->updateRotation;
    if (agent) agent->updateRotation = false;
    Transform& t = transform();
    const float limit = angularSpeed * app().time().deltaTime;
    t.SetRotation(Turning::Step(t.rotation(), point - t.position(), limit));
    if (agent) agent->updateRotation = agentTurns;
}

void Movement_DirectionalNavMesh::TeleportToPosition(glm::vec3 point) {
    if (agent_.Agent()) {
        agent_.Warp(point);
    } else {
        transform().SetPosition(point);
    }
}

void Movement_DirectionalNavMesh::SetDestination(glm::vec3 point) {
    // A point given in directional mode is dropped, not kept for later. Switch to path first and
    // then set the destination, since SetMode also clears the path.
    if (mode_ != ModeEnum::path) return;
    agent_.SetDestination(point, canMove_);
}

void Movement_DirectionalNavMesh::OnFirstActivated() {
    agent_.Setup(angularSpeed, avoidancePriorityRange, linearSpeed);
    // Does nothing if an earlier SetMode call already left the connection in the right state.
    SetInputConnected(mode_ == ModeEnum::directional);
}

void Movement_DirectionalNavMesh::Update() {
    if (mode_ != ModeEnum::directional || !IsMoving()) return;
    const float dt = app().time().deltaTime;
    const float speed = linearSpeed * SpeedMultiplier() * linearSpeedRatio_;
    // At speed 3.5 with both factors at 1, a frame of 0.02 s moves the agent 0.07 units. Without
    // an agent the character turns on the spot.
    if (NavMeshAgent* agent = agent_.Agent()) agent->Move(movementDirection_ * speed * dt);
    Transform& t = transform();
    t.SetRotation(Turning::Step(t.rotation(), movementDirection_, angularSpeed * dt));
}

}  // namespace bistro::characters
