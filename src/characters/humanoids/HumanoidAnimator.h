#pragma once
// Drives the worn model's animator from the character's movement, after the frame's
// walking is done: "Running" is whether it moves, "RunSpeed" the run cycle's rate. A light
// joystick deflection still plays the cycle at 0.8 of its base rate.
#include "characters/humanoids/HumanoidComponent.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class HumanoidAnimator : public HumanoidComponent {
public:
    static constexpr const char* kClassName = "HumanoidAnimator";
    static constexpr const char* kRunning = "Running";
    static constexpr const char* kRunSpeed = "RunSpeed";

    // run animation rate per m/s of walking speed [Limit: >= 0]
    float runAnimationSpeedPerUnitSpeed = 0.3f;

    virtual float RunAnimationSpeedPerUnitSpeed() const { return runAnimationSpeedPerUnitSpeed; }

    // In the late hooks: after the navigation update has moved the characters, so
    // "Running" turns false in the frame the character arrives.
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        HumanoidComponent::Describe(b);
        b.Field("runAnimationSpeedPerUnitSpeed", &HumanoidAnimator::runAnimationSpeedPerUnitSpeed);
    }
};

}  // namespace bistro::characters
