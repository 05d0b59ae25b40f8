/*
 * Bakes a TrueType file into one square coverage atlas with a sorted glyph table, then measures
 * and places UTF-8 text from that table. Load does the stb_truetype work and fills the font;
 * afterwards the const methods only read it. Measure and Layout take the same path: decode a code
 * point, find its glyph or the fallback, scale from the baked to the requested size and add the
 * advance. Default keeps one font for the whole process.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#ifndef BISTRO_FONT_FILE
#define BISTRO_FONT_FILE ""
#endif

namespace bistro::platform {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Range {
    int first, count;
};
// Printable ASCII, Latin-1, and the few signs prices and counts use.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2022, 1},
                             {0x2026, 1}, {0x20AC, 1}, {0x2605, 2}};

}  // namespace

Result<Font> Font::Load(const std::filesystem::path& ttfFile, float pixelHeight) {
    std::ifstream in(ttfFile, std::ios::binary);
    if (!in) return Error{"cannot read font " + ttfFile.string()};
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty() ||
        !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return Error{"not a TrueType font: " + ttfFile.string()};

    Font font;
    font.pixelHeight_ = pixelHeight;
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font.ascent_ = static_cast<float>(ascent) * scale;
    // stb gives the descent as negative below the baseline; the sign is turned to make it a
    // positive depth.
    font.descent_ = static_cast<float>(-descent) * scale;
    font.lineGap_ = static_cast<float>(gap) * scale;

    // Grow the atlas until every range fits.
    std::vector<stbtt_packedchar> packed;
    // Tries sides 512, 1024, 2048 and 4096; a size that fails leaves packed empty, which the check
    // after the loop relies on.
    for (int side = 512; side <= 4096; side *= 2) {
        font.atlasWidth_ = side;
        font.atlasHeight_ = side;
        font.atlas_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pc;
        // Stride 0 means rows without gaps, and the padding of 1 keeps neighbouring glyphs from
        // bleeding into each other when the atlas is filtered.
        if (!stbtt_PackBegin(&pc, font.atlas_.data(), side, side, 0, 1, nullptr)) continue;
        stbtt_PackSetOversampling(&pc, 1, 1);
        std::vector<stbtt_pack_range> ranges;
        int total = 0;
        for (const Range& r : kRanges) total += r.count;
        packed.assign(static_cast<std::size_t>(total), stbtt_packedchar{});
        int at = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = pixelHeight;
            pr.first_unicode_codepoint_in_range = r.first;
            pr.num_chars = r.count;
            // Each range writes its own slice of packed, sized beforehand for all 196 characters;
            // growing it after this would leave these pointers dangling.
            pr.chardata_for_range = packed.data() + at;
            ranges.push_back(pr);
            at += r.count;
        }
        const int ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pc);
        if (ok) break;
        packed.clear();
    }
    if (packed.empty()) return Error{"font atlas too large: " + ttfFile.string()};

    const float w = static_cast<float>(font.atlasWidth_), h = static_cast<float>(font.atlasHeight_);
    int at = 0;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i, ++at) {
            const stbtt_packedchar& pc = packed[static_cast<std::size_t>(at)];
            Glyph g;
            g.codepoint = static_cast<std::uint32_t>(r.first + i);
            // stb's offsets are y down from the baseline; ours are y up.
            g.offsetMin = {pc.xoff, -pc.yoff2};
            g.offsetMax = {pc.xoff2, -pc.yoff};
            // The lower quad corner takes y1, the larger row, because rows run down the atlas
            // while the quad runs up.
            g.uvMin = {static_cast<float>(pc.x0) / w, static_cast<float>(pc.y1) / h};
            g.uvMax = {static_cast<float>(pc.x1) / w, static_cast<float>(pc.y0) / h};
            g.advance = pc.xadvance;
            font.glyphs_.push_back(g);
        }
    }
    // Find's binary search needs this order, so the lookup of '?' must come after it. That code
    // point is in the first range, so Find returns it without reading fallback_, which is not set
    // yet. An index also stays right when the font is moved.
    std::sort(font.glyphs_.begin(), font.glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    const Glyph& q = font.Find('?');
    font.fallback_ = static_cast<std::size_t>(&q - font.glyphs_.data());
    return font;
}

// The static remembers failure too: later calls return null without searching or warning again.
const Font* Font::Default() {
    // An immutable resource shared by every application of the process (tests make many).
    static const std::unique_ptr<Font> font = [] {
        for (const char* path : {BISTRO_FONT_FILE, kSystemFont}) {
            if (*path == '\0') continue;
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) continue;
            auto loaded = Load(path);
            if (loaded) return std::make_unique<Font>(std::move(loaded).value());
            Log::Warning("{}", loaded.error());
        }
        Log::Warning("no font found; text is not drawn");
        return std::unique_ptr<Font>();
    }();
    return font.get();
}

const Glyph& Font::Find(std::uint32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const Glyph& g, std::uint32_t cp) { return g.codepoint < cp; });
    if (it != glyphs_.end() && it->codepoint == codepoint) return *it;
    return glyphs_[fallback_];
}

// pos must be inside the string. Each call moves it by at least one byte, so loops over a text end
// even on bad input.
std::uint32_t Font::NextCodepoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(pos);
    const int extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : -1;
    if (extra <= 0) {
        ++pos;
        return extra == 0 ? c : 0xFFFD;
    }
    // A sequence cut off by the end of the text uses up the rest as a single U+FFFD.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        pos = s.size();
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For the euro sign E2 82 AC the mask is 0x0F, and cp goes
    // 0x2, 0x82, 0x20AC.
    std::uint32_t cp = c & (0x3Fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char cc = byte(pos + static_cast<std::size_t>(i));
        if ((cc >> 6) != 0x2) {
            // Stops at the offending byte, which is then decoded as the start of the next code
            // point.
            pos += static_cast<std::size_t>(i);
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

glm::vec2 Font::Measure(std::string_view utf8, float pixelHeight) const {
    // Text of height 24 from a font baked at 48 gets k 0.5, halving the advances.
    const float k = pixelHeight / pixelHeight_;
    float width = 0.0f;
    for (std::size_t pos = 0; pos < utf8.size();) width += Find(NextCodepoint(utf8, pos)).advance;
    return {width * k, pixelHeight};
}

float Font::Layout(std::string_view utf8, glm::vec2 origin, float pixelHeight,
                   const std::function<void(const PlacedGlyph&)>& emit) const {
    const float k = pixelHeight / pixelHeight_;
    float pen = 0.0f;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& g = Find(NextCodepoint(utf8, pos));
        // Glyphs with an empty box, such as the space, emit nothing but still move the pen.
        if (g.offsetMax.x > g.offsetMin.x && g.offsetMax.y > g.offsetMin.y) {
            PlacedGlyph p;
            p.min = origin + glm::vec2(pen + g.offsetMin.x * k, g.offsetMin.y * k);
            p.max = origin + glm::vec2(pen + g.offsetMax.x * k, g.offsetMax.y * k);
            p.uvMin = g.uvMin;
            p.uvMax = g.uvMax;
            emit(p);
        }
        pen += g.advance * k;
    }
    return pen;
}

}  // namespace bistro::platform
