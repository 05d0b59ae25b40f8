#pragma once
#include <glm/glm.hpp>

namespace bistro::frame {

struct GeometricFormula {
    // The quadratic Bezier point through p0, p1 (control) and p2 at t clamped to [0, 1].
    static glm::vec3 BezierFromula(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
};

}  // namespace bistro::frame
