#pragma once
// An axis-aligned box in world space.
#include <glm/vec3.hpp>

namespace bistro::platform {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};  // full extent along each axis
};

}  // namespace bistro::platform
