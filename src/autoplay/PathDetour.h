#pragma once
// A walk that keeps out of some boxes on the floor: a shelf hands its items to anyone in its
// zone, walking past included, so a player who wants none of them goes round the zone.
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::autoplay {

// How far the walker's centre keeps from a box it avoids: its body's radius and a margin.
inline constexpr float kKeepOutClearance = 0.5f;  // metres [Limit: > 0]

// Whether the floor segment a-b passes through `box` grown by `grow` on every side (x and z
// only).
bool CrossesBox(glm::vec3 a, glm::vec3 b, const platform::Aabb& box, float grow);

// `path` (corners from start to end over the navigation mesh) bent round each box it runs
// through, by the shortest way past a corner of the grown box. A box holding either end is
// walked through (there is no way round it), and so is one the mesh offers no way round.
std::vector<glm::vec3> DetourAround(platform::Application& app, std::vector<glm::vec3> path,
                                    const std::vector<platform::Aabb>& boxes);

}  // namespace bistro::autoplay
