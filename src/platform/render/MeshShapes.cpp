/*
 * Builds the unit-sized triangle lists of the mesh shapes. BuildMesh picks a builder by shape, and
 * the builders supply corner points that all end in AddTriangle, which computes the flat normal,
 * settles the winding and skips triangles with almost no area. Sphere and Capsule are profiles
 * handed to Revolve, and the round shapes take their segments from Angle and Ring. No state is
 * kept, so each call builds a new mesh.
 */
#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bistro::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSides = 12;  // around cylinders, cones, spheres and capsules
constexpr int kRings = 8;   // pole to pole on a sphere

// Adds a triangle, turning it to face away from `inside` so every shape is wound the same.
void AddTriangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Returning before the division keeps a zero-length cross product from producing NaN normals.
    if (len < 1e-9f) return;  // degenerate (at a pole)
    n /= len;
    // The vector from `inside` to the centroid points outward when `inside` lies behind the face.
    // If the normal disagrees, swapping two corners reverses the winding and the normal is negated
    // to match, so callers may pass corners in either direction.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    m.vertices.push_back({a, n});
    m.vertices.push_back({b, n});
    m.vertices.push_back({c, n});
}

void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
    // The split runs along the diagonal a-c, so the corners must follow the outline in order;
    // crossing them would fold the quad.
    AddTriangle(m, a, b, c, inside);
    AddTriangle(m, a, c, d, inside);
}

glm::vec3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

float Angle(int i) {
    // Each step is 30 degrees. Passing kSides gives a full turn, so callers can use i + 1 to close
    // the ring without wrapping.
    return 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kSides);
}

MeshData Box() {
    MeshData m;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 c[4];
            const float du[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, dv[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int k = 0; k < 4; ++k) {
                c[k][axis] = side;
                c[k][u] = du[k];
                c[k][v] = dv[k];
            }
            // The face's own inside point keeps the winding right even on the flat faces.
            glm::vec3 in(0.0f);
            in[axis] = side * 0.5f;
            AddQuad(m, c[0], c[1], c[2], c[3], in);
        }
    }
    return m;
}

// A box with rounded edges: a subdivided cube pushed onto a smaller box plus a radius.
MeshData RoundedBox() {
    MeshData m;
    constexpr float r = 0.15f, h = 0.5f;
    // The samples are -0.5, -0.455, -0.35, 0.35, 0.455 and 0.5: two narrow strips at each border
    // for the curve and one wide, flat middle.
    const float samples[] = {-h, -h + r * 0.3f, -h + r, h - r, h - r * 0.3f, h};
    constexpr int n = 5;
    const auto round = [&](glm::vec3 p) {
        // Clamping finds the nearest point of the inner box, which reaches 0.35 each way, and the
        // result lies r away from it. A face point such as (0.5, 0.35, 0.35) stays put, while the
        // corner (0.5, 0.5, 0.5) moves in to about 0.437 on each axis.
        const glm::vec3 inner = glm::clamp(p, glm::vec3(-(h - r)), glm::vec3(h - r));
        const glm::vec3 d = p - inner;
        const float len = glm::length(d);
        return len < 1e-6f ? p : inner + d / len * r;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-h, h}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    glm::vec3 c[4];
                    const int iu[4] = {i, i + 1, i + 1, i}, jv[4] = {j, j, j + 1, j + 1};
                    for (int k = 0; k < 4; ++k) {
                        glm::vec3 p;
                        p[axis] = side;
                        p[u] = samples[iu[k]];
                        p[v] = samples[jv[k]];
                        c[k] = round(p);
                    }
                    AddQuad(m, c[0], c[1], c[2], c[3], glm::vec3(0.0f));
                }
            }
        }
    }
    return m;
}

MeshData Cylinder() {
    MeshData m;
    const glm::vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    for (int i = 0; i < kSides; ++i) {
        const float a0 = Angle(i), a1 = Angle(i + 1);
        AddQuad(m, Ring(a0, 0.5f, -0.5f), Ring(a1, 0.5f, -0.5f), Ring(a1, 0.5f, 0.5f),
                Ring(a0, 0.5f, 0.5f), glm::vec3(0.0f));
        // The caps use a point on the axis between the middle and the disc, which lies squarely
        // behind it.
        AddTriangle(m, top, Ring(a0, 0.5f, 0.5f), Ring(a1, 0.5f, 0.5f), glm::vec3(0, 0.25f, 0));
        AddTriangle(m, bottom, Ring(a1, 0.5f, -0.5f), Ring(a0, 0.5f, -0.5f),
                    glm::vec3(0, -0.25f, 0));
    }
    return m;
}

