// Renders scenes built in code through a hidden window (SDL's offscreen driver: EGL, no
// display) and reads the pixels back. Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/input/Screen.h"
#include "platform/render/RenderTestScene.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDrawList.h"

namespace scene_render_test {

using namespace bistro::platform;
using namespace bistro::platform::rendertest;

namespace {

// A tall frame keeps the view narrow, so objects far to either side of the camera fall outside the
// picture.
constexpr int kWidth = 180, kHeight = 320;

struct Rgb {
    int r, g, b;
};

class SceneRender : public ::testing::Test {
protected:
    // A skip or a fatal assertion here keeps the test body from running, so the tests use
    // renderer_ without checking it. The window comes first because its GL context must exist
    // before the renderer is created.
    void SetUp() override {
        std::string why;
        window_ = OpenTestWindow(kWidth, kHeight, why);
        if (!window_) GTEST_SKIP() << "no GL context: " << why;
        auto r = SceneRenderer::Create();
        ASSERT_TRUE(r.ok()) << r.error();
        renderer_ = std::move(r).value();
    }

    RenderStats Draw(Application& app, const UiDrawList* ui = nullptr) {
        const RenderStats stats = renderer_->Draw(app, kWidth, kHeight, 0.02f, ui);
        pixels_ = renderer_->ReadPixels(kWidth, kHeight);
        return stats;
    }
    // A pixel by screen point (origin bottom-left, as Camera's screen points).
    Rgb At(glm::vec2 screen) const {
        // Pixel rows run from the top down while screen points run from the bottom up, so y is
        // turned over: the point (90, 318) is row 319 - 318 = 1 and starts at byte (1 * 180 + 90)
        // * 4 = 1080. A point outside the frame is clamped to the nearest edge pixel. Draw must
        // have run first, as pixels_ is empty until then.
        const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
        const int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The depth of the projected point is dropped, so this gives the colour of whatever is in
    // front at that pixel, not necessarily the thing at the world point. The depth checks below
    // depend on that.
    Rgb AtWorld(const Camera& camera, glm::vec3 world) const {
        return At(glm::vec2(camera.WorldToScreenPoint(world)));
    }

    // Members are destroyed in reverse order, so the renderer goes while the window and its
    // context still exist. Keep window_ declared before renderer_.
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

// Shading may darken a colour but keeps its hue: the dominant channel stays dominant.
bool Reddish(Rgb c) {
    // The margin is absolute, so it also asks for some light: kBox is about 230, 26, 26 unshaded
    // and passes at half brightness as 115, 13, 13, but at a quarter, 57, 6, 6, it fails.
    return c.r > c.g + 60 && c.r > c.b + 60;
}
bool Bluish(Rgb c) {
    return c.b > c.r + 60 && c.b > c.g + 40;
}
bool FloorLike(Rgb c) {
    // kFloor is about 217, 191, 140. At half brightness it becomes 108, 96, 70, where red leads
    // blue by only 38 and this returns false, so a floor in deep shadow needs the separate
    // brightness check.
    return c.r > c.b + 40 && c.g > c.b + 20 && c.r < 250 && c.r > 90;
}
int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

}  // namespace

TEST_F(SceneRender, FloorBoxAndCharacterAppearWhereTheCameraPutsThem) {
    Application app;
    Scene& scene = app.CreateScene("t");
    BuildScene(scene);
    // A sideways light, so the box's shadow falls on the floor to its right, in view.
    renderer_->builder().settings.lightDirection = glm::normalize(glm::vec3(1.0f, -1.0f, 0.0f));
    app.Frame(0.02f);
    const RenderStats stats = Draw(app);
    ASSERT_EQ(Screen::Of(app).width(), kWidth) << "the screen follows the framebuffer";
    const Camera& camera = *Camera::main(app);

    const Rgb box = AtWorld(camera, kBoxPosition + glm::vec3(0, 0.5f, 0));  // the top face's centre
    EXPECT_TRUE(Reddish(box)) << box.r << "," << box.g << "," << box.b;
    const Rgb coat = AtWorld(camera, kCharacterFeet + glm::vec3(0, 1.2f, 0));  // the chest
    EXPECT_TRUE(Bluish(coat)) << coat.r << "," << coat.g << "," << coat.b;
    const Rgb floorLit = AtWorld(camera, {-2.0f, 0, 0});
    EXPECT_TRUE(FloorLike(floorLit)) << floorLit.r << "," << floorLit.g << "," << floorLit.b;
    // The light falls at 45 degrees, so the box's top edge at x 0.5, height 1, throws its shadow
    // out to x 1.5. The probe at 0.85 is inside that strip and not hidden by the box, while the
    // lit probe at -2 is on the side the light comes from.
    const Rgb shadowed = AtWorld(camera, {0.85f, 0, 0});
    EXPECT_TRUE(FloorLike(shadowed) || Brightness(shadowed) > 150)
        << "still the floor, only darker";
    EXPECT_LT(Brightness(shadowed), Brightness(floorLit) - 60) << "the box's shadow";
    // Behind the floor's far edge: the clear colour, not the floor.
    const Rgb sky = At({kWidth * 0.5f, kHeight - 2.0f});
    EXPECT_FALSE(FloorLike(sky));
    std::set<int> colours;
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        colours.insert(pixels_[i] << 16 | pixels_[i + 1] << 8 | pixels_[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "a lit, shaded picture, not a flat fill";
    EXPECT_GT(stats.triangles, 100);
}

TEST_F(SceneRender, InstancingKeepsDrawCallsFlatAsTheSceneGrows) {
    Application app;
    Scene& scene = app.CreateScene("t");
    BuildScene(scene);
    const RenderStats few = Draw(app);
    for (int i = 0; i < 400; ++i) {
        const int row = i / 20;
        AddMesh(scene, "crate", i % 2 ? MeshShape::Box : MeshShape::Cylinder,
                {static_cast<float>(i % 20) - 10.0f, 0.25f, static_cast<float>(row)},
                glm::vec3(0.4f), kBox);
    }
    const RenderStats many = Draw(app);
    EXPECT_EQ(many.drawCalls, few.drawCalls + 2)
        << "one more shape in each of the two passes, whatever the count";
    EXPECT_EQ(many.instances, few.instances + 400);
    EXPECT_GT(many.triangles, few.triangles + 400 * 12);
}

TEST_F(SceneRender, InterfaceQuadsAndTextDrawOverTheScene) {
    Application app;
    Scene& scene = app.CreateScene("t");
    BuildScene(scene);
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    UiDrawList ui;
    ui.AddQuad({0, 0}, {60, 40}, {0.1f, 0.8f, 0.2f, 1.0f});
    ui.AddQuad({0, 200}, {180, 260}, {0.0f, 0.0f, 0.0f, 1.0f});
    ui.AddText(*font, "8888", {10, 215}, 40, {1, 1, 1, 1});
    Draw(app, &ui);
    const Rgb green = At({30, 20});
    EXPECT_TRUE(green.g > 180 && green.r < 60 && green.b < 80)
        << green.r << "," << green.g << "," << green.b;
    // The loops stay one pixel inside the panel's edges. Brightness goes up to 765, so blended
    // glyph edges from 30 to 600 count as neither white nor black.
    int white = 0, black = 0;
    for (int y = 201; y < 259; ++y) {
        for (int x = 1; x < 179; ++x) {
            const int b = Brightness(At({static_cast<float>(x), static_cast<float>(y)}));
            white += b > 600;
            black += b < 30;
        }
    }
    EXPECT_GT(white, 200) << "the glyphs are drawn";
    EXPECT_GT(black, white) << "on the dark panel, not a white block";
}

// Without samples the scene's edges are smoothed in a pass over the picture: pixels along
// the box's and the character's outlines take blended colours, flat areas keep theirs, and
// the interface, drawn after the pass, is untouched by it.
TEST_F(SceneRender, EdgeSmoothingBlendsEdgesAndLeavesFlatAreasAndTheInterfaceAlone) {
    Application app;
    Scene& scene = app.CreateScene("t");
    BuildScene(scene);
    UiDrawList ui;
    ui.AddQuad({0, 0}, {60, 40}, {0.1f, 0.8f, 0.2f, 1.0f});
    Draw(app, &ui);
    const std::vector<std::uint8_t> hard = pixels_;
    ASSERT_TRUE(renderer_->SetEdgeSmoothing(true).ok());
    ASSERT_TRUE(renderer_->EdgeSmoothing());
    Draw(app, &ui);
    int changed = 0, changedUnderInterface = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) *
                4;
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs |= std::abs(hard[i + c] - pixels_[i + c]) > 8;
            changed += differs;
            if (x < 60 && y < 40) changedUnderInterface += differs;
        }
    }
    EXPECT_GT(changed, 30) << "pixels along the edges are blended";
    EXPECT_LT(changed, kWidth * kHeight / 10) << "flat areas stay as drawn";
    EXPECT_EQ(changedUnderInterface, 0) << "the interface is drawn after the pass";

