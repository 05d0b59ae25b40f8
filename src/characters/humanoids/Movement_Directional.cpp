/*
 * Turns the steering direction into a horizontal body velocity at each physics step. The joystick
 * link writes the direction and ratio fields; PhysicsStep reads them, asks FindGround for a
 * direction that has ground ahead and sets the velocity from it. Facing is worked out separately,
 * so a character with no ground ahead stands still but keeps turning.
 */
#include "characters/humanoids/Movement_Directional.h"

#include <cmath>

#include "characters/humanoids/Turning.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
constexpr float kProbeHeight = 1.0f;
constexpr float kProbeLength = 4.0f;
}  // namespace

void Movement_Directional::TeleportToPosition(glm::vec3 point) {
    transform().SetPosition(point);
}

void Movement_Directional::SetInputConnected(bool connected) {
    joystick_.SetSteering(connected, inputProvider, movementDirection_, linearSpeedRatio_);
}

void Movement_Directional::OnFirstActivated() {
    SetInputConnected(true);
}

bool Movement_Directional::FindGround(glm::vec3& direction, float& tilt) const {
    // The outputs change again only when a probe succeeds, so after a false return they still hold
    // these values and the caller must go by the result.
    direction = movementDirection_;
    tilt = 0.0f;
    if (groundLayerMask == 0) return true;
    if (stayOnGroundMaxAngle <= 0.0f) return false;
    const PhysicsWorld& world = PhysicsWorld::Of(app());
    const glm::vec3 origin = BodyTransform().position();
    auto probe = [&](float angle) {
        const glm::vec3 d = Math::AngleAxis(angle, glm::vec3(0, 1, 0)) * movementDirection_;
        // For a unit direction, a radius of 0.5 and a body at height 0, the ray starts half a unit
        // ahead at height 1 and ends at height -3.
        const glm::vec3 from = origin + d * radius + glm::vec3(0, kProbeHeight, 0);
        if (!world.Raycast(from, glm::vec3(0, -1, 0), kProbeLength, groundLayerMask)) return false;
        direction = d;
        tilt = std::abs(angle);
        return true;
    };
    if (probe(0.0f)) return true;
    // The negated comparison also turns away a NaN step.
    if (!(stayOnGroundStep > 0.0f)) return false;
    for (int k = 1;; ++k) {
        // With a step of 15 and a maximum of 90 the angles are 15, 30, 45, 60 and 75, each tried
        // on the positive side first; 90 itself is left out.
        const float angle = stayOnGroundStep * static_cast<float>(k);
        // Past half a turn every direction has been tried already (and a huge maximum
        // would never end the search).
        if (!(angle < stayOnGroundMaxAngle) || angle > 180.0f) return false;
        if (probe(angle) || probe(-angle)) return true;
    }
}

void Movement_Directional::PhysicsStep() {
    RigidBody* body = body_.Get();
    if (!canMove_ || movementDirection_ == glm::vec3(0.0f)) {
        // StopBody does nothing without a body, so this branch can come before the null check.
        StopBody();
        return;
    }
    if (!body) return;

    glm::vec3 direction(0.0f);
    float tilt = 0.0f;
    glm::vec3 horizontal(0.0f);
    if (FindGround(direction, tilt)) {
        const float speed = linearSpeed * SpeedMultiplier() * linearSpeedRatio_;
        // At a tilt of 60 degrees the cosine is 0.5, so a speed of 3.5 becomes 1.75 along the bent
        // direction.
        horizontal = direction * speed * std::cos(glm::radians(tilt));
    }
    // The vertical part stays with physics, so the character can still fall; without ground the
    // horizontal part is zero.
    body->velocity = glm::vec3(horizontal.x, body->velocity.y, horizontal.z);

    // Toward the joystick's own direction, not the bent one: the character looks where
    // the player steers while it slides along the ledge.
    Transform& t = BodyTransform();
    const float limit = angularSpeed * app().time().unscaledDeltaTime;
    t.SetRotation(Turning::Step(t.rotation(), movementDirection_, limit));
}

}  // namespace bistro::characters
