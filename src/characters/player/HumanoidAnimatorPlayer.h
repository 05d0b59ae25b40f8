#pragma once
// The cook's animation driver: the skates add speed but not stride, so the run cycle's
// rate per unit of speed is divided by the skates' factor.
#include "characters/humanoids/HumanoidAnimator.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class PlayerSpeedBoost;

class HumanoidAnimatorPlayer : public HumanoidAnimator {
public:
    static constexpr const char* kClassName = "HumanoidAnimatorPlayer";

    float RunAnimationSpeedPerUnitSpeed() const override;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        HumanoidAnimator::Describe(b);
    }

private:
    platform::Ref<PlayerSpeedBoost> speedBoost_;
};

}  // namespace bistro::characters
