#pragma once
// The CPU side of the game's font: a coverage atlas baked with stb_truetype (ASCII and
// Latin-1), glyph metrics and text measuring. The renderer uploads the atlas once; the
// interface and world-space text lay glyphs out through Layout.
//
// Metrics are in pixels at the baked size; lay out at another size by scaling (pixelHeight /
// bakedPixelHeight()). Layout coordinates run with y UP from the baseline (the screen's
// convention), so a glyph's top is above its bottom.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

struct Glyph {
    std::uint32_t codepoint = 0;
    glm::vec2 offsetMin{0.0f};  // quad corners relative to the pen on the baseline, y up, pixels
    glm::vec2 offsetMax{0.0f};
    glm::vec2 uvMin{0.0f};  // atlas uv of offsetMin's corner (v grows downward in the atlas)
    glm::vec2 uvMax{0.0f};
    float advance = 0.0f;
};

// One glyph placed by Layout, in the caller's units.
struct PlacedGlyph {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

class Font {
public:
    // Bakes the TrueType file at `pixelHeight` (line height in atlas pixels).
    static Result<Font> Load(const std::filesystem::path& ttfFile, float pixelHeight = 48.0f);
    // The DejaVu Sans shipped with the build's data, else the system's; nullptr (one warning)
    // when neither can be read. Baked once per process.
    static const Font* Default();

    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    // One byte of coverage per texel, rows from the top.
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }

    float bakedPixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }    // above the baseline, baked pixels
    float descent() const { return descent_; }  // below the baseline, positive, baked pixels
    float lineGap() const { return lineGap_; }

    // The glyph of a code point; unknown ones fall back to '?'.
    const Glyph& Find(std::uint32_t codepoint) const;
    // Width of a single line and the line height, at `pixelHeight`.
    glm::vec2 Measure(std::string_view utf8, float pixelHeight) const;
    // Places the glyphs of one line from the pen at `origin` (baseline); returns the advance.
    float Layout(std::string_view utf8, glm::vec2 origin, float pixelHeight,
                 const std::function<void(const PlacedGlyph&)>& emit) const;

    // Decodes one code point of UTF-8 at `pos` and moves past it; bad bytes read as U+FFFD.
    static std::uint32_t NextCodepoint(std::string_view utf8, std::size_t& pos);

private:
    std::vector<std::uint8_t> atlas_;
    int atlasWidth_ = 0, atlasHeight_ = 0;
    float pixelHeight_ = 0.0f, ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    std::vector<Glyph> glyphs_;  // sorted by code point
    std::size_t fallback_ = 0;   // index of '?'
};

}  // namespace bistro::platform
