// What plays on an upgraded station, and the level circle.
#include <gtest/gtest.h>

#include <string>

#include "characters/cameras/CameraFocusManager.h"
#include "characters/cameras/CameraFollow.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "platform/core/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/ParticleEffect.h"
#include "shop/LevelProgress_Circle.h"
#include "shop/ShopClasses.h"
#include "shop/UpgradeEffect.h"

namespace bistro::shop {
namespace upgrade_effect_test {
namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so the waits end on known frames

// Holds a camera rig, a stove to play on and a count of how often the end was heard. `rig` must be
// declared before `follow` and `focus`, whose initialisers add components to it.
class UpgradeEffectTest : public ::testing::Test {
protected:
    UpgradeEffectTest() {
        frame::RegisterFrameSchedulingClasses();
        RegisterShopClasses();  // instances of a pooled template are copies by description
    }

    UpgradeEffect_Particle* Template() {
        platform::SceneObject* o = scene.CreateObject("sparkles");
        // The template is switched off before it gets its components, so it does not play itself;
        // only the instances made from it do.
        o->SetActive(false);
        auto* particles = o->AddComponentWith<platform::ParticleEffect>(
            [](platform::ParticleEffect& p) { p.playOnEnable = false; });
        return o->AddComponentWith<UpgradeEffect_Particle>([&](UpgradeEffect_Particle& e) {
            e.particleSystem = particles;
            // Delay and duration together are 1.5 s, which is six frames of 0.25 s.
            e.delay = 0.5f;
            e.duration = 1.0f;
            e.cameraFocusDuration = 2.0f;
        });
    }

    // Declared before `app`, so it still exists if an effect calls back while the application is
    // torn down.
    int finished = 0;
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* rig = scene.CreateObject("rig");
    characters::CameraFollow* follow = rig->AddComponent<characters::CameraFollow>();
    characters::CameraFocusManager* focus = rig->AddComponent<characters::CameraFocusManager>();
    platform::SceneObject* stove = scene.CreateObject("stove");
};

TEST_F(UpgradeEffectTest, TheCameraVisitsTheTargetTheParticlesPlayAfterTheDelayAndTheEndIsHeard) {
    stove->transform().SetPosition({3, 0, -2});
    UpgradeEffect* effect =
        UpgradeEffect::Create(Template(), stove, "Stove speed", [this] { ++finished; });
    ASSERT_NE(effect, nullptr);
    auto* particles = effect->GetComponent<platform::ParticleEffect>();
    // Either state will do: the visit may have begun already or be waiting its turn.
    EXPECT_TRUE(focus->IsRunning() || focus->QueuedCount() == 1);
    EXPECT_EQ(effect->transform().position(), glm::vec3(3, 0, -2));
    EXPECT_EQ(effect->label, "Stove speed");
    app.Frame(kFrame);
    // One frame in, no more than 0.25 s of the 0.5 s delay has passed.
    EXPECT_FALSE(particles->isPlaying());
    app.Frame(kFrame);
    app.Frame(kFrame);  // 0.5 s: the delay is over
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(finished, 0);
    // Eight frames have run after this loop, 2 s in all, which is past the 1.5 s the effect needs.
    for (int i = 0; i < 5; ++i) app.Frame(kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(effect->sceneObject().activeSelf());  // back in its pool
    // Another 2 s show that the end is reported once and that the instance in the pool does not go
    // on running.
    for (int i = 0; i < 8; ++i) app.Frame(kFrame);
    EXPECT_EQ(finished, 1);
}

TEST_F(UpgradeEffectTest, WithNoEffectOrAnEffectCutShortTheEndIsStillHeard) {
    // The callback runs inside `Create`, before it returns null, so the count is 1 without a
    // frame.
    EXPECT_EQ(UpgradeEffect::Create(nullptr, stove, "x", [this] { ++finished; }), nullptr);
    EXPECT_EQ(finished, 1);  // the screen waiting for it comes back
    UpgradeEffect* effect = UpgradeEffect::Create(Template(), stove, "y", [this] { ++finished; });
    app.Frame(kFrame);
    // Only one frame has passed, so the effect is still in its delay. Switching it off must report
    // the end at once, which takes the count from 1 to 2.
    effect->sceneObject().SetActive(false);
    EXPECT_EQ(finished, 2);
}

TEST(LevelProgressCircleTest, OneCircleEasesItsFillAndShowsTheLevelAndTheNext) {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* o = scene.CreateObject("circle");
    auto* one = o->AddComponent<platform::Text>();
    auto* two = scene.CreateObject("two")->AddComponent<platform::Text>();
    auto* fill = scene.CreateObject("fill")->AddComponent<platform::Image>();
    auto* circle = o->AddComponentWith<LevelProgress_Circle>([&](LevelProgress_Circle& c) {
        c.num1_text = one;
        c.num2_text = two;
        c.fill = fill;
    });
    circle->RefreshAll(4);
    EXPECT_EQ(one->text, "4");
    EXPECT_EQ(two->text, "5");
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    circle->Fill_Change(0.5f);
    app.Frame(0.02f);
    // Each frame here closes a tenth of the remaining distance: 0.5 * 0.1 is 0.05, and the next
    // frame adds (0.5 - 0.05) * 0.1, which makes 0.095.
    EXPECT_NEAR(fill->fillAmount(), 0.05f, 1e-6f);
    app.Frame(0.02f);
    EXPECT_NEAR(fill->fillAmount(), 0.095f, 1e-6f);

    // A `Ref` reads as null once its object has been destroyed, which a plain pointer could not
    // show.
    platform::Ref<platform::SceneObject> second(scene.CreateObject("second"));
    second->AddComponent<LevelProgress_Circle>();
    app.Frame(0.02f);
    EXPECT_EQ(LevelProgress_Circle::Instance(), circle);
    EXPECT_EQ(second.Get(), nullptr);  // a second circle removes itself
}

}  // namespace
}  // namespace upgrade_effect_test
}  // namespace bistro::shop
