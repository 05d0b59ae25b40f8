/*
 * Moves a body's object once per Integrate call and registers the body with the physics world
 * while it is enabled; without a world, both hooks do nothing.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace bistro::platform {

glm::vec3 RigidBody::position() const {
    return transform().position();
}
glm::quat RigidBody::rotation() const {
    return transform().rotation();
}

void RigidBody::OnEnabled() {
    if (PhysicsWorld* world = app().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void RigidBody::OnDisabled() {
    if (PhysicsWorld* world = app().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

void RigidBody::Integrate(float dt, float gravity) {
    // Gravity is applied before the move: from rest, dt 0.02 and gravity 9.81 give velocity.y
    // -0.1962 and a move of -0.003924 in this same step.
    if (!isKinematic && useGravity) velocity.y -= gravity * dt;
    Transform& t = transform();
    if (pendingPosition_) {
        t.SetPosition(*pendingPosition_);
        pendingPosition_.reset();
    } else if (velocity != glm::vec3(0.0f)) {
        t.SetPosition(t.position() + velocity * dt);
    }
    if (pendingRotation_) {
        t.SetRotation(*pendingRotation_);
        pendingRotation_.reset();
    } else if (const float speed = glm::length(angularVelocity); speed > 0.0f) {
        // Multiplying on the left turns about world axes; normalising keeps rounding errors from
        // building up over many steps.
        const glm::quat turn = glm::angleAxis(glm::radians(speed * dt), angularVelocity / speed);
        t.SetRotation(glm::normalize(turn * t.rotation()));
    }
}

}  // namespace bistro::platform
