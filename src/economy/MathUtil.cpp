/*
 * Holds stateless number helpers: amount formatting, saturating and clamping integer sums,
 * rounding, and small float, vector and random functions. The integer helpers handle out-of-range
 * input explicitly instead of letting it overflow or reach an undefined cast.
 */
#include "economy/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Random.h"

namespace bistro::economy {

namespace {

// `tenths` is the amount in tenths of the unit; the decimal is shown only when not zero.
std::string TenthsWithSuffix(std::int64_t tenths, const char* suffix) {
    std::string s = std::to_string(tenths / 10);
    // 1,150 arrives as 11 tenths and gives "1.1K"; 2,000 arrives as 20 and gives "2K".
    if (const std::int64_t decimal = tenths % 10; decimal != 0) s += "." + std::to_string(decimal);
    return s + suffix;
}

}  // namespace

std::string MathUtil::GetAbbreviatedString(std::int64_t number) {
    // Integer arithmetic throughout: the truncated value is exact, so no float
    // representation error can show up as a rounded-up digit.
    if (number >= 1'000'000) return TenthsWithSuffix(number / 100'000, "M");
    if (number >= 1'000) return TenthsWithSuffix(number / 100, "K");
    return std::to_string(number);
}

std::int64_t MathUtil::SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two values overflow only when they share a sign, so the sign of b alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

int MathUtil::ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int MathUtil::RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // Floor rounds downward for negatives too, so the fraction is never negative: -2.5 gives lower
    // -3 and fraction 0.5, and as -3 is odd the result is -2.
    double lower = std::floor(value);
    double fraction = value - lower;
    double rounded = lower;
    if (fraction > 0.5) {
        rounded = lower + 1.0;
    } else if (fraction == 0.5) {
        rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    // Limits are applied before the cast, which is undefined for values outside int. Infinities
    // also end here: their fraction is NaN, both comparisons fail, and rounded stays infinite.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

float MathUtil::Map(float a, float b, float c, float d, float t) {
    return (d - c) * ((t - a) / (b - a)) + c;
}

glm::vec2 MathUtil::Rotate(glm::vec2 v, float radians) {
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

float MathUtil::NextFloat(platform::Random& random, float min, float max) {
    // The span is computed in double and narrowed once at the end. Each call takes exactly one
    // draw from the generator, even when min equals max.
    return static_cast<float>(min + (static_cast<double>(max) - min) * random.NextDouble());
}

float MathUtil::NextFloat(platform::Random& random) {
    return static_cast<float>(random.NextDouble());
}

}  // namespace bistro::economy
