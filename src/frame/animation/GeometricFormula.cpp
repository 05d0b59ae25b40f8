/*
 * Evaluates a quadratic Bezier curve by repeated linear mixing.
 */
#include "frame/animation/GeometricFormula.h"

#include <algorithm>
#include <cmath>

namespace bistro::frame {

glm::vec3 GeometricFormula::BezierFromula(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    // Clamping alone would let NaN through, so it becomes 0 here, which yields p0.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}

}  // namespace bistro::frame
