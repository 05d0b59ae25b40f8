/*
 * Holds the behaviour that kinds of movement share: storing the speed, turning, teleporting and
 * braking the body. OnCreated caches the rigid body in a handle, and BodyTransform and StopBody
 * look through that handle at each call, so both cope with a body that is absent or gone.
 */
#include "characters/humanoids/Movement.h"

#include "characters/humanoids/Turning.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/RigidBody.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
struct Statics {
    float speedMultiplier = 1.0f;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

float Movement::SpeedMultiplier() {
    return S().speedMultiplier;
}

void Movement::SetSpeedMultiplier(float multiplier) {
    S().speedMultiplier = multiplier;
}

void Movement::SetLinearSpeed(float speed) {
    linearSpeed = speed;
    // Raised after the store, so a handler that reads the speed sees the new value; it fires even
    // when the value is unchanged.
    SpeedChanged.Raise();
}

void Movement::OnCreated() {
    body_ = GetComponent<RigidBody>();
}

Transform& Movement::BodyTransform() const {
    RigidBody* body = body_.Get();
    return body ? body->transform() : transform();
}

void Movement::StopBody() const {
    if (RigidBody* body = body_.Get()) {
        body->velocity = glm::vec3(0.0f, body->velocity.y, 0.0f);
        body->angularVelocity = glm::vec3(0.0f);
    }
}

void Movement::LookAt(glm::vec3 point) {
    Transform& t = BodyTransform();
    const glm::vec3 d = point - t.position();
    // A point exactly at the position gives no direction to look along, so the rotation is left as
    // it was.
    if (glm::length(d) > 0.0f) t.SetRotation(Math::LookRotation(d, glm::vec3(0, 1, 0)));
}

void Movement::GradualLookAt(glm::vec3 point) {
    Transform& t = BodyTransform();
    // Largest turn for this frame in degrees: 720 per second over 0.02 s allows 14.4.
    const float limit = angularSpeed * app().time().unscaledDeltaTime;
    t.SetRotation(Turning::Step(t.rotation(), point - t.position(), limit));
}

void Movement::TeleportToPosition(glm::vec3 point) {
    transform().SetPosition(point);
}

}  // namespace bistro::characters
