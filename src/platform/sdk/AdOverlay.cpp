/*
 * Turns the present state of the ad network and the consent service into coloured triangles, quads
 * and text in the interface's draw list. DrawAds asks both services what is showing and hands each
 * answer to its own drawing function, which takes positions from a layout built for the screen
 * size and shares the small shape and text helpers. No state is kept between calls: countdowns and
 * progress are worked out afresh from the view's elapsed and total seconds. Coordinates are pixels
 * with y growing upwards, and pieces added later lie over earlier ones, so the order of the calls
 * is part of each picture.
 */
#include "platform/sdk/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiDrawList.h"

namespace bistro::platform {

namespace {

using glm::vec2;
using glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kInk{0.16f, 0.10f, 0.06f, 1.0f};
constexpr vec4 kAccent{0.91f, 0.36f, 0.23f, 1.0f};
constexpr vec4 kCream{1.0f, 0.96f, 0.88f, 1.0f};

// A disc, or with `from`/`to` (radians) a pie slice; ring when inner > 0.
void Disc(UiDrawList& ui, vec2 c, float r, vec4 color, float inner = 0.0f, float from = 0.0f,
          float to = 2.0f * kPi) {
    // A full circle gets 48 segments and a half circle 24, so slices stay equally smooth; the
    // floor of 6 keeps a thin slice from losing its curve. An empty slice (from equal to to) still
    // adds 6 pieces, all without area.
    const int segments = std::max(6, static_cast<int>(48.0f * (to - from) / (2.0f * kPi)));
    for (int i = 0; i < segments; ++i) {
        // Both angles come from the index, not from a running sum, so the end of one segment is
        // exactly the start of the next and no gap opens between them.
        const float a0 = from + (to - from) * static_cast<float>(i) / segments;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / segments;
        const vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        if (inner <= 0.0f) {
            const UiVertex tri[3] = {
                {c, {}, color}, {c + d0 * r, {}, color}, {c + d1 * r, {}, color}};
            ui.AddTriangle(tri, UiTexture::White);
        } else {
            // The corners go round the outline, inner to outer at the first angle and back at the
            // second; another order would cross the quad over itself.
            const UiVertex quad[4] = {{c + d0 * inner, {}, color},
                                      {c + d0 * r, {}, color},
                                      {c + d1 * r, {}, color},
                                      {c + d1 * inner, {}, color}};
            ui.AddQuad(quad, UiTexture::White);
        }
    }
}

// An ellipse squashed vertically, for the layers of a dish.
void Layer(UiDrawList& ui, vec2 c, float w, float h, vec4 color) {
    // w and h are half extents: a layer given 0.55 r for w is 1.1 r wide.
    constexpr int kSegments = 32;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSegments;
        const UiVertex tri[3] = {{c, {}, color},
                                 {c + vec2(std::cos(a0) * w, std::sin(a0) * h), {}, color},
                                 {c + vec2(std::cos(a1) * w, std::sin(a1) * h), {}, color}};
        ui.AddTriangle(tri, UiTexture::White);
    }
}

void Text(UiDrawList& ui, const std::string& text, vec2 center, float height, vec4 color) {
    // Without a default font the shapes are still drawn and only the words are left out.
    const Font* font = Font::Default();
    if (!font) return;
    // The measured width centres the line, and the start is lowered by 0.3 of the height. Text 200
    // wide and 40 high centred on (500, 300) starts at (400, 288).
    const float w = font->Measure(text, height).x;
    ui.AddText(*font, text, {center.x - w * 0.5f, center.y - height * 0.3f}, height, color);
}

// Our own dishes and restaurant, drawn from plain shapes.
void DrawArt(UiDrawList& ui, int art, vec2 c, float r) {
    // The plate comes first, as the ground for the dish. All measures are fractions of r, which
    // lets the same picture serve the full-screen ad and the small banner.
    Disc(ui, c, r, kCream);
    Disc(ui, c, r * 0.82f, vec4(0.93f, 0.89f, 0.82f, 1.0f), r * 0.78f);
    if (art == 0) {  // a burger
        // The layers are stacked from the bottom up, each overlapping the one before. The top is a
        // half disc from 0 to pi, which is the upper half because y grows upwards.
        Layer(ui, c + vec2(0, -r * 0.28f), r * 0.55f, r * 0.14f, vec4(0.85f, 0.58f, 0.27f, 1));
        Layer(ui, c + vec2(0, -r * 0.12f), r * 0.58f, r * 0.12f, vec4(0.45f, 0.25f, 0.13f, 1));
        Layer(ui, c + vec2(0, -r * 0.02f), r * 0.60f, r * 0.07f, vec4(0.98f, 0.80f, 0.20f, 1));
        Layer(ui, c + vec2(0, r * 0.05f), r * 0.62f, r * 0.07f, vec4(0.40f, 0.72f, 0.30f, 1));
        Disc(ui, c + vec2(0, r * 0.10f), r * 0.56f, vec4(0.88f, 0.62f, 0.30f, 1), 0.0f, 0.0f, kPi);
    } else if (art == 1) {  // a bowl of salad
        Disc(ui, c + vec2(0, r * 0.05f), r * 0.62f, vec4(0.36f, 0.66f, 0.28f, 1));
        for (int i = 0; i < 6; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
            Disc(ui, c + vec2(std::cos(a), std::sin(a)) * (r * 0.34f), r * 0.12f,
                 vec4(0.90f, 0.25f, 0.20f, 1));
        }
        Disc(ui, c, r * 0.14f, vec4(0.98f, 0.92f, 0.55f, 1));
    } else {  // the restaurant
        // The middle of the building's bottom edge; walls, roof, door and windows are placed from
        // it. The roof's tip ends at 1.05 r - 0.45 r = 0.6 r above the centre, inside the plate.
        const vec2 base = c + vec2(0, -r * 0.45f);
        ui.AddQuad(base + vec2(-r * 0.55f, 0), base + vec2(r * 0.55f, r * 0.65f),
                   vec4(0.95f, 0.85f, 0.65f, 1));
        const UiVertex roof[3] = {{base + vec2(-r * 0.68f, r * 0.65f), {}, kAccent},
                                  {base + vec2(r * 0.68f, r * 0.65f), {}, kAccent},
                                  {base + vec2(0, r * 1.05f), {}, kAccent}};
        ui.AddTriangle(roof, UiTexture::White);
        ui.AddQuad(base + vec2(-r * 0.12f, 0), base + vec2(r * 0.12f, r * 0.38f),
                   vec4(0.45f, 0.25f, 0.13f, 1));
        ui.AddQuad(base + vec2(-r * 0.45f, r * 0.25f), base + vec2(-r * 0.22f, r * 0.48f),
                   vec4(0.55f, 0.80f, 0.95f, 1));
        ui.AddQuad(base + vec2(r * 0.22f, r * 0.25f), base + vec2(r * 0.45f, r * 0.48f),
                   vec4(0.55f, 0.80f, 0.95f, 1));
    }
}

// Indexed like the branches of DrawArt: 0 burger, 1 salad, 2 restaurant. The backgrounds in
// DrawFullScreen follow the same order, so a new picture needs an entry in both arrays as well as
// a branch.
const char* const kTitles[HouseAdNetwork::kArtCount] = {
    "Burgers fresh off the grill", "Crisp salads, made to order", "Your table is waiting"};

void DrawFullScreen(UiDrawList& ui, const AdView& ad, vec2 size) {
    const HouseAdLayout layout(size);
    // Sizes follow the shorter side so that they suit both upright and wide screens: at 1080 x
    // 1920 the "Ad" mark is 108 wide and about 65 high.
    const float side = std::min(size.x, size.y);
    const vec4 backgrounds[] = {vec4(0.98f, 0.78f, 0.45f, 1), vec4(0.70f, 0.88f, 0.60f, 1),
                                vec4(0.62f, 0.80f, 0.95f, 1)};
    // The index is used for two arrays below, so one outside the range is brought to the nearest
    // picture first.
    const int art = std::clamp(ad.artIndex, 0, HouseAdNetwork::kArtCount - 1);
    ui.AddQuad({0, 0}, size, backgrounds[art]);
    DrawArt(ui, art, layout.artCenter, layout.artRadius);
    Text(ui, kTitles[art], {size.x * 0.5f, layout.artCenter.y - layout.artRadius * 1.35f},
         side * 0.065f, kInk);
    Text(ui, "Bistro", {size.x * 0.5f, layout.artCenter.y + layout.artRadius * 1.35f}, side * 0.11f,
         kAccent);
    // The "Ad" mark, top left, as every ad carries.
    const vec2 mark(side * 0.04f, size.y - side * 0.04f);
    ui.AddQuad(mark + vec2(0, -side * 0.06f), mark + vec2(side * 0.1f, 0), kInk);
    Text(ui, "Ad", mark + vec2(side * 0.05f, -side * 0.03f), side * 0.04f, kWhite);

    const ScreenRect& b = layout.closeButton;
    const vec2 bc = (b.min + b.max) * 0.5f;
    const float br = (b.max.x - b.min.x) * 0.5f;
    if (ad.format == AdFormat::Rewarded) {
        // Clamped because an ad may stay up after its length has passed; the ring then simply
        // stays full.
        const float done = std::clamp(static_cast<float>(ad.elapsed / ad.length), 0.0f, 1.0f);
        const vec2 ring(size.x * 0.5f, size.y * 0.12f);
        const float rr = side * 0.08f;
        Disc(ui, ring, rr, vec4(1, 1, 1, 0.5f), rr * 0.78f);
        // The slice ends at twelve o'clock and its start moves back as time passes, so the ring
        // fills clockwise. At done = 0.25 it runs from 0 to pi / 2, the upper right quarter.
        Disc(ui, ring, rr, kAccent, rr * 0.78f, kPi * 0.5f - 2.0f * kPi * done, kPi * 0.5f);
        // Rounded up so that 4.2 seconds left reads 5 and 0 appears only when the time is over.
        const int left = static_cast<int>(std::ceil(std::max(0.0, ad.length - ad.elapsed)));
        Text(ui, ad.rewardEarned ? "OK" : std::to_string(left), ring, rr * 0.8f, kInk);
        Text(ui, ad.rewardEarned ? "Reward earned!" : "Watch to the end for your reward",
             ring + vec2(0, rr * 1.7f), side * 0.048f, kInk);
    }
    if (ad.closeShown) {
        Disc(ui, bc, br, vec4(0, 0, 0, 0.6f));
        Text(ui, "X", bc, br * 1.1f, kWhite);
    } else {
        // Until the ad can be closed, the button's place holds a fainter disc with the seconds
        // left, again rounded up.
        const int left = static_cast<int>(std::ceil(std::max(0.0, ad.length - ad.elapsed)));
        Disc(ui, bc, br, vec4(0, 0, 0, 0.35f));
        Text(ui, std::to_string(left), bc, br * 0.9f, kWhite);
    }
}

void DrawBanner(UiDrawList& ui, vec2 size) {
    const ScreenRect strip = HouseAdLayout(size).banner;
    const float h = strip.max.y - strip.min.y;
    ui.AddQuad(strip.min, strip.max, vec4(0.20f, 0.12f, 0.08f, 0.95f));
    // The top 6 percent of the strip is painted over as a coloured edge towards the game.
    ui.AddQuad({strip.min.x, strip.max.y - h * 0.06f}, strip.max, kAccent);
    DrawArt(ui, 0, {strip.min.x + h * 0.7f, strip.min.y + h * 0.47f}, h * 0.4f);
    Text(ui, "Bistro: open daily, burgers and fries", {size.x * 0.5f + h * 0.3f, h * 0.47f},
         h * 0.36f, kCream);
    Text(ui, "Ad", {strip.max.x - h * 0.45f, h * 0.47f}, h * 0.28f, kCream);
}

void DrawConsent(UiDrawList& ui, vec2 size) {
    const ConsentDialogLayout l(size.x, size.y);
    const float side = std::min(size.x, size.y);
    // A translucent sheet over the whole screen dims what was drawn before, and the panel then
    // goes on top of it.
    ui.AddQuad({0, 0}, size, vec4(0.12f, 0.08f, 0.05f, 0.78f));
    ui.AddQuad({l.panel.x0, l.panel.y0}, {l.panel.x1, l.panel.y1}, kCream);
    const float cx = (l.panel.x0 + l.panel.x1) * 0.5f;
    const float top = l.panel.y1;
    Text(ui, "Your privacy", {cx, top - side * 0.09f}, side * 0.07f, kAccent);
    const char* lines[] = {
        "Bistro shows ads to stay free.", "May our ad partners use data from this",
        "device to choose ads that suit you?", "\"Ad privacy\" changes this later."};
    // Lines run downwards from the panel's top edge, so y shrinks. With a side of 1000 they sit
    // 200, 258, 316 and 374 below it.
    float y = top - side * 0.2f;
    for (const char* line : lines) {
        Text(ui, line, {cx, y}, side * 0.038f, kInk);
        y -= side * 0.058f;
    }
    const auto button = [&](const ConsentDialogLayout::Box& b, const char* label, vec4 fill,
                            vec4 ink) {
        ui.AddQuad({b.x0, b.y0}, {b.x1, b.y1}, fill);
        Text(ui, label, {(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f}, (b.y1 - b.y0) * 0.42f, ink);
    };
    button(l.deny, "Don't allow", vec4(0.86f, 0.80f, 0.72f, 1), kInk);
    button(l.allow, "Allow", kAccent, kWhite);
}

}  // namespace

// The three checks are independent, so more than one can draw in a frame. The order decides what
// stays visible: a full-screen ad covers the banner, and the consent dialog covers both. Asking
// for the network here also creates the default one if none has been set yet.
void DrawAds(Application& app, UiDrawList& ui, glm::ivec2 screen) {
    const vec2 size(screen);
    AdNetwork& network = AdNetwork::Of(app);
    if (network.Banner()) DrawBanner(ui, size);
    if (const std::optional<AdView> ad = network.FullScreen()) DrawFullScreen(ui, *ad, size);
    if (ConsentService::Of(app).FormShowing()) DrawConsent(ui, size);
}

}  // namespace bistro::platform
