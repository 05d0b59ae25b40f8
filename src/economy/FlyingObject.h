#pragma once
// A pooled effect that flies through the world from one point to another along an arc that
// leans to a random side, then calls back and returns to its pool.
#include <functional>
#include <glm/glm.hpp>

#include "economy/PooledFlight.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class FlyingObject : public PooledFlight {
public:
    static constexpr const char* kClassName = "FlyingObject";

    float duration = 0.5f;  // seconds of game time [Limit: >= 0]
    platform::AnimationCurve flyCurve =
        platform::AnimationCurve::Linear(0, 0, 1, 1);  // share of the way [Limit: 0..1]
    platform::AnimationCurve scaleCurve =
        platform::AnimationCurve::Constant(0, 1, 1);  // uniform scale [Limit: none]
    // by share of the duration [Limit: none]
    platform::AnimationCurve heightCurve;  // lift, times heightMultiplier
    // degrees [Limit: x <= y]
    glm::vec2 heightOffsetAngleRange{0.0f};  // degrees the arc leans about the flight line
    float heightMultiplier = 1.0f;           // m of lift per unit of heightCurve [Limit: none]

    // An activated instance of `poolTemplate` flying from `start` to `end` (world).
    static FlyingObject* Create(FlyingObject* poolTemplate, glm::vec3 start, glm::vec3 end,
                                std::function<void()> onTargetReached);

    void StartFlight(glm::vec3 start, glm::vec3 end);

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("duration", &FlyingObject::duration);
        b.Field("flyCurve", &FlyingObject::flyCurve);
        b.Field("scaleCurve", &FlyingObject::scaleCurve);
        b.Field("heightCurve", &FlyingObject::heightCurve);
        b.Field("heightOffsetAngleRange", &FlyingObject::heightOffsetAngleRange);
        b.Field("heightMultiplier", &FlyingObject::heightMultiplier);
        b.Rule("duration", "must not be negative",
               [](const FlyingObject& f) { return f.duration >= 0; });
        b.Rule("heightOffsetAngleRange", "x must not exceed y", [](const FlyingObject& f) {
            return f.heightOffsetAngleRange.x <= f.heightOffsetAngleRange.y;
        });
    }

private:
    bool Step() override;

    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
    float angle_ = 0.0f;
    double startTime_ = 0.0;
};

}  // namespace bistro::economy
