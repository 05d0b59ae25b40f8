/*
 * Pins down the number helpers with tables of edge cases: shortened amounts, rounding, range
 * mapping, rotation and random floats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "economy/MathUtil.h"
#include "platform/core/Random.h"

namespace bistro::economy {
namespace math_util_test {
namespace {

// Digits are cut, not rounded, so 999999 stays 999.9K. A zero decimal is dropped, M is the largest
// unit, and negative numbers are written out in full.
TEST(MathUtilTest, AbbreviatesByTruncation) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},      {1000, "1K"},
        {1099, "1K"},       {1100, "1.1K"},    {12345, "12.3K"},
        {999999, "999.9K"}, {1000000, "1M"},   {1250000, "1.2M"},
        {1299999, "1.2M"},  {15000000, "15M"}, {INT_MAX, "2147.4M"},
        {-5000, "-5000"},   {-1, "-1"},        {INT_MIN, "-2147483648"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(MathUtil::GetAbbreviatedString(n), text) << n;
}

// Values beyond the int range stop at its limits, and NaN gives 0.
TEST(MathUtilTest, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},        {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {2.4999, 2},     {2.5001, 3},      {47.5, 48},
        {-3.7, -4}, {7.0, 7},   {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(MathUtil::RoundToInt(v), expected) << v;
}

TEST(MathUtilTest, MapRotateAndNextFloat) {
    EXPECT_FLOAT_EQ(MathUtil::Map(0, 10, 100, 200, 2.5f), 125.0f);
    EXPECT_FLOAT_EQ(MathUtil::Map(0, 10, 100, 200, 20.0f), 300.0f);  // not clamped
    // A reversed source range works too: (2 - 10) / (0 - 10) = 0.8.
    EXPECT_FLOAT_EQ(MathUtil::Map(10, 0, 0, 1, 2.0f), 0.8f);

    glm::vec2 r = MathUtil::Rotate({1, 0}, glm::half_pi<float>());
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);  // counter-clockwise

    // Equal seeds let b predict a. NextFloat must draw exactly one double per call, or the two
    // sequences drift apart.
    platform::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        double expected = 2.0 + 3.0 * b.NextDouble();
        float f = MathUtil::NextFloat(a, 2.0f, 5.0f);
        EXPECT_FLOAT_EQ(f, static_cast<float>(expected));
        EXPECT_GE(f, 2.0f);
        // The upper bound is included because narrowing to float can round a value just below 5 up
        // to it.
        EXPECT_LE(f, 5.0f);
    }
    EXPECT_FLOAT_EQ(MathUtil::NextFloat(a), static_cast<float>(b.NextDouble()));
}

}  // namespace
}  // namespace math_util_test
}  // namespace bistro::economy
