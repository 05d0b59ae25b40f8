/*
 * Advances a value one frame toward a goal with a critically damped spring, and separately steps a
 * float by a fixed amount. The scalar and vector versions follow the same steps, bounding the
 * distance, decaying it and then checking for a pass beyond the goal. The quaternion version runs
 * the scalar one on each component. Nothing is stored here: progress lives in the velocity the
 * caller passes back in.
 */
#include "platform/anim/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace bistro::platform::Smoothing {

namespace {

constexpr float kMinSmoothTime = 1e-4f;

// The decay of a critically damped spring over x = omega * dt, by a polynomial that is
// accurate to well under one percent for the frame lengths a game sees and cheaper than exp.
float Decay(float x) {
    // At x = 1 this gives 1 / 2.715 = 0.3683, where exp(-1) is 0.3679.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Written as a negated test so that a NaN duration also returns here, before velocity is
    // touched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega * deltaTime);

    // Kept because target is moved below when the distance is clamped, while the overshoot test
    // needs the real goal.
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // From 0 toward 10 at rest, with smoothTime 0.5 and a 0.1 s frame: omega is 4, decay about
    // 0.670, temp -4, so velocity becomes about 10.7 and the result about 0.62.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;

    // The polynomial decay can carry the value past the goal on long frames.
    if ((goal - current) * (out - goal) > 0.0f) {
        out = goal;
        velocity = 0.0f;
    }
    return out;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega * deltaTime);

    const glm::vec3 goal = target;
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // With no speed limit maxChange is infinite, so the test fails and the vector is never scaled
    // by infinity.
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    target = current - change;

    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;

    if (glm::dot(goal - current, out - goal) > 0.0f) {
        out = goal;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

glm::quat SmoothDamp(glm::quat current, glm::quat target, glm::quat& velocity, float smoothTime,
                     float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Without the flip, components would run the long way round to the same rotation.
    if (glm::dot(current, target) < 0.0f) target = -target;
    glm::quat out;
    for (int i = 0; i < 4; ++i) {
        out[i] =
            SmoothDamp(current[i], target[i], velocity[i], smoothTime, kNoSpeedLimit, deltaTime);
    }
    const float length = glm::length(out);
    return length > 0.0f ? out / length : target;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the movement exactly: from 9.5 toward 10 with a step of 1 gives
    // 10, not 10.5.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace bistro::platform::Smoothing
