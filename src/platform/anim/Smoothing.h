#pragma once
// Critically damped smoothing: a value glides toward a moving goal without overshooting,
// covering most of the distance in about `smoothTime` seconds. The caller keeps the
// velocity between calls (one per smoothed value) and passes the frame's duration.
//
// - smoothTime is clamped to at least 1e-4 s.
// - maxSpeed limits the speed (units per second); pass kNoSpeedLimit for none.
// - A frame of zero (or negative) duration changes nothing, velocity included.
// - The result never passes the goal: when it would, it lands on it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace bistro::platform {

namespace Smoothing {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
// Each of the four components is smoothed toward the goal taken in the current rotation's
// hemisphere (q and -q are the same rotation), then the result is renormalised. The
// velocity holds one rate per component (x, y, z, w).
glm::quat SmoothDamp(glm::quat current, glm::quat target, glm::quat& velocity, float smoothTime,
                     float deltaTime);

// Moves toward target by at most maxDelta (never past it).
float MoveTowards(float current, float target, float maxDelta);

}  // namespace Smoothing

}  // namespace bistro::platform
