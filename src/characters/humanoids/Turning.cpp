/*
 * Turns a rotation by a capped angle toward a direction and measures angles between vectors,
 * holding no state between calls.
 */
#include "characters/humanoids/Turning.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace bistro::characters {

namespace {
constexpr float kAlignedCosine = 0.999999f;
constexpr float kMinDirectionLength = 1e-12f;
constexpr float kMinLengthProduct = 1e-15f;
}  // namespace

glm::quat Turning::Step(glm::quat current, glm::vec3 direction, float maxDegrees) {
    if (glm::length(direction) < kMinDirectionLength) return current;
    const glm::quat target = platform::Math::LookRotation(direction, glm::vec3(0, 1, 0));
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
    // acos out of its domain.
    const float c = std::min(std::abs(glm::dot(current, target)), 1.0f);
    if (c > kAlignedCosine) return target;
    // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90 degrees, so
    // maxDegrees 30 moves a third of the way.
    const float angle = glm::degrees(2.0f * std::acos(c));
    if (angle == 0.0f) return current;
    // glm::slerp takes the short way round (q and -q are one rotation), as the angle above
    // assumes.
    return glm::slerp(current, target, std::min(1.0f, maxDegrees / angle));
}

float Turning::Angle(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kMinLengthProduct) return 0.0f;
    const float c = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

}  // namespace bistro::characters
