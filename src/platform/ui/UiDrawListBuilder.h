#pragma once
// Turns the application's canvases into the interface pass's UiDrawList: each active Image
// as its sprite's shape (SpriteShapes.h) in its rectangle, filled as set, tinted by its
// colour and its canvas groups' alpha; each active Text as glyph quads with its colour
// markup, aligned in its rectangle, lines broken at '\n'. Reads the scene only.
#include <glm/glm.hpp>
#include <string_view>

namespace bistro::platform {

class Application;
class Font;
class Text;
class UiDrawList;
struct UiRect;

class UiDrawListBuilder {
public:
    // Appends to `out` (the caller clears it); text is skipped when `font` is null.
    static void Build(Application& app, UiDrawList& out, const Font* font);
    // Font::Default()'s text.
    static void Build(Application& app, UiDrawList& out);

    // Draws one label's text into `rect` at `pixelHeight` per line.
    static void AddText(UiDrawList& out, const Font& font, const Text& text, const UiRect& rect,
                        float pixelHeight, float alpha);
};

}  // namespace bistro::platform
