/*
 * Draws numbers and directions from the one seeded engine, so each draw shifts all later results.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace bistro::platform {

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, which leaves the sequence where it was; the
    // distribution itself needs min <= max.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed interval: draw in [0, 1] on a fine integer grid.
    constexpr std::uint32_t kSteps = 1u << 24;
    // Both ends count: k = 0 gives min and k = kSteps gives the factor 1. A float holds every
    // integer up to 2^24 exactly.
    auto k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
    return min + (max - min) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

double Random::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        glm::vec3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        float l = glm::length(v);
        // Points outside the ball are redrawn, since keeping the cube's corners would favour
        // diagonals; tiny lengths are redrawn because they divide badly.
        if (l > 1e-4f && l <= 1.0f) return v / l;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: 0.125
    // becomes radius 0.5, which encloses an eighth of the ball.
    return OnUnitSphere() * std::cbrt(Value01());
}

}  // namespace bistro::platform
