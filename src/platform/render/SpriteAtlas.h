#pragma once
// The interface's built-in pictures (platform/ui/SpriteShapes.h) rasterised into one RGBA
// texture, so that world-space images and particles show the very icons the interface
// draws, each as one textured quad. A texel's rgb is the tint of the piece drawn last over
// it (the shape's own colours; the quad's colour multiplies them), its alpha the share of
// its 4 x 4 samples the shape covers.
//
// Layout: one square cell per sprite name, in SpriteShapeNames() order, eight to a row,
// each ringed by a transparent gutter so that filtering never bleeds between cells. Rows
// run from v = 0 up, and a cell's unit square maps onto the shape's (0,0 bottom-left).
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace bistro::platform {

struct SpriteAtlasImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from v = 0, 4 bytes a texel, straight alpha
};

class SpriteAtlas {
public:
    static constexpr int kCellTexels = 64;
    static constexpr int kGutterTexels = 2;
    static constexpr int kColumns = 8;

    // The texture rectangle of a sprite name (min u, min v, max u, max v); names that are
    // not built-in shapes get the square's, as in the interface.
    static glm::vec4 Cell(std::string_view sprite);
    // The whole texture, rasterised once per process on first use (immutable).
    static const SpriteAtlasImage& Image();
    // One shape rasterised alone into a `texels` x `texels` image (for tests and tools).
    static SpriteAtlasImage Rasterise(std::string_view sprite, int texels);
};

}  // namespace bistro::platform
