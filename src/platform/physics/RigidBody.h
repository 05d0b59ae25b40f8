#pragma once
// A rigid body: makes the colliders on its object and its children one moving body for
// trigger detection, and moves its object by its velocities at every physics step.
// There is no solid simulation: bodies pass through each other and through colliders.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/core/Component.h"

namespace bistro::platform {

class PhysicsWorld;

class RigidBody : public Component {
public:
    static constexpr const char* kClassName = "RigidBody";

    glm::vec3 velocity{0.0f};         // world units per second (m/s) [Limit: none]
    glm::vec3 angularVelocity{0.0f};  // degrees per second about the world axes [Limit: none]
    bool isKinematic = true;          // kinematic bodies ignore gravity
    bool useGravity = false;          // non-kinematic only: velocity.y loses 9.81 per second
    // Off: this body's colliders take part in no trigger pair; pairs it was in end with exits.
    bool detectCollisions = true;

    // Moves the object to p (world) at the next physics step, in place of that step's
    // velocity movement. The last call before the step wins.
    void MovePosition(glm::vec3 p) { pendingPosition_ = p; }
    // Turns the object to q (world) at the next physics step, in place of that step's
    // angular velocity turn.
    void MoveRotation(glm::quat q) { pendingRotation_ = q; }

    glm::vec3 position() const;
    glm::quat rotation() const;

    void OnEnabled() final;
    void OnDisabled() final;

    template <class B>
    static void Describe(B& b) {
        b.Field("velocity", &RigidBody::velocity);
        b.Field("angularVelocity", &RigidBody::angularVelocity);
        b.Field("isKinematic", &RigidBody::isKinematic);
        b.Field("useGravity", &RigidBody::useGravity);
        b.Field("detectCollisions", &RigidBody::detectCollisions);
    }

private:
    friend class PhysicsWorld;
    void Integrate(float dt, float gravity);

    std::optional<glm::vec3> pendingPosition_;
    std::optional<glm::quat> pendingRotation_;
    int physicsSlot_ = -1;
};

}  // namespace bistro::platform
