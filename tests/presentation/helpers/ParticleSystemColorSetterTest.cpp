/*
 * Applies one colour through ParticleSystemColorSetter and checks what changes and what must stay.
 * Each entry pairs an effect with a target: its start colour, its colour over lifetime or its
 * renderer's material. When the colour over lifetime is a gradient, the setter decides key by key
 * and leaves white and grey alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/ParticleEffect.h"
#include "presentation/helpers/ParticleSystemColorSetter.h"

namespace particle_system_color_setter_test {

using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

const Color kGreen{0, 1, 0, 1};

struct ParticleSystemColorSetterTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");

    ParticleEffect& NewEffect(const std::string& name) {
        SceneObject* o = scene.CreateObject(name);
        // Playing is switched off because the tests only read the effect's settings and never run
        // a frame.
        auto* e =
            o->AddComponentWith<ParticleEffect>([](ParticleEffect& p) { p.playOnEnable = false; });
        o->AddComponent<ParticleRenderer>();
        return *e;
    }
    ParticleSystemColorSetter& NewSetter(std::vector<ParticleColorData> datas) {
        return *scene.CreateObject("setter")->AddComponentWith<ParticleSystemColorSetter>(
            [&](ParticleSystemColorSetter& s) { s.colorDatas = std::move(datas); });
    }
};

TEST_F(ParticleSystemColorSetterTest, EachModeColoursItsOwnPartOnly) {
    ParticleEffect& start = NewEffect("start");
    ParticleEffect& over = NewEffect("over");
    ParticleEffect& rendered = NewEffect("rendered");
    auto& base = app.assets().Create<MaterialAsset>("Spark");
    // Differs from green's alpha of 1, so the expected 0.5 on the tinted material can only come
    // from the base.
    base.color.a = 0.5f;
    rendered.particleRenderer()->SetSharedMaterial(&base);

    NewSetter({{Ref<ParticleEffect>(&start), ParticleColorTarget::StartColor},
               {Ref<ParticleEffect>(&over), ParticleColorTarget::OverLifetime},
               {Ref<ParticleEffect>(&rendered), ParticleColorTarget::Renderer}})
        .SetColor(kGreen);

    EXPECT_EQ(start.startColor, kGreen);
    // A colour still equal to a default Color{} was not touched, which is how each effect shows
    // that the other modes left it alone.
    EXPECT_EQ(start.colorOverLifetime.color, Color{});
    EXPECT_EQ(over.colorOverLifetime.color, kGreen);
    EXPECT_EQ(over.startColor, Color{});
    // The renderer is tinted as the colour setter does: a shared tint, the material's alpha.
    MaterialAsset* tinted = rendered.particleRenderer()->sharedMaterial();
    // The tint has to be a different material, since writing to the base would colour every
    // renderer that shares it.
    ASSERT_NE(tinted, &base);
    EXPECT_EQ(tinted->color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(rendered.startColor, Color{});
}

TEST_F(ParticleSystemColorSetterTest, OverLifetimeGradientRecoloursOnlySaturatedKeys) {
    ParticleEffect& effect = NewEffect("smoke");
    effect.colorOverLifetime.mode = ParticleColorMode::Gradient;
    // White and grey have equal channels and therefore no saturation. Orange runs from 0 to 1 and
    // dark red only from 0.1 to 0.2, yet that small gap must be enough for the key to be
    // recoloured.
    effect.colorOverLifetime.gradient.colorKeys = {
        {{1, 1, 1, 1}, 0.0f},            // white highlight
        {{1, 0.5f, 0, 1}, 0.3f},         // orange
        {{0.4f, 0.4f, 0.4f, 1}, 0.7f},   // grey
        {{0.2f, 0.1f, 0.1f, 1}, 1.0f}};  // dark red, faintly saturated
    effect.colorOverLifetime.gradient.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};

    NewSetter({{Ref<ParticleEffect>(&effect), ParticleColorTarget::OverLifetime}}).SetColor(kGreen);

    const auto& keys = effect.colorOverLifetime.gradient.colorKeys;
    // Ends the test if keys were added or dropped, before they are read by index.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(keys[1].color, kGreen);
    EXPECT_EQ(keys[2].color, (Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(keys[3].color, kGreen);
    // Recoloured keys stay where they were, at 0.3 and 1.0, so the gradient keeps its timing.
    EXPECT_EQ(keys[1].time, 0.3f);
    EXPECT_EQ(keys[3].time, 1.0f);
    // Opacity has its own keys: the fade to 0 must survive although green itself has an alpha of
    // 1.
    EXPECT_EQ(effect.colorOverLifetime.gradient.alphaKeys[1].alpha, 0.0f);
    EXPECT_EQ(effect.colorOverLifetime.color, Color{}) << "the unused single colour changed";
}

}  // namespace

}  // namespace particle_system_color_setter_test
