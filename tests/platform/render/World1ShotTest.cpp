// World 1 from the real data, played by the autoplayer for a few game seconds and rendered
// offscreen: the picture shows the floor, the cook and the unlock pads where the follow camera puts
// them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/input/Screen.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/World1ShotChecks.h"
#include "platform/ui/Font.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "support/World1Boot.h"

namespace world1_shot_test {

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

TEST(World1Shot, PadsShowTheIconOfWhatTheyBring) {
    std::string why;
    auto window = OpenTestWindow(kShotWidth, kShotHeight, why);
    if (!window) GTEST_SKIP() << "no GL context: " << why;
    auto renderer = SceneRenderer::Create();
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    Application app(ShotConfig());
    ASSERT_TRUE(PlayWorld1(app));
    // Every pad of the world, bought or not, names a built-in picture that lies flat and
    // upright for the follow camera, however the pad is turned.
    Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    const glm::vec3 away = glm::normalize(camera->transform().forward() * glm::vec3(1, 0, 1));
    const glm::vec3 right = glm::normalize(camera->transform().right() * glm::vec3(1, 0, 1));
    int count = 0;
    for (progression::Unlockable* u :
         app.FindObjectsOfType<progression::Unlockable>(/*includeInactive=*/true)) {
        ++count;
        const std::string& name = u->sceneObject().name();
        const auto* icon = u->sceneObject().GetComponentInChildren<SpriteRenderer>(true);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_TRUE(IsKnownSpriteShape(icon->sprite)) << name << " shows '" << icon->sprite << "'";
        EXPECT_GT(glm::dot(icon->transform().up(), away), 0.99f) << name << " is not upright";
        EXPECT_GT(glm::dot(icon->transform().right(), right), 0.99f) << name << " is turned";
    }
    EXPECT_GT(count, 1);

    // Looking straight down at the first pad, the cook sent out of the way and what hangs
    // over the pad hidden, its icon is drawn where it lies.
    const std::vector<SceneObject*> available = AvailablePads(app);
    ASSERT_FALSE(available.empty());
    SceneObject* pad = available.front();
    app.FindWithTag("Player")->transform().SetPosition({100.0f, 0.0f, 100.0f});
    for (Transform* child : pad->transform().children())
        for (const char* over : {"Coin", "PriceLabel"})
            if (child->sceneObject().name() == over) child->sceneObject().SetActive(false);
    Transform& rig = camera->transform();
    SpriteRenderer& icon = *pad->GetComponentInChildren<SpriteRenderer>();
    icon.sprite = "icon_seat";  // lopsided, so that a mirrored picture shows
    const glm::vec3 at = icon.transform().position();
    rig.SetPosition(at + glm::vec3(0.0f, 5.0f, -0.5f));
    rig.SetForward(at - rig.position());
    (*renderer)->Draw(app, kShotWidth, kShotHeight, 0.0f);
    const auto pixels = (*renderer)->ReadPixels(kShotWidth, kShotHeight);
    int checked = 0;
    const int drawn = PadIconPointsDrawn({pad}, {pixels}, *camera, checked);
    EXPECT_GE(checked, 2) << "the icon is in view and mostly opaque";
    EXPECT_EQ(drawn, checked) << pad->transform().parent()->parent()->sceneObject().name();
}

TEST(World1Shot, NothingPastTheWallsAndAPlaceToGoInViewThroughHalfAnHour) {
    std::string why;
    auto window = OpenTestWindow(kShotWidth, kShotHeight, why);
    if (!window) GTEST_SKIP() << "no GL context: " << why;
    auto renderer = SceneRenderer::Create();
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    Application app(ShotConfig());
    // The picture's portrait shape frames the camera, as `bistro shot` sets it.
    ASSERT_TRUE(PlayWorld1(app, 5 * 60, [&] { Screen::Of(app).SetSize(kShotWidth, kShotHeight); }));
    int played = 5 * 60;
    for (const int seconds : {5, 60, 300, 1800}) {
        for (; played < seconds * 60; ++played) {
            app.Frame(1.0f / 60.0f);
            HoldTheTravelPoint(app);
        }
        (*renderer)->Draw(app, kShotWidth, kShotHeight, 1.0f / 60.0f);
        const auto pixels = (*renderer)->ReadPixels(kShotWidth, kShotHeight);
        const ShotPixels shot{pixels};
        EXPECT_EQ(SkyPixels(shot), 0) << "sky shows past the walls after " << seconds << " s";
        const Camera* camera = Camera::main(app);
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(SeesPastTheBackWall(app, *camera))
            << "the top of the view shows what lies behind the back wall after " << seconds << " s";
        EXPECT_GT(TargetsInView(app, *camera, shot), 0)
            << "nothing to walk to in view after " << seconds << " s";
    }
}

// The labels over the world as the game camera projects them, from a fresh save played by the
// autoplayer: customers' bubbles never cover each other and no pad's price lies under the
// counters, checked twice a second and at the moments the pictures are taken.
TEST(World1Shot, BubblesStayApartAndPricesOutFromUnderTheInterface) {
    Application app(ShotConfig());
    int frame = 0, seen = 0, bubbles = 0;
    const std::set<int> moments = {5 * 60, 60 * 60, 300 * 60, 1800 * 60};
    ASSERT_TRUE(PlayWorld1(app, 1800 * 60, [&] {
        ++frame;
        // The first fault is enough to read; later frames would repeat it.
        if (::testing::Test::HasFailure() || (frame % 30 != 0 && !moments.count(frame))) return;
        if (!app.activeScene() || app.activeScene()->name() != "World1") return;  // still booting
        ExpectLabelsReadable(app, std::to_string(frame / 60) + " s", seen);
        if (const Camera* camera = Camera::main(app))
            bubbles += static_cast<int>(BubbleRects(app, *camera).size());
    }));
    EXPECT_GT(bubbles, 100) << "customers showed bubbles in view";
    EXPECT_GT(seen, bubbles) << "prices were in view too";
}

// The travel arch stands in the room's front corner, where the view stops against the walls:
// with the cook on its step, the sign over it reads whole on a portrait screen. The travel
// point is held, so that the cook stays on the step rather than boarding.
TEST(World1Shot, TheTravelSignReadsWholeWithTheCookAtTheArch) {
    Application app(ShotConfig());
    Screen::Of(app).SetSize(kShotWidth, kShotHeight);
    ASSERT_TRUE(bistro::test::BootWorld1(app, 1.0f / 60.0f));
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    SceneObject* sign = nullptr;
    for (Text* t : app.FindObjectsOfType<Text>(/*includeInactive=*/true))
        if (t->text == "Next restaurant") sign = &t->sceneObject();
    ASSERT_NE(sign, nullptr);
    for (Transform* t = &sign->transform(); t; t = t->parent()) t->sceneObject().SetActive(true);
    SceneObject* cook = app.FindWithTag("Player");
    ASSERT_NE(cook, nullptr);
    glm::vec3 step = sign->transform().parent()->position();
    step.y = 0.0f;
    HoldTheTravelPoint(app);
    auto* agent = cook->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent && agent->Warp(step));
    for (int i = 0; i < 120; ++i) app.Frame(1.0f / 60.0f);
    const Camera* camera = Camera::main(app);
    ASSERT_NE(camera, nullptr);
    std::vector<UiRect> shown;
    for (const Text* text :
         sign->transform().parent()->sceneObject().GetComponentsInChildren<Text>()) {
        const Transform& t = text->transform();
        const float height = 0.5f * t.lossyScale().y;  // as the renderer sizes it
        const auto rect = ProjectedQuad(*camera, t.position(), font->Measure(text->text, height));
        ASSERT_TRUE(rect.has_value());
        EXPECT_TRUE(rect->min.x >= 0.0f && rect->max.x <= static_cast<float>(kShotWidth) &&
                    rect->min.y >= 0.0f && rect->max.y <= static_cast<float>(kShotHeight))
            << "\"" << text->text << "\" runs off the screen: " << rect->min.x << ".."
            << rect->max.x << " across, " << rect->min.y << ".." << rect->max.y << " up";
        shown.push_back(*rect);
    }
    EXPECT_EQ(shown.size(), 1u) << "the sign is the arch's one text";
}

}  // namespace world1_shot_test
