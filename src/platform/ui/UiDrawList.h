#pragma once
// What the interface pass draws in one frame: coloured or textured quads in screen pixels
// (origin at the bottom-left, y up, as Pointer and Camera screen points), in drawing order.
// Consecutive quads on the same texture share a batch, so a whole screen costs a few draws.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace bistro::platform {

class Font;
struct PixelTexture;

// White: uv is ignored in practice (every texel is white), so the colour alone shows.
// Font: the font atlas; its texels are coverage, multiplied into the colour's alpha.
// Pixels: the batch's own run-time picture (a RawImage's texture).
enum class UiTexture { White, Font, Pixels };

struct UiVertex {
    glm::vec2 position{0.0f};  // screen pixels
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};  // straight (not premultiplied) alpha
};

struct UiBatch {
    UiTexture texture = UiTexture::White;
    std::shared_ptr<const PixelTexture> pixels;  // for UiTexture::Pixels
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear();

    // A quad from `min` to `max` (screen pixels) with the texture's uv rectangle.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color,
                 UiTexture texture = UiTexture::White, glm::vec2 uvMin = {0.0f, 0.0f},
                 glm::vec2 uvMax = {1.0f, 1.0f});
    // Any four corners in order around the quad (for rotated or filled shapes).
    void AddQuad(const UiVertex (&corners)[4], UiTexture texture);
    void AddTriangle(const UiVertex (&corners)[3], UiTexture texture);
    // UTF-8 text with its baseline starting at `origin`, glyphs `pixelHeight` tall (the font's
    // line height scaled). Returns the advance width in pixels.
    // A quad showing run-time pixels, with uv (0,0) at the picture's top-left.
    void AddPixels(glm::vec2 min, glm::vec2 max, glm::vec4 color,
                   const std::shared_ptr<const PixelTexture>& pixels);
    float AddText(const Font& font, std::string_view text, glm::vec2 origin, float pixelHeight,
                  glm::vec4 color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    bool empty() const { return indices_.empty(); }

private:
    void Extend(UiTexture texture, std::uint32_t indexCount,
                const std::shared_ptr<const PixelTexture>& pixels = nullptr);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

}  // namespace bistro::platform
