/*
 * Turns a local shape and an object matrix into a world shape with a centre, geometry for its kind
 * and enclosing bounds. Boxes get their axes from Orthonormalise, while spheres and capsules
 * become a segment whose bounds come from SweptBounds. Both builders work on their arguments alone
 * and return a complete value.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace bistro::platform {

namespace {

constexpr float kTiny = 1e-12f;

// Orthonormal axes closest to the matrix columns. A zero-scale column (a flattened
// object) still needs a direction so that the box stays a box.
void Orthonormalise(const glm::vec3 (&cols)[3], glm::vec3 (&out)[3]) {
    const glm::vec3 basis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 v = glm::dot(cols[i], cols[i]) > kTiny ? cols[i] : basis[i];
        // Each try removes the parts of v along the axes already found. If almost nothing remains,
        // v depended on them and a basis vector replaces it; four tries cover the starting vector
        // and all three basis vectors.
        for (int attempt = 0; attempt < 4; ++attempt) {
            glm::vec3 w = v;
            for (int j = 0; j < i; ++j) w -= glm::dot(w, out[j]) * out[j];
            if (glm::dot(w, w) > 1e-10f) {
                v = w;
                break;
            }
            v = basis[(i + attempt + 1) % 3];
        }
        out[i] = glm::normalize(v);
    }
}

Aabb SweptBounds(glm::vec3 a, glm::vec3 b, float r) {
    return {glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r)};
}

}  // namespace

WorldShape MakeWorldShape(const LocalShape& local, const glm::mat4& m) {
    const glm::vec3 cols[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    const glm::vec3 scale(glm::length(cols[0]), glm::length(cols[1]), glm::length(cols[2]));

    WorldShape s;
    s.kind = local.kind;
    s.center = glm::vec3(m * glm::vec4(local.center, 1.0f));

    switch (local.kind) {
        case ShapeKind::Box: {
            Orthonormalise(cols, s.axes);
            s.halfExtents = glm::abs(local.size) * 0.5f * scale;
            glm::vec3 extent(0.0f);
            // Projects the turned box onto the world axes: half extents of 1 turned 45 degrees
            // about z reach about 1.414 on x and y, and 1 on z.
            for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.halfExtents[i];
            s.a = s.b = s.center;
            s.bounds = {s.center - extent, s.center + extent};
            break;
        }
        case ShapeKind::Sphere: {
            s.radius = std::abs(local.radius) * std::max({scale.x, scale.y, scale.z});
            s.a = s.b = s.center;
            s.bounds = SweptBounds(s.a, s.b, s.radius);
            break;
        }
        case ShapeKind::Capsule: {
            const int d = (local.direction >= 0 && local.direction <= 2) ? local.direction : 1;
            const int o1 = (d + 1) % 3, o2 = (d + 2) % 3;
            glm::vec3 axis(0.0f);
            axis[d] = 1.0f;
            // A flattened axis keeps its unit local direction, which avoids dividing by zero.
            if (scale[d] > kTiny) axis = cols[d] / scale[d];
            s.radius = std::abs(local.radius) * std::max(scale[o1], scale[o2]);
            // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5. Height 0.5 would give -0.25,
            // so it is clamped to 0 and both ends meet at the centre.
            const float halfSegment =
                std::max(std::abs(local.height) * scale[d] * 0.5f - s.radius, 0.0f);
            s.a = s.center - axis * halfSegment;
            s.b = s.center + axis * halfSegment;
            s.bounds = SweptBounds(s.a, s.b, s.radius);
            break;
        }
    }
    return s;
}

WorldShape MakeWorldSphere(glm::vec3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.a = s.b = center;
    s.radius = std::abs(radius);
    s.bounds = SweptBounds(center, center, s.radius);
    return s;
}

}  // namespace bistro::platform
