#pragma once
// Helpers that build the built-in shapes (internal to SpriteShapes.cpp and the SpriteIcons
// files).
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/SpriteShapes.h"

namespace bistro::platform::shapes {

constexpr float kPi = 3.14159265358979f;
constexpr int kRoundSegments = 48;

using Shape = std::vector<ShapeTriangle>;
using ShapeMap = std::map<std::string, Shape, std::less<>>;

inline glm::vec3 Gray(float v) {
    return glm::vec3(v);
}
// "RRGGBB" as a tint.
inline glm::vec3 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f};
}

inline glm::vec2 Polar(glm::vec2 c, float r, float angle) {
    return c + r * glm::vec2(std::cos(angle), std::sin(angle));
}

// A fan from `centre` over a closed outline (star-shaped about the centre).
inline void Fan(Shape& s, glm::vec2 centre, const std::vector<glm::vec2>& outline,
                glm::vec3 tint = Gray(1)) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        s.push_back({centre, outline[i], outline[(i + 1) % outline.size()], tint});
}

inline std::vector<glm::vec2> EllipseOutline(glm::vec2 c, glm::vec2 r, int sides, float startAngle,
                                             float sweep = 2.0f * kPi) {
    std::vector<glm::vec2> o;
    const bool closed = sweep >= 2.0f * kPi - 1e-4f;
    const int count = closed ? sides : sides + 1;
    for (int i = 0; i < count; ++i) {
        const float a = startAngle + sweep * static_cast<float>(i) / static_cast<float>(sides);
        o.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return o;
}
inline std::vector<glm::vec2> RegularOutline(glm::vec2 c, float r, int sides, float startAngle) {
    return EllipseOutline(c, glm::vec2(r), sides, startAngle);
}

inline void Ellipse(Shape& s, glm::vec2 c, glm::vec2 r, glm::vec3 tint = Gray(1)) {
    Fan(s, c, EllipseOutline(c, r, kRoundSegments, 0.0f), tint);
}
inline void Disc(Shape& s, glm::vec2 c, float r, glm::vec3 tint = Gray(1)) {
    Ellipse(s, c, glm::vec2(r), tint);
}
// The upper half of an ellipse standing on its centre line (a bun's top, a bowl upside down).
inline void Dome(Shape& s, glm::vec2 c, glm::vec2 r, glm::vec3 tint = Gray(1), bool up = true) {
    Fan(s, c, EllipseOutline(c, r, kRoundSegments / 2, up ? 0.0f : kPi, kPi), tint);
}

// A band between two radii (a ring).
inline void Band(Shape& s, glm::vec2 c, float inner, float outer, glm::vec3 tint = Gray(1)) {
    const auto in = RegularOutline(c, inner, kRoundSegments, 0.0f);
    const auto out = RegularOutline(c, outer, kRoundSegments, 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::size_t j = (i + 1) % in.size();
        s.push_back({in[i], out[i], out[j], tint});
        s.push_back({in[i], out[j], in[j], tint});
    }
}

inline void Box(Shape& s, glm::vec2 min, glm::vec2 max, glm::vec3 tint = Gray(1)) {
    s.push_back({min, {max.x, min.y}, max, tint});
    s.push_back({min, max, {min.x, max.y}, tint});
}

// Any convex outline in order.
inline void Convex(Shape& s, const std::vector<glm::vec2>& outline, glm::vec3 tint = Gray(1)) {
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        s.push_back({outline[0], outline[i], outline[i + 1], tint});
}

// A thick segment from a to b.
inline void Stroke(Shape& s, glm::vec2 a, glm::vec2 b, float width, glm::vec3 tint = Gray(1)) {
    const glm::vec2 d = glm::normalize(b - a);
    const glm::vec2 n(-d.y * width * 0.5f, d.x * width * 0.5f);
    s.push_back({a - n, b - n, b + n, tint});
    s.push_back({a - n, b + n, a + n, tint});
}

// A box with round ends, as tall as it is between min and max.
inline void Pill(Shape& s, glm::vec2 min, glm::vec2 max, glm::vec3 tint = Gray(1)) {
    const float r = 0.5f * (max.y - min.y), y = 0.5f * (min.y + max.y);
    Box(s, {min.x + r, min.y}, {max.x - r, max.y}, tint);
    Disc(s, {min.x + r, y}, r, tint);
    Disc(s, {max.x - r, y}, r, tint);
}

// The food and cash icons (SpriteIcons.cpp).
void AddIcons(ShapeMap& m);
// The pizzeria's and the noodle house's foods, packs and world pictures
// (SpriteIconsPizzeriaNoodles.cpp).
void AddPizzeriaAndNoodleIcons(ShapeMap& m);

}  // namespace bistro::platform::shapes
