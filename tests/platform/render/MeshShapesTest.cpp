#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshShapes.h"

namespace mesh_shapes_test {

using namespace bistro::platform;

namespace {

struct ShapeCase {
    MeshShape shape;
    const char* name;
    float volume;  // of the solid that fills the unit cube; 0 for the open plane
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Enclosed volume by the divergence theorem: only right when every face winds outward.
float SignedVolume(const MeshData& m) {
    float v = 0.0f;
    for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
        v += glm::dot(m.vertices[i].position,
                      glm::cross(m.vertices[i + 1].position, m.vertices[i + 2].position)) /
             6.0f;
    }
    return v;
}

constexpr float kPi = 3.14159265f;

}  // namespace

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, FillsTheUnitCubeWithOutwardFlatFaces) {
    const ShapeCase c = GetParam();
    const MeshData m = BuildMesh(c.shape);
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.vertices.size() % 3, 0u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < m.vertices.size(); i += 3) {
        const glm::vec3 a = m.vertices[i].position, b = m.vertices[i + 1].position,
                        d = m.vertices[i + 2].position;
        const glm::vec3 face = glm::normalize(glm::cross(b - a, d - a));
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& v = m.vertices[i + static_cast<std::size_t>(k)];
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            // The stored normal is the face's own (flat shading) and agrees with the winding.
            EXPECT_NEAR(glm::dot(v.normal, face), 1.0f, 1e-4f) << c.name << " triangle " << i / 3;
        }
    }
    const float eps = 1e-4f;
    if (c.shape == MeshShape::Plane) {
        EXPECT_NEAR(lo.y, 0.0f, eps);
        EXPECT_NEAR(hi.y, 0.0f, eps);
        EXPECT_GT(m.vertices[0].normal.y, 0.99f) << "the plane faces up";
    } else {
        EXPECT_NEAR(lo.y, -0.5f, eps) << c.name;
        EXPECT_NEAR(hi.y, 0.5f, eps) << c.name;
        EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * 0.12f)
            << c.name << " winds inward or has holes";
    }
    EXPECT_NEAR(lo.x, -0.5f, eps) << c.name;
    EXPECT_NEAR(hi.x, 0.5f, eps) << c.name;
    EXPECT_NEAR(lo.z, -0.5f, 0.02f)
        << c.name;  // a 12-sided round reaches z = +-0.5 within its facets
    EXPECT_NEAR(hi.z, 0.5f, 0.02f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, MeshShapes,
    ::testing::Values(ShapeCase{MeshShape::Box, "box", 1.0f},
                      // A cube with edges and corners rounded to a radius of 0.15.
                      ShapeCase{MeshShape::RoundedBox, "roundedBox",
                                0.343f + 6.0f * 0.49f * 0.15f + 3.0f * 0.7f * kPi * 0.0225f +
                                    4.0f / 3.0f * kPi * 0.003375f},
                      ShapeCase{MeshShape::Cylinder, "cylinder", kPi / 4.0f},
                      ShapeCase{MeshShape::Sphere, "sphere", kPi / 6.0f},
                      // Two half-spheres squashed to a quarter of the height, and a middle of half.
                      ShapeCase{MeshShape::Capsule, "capsule",
                                kPi * 0.25f * 0.5f + kPi * 0.25f * 0.25f * 4.0f / 3.0f},
                      ShapeCase{MeshShape::Cone, "cone", kPi / 12.0f},
                      ShapeCase{MeshShape::Plane, "plane", 0.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace mesh_shapes_test
