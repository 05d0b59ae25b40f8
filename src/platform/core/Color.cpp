/*
 * Converts colours between float channels, hue/saturation/value and hex text, blends them, and
 * reads them from JSON. The JSON reader sends strings through the hex parser and arrays through
 * the float codec; both fill a temporary first, so a failed read leaves the caller's colour alone.
 * Channels are clamped only when written as hex.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/ColorCodec.h"

namespace bistro::platform {

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

std::array<float, 3> Color::ToHsv() const {
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    const float d = mx - mn;
    float h = 0.0f;
    // Greys have d == 0 and no hue; skipping them keeps hue at 0 and avoids a division by zero.
    if (d > 0.0f) {
        if (mx == r) {
            h = std::fmod((g - b) / d, 6.0f);
        } else if (mx == g) {
            h = (b - r) / d + 2.0f;
        } else {
            h = (r - g) / d + 4.0f;
        }
        h /= 6.0f;
        // Red-dominant colours with more blue than green come out negative: (1, 0, 0.5) gives -0.5
        // / 6 = -0.083, which wraps to 0.917.
        if (h < 0.0f) h += 1.0f;
    }
    const float s = mx > 0.0f ? d / mx : 0.0f;
    return {h, s, mx};
}

Color Color::FromHsv(float h, float s, float v, float alpha) {
    // Wraps the hue into one turn: -0.25 becomes 0.75 and 1.25 becomes 0.25.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    // With h 0.25, s 1 and v 1, hp is 1.5 and x is 0.5, so case 1 gives (0.5, 1, 0).
    const float x = c * (1.0f - std::abs(std::fmod(hp, 2.0f) - 1.0f));
    float r1 = 0, g1 = 0, b1 = 0;
    // A tiny negative h can round up to exactly 1 above, making hp 6; % 6 brings it back to case
    // 0.
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r1 = c;
            g1 = x;
            break;
        case 1:
            r1 = x;
            g1 = c;
            break;
        case 2:
            g1 = c;
            b1 = x;
            break;
        case 3:
            g1 = x;
            b1 = c;
            break;
        case 4:
            r1 = x;
            b1 = c;
            break;
        default:
            r1 = c;
            b1 = x;
            break;
    }
    const float m = v - c;
    return {r1 + m, g1 + m, b1 + m, alpha};
}

std::optional<Color> Color::FromHex(const std::string& text) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = hex[i * 2 + static_cast<std::size_t>(k)];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return std::nullopt;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

std::string Color::ToHex() const {
    auto q = [](float f) {
        // Clamping holds each channel to two digits, so six digits and the terminator fit in buf.
        // 0.5 becomes 127.5, rounds to 128 and prints as 80.
        return static_cast<unsigned>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", q(r), q(g), q(b));
    return buf;
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const std::string& p) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) {
            ctx.Fail(p, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                            j.get<std::string>() + "\"");
            return false;
        }
        out = *c;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
        std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); })) {
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<float>::Read(j[i], c[i], ctx, p + "/" + std::to_string(i)))
                return false;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    ctx.Fail(p, "expected a colour [r, g, b(, a)] or \"#RRGGBB\", found " + JsonTypeName(j));
    return false;
}

}  // namespace bistro::platform
