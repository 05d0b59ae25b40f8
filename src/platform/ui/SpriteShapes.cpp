/*
 * Builds a fixed table of named triangle lists, looks shapes up in it by name, and cuts a shape
 * down to the part that a fill amount leaves visible. Lookups go through Shapes(), which fills the
 * table on first use and hands it out as const afterwards, so references and names taken from it
 * stay valid while the process runs. SpriteShapeSized is the exception: it may return the caller's
 * own scratch vector. FillShape clips each triangle on its own with ClipHalfPlane and passes the
 * pieces through Emit, which appends to the output without clearing it.
 */
#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/SpriteShapeBuilder.h"

namespace bistro::platform {

namespace {

using namespace shapes;

// std::less<> lets the lookups search with a string_view without making a std::string.
std::map<std::string, Shape, std::less<>> BuildShapes() {
    std::map<std::string, Shape, std::less<>> m;
    const glm::vec2 c(0.5f);
    Box(m["square"], {0, 0}, {1, 1});
    Disc(m["circle"], c, 0.5f);
    Band(m["ring"], c, 0.38f, 0.5f);
    {
        Shape& s = m["coin"];
        Band(s, c, 0.38f, 0.5f);
        Disc(s, c, 0.38f, Gray(0.8f));
        Box(s, {0.44f, 0.26f}, {0.56f, 0.74f});  // the face's mark
    }
    {
        std::vector<glm::vec2> o;
        o.reserve(10);
        // Even points are tips at radius 0.52 and odd ones notches at 0.21, 36 degrees apart from
        // straight up. The centre sits below 0.5 because the top tip reaches 0.52 up but the lower
        // tips only about 0.42 down.
        for (int i = 0; i < 10; ++i)
            o.push_back(Polar({0.5f, 0.47f}, i % 2 == 0 ? 0.52f : 0.21f,
                              kPi / 2.0f + kPi * static_cast<float>(i) / 5.0f));
        Fan(m["star"], {0.5f, 0.47f}, o);
    }
    {
        Shape& s = m["plate"];
        Band(s, c, 0.33f, 0.5f, Gray(0.82f));
        Disc(s, c, 0.33f);
    }
    {
        // A teardrop, tip up: x = sin t sin(t/2), y = cos t.
        std::vector<glm::vec2> o;
        // t = 0 gives the tip (0.5, 1) and t = pi the bottom (0.5, 0). Past pi sin t turns
        // negative, which mirrors the right side onto the left.
        for (int i = 0; i < kRoundSegments; ++i) {
            const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kRoundSegments);
            o.push_back(
                {0.5f + 0.5f * std::sin(t) * std::sin(t * 0.5f), 0.5f + 0.5f * std::cos(t)});
        }
        Fan(m["drop"], {0.5f, 0.3f}, o);
    }
    Fan(m["diamond"], c, {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}});
    Fan(m["triangle"], {0.5f, 0.33f}, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}});
    Fan(m["hexagon"], c, RegularOutline(c, 0.5f, 6, kPi / 6.0f));
    {
        Shape& s = m["cross"];
        // The side arms begin at the upright's edges, so no area is covered twice.
        Box(s, {0.33f, 0.0f}, {0.67f, 1.0f});
        Box(s, {0.0f, 0.33f}, {0.33f, 0.67f});
        Box(s, {0.67f, 0.33f}, {1.0f, 0.67f});
    }
    {
        Shape& s = m["heart"];
        Disc(s, {0.28f, 0.68f}, 0.25f);
        Disc(s, {0.72f, 0.68f}, 0.25f);
        Fan(s, {0.5f, 0.5f}, {{0.5f, 0.0f}, {0.96f, 0.58f}, {0.5f, 0.72f}, {0.04f, 0.58f}});
    }
    {
        Shape& s = m["bubble"];
        Disc(s, {0.5f, 0.58f}, 0.42f);
        s.push_back({{0.36f, 0.24f}, {0.56f, 0.2f}, {0.4f, 0.0f}, Gray(1)});
    }
    {
        Shape& s = m["bar"];
        Box(s, {0.25f, 0.0f}, {0.75f, 1.0f});
        Box(s, {0.0f, 0.25f}, {1.0f, 0.75f});
        for (glm::vec2 k :
             {glm::vec2(0.25f), glm::vec2(0.75f, 0.25f), glm::vec2(0.75f), glm::vec2(0.25f, 0.75f)})
            Disc(s, k, 0.25f);
    }
    {
        Shape& s = m["arrow"];
        Fan(s, {0.5f, 0.75f}, {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}});
        Box(s, {0.36f, 0.0f}, {0.64f, 0.5f});
    }
    {
        Shape& s = m["check"];
        Stroke(s, {0.08f, 0.5f}, {0.4f, 0.18f}, 0.18f);
        Stroke(s, {0.34f, 0.14f}, {0.88f, 0.84f}, 0.18f);
    }
    {
        Shape& s = m["clock"];
        Band(s, c, 0.4f, 0.5f);
        Disc(s, c, 0.4f, Gray(0.7f));
        Stroke(s, c, {0.5f, 0.82f}, 0.08f);
        Stroke(s, c, {0.74f, 0.5f}, 0.08f);
    }
    {
        // Eight square teeth round a ring: the settings button.
        Shape& s = m["gear"];
        Band(s, c, 0.17f, 0.38f);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;  // 45 degrees apart
            const float half = 0.17f;                           // radians either side
            // The base at 0.34 lies inside the ring's outer radius of 0.38, so no gap shows
            // between tooth and ring.
            Convex(s, {Polar(c, 0.34f, a - half), Polar(c, 0.5f, a - 0.5f * half),
                       Polar(c, 0.5f, a + 0.5f * half), Polar(c, 0.34f, a + half)});
        }
    }
    AddIcons(m);
    return m;
}

