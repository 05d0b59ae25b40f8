#pragma once
// A colour of four floats in [0, 1] (values outside are allowed and kept).
#include <array>
#include <optional>
#include <string>

namespace bistro::platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& x, const Color& y, float t);  // t clamped to [0, 1]
    // Hue, saturation, value, each in [0, 1].
    std::array<float, 3> ToHsv() const;
    static Color FromHsv(float h, float s, float v, float alpha = 1.0f);
    // "RRGGBB" or "RRGGBBAA", with or without '#'; empty on bad text.
    static std::optional<Color> FromHex(const std::string& hex);
    std::string ToHex() const;  // "RRGGBB"
};

}  // namespace bistro::platform
