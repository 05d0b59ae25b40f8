// World 1 from the real data, played by the autoplayer for a few game seconds and rendered
// offscreen: the picture shows the floor, the cook and the unlock pads where the follow camera puts
// them.
#include <gtest/gtest.h>

#include "platform/render/RenderTestScene.h"
#include "platform/render/World1ShotChecks.h"

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::platform::rendertest;

TEST(World1Shot, FloorCookAndPadsAreWhereTheCameraPutsThem) {
    std::string why;
    auto window = OpenTestWindow(kShotWidth, kShotHeight, why);
    if (!window) GTEST_SKIP() << "no GL context: " << why;
    auto renderer = SceneRenderer::Create();
    ASSERT_TRUE(renderer.ok()) << renderer.error();

    Application app(ShotConfig());
    RenderList scratch;
    ASSERT_TRUE(PlayWorld1(app, kShotFrames, [&] {
        (*renderer)->builder().Build(app, 0.5625f, 1.0f / 60.0f, scratch);
    }));
    (*renderer)->Draw(app, kShotWidth, kShotHeight, 1.0f / 60.0f);
    const auto pixels = (*renderer)->ReadPixels(kShotWidth, kShotHeight);
    ExpectFloorAndCook(app, {pixels});

    Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    const std::vector<SceneObject*> pads = AvailablePads(app);
    ASSERT_FALSE(pads.empty()) << "world 1 starts with a pad to buy";
    int inView = 0;
    int drawn = PadPartsDrawn(pads, {pixels}, *camera, inView);
    if (inView == 0) {
        // No pad in the opening frame: look down at the nearest one from above and in front.
        const glm::vec3 feet = app.FindWithTag("Player")->transform().position();
        SceneObject* nearest = pads.front();
        for (SceneObject* pad : pads)
            if (glm::length(pad->transform().position() - feet) <
                glm::length(nearest->transform().position() - feet))
                nearest = pad;
        Transform& rig = camera->transform();
        const glm::vec3 target = nearest->transform().position();
        rig.SetPosition(target + glm::vec3(0, 13, -9.5f));
        rig.SetForward(target - rig.position());
        (*renderer)->Draw(app, kShotWidth, kShotHeight, 0.0f);
        const auto aimed = (*renderer)->ReadPixels(kShotWidth, kShotHeight);
        drawn = PadPartsDrawn(pads, {aimed}, *camera, inView);
        ASSERT_GT(inView, 0) << "the nearest pad is in view of a camera aimed at it";
    }
    EXPECT_GT(drawn, 0) << inView << " pad parts in view, none drawn where it projects";
}