const std::map<std::string, Shape, std::less<>>& Shapes() {
    // Immutable geometry shared by every application of the process.
    static const std::map<std::string, Shape, std::less<>> shapes = BuildShapes();
    return shapes;
}

// Keeps the part of a convex polygon where dot(n, p) <= d.
std::vector<glm::vec2> ClipHalfPlane(const std::vector<glm::vec2>& poly, glm::vec2 n, float d) {
    // Walks the edges, keeping the corners inside and adding a point where an edge crosses the
    // line. With n = (1, 0) and d = 0.25, the edge (0, 0) to (1, 0) has dp = -0.25 and dq = 0.75,
    // so it is cut at (0.25, 0). The result can have fewer than three points.
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        const float dp = glm::dot(n, p) - d, dq = glm::dot(n, q) - d;
        if (dp <= 0.0f) out.push_back(p);
        // The strict signs keep a corner lying on the line from being added twice, and dp - dq
        // from being zero.
        if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f))
            out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
}

void Emit(std::vector<glm::vec2> poly, glm::vec3 tint, std::vector<ShapePolygon>& out) {
    // Clipping can leave a point, an edge or a sliver; these are dropped here.
    if (poly.size() >= 3 && PolygonArea(poly) > 1e-9f) out.push_back({std::move(poly), tint});
}

}  // namespace

const std::vector<ShapeTriangle>& SpriteShape(std::string_view name) {
    const auto& shapes = Shapes();
    auto it = shapes.find(name);
    // The fallback dereferences the result unchecked, so BuildShapes must keep a "square" entry.
    return it != shapes.end() ? it->second : shapes.find("square")->second;
}

const std::vector<ShapeTriangle>& SpriteShapeSized(std::string_view name, glm::vec2 size,
                                                   std::vector<ShapeTriangle>& scratch) {
    // At equal sides the unit bar's corners are already round, and the size test also guards the
    // divisions below.
    if (name != "bar" || size.x <= 0.0f || size.y <= 0.0f || size.x == size.y)
        return SpriteShape(name);
    // Corner radii in unit-square terms that make circles in pixels.
    const float r = 0.25f * std::min(size.x, size.y);
    // For 200 by 40 pixels r is 10 and k is (0.05, 0.25), an ellipse here but a 10 pixel circle
    // once stretched.
    const glm::vec2 k(r / size.x, r / size.y);
    scratch.clear();
    // A full-height middle and two shorter side columns leave just the four corner rectangles for
    // the arcs.
    Box(scratch, {k.x, 0.0f}, {1.0f - k.x, 1.0f});
    Box(scratch, {0.0f, k.y}, {k.x, 1.0f - k.y});
    Box(scratch, {1.0f - k.x, k.y}, {1.0f, 1.0f - k.y});
    const glm::vec2 corners[4] = {
        {k.x, k.y}, {1.0f - k.x, k.y}, {1.0f - k.x, 1.0f - k.y}, {k.x, 1.0f - k.y}};
    // Arc i starts at 180 + 90i degrees, so the corners must stay in counter-clockwise order from
    // bottom-left.
    for (int i = 0; i < 4; ++i) {
        // A quarter of the circle, facing out of its corner.
        const float start = kPi * (static_cast<float>(i) * 0.5f + 1.0f);
        std::vector<glm::vec2> arc =
            EllipseOutline(corners[i], k, kRoundSegments / 4, start, kPi * 0.5f);
        arc.insert(arc.begin(), corners[i]);
        // No wrap-around: Fan would also join the arc's last point to its first and cover that
        // triangle twice.
        for (std::size_t j = 1; j + 1 < arc.size(); ++j)
            scratch.push_back({arc[0], arc[j], arc[j + 1], Gray(1)});
    }
    return scratch;
}

