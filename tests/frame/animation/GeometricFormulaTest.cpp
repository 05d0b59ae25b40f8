/*
 * Checks the quadratic Bezier helper at both ends, between them, and with progress outside 0 to 1,
 * which must land on the nearer end point.
 */
#include <gtest/gtest.h>

#include "frame/animation/GeometricFormula.h"

namespace geometric_formula_test {

using bistro::frame::GeometricFormula;

namespace {

TEST(GeometricFormulaTest, QuadraticBezierWithClampedProgress) {
    const glm::vec3 p0{0, 0, 0}, p1{1, 1, 0}, p2{2, 0, 0};
    struct Case {
        float t;
        glm::vec3 expected;
    };
    // At 0.25 the three weights are 0.5625, 0.375 and 0.0625, so x is 0.375 + 0.125 = 0.5.
    const Case cases[] = {
        {0.5f, {1, 0.5f, 0}}, {0.0f, p0},  {1.0f, p2},
        {1.5f, p2},           {-1.0f, p0}, {0.25f, {0.5f, 0.375f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const glm::vec3 got = GeometricFormula::BezierFromula(p0, p1, p2, c.t);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(got[i], c.expected[i]);
    }
}

}  // namespace

}  // namespace geometric_formula_test
