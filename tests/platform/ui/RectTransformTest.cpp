/*
 * Checks how a rectangle on screen follows from anchors, pivot, offset, size and scales. The first
 * test feeds the static Place function with plain numbers and needs no scene. The scene tests then
 * go through a canvas, whose scale factor depends on the screen size, and through nested objects,
 * so that a parent's rectangle and the canvas scale both feed into the child's. Screen size and
 * canvas settings are changed between checks, so the later expectations depend on the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace rect_transform_test {

using namespace bistro::platform;

namespace {

// Compares within a thousandth of a pixel, because scaling leaves rounding errors; the label names
// the failing case.
void ExpectRect(const UiRect& got, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(got.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(got.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(got.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(got.max.y, max.y, 1e-3f) << what;
}

TEST(RectTransformPlace, AnchorsPivotsOffsetsAndScale) {
    const UiRect parent{{100, 200}, {500, 1000}};  // 400 x 800
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size, scale, localScale;
        glm::vec2 min, max;
    };
    // The anchors pick a region of the parent, the size is added to that region's extent, and the
    // pivot is the point of the rectangle that the position moves. With margins, the width is 400
    // - 40 = 360 and the height 800 - 100 = 700; centred on (300, 600) that gives (120, 250) to
    // (480, 950). In the last case the pivot, the top-left corner, stays at (300, 600) while the
    // size becomes 200 x 50.
    const Case cases[] = {
        {"centred point, centred pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {1, 1},
         {1, 1},
         {250, 575},
         {350, 625}},
        {"top-right corner, pivot top-right, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {1, 1},
         {1, 1},
         {390, 930},
         {490, 980}},
        {"bottom-left pivot moved",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 40},
         {10, 10},
         {1, 1},
         {1, 1},
         {130, 240},
         {140, 250}},
        {"stretched full",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {1, 1},
         {1, 1},
         {100, 200},
         {500, 1000}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -100},
         {1, 1},
         {1, 1},
         {120, 250},
         {480, 950}},
        {"horizontal bar at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 120},
         {1, 1},
         {1, 1},
         {100, 880},
         {500, 1000}},
        {"canvas scale doubles offsets and sizes",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 10},
         {20, 30},
         {2, 2},
         {1, 1},
         {120, 220},
         {160, 280}},
        {"local scale grows around the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 100},
         {1, 1},
         {2, 0.5f},
         {300, 550},
         {500, 600}},
    };
    for (const Case& c : cases) {
        ExpectRect(RectTransform::Place(parent, c.scale, c.anchorMin, c.anchorMax, c.pivot,
                                        c.position, c.size, c.localScale),
                   c.min, c.max, c.what);
    }
}

struct RectTransformScene : bistro::test::UiTestScene {};

TEST_F(RectTransformScene, CanvasScalerFollowsTheReferenceByWidthHeightOrBlend) {
    Canvas& c = *canvas;
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The expected factors fit a reference of 1080 x 1920. Match 0 takes the width ratio alone, so
    // 2160 gives 2 and 1440 gives 1.3333; match 1 takes the height ratio, and values between blend
    // the two.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},    {{540, 960}, 0.5f, 0.5f},  {{2160, 1920}, 0.0f, 2.0f},
        {{2160, 1920}, 1.0f, 1.0f},    {{2160, 960}, 0.5f, 1.0f},  // log blend: x2 and x0.5 cancel
        {{1440, 1920}, 0.0f, 1.3333f},
    };
    for (const Case& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.ScaleFactor(k.screen), k.scale, 1e-3f)
            << k.screen.x << "x" << k.screen.y << " " << k.match;
    }
    // Without scaling the factor stays 1 on a screen that gave 0.5 above.
    c.scaleWithScreenSize = false;
    EXPECT_FLOAT_EQ(c.ScaleFactor({540, 960}), 1.0f);
}

TEST_F(RectTransformScene, NestedRectanglesFollowTheScreenAndTheScaler) {
    SceneObject* panel = Rect("panel", nullptr, {100, 200}, {400, 300});
    // A child without a rectangle of its own fills its parent; its children place inside.
    SceneObject* plain = scene.CreateObject("plain", &panel->transform());
    SceneObject* icon = Rect("icon", plain, {10, 20}, {50, 50});
    // The offsets add up through the plain child: 100 + 10 and 200 + 20 give the corner (110,
    // 220).
    ExpectRect(*icon->GetComponent<RectTransform>()->ScreenRect(), {110, 220}, {160, 270},
               "at reference");
    EXPECT_EQ(icon->GetComponent<RectTransform>()->LocalSize(), glm::vec2(50, 50));

    Screen::Of(app).SetSize(540, 960);  // half the reference: everything halves
    ExpectRect(*icon->GetComponent<RectTransform>()->ScreenRect(), {55, 110}, {80, 135},
               "half screen");
    // The local size is in canvas units, so it stays 50 although the icon now covers only 25
    // pixels.
    EXPECT_NEAR(icon->GetComponent<RectTransform>()->LocalSize().x, 50.0f, 1e-3f);

    // Takes screen pixels, not canvas units: the corner lands on (100, 100) and is not halved
    // again, while the size remains 25.
    icon->GetComponent<RectTransform>()->SetScreenPosition({100, 100});
    ExpectRect(*icon->GetComponent<RectTransform>()->ScreenRect(), {100, 100}, {125, 125},
               "moved to a screen point");

    // With no canvas above it there is nothing to place the rectangle in, so the result is empty;
    // callers must check before dereferencing.
    SceneObject* loose = app.CreateScene("other").CreateObject("loose");
    EXPECT_FALSE(loose->AddComponent<RectTransform>()->ScreenRect().has_value());
}

}  // namespace

}  // namespace rect_transform_test
