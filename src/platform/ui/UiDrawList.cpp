/*
 * Collects one frame's interface geometry into a shared vertex list, an index list and a list of
 * batches. Each shape first extends or opens a batch, then appends its vertices, then its indices
 * offset by the vertex count before it. Batches cover consecutive index ranges, so drawing them in
 * order keeps the order in which shapes were added.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/ui/Font.h"

namespace bistro::platform {

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

// Must run before the shape's indices are appended, because a new batch takes the current index
// count as its start. A white quad, a white triangle and a font quad give two batches: White from
// 0 with 9 indices, Font from 9 with 6.
void UiDrawList::Extend(UiTexture texture, std::uint32_t indexCount,
                        const std::shared_ptr<const PixelTexture>& pixels) {
    // Pictures are compared by pointer, so two shapes share a Pixels batch when they hold the same
    // PixelTexture object.
    if (batches_.empty() || batches_.back().texture != texture ||
        batches_.back().pixels != pixels) {
        batches_.push_back({texture, pixels, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    batches_.back().indexCount += indexCount;
}

void UiDrawList::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color, UiTexture texture,
                         glm::vec2 uvMin, glm::vec2 uvMax) {
    const UiVertex corners[4] = {{{min.x, min.y}, {uvMin.x, uvMin.y}, color},
                                 {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
                                 {{max.x, max.y}, {uvMax.x, uvMax.y}, color},
                                 {{min.x, max.y}, {uvMin.x, uvMax.y}, color}};
    AddQuad(corners, texture);
}

void UiDrawList::AddQuad(const UiVertex (&corners)[4], UiTexture texture) {
    Extend(texture, 6);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Two triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // come in order around the quad.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void UiDrawList::AddPixels(glm::vec2 min, glm::vec2 max, glm::vec4 color,
                           const std::shared_ptr<const PixelTexture>& pixels) {
    Extend(UiTexture::Pixels, 6, pixels);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Screen y grows upwards, picture rows downwards.
    vertices_.push_back({{min.x, min.y}, {0.0f, 1.0f}, color});
    vertices_.push_back({{max.x, min.y}, {1.0f, 1.0f}, color});
    vertices_.push_back({{max.x, max.y}, {1.0f, 0.0f}, color});
    vertices_.push_back({{min.x, max.y}, {0.0f, 0.0f}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void UiDrawList::AddTriangle(const UiVertex (&corners)[3], UiTexture texture) {
    Extend(texture, 3);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 3);
    for (std::uint32_t i : {0u, 1u, 2u}) indices_.push_back(base + i);
}

float UiDrawList::AddText(const Font& font, std::string_view text, glm::vec2 origin,
                          float pixelHeight, glm::vec4 color) {
    return font.Layout(text, origin, pixelHeight, [&](const PlacedGlyph& g) {
        AddQuad(g.min, g.max, color, UiTexture::Font, g.uvMin, g.uvMax);
    });
}

}  // namespace bistro::platform
