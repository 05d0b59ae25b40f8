/*
 * Finds the world-space box of a sprite's quad by transforming its four corners and taking their
 * minimum and maximum, so rotation and scale are included.
 */
#include "platform/visual/SpriteRenderer.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Transform.h"

namespace bistro::platform {

Bounds SpriteRenderer::bounds() const {
    const glm::vec3 origin = transform().position();
    if (sprite.empty()) return {origin, glm::vec3(0.0f)};
    const glm::mat4& m = transform().localToWorldMatrix();
    const glm::vec2 h = size * 0.5f;
    glm::vec3 lo(0.0f), hi(0.0f);
    bool first = true;
    for (const glm::vec2 corner :
         {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y)}) {
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner.x, corner.y, 0.0f, 1.0f));
        // The first corner seeds both limits; starting from zero would stretch the box to the
        // world origin.
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace bistro::platform