// A surface of revolution: `profile(t)` gives (radius, y) for t from 0 (bottom) to 1 (top).
MeshData Revolve(int steps, const std::function<glm::vec2(float)>& profile) {
    MeshData m;
    for (int s = 0; s < steps; ++s) {
        const glm::vec2 p0 = profile(static_cast<float>(s) / static_cast<float>(steps));
        const glm::vec2 p1 = profile(static_cast<float>(s + 1) / static_cast<float>(steps));
        // The reference point sits on the axis at the band's mid height. That is behind every face
        // of the band as long as the profile is convex, as the sphere's and the capsule's are.
        const glm::vec3 inside(0.0f, (p0.y + p1.y) * 0.5f, 0.0f);
        for (int i = 0; i < kSides; ++i) {
            const float a0 = Angle(i), a1 = Angle(i + 1);
            const glm::vec3 b0 = Ring(a0, p0.x, p0.y), b1 = Ring(a1, p0.x, p0.y);
            const glm::vec3 t0 = Ring(a0, p1.x, p1.y), t1 = Ring(a1, p1.x, p1.y);
            AddTriangle(m, b0, b1, t1, inside);
            AddTriangle(m, b0, t1, t0, inside);
        }
    }
    return m;
}

MeshData Sphere() {
    return Revolve(kRings, [](float t) {
        // Maps t to a latitude from -90 to 90 degrees, 22.5 degrees per ring.
        const float a = kPi * (t - 0.5f);
        return glm::vec2(0.5f * std::cos(a), 0.5f * std::sin(a));
    });
}

// Half-spheres of a quarter of the height at both ends of a straight middle.
MeshData Capsule() {
    constexpr int capSteps = 4;
    // Four steps for each cap and one for the middle make nine, so s runs from 0 to 9 and the
    // middle lies between 4 and 5. Neighbouring branches meet at the same point, (0.5, -0.25) and
    // (0.5, 0.25), so rounding in t cannot leave a visible step.
    return Revolve(2 * capSteps + 1, [](float t) {
        const float s = t * static_cast<float>(2 * capSteps + 1);
        if (s <= static_cast<float>(capSteps)) {
            const float a = kPi * 0.5f * (s / static_cast<float>(capSteps) - 1.0f);
            // The cap has radius 0.5 but height 0.25, so it is a true half-sphere only when the
            // object is drawn twice as tall as it is wide; other proportions flatten or stretch
            // it.
            return glm::vec2(0.5f * std::cos(a), -0.25f + 0.25f * std::sin(a));
        }
        if (s >= static_cast<float>(capSteps + 1)) {
            const float a =
                kPi * 0.5f * (s - static_cast<float>(capSteps + 1)) / static_cast<float>(capSteps);
            return glm::vec2(0.5f * std::cos(a), 0.25f + 0.25f * std::sin(a));
        }
        return glm::vec2(0.5f, -0.25f + 0.5f * (s - static_cast<float>(capSteps)));
    });
}

MeshData Cone() {
    MeshData m;
    const glm::vec3 apex(0, 0.5f, 0), centre(0, -0.5f, 0);
    for (int i = 0; i < kSides; ++i) {
        const glm::vec3 b0 = Ring(Angle(i), 0.5f, -0.5f), b1 = Ring(Angle(i + 1), 0.5f, -0.5f);
        AddTriangle(m, b0, b1, apex, glm::vec3(0.0f));
        // The reference point is above the base, which makes the base face down.
        AddTriangle(m, centre, b0, b1, glm::vec3(0, 0.25f, 0));
    }
    return m;
}

MeshData Plane() {
    MeshData m;
    // A plane has no inside, so a point below it stands in: the single face gets the normal (0, 1,
    // 0) and is wound to be seen from above.
    AddQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, -1, 0});
    return m;
}

}  // namespace

MeshData BuildMesh(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return Box();
        case MeshShape::RoundedBox:
            return RoundedBox();
        case MeshShape::Cylinder:
            return Cylinder();
        case MeshShape::Sphere:
            return Sphere();
        case MeshShape::Capsule:
            return Capsule();
        case MeshShape::Cone:
            return Cone();
        case MeshShape::Plane:
            return Plane();
    }
    // Reached only by a value outside the listed shapes, which is then drawn as a box.
    return Box();
}

}  // namespace bistro::platform
