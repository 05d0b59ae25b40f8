/*
 * Checks that a gradient blends its colour keys and alpha keys separately, holds the end keys
 * outside their range, and gives a default Color without keys.
 */
#include <gtest/gtest.h>

#include "platform/visual/Gradient.h"

namespace gradient_test {

using namespace bistro::platform;

namespace {

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondTheEnds) {
    Gradient g;
    g.colorKeys = {{{1, 0, 0, 1}, 0.2f}, {{0, 0, 1, 1}, 0.6f}};
    g.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    struct Case {
        float time;
        Color expected;
    };
    // At 0.4 the colour is halfway between its keys at 0.2 and 0.6, giving (0.5, 0, 0.5), while
    // alpha has fallen from 1 to 0.6 on its own keys.
    for (const Case& c : {Case{0.0f, {1, 0, 0, 1}}, Case{0.4f, {0.5f, 0, 0.5f, 0.6f}},
                          Case{0.6f, {0, 0, 1, 0.4f}}, Case{1.0f, {0, 0, 1, 0}}}) {
        const Color got = g.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.time;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.time;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.time;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.time;
    }
    EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color{});
}

}  // namespace

}  // namespace gradient_test
