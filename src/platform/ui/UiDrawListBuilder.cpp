/*
 * Walks the interface in drawing order and turns each visible element into triangles and quads
 * appended to a UiDrawList. Images become tinted shape pieces, raw images become picture quads,
 * and labels are split into coloured runs and lines and then drawn glyph by glyph. The group's
 * alpha from the walk is multiplied into each colour. No state is kept between calls, so the
 * output depends on the scene, the font and what the list already holds.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTree.h"

namespace bistro::platform {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Shape points are in unit coordinates, 0 to 1 across the rectangle. FillShape writes the polygons
// left after the fill setting into `pieces`, and each is drawn as a fan of white-textured
// triangles.
void AddImage(UiDrawList& out, const Image& image, const UiRect& rect, float alpha) {
    std::vector<ShapePolygon> pieces;
    std::vector<ShapeTriangle> sized;
    FillShape(SpriteShapeSized(image.sprite, rect.size(), sized), image.fillMethod,
              image.fillAmount(), image.fillOrigin, image.fillClockwise, pieces);
    const glm::vec2 size = rect.size();
    const float turn = glm::radians(image.rotation);
    const glm::vec2 cs(std::cos(turn), std::sin(turn));
    const glm::vec2 centre = rect.min + size * 0.5f;
    for (const ShapePolygon& piece : pieces) {
        glm::vec4 color = ToVec4(image.color);
        // The piece's tint affects red, green and blue; opacity comes from the image and its
        // groups alone.
        color = {color.x * piece.tint.x, color.y * piece.tint.y, color.z * piece.tint.z,
                 color.w * alpha};
        const auto at = [&](glm::vec2 unit) {
            // Scaling to pixels comes before the turn, so a rectangle that isn't square keeps its
            // shape when rotated. With size (100, 50) and a turn of 90 degrees, unit point (1,
            // 0.5) becomes (50, 0) from the centre and then (0, 50), straight above it.
            const glm::vec2 d = (unit - 0.5f) * size;
            return UiVertex{centre + glm::vec2(d.x * cs.x - d.y * cs.y, d.x * cs.y + d.y * cs.x),
                            unit, color};
        };
        // The fan around point 0 needs convex pieces. Five points give three triangles, and fewer
        // than three points give none.
        for (std::size_t i = 1; i + 1 < piece.points.size(); ++i) {
            const UiVertex tri[3] = {at(piece.points[0]), at(piece.points[i]),
                                     at(piece.points[i + 1])};
            out.AddTriangle(tri, UiTexture::White);
        }
    }
}

void AddRawImage(UiDrawList& out, const RawImage& image, const UiRect& rect, float alpha) {
    const auto& pixels = image.texture();
    if (!pixels || pixels->empty()) return;
    glm::vec2 min = rect.min, max = rect.max;
    if (image.preserveAspect) {
        const glm::vec2 size = rect.size();
        const float picture =
            static_cast<float>(pixels->width) / static_cast<float>(pixels->height);
        if (size.y <= 0.0f) return;
        // Fits the picture inside the rectangle and centres it. A square picture in a 200 x 100
        // rectangle compares 2 with 1, so the height limits it: it becomes 100 x 100 with 50
        // pixels free on either side.
        const glm::vec2 fitted = size.x / size.y > picture ? glm::vec2(size.y * picture, size.y)
                                                           : glm::vec2(size.x, size.x / picture);
        min = rect.min + (size - fitted) * 0.5f;
        max = min + fitted;
    }
    glm::vec4 color = ToVec4(image.color);
    color.w *= alpha;
    out.AddPixels(min, max, color, pixels);
}

struct Line {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

}  // namespace

// Works in two passes: the text is first cut into lines and measured, since alignment needs each
// line's width and the whole block's height, and then the glyphs are placed.
void UiDrawListBuilder::AddText(UiDrawList& out, const Font& font, const Text& text,
                                const UiRect& rect, float pixelHeight, float alpha) {
    std::vector<TextRun> runs =
        text.richText ? ParseTextMarkup(text.text) : std::vector<TextRun>{{text.text, {}}};
    // Split runs into lines.
    std::vector<Line> lines(1);
    for (const TextRun& r : runs) {
        std::size_t start = 0;
        // A run that holds '\n' continues on the next line in the same colour. "a\n\nb" gives
        // three lines; the empty middle one has no runs but still takes up its height.
        for (;;) {
            const std::size_t nl = r.text.find('\n', start);
            const std::string part =
                r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) lines.back().runs.push_back({part, r.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    for (Line& l : lines)
        for (const TextRun& r : l.runs) l.width += font.Measure(r.text, pixelHeight).x;

    const float k = pixelHeight / font.bakedPixelHeight();
    const float ascent = font.ascent() * k, descent = font.descent() * k;
    const float lineHeight = ascent + descent + font.lineGap() * k;
    // The line gap counts between lines but not after the last, so a single line is exactly ascent
    // plus descent high.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + ascent + descent;
    // Relies on the alignment values running row by row, three to a row, from upper left to lower
    // right. Value 4 gives column 1 and row 1, the centre of the rectangle.
    const int a = static_cast<int>(text.alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f;       // 0 left, 0.5 centre, 1 right
    const int row = a / 3;                                   // 0 upper, 1 middle, 2 lower
    const float fy = 1.0f - static_cast<float>(row) * 0.5f;  // 1 top, 0.5 middle, 0 bottom
    // The top edge of the text block. With a rectangle 100 high and a block 40 high, 60 pixels are
    // free: the block starts 0, 30 or 60 below the top for upper, middle and lower.
    const float top = rect.max.y - (rect.size().y - blockHeight) * (1.0f - fy);

    int visibleLeft = text.maxVisibleCharacters;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        glm::vec2 pen(rect.min.x + (rect.size().x - line.width) * fx,
                      top - ascent - lineHeight * static_cast<float>(li));
        for (const TextRun& r : line.runs) {
            glm::vec4 color = ToVec4(r.color.value_or(text.color));
            // Marked-up colours take on the label's alpha as well, so fading the label fades all
            // its runs; the label's own colour already contains it.
            if (r.color) color.w *= text.color.a;
            color.w *= alpha;
            for (std::size_t pos = 0; pos < r.text.size();) {
                const std::size_t from = pos;
                const std::uint32_t cp = Font::NextCodepoint(r.text, pos);
                const std::string_view glyph(r.text.data() + from, pos - from);
                const bool visible = cp != ' ';
                // Spaces don't use up the limit, and a negative limit shows everything. Once the
                // count is used up, the alpha stays zero for the rest of the run, and later runs
                // reach the same result at their first visible glyph.
                if (visible && text.maxVisibleCharacters >= 0 && visibleLeft-- <= 0) color.w = 0.0f;
                if (color.w > 0.0f)
                    pen.x += out.AddText(font, glyph, pen, pixelHeight, color);
                else
                    pen.x += font.Measure(glyph, pixelHeight).x;
            }
        }
    }
}

// An object that has several of these components gets its image first, then its raw image, then
// its text on top. The font size follows the element's vertical scale.
void UiDrawListBuilder::Build(Application& app, UiDrawList& out, const Font* font) {
    WalkInterface(app, [&](const UiElement& e) {
        if (e.group.alpha <= 0.0f) return;
        if (const Image* image = e.object->GetComponent<Image>();
            image && image->isActiveAndEnabled())
            AddImage(out, *image, e.placed.rect, e.group.alpha);
        if (const RawImage* raw = e.object->GetComponent<RawImage>();
            raw && raw->isActiveAndEnabled())
            AddRawImage(out, *raw, e.placed.rect, e.group.alpha);
        if (const Text* text = e.object->GetComponent<Text>();
            font && text && text->isActiveAndEnabled() && !text->text.empty())
            AddText(out, *font, *text, e.placed.rect, text->fontSize * e.placed.scale.y,
                    e.group.alpha);
    });
}

void UiDrawListBuilder::Build(Application& app, UiDrawList& out) {
    Build(app, out, Font::Default());
}

}  // namespace bistro::platform
