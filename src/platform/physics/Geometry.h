#pragma once
// Exact overlap and ray tests between world shapes. Touching counts as overlapping.
#include <optional>

#include "platform/physics/WorldShape.h"

namespace bistro::platform::Geometry {

glm::vec3 ClosestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);
float SegmentSegmentDistanceSq(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2);
// The point of an oriented box (kind Box) nearest to p; p itself when inside.
glm::vec3 ClosestPointOnBox(glm::vec3 p, const WorldShape& box);
float SegmentBoxDistanceSq(glm::vec3 a, glm::vec3 b, const WorldShape& box);
// True when the segment a..b comes within radius of the box.
bool SegmentNearBox(glm::vec3 a, glm::vec3 b, const WorldShape& box, float radius);
// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& x, const WorldShape& y);

bool Overlap(const WorldShape& x, const WorldShape& y);

struct RayShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// direction must be unit length. A ray that starts inside a shape does not hit it,
// so a cast from within a volume reports what lies beyond.
std::optional<RayShapeHit> Ray(const WorldShape& shape, glm::vec3 origin, glm::vec3 direction,
                               float maxDistance);

// Slab test against a world-aligned box: true when the ray enters it within maxDistance
// (also when it starts inside).
bool RayTouchesAabb(const Aabb& box, glm::vec3 origin, glm::vec3 inverseDirection,
                    float maxDistance);

}  // namespace bistro::platform::Geometry
