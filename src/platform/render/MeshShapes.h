#pragma once
// The procedural low-poly meshes of platform::MeshShape. Each fills the unit cube centred on
// the origin (a plane lies flat at y = 0), so an object's scale is the drawn size. Triangles
// are separate (three vertices each, counter-clockwise seen from outside) with the face's
// normal, which gives the flat-shaded look without per-vertex smoothing.
#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "platform/visual/Renderer.h"

namespace bistro::platform {

inline constexpr std::size_t kMeshShapeCount = 7;
inline constexpr std::array<MeshShape, kMeshShapeCount> kAllMeshShapes = {
    MeshShape::Box,     MeshShape::RoundedBox, MeshShape::Cylinder, MeshShape::Sphere,
    MeshShape::Capsule, MeshShape::Cone,       MeshShape::Plane};

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;  // three per triangle
    std::size_t triangleCount() const { return vertices.size() / 3; }
};

MeshData BuildMesh(MeshShape shape);

}  // namespace bistro::platform
