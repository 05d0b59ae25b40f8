/*
 * Builds small rows and columns of rectangles and checks where the layout groups put them on
 * screen. The groups are driven either by calling Apply directly or by running a frame, which lays
 * out again. Expected positions are screen rectangles with y growing upwards, so a column starts
 * at the larger y values.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTestScene.h"

namespace layout_group_test {

using namespace bistro::platform;

namespace {

struct LayoutGroupTest : bistro::test::UiTestScene {
    // Dereferences an optional, so the object must have a RectTransform and lie under a canvas.
    UiRect RectOf(SceneObject* o) { return *o->GetComponent<RectTransform>()->ScreenRect(); }
};

TEST_F(LayoutGroupTest, ARowCentresItsActiveChildrenWithSpacing) {
    SceneObject* row = Rect("row", nullptr, {100, 100}, {500, 100});
    auto* group = row->AddComponentWith<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.spacing = 10;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    SceneObject* a = Rect("a", row, {0, 0}, {100, 40});
    SceneObject* hidden = Rect("hidden", row, {0, 0}, {100, 40});
    SceneObject* b = Rect("b", row, {0, 0}, {60, 80});
    b->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};  // pivots do not move the result
    hidden->SetActive(false);
    group->Apply();
    // 100 + 10 + 60 = 170 wide, centred in 500: starts at 100 + 165.
    EXPECT_EQ(RectOf(a), (UiRect{{265, 130}, {365, 170}}));
    // Across the row each child is centred on its own: the row's middle is y 150, and 80 tall
    // gives 110 to 190.
    EXPECT_EQ(RectOf(b), (UiRect{{375, 110}, {435, 190}}));

    // Re-flows when a child shows again (every late update).
    hidden->SetActive(true);
    // With the third child back the content is 100 + 10 + 100 + 10 + 60 = 280 wide.
    app.Frame(0.02f);
    EXPECT_EQ(RectOf(a).min.x, 100 + (500 - 280) / 2.0f);
    EXPECT_EQ(RectOf(hidden).min.x, RectOf(a).max.x + 10);
    EXPECT_EQ(RectOf(b).min.x, RectOf(hidden).max.x + 10);
}

TEST_F(LayoutGroupTest, AColumnRunsTopDownInsideItsPadding) {
    SceneObject* column = Rect("column", nullptr, {0, 0}, {300, 400});
    auto* group = column->AddComponentWith<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = 5;
        g.padding = {10, 0, 20, 0};
        g.childAlignment = TextAnchor::UpperLeft;
    });
    SceneObject* first = Rect("first", column, {0, 0}, {100, 50});
    SceneObject* second = Rect("second", column, {0, 0}, {200, 30});
    second->transform().SetLocalScale({1.0f, 2.0f, 1.0f});  // drawn 60 tall, laid out so
    group->Apply();
    // The top padding of 20 puts the first child's top at 400 - 20 = 380, and the left padding of
    // 10 sets its x.
    EXPECT_EQ(RectOf(first), (UiRect{{10, 330}, {110, 380}}));
    // Starts 5 below the first child at 325, and its scaled height of 60 takes it down to 265.
    EXPECT_EQ(RectOf(second), (UiRect{{10, 265}, {210, 325}}));
}

}  // namespace

}  // namespace layout_group_test
