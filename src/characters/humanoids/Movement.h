#pragma once
// Base of the ways a character moves: a speed in units per second, a turning speed in
// degrees per second, a switch that freezes the character, and the share of the speed in
// use (the joystick writes its deflection there). Each kind decides how it moves.
//
// The class-wide speed multiplier is a factor in every kind's speed formula, kept per
// application; nothing in the game changes it from 1, but tests and tools may.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/physics/RigidBody.h"

namespace bistro::characters {

class Movement : public platform::Component {
public:
    platform::Event<> SpeedChanged;  // after every write of LinearSpeed

    float linearSpeed = 3.5f;     // units per second (m/s) [Limit: >= 0]
    float angularSpeed = 720.0f;  // degrees per second [Limit: >= 0]

    static float SpeedMultiplier();
    static void SetSpeedMultiplier(float multiplier);

    virtual float LinearSpeed() const { return linearSpeed; }
    // Stores the speed and raises SpeedChanged; the navigation kinds then pass it on.
    virtual void SetLinearSpeed(float speed);
    virtual bool IsMoving() = 0;
    // A unit vector, or zero when standing.
    virtual glm::vec3 Direction() = 0;
    void OnCreated() override;
    // Faces `point` at once (world up).
    virtual void LookAt(glm::vec3 point);
    // One turning step toward `point`; call it every frame until aligned.
    virtual void GradualLookAt(glm::vec3 point);
    virtual void TeleportToPosition(glm::vec3 point);

    bool CanMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }
    float LinearSpeedRatio() const { return linearSpeedRatio_; }
    void SetLinearSpeedRatio(float ratio) { linearSpeedRatio_ = ratio; }
    platform::RigidBody* Body() const { return body_.Get(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("linearSpeed", &Movement::linearSpeed);
        b.Field("angularSpeed", &Movement::angularSpeed);
        b.Rule("linearSpeed", "must be 0 or more",
               [](const Movement& m) { return m.linearSpeed >= 0.0f; });
        b.Rule("angularSpeed", "must be 0 or more",
               [](const Movement& m) { return m.angularSpeed >= 0.0f; });
    }

protected:
    // The transform the body turns: the body's object, or this one without a body.
    platform::Transform& BodyTransform() const;
    // Zero horizontal and angular velocity, vertical kept: nothing but this movement may
    // push the character.
    void StopBody() const;

    platform::Ref<platform::RigidBody> body_;
    bool canMove_ = true;
    float linearSpeedRatio_ = 1.0f;
};

}  // namespace bistro::characters
