#pragma once
// Number helpers shared by every subsystem: the abbreviated amounts shown to the player,
// the one integer rounding rule of the game, and small vector and random helpers.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace bistro::platform {
class Random;
}

namespace bistro::economy {

class MathUtil {
public:
    // An amount as the player sees it: "999", "1K", "1.1K", "999.9K", "1.2M", "15M".
    // At most one decimal with '.' as the separator and no trailing zero. The value is
    // truncated to the shown digit, never rounded up, so a counter never claims more than
    // the player holds. Amounts below 1,000 (negatives included) are written in full:
    // -5000 gives "-5000".
    static std::string GetAbbreviatedString(std::int64_t number);

    // Amounts held (purses, registers) are 64-bit, as sums of earnings pass 2^31. Their
    // sums stop at the ends of the range instead of wrapping.
    static std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
    // An amount held, for code that works in ints (display pieces, the autoplayer): values
    // beyond the int range give its ends.
    static int ClampToInt(std::int64_t value);

    // The game's only rounding to integers: to the nearest integer, ties to the even one
    // (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating-point rounding mode is.
    // Rewards, payment steps, incomes and percentages all round through here so that
    // the same amount always gives the same integer. Values beyond the int range saturate;
    // NaN gives 0.
    static int RoundToInt(double value);

    // Linear map of t from [a, b] onto [c, d]; not clamped. a == b divides by zero
    // (gives inf or NaN), as the plain formula does.
    static float Map(float a, float b, float c, float d, float t);

    // The vector turned counter-clockwise by `radians`.
    static glm::vec2 Rotate(glm::vec2 v, float radians);

    // min + (max - min) * the generator's next double in [0, 1).
    static float NextFloat(platform::Random& random, float min, float max);
    // The generator's next double in [0, 1) as a float.
    static float NextFloat(platform::Random& random);
};

}  // namespace bistro::economy