    ASSERT_TRUE(renderer_->SetEdgeSmoothing(false).ok());
    Draw(app, &ui);
    EXPECT_EQ(pixels_, hard) << "switched off, the picture is drawn straight again";
}

// World images (a customer's bubble, a pad's badge) show the interface's icons, and sit in
// the scene's depth: a mesh nearer the camera hides them, one farther away does not.
TEST_F(SceneRender, WorldImagesShowTheirIconAndTakeTheirPlaceInDepth) {
    Application app;
    Scene& scene = app.CreateScene("t");
    BuildScene(scene);
    const Camera& camera = *Camera::main(app);
    const Transform& eye = camera.transform();
    const auto image = [&](const char* sprite, glm::vec3 at, Color color) {
        SceneObject& o = *scene.CreateObject(sprite);
        o.transform().SetPosition(at);
        // A scale of 1.2 makes the quad reach 0.6 from its centre to each side, which the corner
        // offset of 0.55 below relies on.
        o.transform().SetLocalScale(glm::vec3(1.2f));
        o.AddComponentWith<Image>([&](Image& i) {
            i.sprite = sprite;
            i.color = color;
        });
    };
    const glm::vec3 tomato(1.0f, 0.8f, -3.0f), square(-0.5f, 0.8f, 3.0f);
    image("icon_tomato", tomato, {1, 1, 1, 1});
    image("square", square, {0.1f, 0.9f, 0.2f, 1});
    // Behind the box, and in front of the character.
    const glm::vec3 boxTop = kBoxPosition + glm::vec3(0, 0.5f, 0);
    // Moving along the camera's forward direction changes the depth but shifts the picture only
    // slightly, here by about 0.28 units against the quad's half width of 0.6. Box and image
    // therefore cover the same pixel, and depth decides which one shows.
    image("circle", boxTop + eye.forward() * 3.0f, {0.1f, 0.9f, 0.2f, 1});
    const glm::vec3 chest = kCharacterFeet + glm::vec3(0, 1.2f, 0);
    image("diamond", chest - eye.forward() * 1.0f, {0.1f, 0.9f, 0.2f, 1});
    app.Frame(0.02f);
    Draw(app);

    const auto green = [](Rgb c) { return c.g > c.r + 80 && c.g > c.b + 80; };
    const glm::vec3 corner = (eye.right() + eye.up()) * 0.55f;  // just inside the quad's corner
    const Rgb fruit = AtWorld(camera, tomato - eye.up() * 0.1f);
    EXPECT_TRUE(Reddish(fruit)) << "the tomato's own red: " << fruit.r << "," << fruit.g << ","
                                << fruit.b;
    const Rgb outside = AtWorld(camera, tomato + corner);
    EXPECT_TRUE(FloorLike(outside)) << "the icon's outline, not its square: " << outside.r << ","
                                    << outside.g << "," << outside.b;
    EXPECT_TRUE(green(AtWorld(camera, square + corner))) << "a square fills its corners";
    const Rgb box = AtWorld(camera, boxTop);
    EXPECT_TRUE(Reddish(box)) << "the nearer box hides the image: " << box.r << "," << box.g << ","
                              << box.b;
    const Rgb front = AtWorld(camera, chest);
    EXPECT_TRUE(green(front)) << "the nearer image hides the character: " << front.r << ","
                              << front.g << "," << front.b;
}

// A world image's fill cuts its picture as the interface's does: from the origin it names,
// in the direction it names.
TEST_F(SceneRender, WorldImagesAreFilledFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        glm::vec2 shown, hidden;  // quad-local points in [-1, 1]
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, {-0.6f, 0}, {0.6f, 0}},
        {FillMethod::Horizontal, 1, true, {0.6f, 0}, {-0.6f, 0}},
        {FillMethod::Vertical, 0, true, {0, -0.6f}, {0, 0.6f}},
        {FillMethod::Vertical, 1, true, {0, 0.6f}, {0, -0.6f}},
        // A quarter turn from the top: clockwise shows the top right, anticlockwise the top left.
        {FillMethod::Radial360, 2, true, {0.5f, 0.5f}, {-0.5f, 0.5f}},
        {FillMethod::Radial360, 2, false, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Radial360, 0, true, {-0.5f, -0.5f}, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        // A fresh application for each case drops the previous case's image, while the window and
        // renderer are shared.
        Application app;
        Scene& scene = app.CreateScene("t");
        BuildScene(scene);
        const Camera& camera = *Camera::main(app);
        const glm::vec3 centre(0.5f, 2.5f, -2.0f);
        SceneObject& o = *scene.CreateObject("fill");
        o.transform().SetPosition(centre);
        o.AddComponentWith<Image>([&](Image& i) {
            i.color = {0.1f, 0.9f, 0.2f, 1};
            i.fillMethod = c.method;
            i.fillOrigin = c.origin;
            i.fillClockwise = c.clockwise;
        });
        // Half a linear fill cuts through the centre, so the points at 0.6 lie well to either
        // side. A quarter of a radial one is 90 degrees: in the last case it starts at the bottom
        // and turns clockwise towards the left, showing (-0.5, -0.5) and hiding (0.5, -0.5).
        o.GetComponent<Image>()->SetFillAmount(c.method == FillMethod::Radial360 ? 0.25f : 0.5f);
        app.Frame(0.02f);
        Draw(app);
        const Transform& eye = camera.transform();
        const auto at = [&](glm::vec2 p) {
            // The unscaled quad is one unit wide and faces the camera, so local 1 is 0.5 world
            // units along the camera's own axes.
            return AtWorld(camera, centre + (eye.right() * p.x + eye.up() * p.y) * 0.5f);
        };
        const auto green = [](Rgb px) { return px.g > px.r + 80 && px.g > px.b + 80; };
        EXPECT_TRUE(green(at(c.shown)));
        EXPECT_FALSE(green(at(c.hidden)));
    }
}

}  // namespace scene_render_test
