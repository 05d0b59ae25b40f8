/*
 * Asks the application's toast for its current message and, if there is one, draws a strip made of
 * a rectangle and two half discs, then the text over it. Sizes follow from the screen height, and
 * nothing is kept between frames.
 */
#include "platform/sdk/ToastOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdk/Toast.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiDrawList.h"

namespace bistro::platform {

namespace {

constexpr glm::vec4 kStripColor{0.12f, 0.12f, 0.12f, 0.88f};
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kCapSegments = 12;

// A half disc of radius r around `center`, bulging left (side -1) or right (+1).
void AddCap(UiDrawList& ui, glm::vec2 center, float r, float side) {
    for (int i = 0; i < kCapSegments; ++i) {
        // Angles run from -90 to +90 degrees in steps of 15: the first triangle spans -90 to -75.
        const float a0 = std::numbers::pi_v<float> * (static_cast<float>(i) / kCapSegments - 0.5f);
        const float a1 =
            std::numbers::pi_v<float> * (static_cast<float>(i + 1) / kCapSegments - 0.5f);
        const UiVertex tri[3] = {
            {center, {}, kStripColor},
            {center + glm::vec2(side * std::cos(a0), std::sin(a0)) * r, {}, kStripColor},
            {center + glm::vec2(side * std::cos(a1), std::sin(a1)) * r, {}, kStripColor}};
        ui.AddTriangle(tri, UiTexture::White);
    }
}

}  // namespace

void DrawToast(Application& app, UiDrawList& ui, glm::ivec2 screen) {
    const std::optional<std::string> message = Toast::Of(app).Showing();
    if (!message) return;
    const Font* font = Font::Default();
    const glm::vec2 size(screen);
    // At a height of 1080 the text is about 30 high and the strip about 54; below about 429 the
    // minimum of 12 applies.
    const float textHeight = std::max(12.0f, size.y * 0.028f);
    const float stripHeight = textHeight * 1.8f;
    const float r = stripHeight * 0.5f;
    const float textWidth = font ? font->Measure(*message, textHeight).x : 0.0f;
    // This is the rectangle alone. The caps add stripHeight in total, so the whole strip stays
    // within 90% of the screen width.
    const float width = std::min(textWidth + textHeight, size.x * 0.9f - stripHeight);
    const glm::vec2 min((size.x - width) * 0.5f, size.y * 0.12f);
    const glm::vec2 max = min + glm::vec2(width, stripHeight);
    ui.AddQuad(min, max, kStripColor);
    // The caps meet the rectangle exactly at its edges; an overlap would show, as the colour is
    // translucent.
    AddCap(ui, {min.x, min.y + r}, r, -1.0f);
    AddCap(ui, {max.x, min.y + r}, r, 1.0f);
    if (font) {
        const glm::vec2 origin((size.x - textWidth) * 0.5f,
                               min.y + (stripHeight - textHeight) * 0.5f + textHeight * 0.25f);
        ui.AddText(*font, *message, origin, textHeight, kTextColor);
    }
}

}  // namespace bistro::platform
