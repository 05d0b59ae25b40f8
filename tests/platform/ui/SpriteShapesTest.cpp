/*
 * Checks the named sprite shapes, which are lists of tinted triangles in a unit square, and the
 * ways of cutting them for a partial fill. Fill turns a shape into polygons, and Area sums them up
 * so that a cut can be compared with the exact geometry. Coverage instead samples the uncut
 * triangles on a grid, to tell shapes apart by what they show. The last test works in pixels,
 * because a sized bar depends on the proportions of its target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/SpriteShapes.h"

namespace sprite_shapes_test {

using namespace bistro::platform;

namespace {

// Sums the pieces one by one, so layers drawn over each other count more than once. The result is
// the visible area only for shapes without overlap, such as the square.
float Area(const std::vector<ShapePolygon>& pieces) {
    float a = 0.0f;
    for (const ShapePolygon& p : pieces) a += PolygonArea(p.points);
    return a;
}

// FillMethod::None gives the whole shape as polygons. The origin's meaning depends on the method:
// an end of the axis for the linear fills, a side of the square for the radial one.
std::vector<ShapePolygon> Fill(std::string_view sprite, FillMethod m, float amount, int origin = 0,
                               bool clockwise = true) {
    std::vector<ShapePolygon> out;
    FillShape(SpriteShape(sprite), m, amount, origin, clockwise, out);
    return out;
}

TEST(SpriteShapes, EveryNameIsAShapeInsideItsRectangleAndUnknownNamesAreSquares) {
    for (std::string_view name : SpriteShapeNames()) {
        // The amount is 1 here, so these are the uncut outlines.
        const auto pieces = Fill(name, FillMethod::None, 1.0f);
        EXPECT_GT(Area(pieces), 0.1f) << name;
        for (const ShapePolygon& p : pieces) {
            for (glm::vec2 v : p.points) {
                // The small margin allows for rounding on curved outlines; anything further out
                // would draw beyond the element's rectangle.
                EXPECT_TRUE(v.x >= -1e-4f && v.x <= 1.0001f && v.y >= -1e-4f && v.y <= 1.0001f)
                    << name;
            }
        }
    }
    // Compares addresses, not contents: an unknown name must return the very same shape object as
    // the square.
    EXPECT_EQ(&SpriteShape("no-such-icon"), &SpriteShape("square"));
    EXPECT_EQ(&SpriteShape(""), &SpriteShape("square"));
    // Shapes differ in outline, not only in colour.
    EXPECT_NEAR(Area(Fill("circle", FillMethod::None, 1)), 3.14159f / 4.0f, 0.01f);
    // A diamond joining the middles of the four sides covers half of the square.
    EXPECT_NEAR(Area(Fill("diamond", FillMethod::None, 1)), 0.5f, 1e-4f);
}

// What a 16 x 16 grid over the unit square shows at the cells' centres: the brightness of
// the last triangle drawn there, or -1 where the shape leaves the cell empty.
std::vector<float> Coverage(std::string_view name) {
    std::vector<float> cells;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Samples at the middle of the cell: the first one is at 0.5 / 16 = 0.03125.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / 16.0f,
                              (static_cast<float>(y) + 0.5f) / 16.0f);
            // Brightness is not negative for ordinary colours, so an empty cell differs from a
            // filled one by at least 1, even from a black one.
            float in = -1.0f;
            for (const ShapeTriangle& t : SpriteShape(name)) {
                // The sign tells on which side of the line from a to b the sample lies; zero means
                // on the line.
                const auto side = [&](glm::vec2 a, glm::vec2 b) {
                    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                };
                const float d1 = side(t.a, t.b), d2 = side(t.b, t.c), d3 = side(t.c, t.a);
                // Accepts both windings, and points on an edge count as inside. The loop does not
                // stop at the first hit, so a later triangle overwrites an earlier one, as it
                // would when drawn.
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
                    in = glm::dot(t.tint, glm::vec3(0.3f, 0.59f, 0.11f));
            }
            cells.push_back(in);
        }
    }
    return cells;
}

TEST(SpriteShapes, EveryShapeLooksDifferentAndIconsCarryTheirOwnColours) {
    std::vector<std::string_view> names;
    for (std::string_view n : SpriteShapeNames()) {
        if (n == "cash_w1" || n == "cash_w2" || n == "cash_w3")
            continue;  // the same coin per world
        names.push_back(n);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto a = Coverage(names[i]);
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const auto b = Coverage(names[j]);
            int differ = 0;
            // Adds one for each cell whose brightness differs by more than 0.1. At least 6 of the
            // 256 cells must differ, so a change of hue at equal brightness does not count.
            for (std::size_t k = 0; k < a.size(); ++k) differ += std::abs(a[k] - b[k]) > 0.1f;
            EXPECT_GE(differ, 6) << names[i] << " and " << names[j] << " look alike";
        }
        if (names[i].starts_with("icon_") || names[i] == "cash") {
            std::vector<glm::vec3> tints;
            // Collects the distinct tints by exact comparison; a second colour is enough to pass.
            for (const ShapeTriangle& t : SpriteShape(names[i]))
                if (std::find(tints.begin(), tints.end(), t.tint) == tints.end())
                    tints.push_back(t.tint);
            EXPECT_GE(tints.size(), 2u) << names[i];
        }
    }
}

TEST(SpriteShapes, HorizontalAndVerticalFillCutFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float lo, hi;  // the kept band on the fill's axis
    };
    // Origin 1 keeps the far end of the axis: an amount of 0.3 leaves the band from 1 - 0.3 = 0.7
    // up to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, 0.0f, 0.3f},
        {FillMethod::Horizontal, 1, 0.3f, 0.7f, 1.0f},
        {FillMethod::Vertical, 0, 0.75f, 0.0f, 0.75f},
        {FillMethod::Vertical, 1, 0.25f, 0.75f, 1.0f},
    };
    for (const Case& c : cases) {
        const auto pieces = Fill("square", c.method, c.amount, c.origin);
        // The band check alone would also pass for a piece that is too small or missing, so the
        // area is checked as well.
        EXPECT_NEAR(Area(pieces), c.amount, 1e-4f);
        for (const ShapePolygon& p : pieces) {
            for (glm::vec2 v : p.points) {
                const float t = c.method == FillMethod::Horizontal ? v.x : v.y;
                EXPECT_GE(t, c.lo - 1e-4f);
                EXPECT_LE(t, c.hi + 1e-4f);
            }
        }
    }
    // A cut circle keeps the circle's outline: the left half of a disc.
    EXPECT_NEAR(Area(Fill("circle", FillMethod::Horizontal, 0.5f)), 3.14159f / 8.0f, 0.01f);
}

TEST(SpriteShapes, RadialFillSweepsFromItsOriginInItsDirection) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 inside;   // a point of the unit square that must be covered
        glm::vec2 outside;  // and one that must not
        float area;         // of the filled square; negative: not checked
    };
    // Origins 0 to 3 are bottom, right, top and left. An amount of 0.125 is 45 degrees, from the
    // middle of the bottom to its left corner: a triangle with legs of 0.5 and an area of 0.125.
    // In the last case 0.9 leaves a gap of 36 degrees just above the left side, and the outside
    // point lies about 19 degrees into it.
    const Case cases[] = {
        // From the bottom, clockwise: first the bottom-left eighth, then the left half.
        {0, true, 0.125f, {0.3f, 0.1f}, {0.7f, 0.1f}, 0.125f},
        {0, true, 0.5f, {0.1f, 0.9f}, {0.9f, 0.5f}, 0.5f},
        {0, false, 0.5f, {0.9f, 0.5f}, {0.1f, 0.5f}, 0.5f},
        {2, true, 0.25f, {0.9f, 0.9f}, {0.1f, 0.9f}, 0.25f},
        {1, true, 0.75f, {0.1f, 0.1f}, {0.9f, 0.6f}, 0.75f},
        {3, false, 0.9f, {0.9f, 0.9f}, {0.12f, 0.63f}, -1.0f},  // off the eighths: no simple area
    };
    for (const Case& c : cases) {
        const auto pieces = Fill("square", FillMethod::Radial360, c.amount, c.origin, c.clockwise);
        const auto covers = [&](glm::vec2 p) {
            for (const ShapePolygon& poly : pieces) {
                // Convex and counter-clockwise or clockwise: inside when every edge agrees.
                int pos = 0, neg = 0;
                for (std::size_t i = 0; i < poly.points.size(); ++i) {
                    const glm::vec2 a = poly.points[i],
                                    b = poly.points[(i + 1) % poly.points.size()];
                    // Zero when the point is on the edge's line, which counts for neither side, so
                    // points on the border are covered.
                    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                    if (cross > 0) ++pos;
                    if (cross < 0) ++neg;
                }
                if (pos == 0 || neg == 0) return true;
            }
            return false;
        };
        const std::string what =
            std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        EXPECT_TRUE(covers(c.inside)) << what;
        EXPECT_FALSE(covers(c.outside)) << what;
        if (c.area >= 0.0f) {
            EXPECT_NEAR(Area(pieces), c.area, 1e-4f) << what;
        }
    }
    // An amount of zero gives no polygons at all, rather than empty ones.
    EXPECT_TRUE(Fill("coin", FillMethod::Radial360, 0.0f).empty());
    EXPECT_NEAR(Area(Fill("square", FillMethod::Radial360, 1.0f)), 1.0f, 1e-5f);
    // The coin's layers are all cut: half its drawn area remains.
    EXPECT_NEAR(Area(Fill("coin", FillMethod::Radial360, 0.5f)),
                Area(Fill("coin", FillMethod::None, 1)) / 2.0f, 0.01f);
}

TEST(SpriteShapes, AStretchedBarKeepsRoundCornersOfAQuarterOfItsShorterSide) {
    struct Case {
        glm::vec2 size;
    };
    // Covers wide and tall bars, so that the shorter side is once the height and once the width.
    for (const Case& c : {Case{{600, 40}}, Case{{620, 130}}, Case{{60, 300}}}) {
        std::vector<ShapeTriangle> scratch;
        const auto& bar = SpriteShapeSized("bar", c.size, scratch);
        float area = 0.0f;  // in pixels
        for (const ShapeTriangle& t : bar) {
            // Scales the unit coordinates to pixels before measuring, as the corners are round
            // only there.
            const glm::vec2 a = t.a * c.size, b = t.b * c.size, d = t.c * c.size;
            area += 0.5f * std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
        }
        const float r = 0.25f * std::min(c.size.x, c.size.y);
        // Each corner loses a square of side r but keeps a quarter disc, so four lose (4 - pi) r².
        // For 600 x 40, r is 10 and about 86 of 24000 pixels go; the tolerance of about 48 still
        // tells round corners from square ones.
        const float want = c.size.x * c.size.y - (4.0f - 3.14159265f) * r * r;
        EXPECT_NEAR(area, want, want * 0.002f) << c.size.x << "x" << c.size.y;
    }
    std::vector<ShapeTriangle> scratch;
    // Equal addresses show that a shape other than the bar comes back as the shared one, not as a
    // copy in the scratch list.
    EXPECT_EQ(&SpriteShapeSized("circle", {600, 40}, scratch), &SpriteShape("circle"))
        << "other shapes stretch as they are";
}

}  // namespace

}  // namespace sprite_shapes_test