bool IsKnownSpriteShape(std::string_view name) {
    return Shapes().find(name) != Shapes().end();
}

const std::vector<std::string_view>& SpriteShapeNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        // Binding by reference matters, since the views point at the map's own keys. The names
        // come out sorted.
        for (const auto& [k, v] : Shapes()) n.push_back(k);
        return n;
    }();
    return names;
}

float PolygonArea(const std::vector<glm::vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 p = points[i], q = points[(i + 1) % points.size()];
        // Shoelace sum; its sign depends on the winding, which the absolute value removes.
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) * 0.5f;
}

void FillShape(const std::vector<ShapeTriangle>& shape, FillMethod method, float amount, int origin,
               bool clockwise, std::vector<ShapePolygon>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    const bool whole = method == FillMethod::None || amount >= 1.0f;
    // Tested after whole, so FillMethod::None keeps the shape even at amount 0.
    if (!whole && amount <= 0.0f) return;
    for (const ShapeTriangle& t : shape) {
        std::vector<glm::vec2> tri{t.a, t.b, t.c};
        if (whole) {
            Emit(std::move(tri), t.tint, out);
            continue;
        }
        switch (method) {
            case FillMethod::Horizontal:
            case FillMethod::Vertical: {
                // Any origin other than 1 counts as the low edge. From the high edge, amount 0.25
                // keeps p >= 0.75.
                const glm::vec2 axis =
                    method == FillMethod::Horizontal ? glm::vec2(1, 0) : glm::vec2(0, 1);
                // From the low edge keep p <= amount; from the high edge keep p >= 1 - amount.
                if (origin == 1)
                    Emit(ClipHalfPlane(tri, -axis, -(1.0f - amount)), t.tint, out);
                else
                    Emit(ClipHalfPlane(tri, axis, amount), t.tint, out);
                break;
            }
            case FillMethod::Radial360: {
                // The sector as counter-clockwise wedges of at most a quarter turn, each convex.
                const float starts[4] = {-kPi / 2.0f, 0.0f, kPi / 2.0f, kPi};
                // Origins 0 to 3 start at the bottom, right, top and left.
                const float a0 = starts[std::clamp(origin, 0, 3)];
                const float sweep = amount * 2.0f * kPi;
                // A clockwise fill starts at its far end, so the wedges below can run
                // counter-clockwise either way.
                const float lo = clockwise ? a0 - sweep : a0;
                // Two half planes cut out a wedge only below a half turn, hence the pieces. Amount
                // 0.3 is 108 degrees, giving two wedges of 54. The small subtraction stops
                // rounding from adding an extra wedge at exact quarters.
                const int pieces = static_cast<int>(std::ceil(sweep / (kPi / 2.0f) - 1e-6f));
                const glm::vec2 c(0.5f);
                for (int k = 0; k < pieces; ++k) {
                    const float w0 =
                        lo + sweep * static_cast<float>(k) / static_cast<float>(pieces);
                    const float w1 =
                        lo + sweep * static_cast<float>(k + 1) / static_cast<float>(pieces);
                    const glm::vec2 d0(std::cos(w0), std::sin(w0)), d1(std::cos(w1), std::sin(w1));
                    // Left of d0: cross(d0, p - c) >= 0, i.e. dot((d0.y, -d0.x), p - c) <= 0.
                    std::vector<glm::vec2> piece =
                        ClipHalfPlane(tri, {d0.y, -d0.x}, glm::dot(glm::vec2(d0.y, -d0.x), c));
                    // Right of d1: cross(p - c, d1) >= 0, i.e. dot((-d1.y, d1.x), p - c) <= 0.
                    if (piece.size() >= 3)
                        piece = ClipHalfPlane(piece, {-d1.y, d1.x},
                                              glm::dot(glm::vec2(-d1.y, d1.x), c));
                    Emit(std::move(piece), t.tint, out);
                }
                break;
            }
            // Not reached, because None makes whole true.
            case FillMethod::None:
                break;
        }
    }
}

}  // namespace bistro::platform
