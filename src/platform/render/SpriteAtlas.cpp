/*
 * Rasterises the built-in sprite shapes on the CPU into RGBA pixels, with the share of covered
 * samples as alpha. Image packs the named shapes into a grid of cells, built once on first use,
 * and Cell gives the texture rectangle of a name in that grid. Both rely on the same indices,
 * pitch and gutter, so a change to the layout must reach both. Rasterise sends a single shape
 * through the same Draw at a size of the caller's choice.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/ui/SpriteShapes.h"

namespace bistro::platform {

namespace {

// Sixteen samples a texel, so alpha moves in steps of 1/16.
constexpr int kSamples = 4;  // per texel side
// A gutter on both sides of a cell puts two gutters between neighbours, which keeps filtering at
// one cell's border from picking up the next picture.
constexpr int kPitch = SpriteAtlas::kCellTexels + 2 * SpriteAtlas::kGutterTexels;

// Clamps before scaling, then rounds to nearest: 0.5 becomes 127.5 and is stored as 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to b
// with y up. For (0,0), (1,0) and (0,1) it is 1.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Draws `shape` into the texels x texels square of `image` whose bottom-left texel is
// (x0, y0). Later triangles cover earlier ones, as the interface paints them.
void Draw(const std::vector<ShapeTriangle>& shape, int texels, int x0, int y0,
          SpriteAtlasImage& image) {
    const int n = texels * kSamples;
    // Holds for each sample the number of the triangle on top, counted from 1, with 0 for none.
    // The 16-bit type limits a shape to 65535 triangles.
    std::vector<std::uint16_t> owner(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    const float scale = static_cast<float>(n);
    for (std::size_t t = 0; t < shape.size(); ++t) {
        const ShapeTriangle& tri = shape[t];
        const glm::vec2 a = tri.a * scale, b = tri.b * scale, c = tri.c * scale;
        const float area = Edge(a, b, c);
        // A triangle without area covers nothing and has no winding to take a sign from.
        if (std::abs(area) < 1e-6f) continue;
        // Multiplying the edge tests by this sign lets triangles of either winding pass.
        const float sign = area > 0.0f ? 1.0f : -1.0f;
        // The box is clipped to the sample grid, so corners outside the unit square cannot index
        // outside `owner`.
        const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int maxX = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int maxY = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                // Tests the centre of the sample. Edges count as inside, so two triangles sharing
                // an edge leave no gap along it, and the later one takes the samples on it.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (sign * Edge(a, b, p) >= 0.0f && sign * Edge(b, c, p) >= 0.0f &&
                    sign * Edge(c, a, p) >= 0.0f)
                    owner[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) +
                          static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(t + 1);
            }
        }
    }

    // Resolve the samples; texels the shape misses take their covered neighbours' colour so
    // that filtering toward the transparent surround does not darken or whiten the outline.
    std::vector<glm::vec4> cell(static_cast<std::size_t>(texels) *
                                static_cast<std::size_t>(texels));
    for (int ty = 0; ty < texels; ++ty) {
        for (int tx = 0; tx < texels; ++tx) {
            glm::vec3 sum(0.0f);
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const std::size_t i =
                        static_cast<std::size_t>(ty * kSamples + sy) * static_cast<std::size_t>(n) +
                        static_cast<std::size_t>(tx * kSamples + sx);
                    if (owner[i] == 0) continue;
                    sum += shape[owner[i] - 1u].tint;
                    ++covered;
                }
            }
            // Colour is averaged over the covered samples alone and the coverage goes to alpha, so
            // the result is not premultiplied: 4 covered samples of 16 give the full tint at alpha
            // 0.25.
            cell[static_cast<std::size_t>(ty * texels + tx)] =
                covered ? glm::vec4(sum / static_cast<float>(covered),
                                    static_cast<float>(covered) / (kSamples * kSamples))
                        : glm::vec4(0.0f);
        }
    }
    for (int ty = 0; ty < texels; ++ty) {
        for (int tx = 0; tx < texels; ++tx) {
            glm::vec4 texel = cell[static_cast<std::size_t>(ty * texels + tx)];
            // The exact comparison works because alpha is a whole count over 16 and is zero just
            // when no sample was covered.
            if (texel.w == 0.0f) {
                glm::vec3 sum(0.0f);
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = tx + dx, y = ty + dy;
                        if (x < 0 || y < 0 || x >= texels || y >= texels) continue;
                        // Neighbours are read from `cell`, which this pass does not modify, so
                        // colour spreads one texel outward and no farther.
                        const glm::vec4 nb = cell[static_cast<std::size_t>(y * texels + x)];
                        if (nb.w == 0.0f) continue;
                        sum += glm::vec3(nb);
                        ++count;
                    }
                }
                // Texels with no covered neighbour become transparent white.
                texel = glm::vec4(count ? sum / static_cast<float>(count) : glm::vec3(1.0f), 0.0f);
            }
            // Row 0 is the bottom of the shape and comes first in memory.
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y0 + ty) *
                                                 static_cast<std::size_t>(image.width) +
                                             static_cast<std::size_t>(x0 + tx)) *
                                            4];
            for (int k = 0; k < 4; ++k) out[k] = ToByte(texel[k]);
        }
    }
}

// Rounds up so that a partly filled last row still counts: with 8 columns, 17 names would take 3
// rows.
int Rows() {
    const int count = static_cast<int>(SpriteShapeNames().size());
    return (count + SpriteAtlas::kColumns - 1) / SpriteAtlas::kColumns;
}

// The cell index of every built-in name.
const std::map<std::string, int, std::less<>>& Indices() {
    // std::less<> allows lookups by string_view without building a string. An index is the name's
    // position in SpriteShapeNames.
    static const std::map<std::string, int, std::less<>> indices = [] {
        std::map<std::string, int, std::less<>> m;
        int i = 0;
        for (std::string_view name : SpriteShapeNames()) m.emplace(std::string(name), i++);
        return m;
    }();
    return indices;
}

}  // namespace

glm::vec4 SpriteAtlas::Cell(std::string_view sprite) {
    const auto& indices = Indices();
    auto it = indices.find(sprite);
    // Names not in the list show the square. The list must contain "square", because the iterator
    // is used below without another check.
    if (it == indices.end()) it = indices.find("square");
    const int column = it->second % kColumns, row = it->second / kColumns;
    const float w = static_cast<float>(kColumns * kPitch), h = static_cast<float>(Rows() * kPitch);
    const float x = static_cast<float>(column * kPitch + kGutterTexels),
                y = static_cast<float>(row * kPitch + kGutterTexels);
    const float size = static_cast<float>(kCellTexels);
    // Texels become fractions of the whole atlas, leaving the gutters out. With cells of 64 and
    // gutters of 4, column 1 would start at texel 76.
    return {x / w, y / h, (x + size) / w, (y + size) / h};
}

const SpriteAtlasImage& SpriteAtlas::Image() {
    // Immutable pixels derived from the immutable shapes, shared by every renderer.
    static const SpriteAtlasImage image = [] {
        SpriteAtlasImage img;
        img.width = kColumns * kPitch;
        img.height = Rows() * kPitch;
        img.rgba.assign(
            static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
        // The map runs in alphabetical order, but the stored index picks the cell, so it agrees
        // with Cell.
        for (const auto& [name, index] : Indices())
            Draw(SpriteShape(name), kCellTexels, (index % kColumns) * kPitch + kGutterTexels,
                 (index / kColumns) * kPitch + kGutterTexels, img);
        return img;
    }();
    return image;
}

SpriteAtlasImage SpriteAtlas::Rasterise(std::string_view sprite, int texels) {
    SpriteAtlasImage img;
    // At least one texel, so zero or negative sizes still give a valid picture.
    img.width = img.height = std::max(1, texels);
    img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4,
                    0);
    Draw(SpriteShape(sprite), img.width, 0, 0, img);
    return img;
}

}  // namespace bistro::platform
