// The exact segment-to-box distance behind capsule and sphere overlaps, checked against a
// brute-force minimum over many points of the segment.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <random>

#include "platform/core/Transform.h"
#include "platform/physics/Geometry.h"

namespace geometry_test {

using namespace bistro::platform;

namespace {

TEST(GeometryTest, SegmentBoxDistanceMatchesDenseSampling) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f), extent(0.1f, 1.5f),
        angle(0.0f, 360.0f);
    int touching = 0;
    for (int n = 0; n < 500; ++n) {
        LocalShape local;
        local.size = {extent(rng) * 2, extent(rng) * 2, extent(rng) * 2};
        const glm::mat4 m =
            glm::translate(glm::mat4(1.0f), glm::vec3(coord(rng), coord(rng), coord(rng))) *
            glm::mat4_cast(Math::Euler({angle(rng), angle(rng), angle(rng)}));
        const WorldShape box = MakeWorldShape(local, m);
        const glm::vec3 a(coord(rng), coord(rng), coord(rng));
        const glm::vec3 b = (n % 10 == 0) ? a : glm::vec3(coord(rng), coord(rng), coord(rng));

        float reference = std::numeric_limits<float>::infinity();
        for (int k = 0; k <= 4000; ++k) {
            const glm::vec3 p = a + (b - a) * (static_cast<float>(k) / 4000.0f);
            const glm::vec3 d = p - Geometry::ClosestPointOnBox(p, box);
            reference = std::min(reference, glm::dot(d, d));
        }
        const float exact = Geometry::SegmentBoxDistanceSq(a, b, box);
        SCOPED_TRACE(n);
        // Sampling can only overestimate the minimum, by at most a step's worth.
        EXPECT_LE(exact, reference + 1e-5f);
        EXPECT_NEAR(std::sqrt(exact), std::sqrt(reference), 2e-3f);
        if (exact == 0.0f) ++touching;
    }
    EXPECT_GT(touching, 20);  // segments through boxes are part of the sample
}

}  // namespace

}  // namespace geometry_test
