#pragma once
// An axis-aligned rectangle of the interface in screen pixels (origin bottom-left, y up).
#include <glm/glm.hpp>

namespace bistro::platform {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges included.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace bistro::platform
