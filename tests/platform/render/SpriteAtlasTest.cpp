/*
 * Checks the icon pictures against the triangles they are made from, without opening a window. The
 * first test works out for itself which triangle covers each texel and holds the rasteriser's
 * output to that. The second compares cells of the shared atlas with the same rasteriser's output
 * for one name, so it leans on the first for the picture being right and adds only placement,
 * spacing and the fallback for unknown names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/SpriteShapes.h"

namespace sprite_atlas_test {

using namespace bistro::platform;

namespace {

// The point is inside when it lies on the same side of all three edges, whichever way round the
// corners run. For (0,0), (1,0), (0,1) and the point (0.25, 0.25) the values are 0.25, 0.5 and
// 0.25; reversing the corners makes them all negative. Zero counts as inside, so a point on a
// shared edge belongs to both triangles.
bool Inside(const ShapeTriangle& t, glm::vec2 p) {
    const auto edge = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    const float d0 = edge(t.a, t.b, p), d1 = edge(t.b, t.c, p), d2 = edge(t.c, t.a, p);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// The piece the interface paints last over a point of the unit square, if any.
const ShapeTriangle* TopPiece(const std::vector<ShapeTriangle>& shape, glm::vec2 p) {
    // The loop runs to the end on purpose: later triangles are painted over earlier ones, so the
    // last match wins. The result points into the caller's vector and is null where nothing covers
    // the point.
    const ShapeTriangle* top = nullptr;
    for (const ShapeTriangle& t : shape)
        if (Inside(t, p)) top = &t;
    return top;
}

// Points at the texel's four bytes, alpha last. The coordinates are not checked, so they must lie
// within the image.
const std::uint8_t* Texel(const SpriteAtlasImage& img, int x, int y) {
    return &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                      static_cast<std::size_t>(x)) *
                     4];
}

}  // namespace

// Compares every icon's texels with its triangles: where one piece covers the whole texel it
// is opaque in that piece's colour; where nothing touches it, it is clear.
TEST(SpriteAtlas, EveryIconIsItsOwnOutlineInItsOwnColours) {
    constexpr int kTexels = 32;
    for (std::string_view name : SpriteShapeNames()) {
        const auto& shape = SpriteShape(name);
        const SpriteAtlasImage img = SpriteAtlas::Rasterise(name, kTexels);
        ASSERT_EQ(img.width, kTexels);
        int opaque = 0;
        for (int y = 0; y < kTexels; ++y) {
            for (int x = 0; x < kTexels; ++x) {
                // Sixteen points spread over the texel: one piece over all, or none over any.
                const ShapeTriangle* first = nullptr;
                bool same = true, none = true;
                for (int k = 0; k < 16; ++k) {
                    // The points are the centres of a 4 by 4 grid in the texel: k = 6 is row 1,
                    // column 2, which is 0.625 across and 0.375 along y.
                    const int row = k / 4;
                    const glm::vec2 p(
                        (static_cast<float>(x) + (static_cast<float>(k % 4) + 0.5f) / 4.0f) /
                            kTexels,
                        (static_cast<float>(y) + (static_cast<float>(row) + 0.5f) / 4.0f) /
                            kTexels);
                    const ShapeTriangle* t = TopPiece(shape, p);
                    if (k == 0) first = t;
                    // Tints are compared rather than triangles, so two pieces of one colour that
                    // meet inside a texel still count as full cover.
                    same &= t != nullptr && first != nullptr && t->tint == first->tint;
                    none &= t == nullptr;
                }
                const std::uint8_t* px = Texel(img, x, y);
                // Texels that fit neither case lie on an outline or between two colours, and
                // nothing is asserted about them.
                if (none) {
                    EXPECT_EQ(px[3], 0) << name << " clear at " << x << "," << y;
                } else if (same) {
                    ++opaque;
                    EXPECT_EQ(px[3], 255) << name << " covered at " << x << "," << y;
                    for (int k = 0; k < 3; ++k)
                        EXPECT_NEAR(px[k], first->tint[k] * 255.0f, 1.0f)
                            << name << " colour at " << x << "," << y;
                }
            }
        }
        // An empty shape would pass every check above as clear, so more than 32 of the 1024 texels
        // must be solid.
        EXPECT_GT(opaque, kTexels) << name << " draws something";
    }
}

TEST(SpriteAtlas, EachNameHasItsOwnCellHoldingItsPicture) {
    const SpriteAtlasImage& atlas = SpriteAtlas::Image();
    constexpr int kCell = SpriteAtlas::kCellTexels;
    std::vector<glm::vec4> seen;
    for (std::string_view name : {std::string_view("icon_burger"), std::string_view("circle"),
                                  std::string_view("cash"), std::string_view("star")}) {
        // The cell is a rectangle in fractions of the atlas, x and y its low corner, z and w its
        // high one.
        const glm::vec4 cell = SpriteAtlas::Cell(name);
        EXPECT_NEAR((cell.z - cell.x) * static_cast<float>(atlas.width), kCell, 1e-3f);
        EXPECT_NEAR((cell.w - cell.y) * static_cast<float>(atlas.height), kCell, 1e-3f);
        // Two cells are apart if one ends at or before the other's start on either axis.
        for (const glm::vec4& other : seen)
            EXPECT_TRUE(cell.x >= other.z || cell.z <= other.x || cell.y >= other.w ||
                        cell.w <= other.y)
                << name << " overlaps another cell";
        seen.push_back(cell);
        // The cell holds exactly the shape rasterised alone.
        const SpriteAtlasImage alone = SpriteAtlas::Rasterise(name, kCell);
        // Rounded, not truncated: a product such as 65.9999 would otherwise land one texel short.
        const int x0 = static_cast<int>(std::lround(cell.x * static_cast<float>(atlas.width)));
        const int y0 = static_cast<int>(std::lround(cell.y * static_cast<float>(atlas.height)));
        int differing = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                differing += std::memcmp(Texel(atlas, x0 + x, y0 + y), Texel(alone, x, y), 4) != 0;
        EXPECT_EQ(differing, 0) << name;
        // The gutter around it stays clear, so filtering never picks up a neighbour.
        for (int x = -1; x <= kCell; ++x) EXPECT_EQ(Texel(atlas, x0 + x, y0 - 1)[3], 0) << name;
    }
    // An unknown name gets the square's cell instead of an error.
    EXPECT_EQ(SpriteAtlas::Cell("no-such-icon"), SpriteAtlas::Cell("square"));
}

}  // namespace sprite_atlas_test
