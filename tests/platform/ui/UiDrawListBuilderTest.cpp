/*
 * Checks the vertices, colours and batches that the builder makes from a scene of images and
 * texts. Each test sets up elements under a canvas, calls Build with the fixture's draw list, and
 * reads the raw vertices in the order they were added, which is the drawing order. Images become
 * plain triangles with three vertices each, while a glyph takes four vertices. Only the text test
 * needs a font; the others pass null.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiTestScene.h"

namespace ui_draw_list_builder_test {

using namespace bistro::platform;

namespace {

struct UiDrawListBuilderTest : bistro::test::UiTestScene {
    UiDrawList list;
    // Null when no font can be found, so a test with text must check it first.
    const Font* font = Font::Default();
};

TEST_F(UiDrawListBuilderTest, ImagesAreTheirShapesInTheirRectanglesFadedByTheirGroups) {
    Image* square = ImageRect("square", nullptr, {100, 200}, {50, 80});
    square->color = {1.0f, 0.5f, 0.0f, 1.0f};
    Image* hidden = ImageRect("hidden", nullptr, {0, 0}, {10, 10});
    hidden->sceneObject().SetActive(false);
    Image* bar = ImageRect("bar", nullptr, {0, 0}, {200, 20});
    bar->fillMethod = FillMethod::Horizontal;
    // Keeps the left quarter of the bar, which ends at x = 200 * 0.25 = 50.
    bar->SetFillAmount(0.25f);
    bar->sceneObject().AddComponentWith<CanvasGroup>([](CanvasGroup& g) { g.alpha = 0.5f; });

    UiDrawListBuilder::Build(app, list, nullptr);
    ASSERT_EQ(list.batches().size(), 1u);  // all on the white texture
    // The square as two triangles; the cut bar as a triangle and a quad (three triangles).
    ASSERT_EQ(list.indices().size(), 15u);
    const auto& v = list.vertices();
    // The first six vertices are the square's two triangles. It was created first, and the
    // inactive image adds nothing between it and the bar.
    for (int i = 0; i < 6; ++i) {
        const UiVertex& x = v[static_cast<std::size_t>(i)];
        EXPECT_TRUE(x.position.x == 100 || x.position.x == 150) << x.position.x;
        EXPECT_TRUE(x.position.y == 200 || x.position.y == 280) << x.position.y;
        EXPECT_EQ(x.color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    }
    for (std::size_t i = 6; i < v.size(); ++i) {
        EXPECT_LE(v[i].position.x, 50.0f + 1e-3f);  // a quarter of 200
        // The image's own alpha of 1 times the group's 0.5.
        EXPECT_FLOAT_EQ(v[i].color.w, 0.5f);
    }
}

TEST_F(UiDrawListBuilderTest, TextIsColouredByItsMarkupAlignedAndRevealedCharacterByCharacter) {
    if (!font) GTEST_SKIP() << "no font on this machine";
    Text* label = Rect("label", nullptr, {0, 0}, {1000, 100})->AddComponent<Text>();
    label->text = "ab<color=#FF0000>cd</color>";
    label->color = {1, 1, 1, 1};
    label->fontSize = 50;
    label->alignment = TextAnchor::MiddleRight;

    UiDrawListBuilder::Build(app, list, font);
    // The markup tags leave no glyphs: only a, b, c and d are drawn, with 4 vertices each.
    ASSERT_EQ(list.vertices().size(), 16u);  // four glyphs
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(v[4].color, glm::vec4(1, 1, 1, 1));
    // Glyph number n starts at vertex 4 * n, so 8 is the c, the first one inside the red tag.
    EXPECT_EQ(v[8].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(v[12].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.batches().back().texture, UiTexture::Font);
    // Right-aligned: the pen ends at the rectangle's right edge.
    const float width = font->Measure("abcd", 50).x;
    // Start from opposite extremes so that the first vertex replaces both.
    float left = 1e9f, right = 0.0f;
    for (const UiVertex& x : v) {
        left = std::min(left, x.position.x);
        right = std::max(right, x.position.x);
    }
    // The margins allow for the space a glyph has on its sides, as its quad need not start exactly
    // at the pen.
    EXPECT_GT(left, 1000.0f - width - 5.0f);
    EXPECT_LT(left, 1000.0f - width + 10.0f);
    EXPECT_LE(right, 1000.0f + 1.0f);

    label->maxVisibleCharacters = 1;
    // Empties the list, so the count below covers the second build alone.
    list.Clear();
    UiDrawListBuilder::Build(app, list, font);
    EXPECT_EQ(list.vertices().size(), 4u);  // the first glyph only
}

TEST_F(UiDrawListBuilderTest, ATurnedImageTurnsAboutItsCentre) {
    Image* arrow = ImageRect("arrow", nullptr, {100, 200}, {40, 100});
    // A quarter turn swaps the half extents of 20 and 50, so each corner ends up 50 away from the
    // centre in x and 20 in y.
    arrow->rotation = 90.0f;  // a tall rectangle lies down, about its centre (120, 250)
    UiDrawListBuilder::Build(app, list, nullptr);
    ASSERT_EQ(list.vertices().size(), 6u);
    for (const UiVertex& x : list.vertices()) {
        EXPECT_NEAR(std::abs(x.position.x - 120.0f), 50.0f, 1e-3f);
        EXPECT_NEAR(std::abs(x.position.y - 250.0f), 20.0f, 1e-3f);
    }
}

TEST_F(UiDrawListBuilderTest, CanvasesDrawInSortingOrder) {
    ImageRect("low", nullptr, {0, 0}, {10, 10});
    SceneObject* topRoot = scene.CreateObject("top");
    // A negative order puts this canvas before the fixture's own, although it was created later.
    topRoot->AddComponentWith<Canvas>([](Canvas& c) { c.sortingOrder = -1; });
    // Has no rectangle of its own and so fills its canvas.
    SceneObject* below = scene.CreateObject("below", &topRoot->transform());
    below->AddComponent<Image>()->color = {0, 0, 1, 1};

    UiDrawListBuilder::Build(app, list, nullptr);
    ASSERT_FALSE(list.vertices().empty());
    EXPECT_EQ(list.vertices().front().color, glm::vec4(0, 0, 1, 1));  // the lower order first
    EXPECT_EQ(list.vertices().back().color, glm::vec4(1, 1, 1, 1));
}

}  // namespace

}  // namespace ui_draw_list_builder_test
