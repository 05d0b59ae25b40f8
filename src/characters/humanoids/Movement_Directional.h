#pragma once
// A joystick-steered physics body without navigation: at every physics step the body's
// velocity follows the joystick's direction, as long as ground lies ahead.
//
// The ground test probes `radius` ahead of the body with a ray straight down (from 1 unit
// above, 4 units long) against groundLayerMask. Where the straight direction finds no
// ground it tries directions turned about world up by +step, -step, +2 step, ... below
// stayOnGroundMaxAngle, and walks the first that finds ground at cos(angle) of the speed,
// so the character slides along a ledge instead of stopping dead. An empty mask skips
// the test; a mask with stayOnGroundMaxAngle <= 0 never finds ground.
#include <cstdint>
#include <glm/glm.hpp>

#include "characters/humanoids/JoystickLink.h"
#include "characters/humanoids/Movement.h"
#include "characters/input/DragInputProvider.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class Movement_Directional : public Movement {
public:
    static constexpr const char* kClassName = "Movement_Directional";

    float radius = 0.5f;  // probe distance ahead of the body, units (m) [Limit: >= 0]
    // layer bits [Limit: any]
    std::uint32_t groundLayerMask = 0;   // one bit per physics layer; 0 turns the test off
    float stayOnGroundStep = 15.0f;      // degrees [Limit: > 0 when the ground test can turn]
    float stayOnGroundMaxAngle = 90.0f;  // degrees; past 180 not tried [Limit: > 0 with a mask]
    DragInputProvider* inputProvider = nullptr;

    // Steered and free to move.
    bool IsMoving() override { return canMove_ && movementDirection_ != glm::vec3(0.0f); }
    glm::vec3 Direction() override { return movementDirection_; }
    void TeleportToPosition(glm::vec3 point) override;

    glm::vec3 MovementDirection() const { return movementDirection_; }
    void SetMovementDirection(glm::vec3 direction) { movementDirection_ = direction; }
    characters::DragInput* GetDragInput() { return joystick_.Input(inputProvider); }
    bool InputConnected() const { return joystick_.IsConnected(); }
    // Off: stops listening and stands still. Setting the current value does nothing.
    void SetInputConnected(bool connected);

    void OnFirstActivated() override;
    void PhysicsStep() override;

    template <class B>
    static void Describe(B& b) {
        Movement::Describe(b);
        b.Field("radius", &Movement_Directional::radius);
        b.Field("groundLayerMask", &Movement_Directional::groundLayerMask);
        b.Field("stayOnGroundStep", &Movement_Directional::stayOnGroundStep);
        b.Field("stayOnGroundMaxAngle", &Movement_Directional::stayOnGroundMaxAngle);
        b.Field("inputProvider", &Movement_Directional::inputProvider);
        // A step of 0 would try the same angle for ever.
        b.Rule("stayOnGroundStep", "must be above 0 when the ground test can turn",
               [](const Movement_Directional& m) {
                   return m.groundLayerMask == 0 || m.stayOnGroundMaxAngle <= 0.0f ||
                          m.stayOnGroundStep > 0.0f;
               });
    }

private:
    // The direction to walk and the accepted tilt in degrees; empty without ground.
    bool FindGround(glm::vec3& direction, float& tilt) const;

    glm::vec3 movementDirection_{0.0f};
    JoystickLink joystick_;
};

}  // namespace bistro::characters
