/*
 * Checks the path of text from UTF-8 bytes to code points, from glyph advances to measured widths
 * and placed quads, and on to the draw list's batches. Measure serves as the common yardstick: the
 * advance returned by Layout and the width returned by AddText must both agree with it. The tests
 * that measure or draw text need the default font and stop at once if it is null.
 */
#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/UiDrawList.h"

namespace font_test {

using namespace bistro::platform;

TEST(Font, DecodesUtf8AndReplacesBadBytes) {
    struct Case {
        const char* text;
        std::vector<std::uint32_t> codepoints;
    };
    // The euro literal is split in two because a hex escape takes every hex digit that follows, so
    // a 5 right after \xAC would join it. A lead byte with a wrong follower is replaced alone and
    // the "x" survives, while the two bytes cut short at the end give a single U+FFFD.
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0xE9}},  // é
        {"\xE2\x82\xAC"
         "5",
         {0x20AC, '5'}},                  // €5
        {"\xF0\x9F\x8D\x94", {0x1F354}},  // four bytes
        {"\xFFx", {0xFFFD, 'x'}},         // not a lead byte
        {"\xC3x", {0xFFFD, 'x'}},         // a lead byte without its continuation
        {"a\xE2\x82", {'a', 0xFFFD}},     // cut short at the end
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> got;
        const std::string_view s(c.text);
        // NextCodepoint moves pos forward itself; the loop has no other step and would not end if
        // a bad byte left pos in place.
        for (std::size_t pos = 0; pos < s.size();) got.push_back(Font::NextCodepoint(s, pos));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

TEST(Font, MeasuresAndLaysOutWithTheGlyphAdvances) {
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr) << "DejaVu Sans ships with the build";
    ASSERT_GT(font->atlasWidth(), 0);
    const float h = font->bakedPixelHeight();
    const float ab = font->Find('A').advance + font->Find('b').advance;
    // At the baked height the scale is 1, so the width is the plain sum of the advances.
    EXPECT_FLOAT_EQ(font->Measure("Ab", h).x, ab);
    EXPECT_NEAR(font->Measure("Ab", h * 0.5f).x, ab * 0.5f, 1e-3f) << "widths scale with the size";
    EXPECT_LT(font->Measure("iii", h).x, font->Measure("WWW", h).x);
    EXPECT_EQ(font->Find(0x4E2D).codepoint, static_cast<std::uint32_t>('?'))
        << "unknown glyphs fall back";
    EXPECT_NE(font->Find(0x20AC).codepoint, static_cast<std::uint32_t>('?'))
        << "the euro sign is baked";

    std::vector<PlacedGlyph> placed;
    const float advance =
        font->Layout("H b", {100, 50}, h, [&](const PlacedGlyph& g) { placed.push_back(g); });
    // The space adds to the advance although it places no quad, so placed[1] below is the "b".
    EXPECT_FLOAT_EQ(advance, font->Measure("H b", h).x);
    ASSERT_EQ(placed.size(), 2u) << "a space has no quad";
    EXPECT_LT(placed[0].max.x, placed[1].min.x + 1.0f);
    // y is up from the baseline: a capital stands on it and rises by about the cap height.
    EXPECT_NEAR(placed[0].min.y, 50.0f, 1.5f);
    EXPECT_GT(placed[0].max.y, 50.0f + h * 0.5f);
    // The atlas holds coverage where the glyph's uv points.
    const glm::vec2 uv = (placed[0].uvMin + placed[0].uvMax) * 0.5f;
    int covered = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        const int x = static_cast<int>(uv.x * static_cast<float>(font->atlasWidth()));
        const int y = static_cast<int>(uv.y * static_cast<float>(font->atlasHeight())) + dy;
        // Texels are stored row by row, one coverage value each. Looking two rows up and down from
        // the centre allows for rounding in where the bar falls.
        covered += font->atlas()[static_cast<std::size_t>(y * font->atlasWidth() + x)] > 128;
    }
    EXPECT_GT(covered, 0) << "the middle of an H crosses its bar";
}

TEST(UiDrawList, ConsecutiveQuadsOnOneTextureShareABatch) {
    UiDrawList ui;
    ui.AddQuad({0, 0}, {10, 10}, glm::vec4(1.0f));
    ui.AddQuad({10, 0}, {20, 10}, glm::vec4(1.0f));
    ui.AddQuad({0, 0}, {5, 5}, glm::vec4(1.0f), UiTexture::Font, {0.1f, 0.2f}, {0.3f, 0.4f});
    ui.AddQuad({0, 0}, {5, 5}, glm::vec4(1.0f));
    // Each quad adds 4 vertices and 6 indices. The last white quad opens a third batch instead of
    // joining the first, which keeps the drawing order; the batches start at indices 0, 12 and 18.
    ASSERT_EQ(ui.batches().size(), 3u);
    EXPECT_EQ(ui.batches()[0].texture, UiTexture::White);
    EXPECT_EQ(ui.batches()[0].indexCount, 12u);
    EXPECT_EQ(ui.batches()[1].texture, UiTexture::Font);
    EXPECT_EQ(ui.batches()[1].firstIndex, 12u);
    EXPECT_EQ(ui.batches()[2].firstIndex, 18u);
    ASSERT_EQ(ui.vertices().size(), 16u);
    // The third quad owns vertices 8 to 11, and its third corner is the max one.
    EXPECT_EQ(ui.vertices()[10].uv, glm::vec2(0.3f, 0.4f)) << "the max corner carries uvMax";
    for (std::uint32_t i : ui.indices()) EXPECT_LT(i, ui.vertices().size());
    ui.Clear();
    EXPECT_TRUE(ui.empty());
    EXPECT_TRUE(ui.batches().empty());

    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    const float w = ui.AddText(*font, "Hi!", {0, 0}, 20.0f, glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(w, font->Measure("Hi!", 20.0f).x);
    ASSERT_EQ(ui.batches().size(), 1u);
    EXPECT_EQ(ui.batches()[0].texture, UiTexture::Font);
    EXPECT_EQ(ui.batches()[0].indexCount, 18u) << "three glyphs";
}

}  // namespace font_test
