#pragma once
// Collider shapes in world space, as the narrow phase and the queries see them.
// Units are metres. A collider describes its shape locally (LocalShape); the world
// shape follows the object's world matrix including scale.
#include <glm/glm.hpp>

namespace bistro::platform {

enum class ShapeKind { Box, Sphere, Capsule };

// World-aligned bounding box; min <= max on every axis for a valid box.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

// A collider's shape in its object's local space.
struct LocalShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: total length including both caps
    int direction = 1;     // capsule axis: 0 = x, 1 = y, 2 = z
    bool operator==(const LocalShape&) const = default;
};

// A box is an oriented box (center, orthonormal axes, half extents). A sphere and a
// capsule are a segment a..b swept by a radius; a sphere has a == b == center.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 halfExtents{0.5f};
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    Aabb bounds;
};

// Box: the local box scaled per axis, then rotated and moved (a skewed parent chain is
// approximated by orthonormalising the axes). Sphere: radius times the largest axis scale.
// Capsule: height scaled along its axis, radius by the larger of the two other scales,
// and never shorter than a sphere of that radius.
WorldShape MakeWorldShape(const LocalShape& local, const glm::mat4& localToWorld);

// A sphere in world space, for overlap queries.
WorldShape MakeWorldSphere(glm::vec3 center, float radius);

}  // namespace bistro::platform
