/*
 * Follows colours from components to what is drawn. The first tests build a RenderList from a
 * small scene and read the colours and shape of its instances and quads; the rest step a
 * ParticleSimulator and read the quads it appends. Particles live in the simulator between steps,
 * so those tests depend on the order of setting a colour, stepping and collecting quads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderListBuilder.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/visual/MaterialAsset.h"
#include "platform/visual/ParticleEffect.h"
#include "platform/visual/Renderer.h"
#include "platform/visual/SpriteRenderer.h"

namespace render_colours_test {

using namespace bistro::platform;

namespace {

glm::vec4 Vec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

TEST(RenderListBuilder, CharacterWearsItsSharedMaterialOverItsOwn) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& cook = *s.CreateObject("cook");
    auto& apron = app.assets().Create<MaterialAsset>("Apron");
    apron.color = {1, 0, 0, 1};
    // Both materials are set, in clearly different colours, so the drawn parts show which of them
    // was used.
    cook.AddComponentWith<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& r) {
        r.material.color = {0, 0, 1, 1};
        r.SetSharedMaterial(&apron);
    });

    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 1.0f, 0.02f, list);
    bool shared = false, own = false;
    for (const MeshBatch& b : list.batches)
        for (const MeshInstance& i : b.casters) {
            // Other parts, such as skin, have colours of their own, so the test asks whether the
            // colour occurs at all rather than comparing every instance.
            shared |= i.color == Vec(apron.color);
            own |= i.color == glm::vec4(0, 0, 1, 1);
        }
    EXPECT_TRUE(shared) << "the outfit is the shared material's colour";
    EXPECT_FALSE(own);
}

TEST(RenderListBuilder, SpriteRendererLiesInItsObjectsPlaneWithItsTint) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& pad = *s.CreateObject("pad");
    pad.transform().SetPosition({2, 0.05f, -1});
    pad.transform().SetEulerAngles({90, 30, 0});  // flat on the floor, turned about y
    pad.transform().SetLocalScale({2, 2, 2});
    SpriteRenderer& icon = *pad.AddComponentWith<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = "icon_seat";
        r.size = {0.5f, 0.25f};
        r.color = {1, 0.5f, 0, 1};
        r.material.color = {1, 1, 1, 0.5f};
    });
    // Not drawn: hidden, disabled, without a sprite.
    for (int i = 0; i < 3; ++i) {
        // Each of the three fails in one respect only: the first is hidden, the second disabled,
        // the third has no sprite. One that slipped through would raise the quad count above 1.
        s.CreateObject("off")->AddComponentWith<SpriteRenderer>([&](SpriteRenderer& r) {
            r.sprite = i == 2 ? "" : "icon_seat";
            r.visible = i != 0;
            if (i == 1) r.SetEnabled(false);
        });
    }

    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 1.0f, 0.02f, list);
    ASSERT_EQ(list.quads.size(), 1u);
    const FacingQuad& q = list.quads[0];
    EXPECT_FALSE(q.facesCamera);
    EXPECT_EQ(q.uv, SpriteAtlas::Cell("icon_seat"));
    // Tint and material multiply per channel, so alpha is 1 * 0.5 = 0.5.
    EXPECT_EQ(q.color, glm::vec4(1, 0.5f, 0, 0.5f)) << "tint times the drawn material";
    // Each axis is a full edge of the quad: size times scale, 0.5 * 2 = 1 and 0.25 * 2 = 0.5.
    EXPECT_NEAR(glm::length(q.xAxis), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(q.yAxis), 0.5f, 1e-5f);
    EXPECT_NEAR(q.xAxis.y, 0.0f, 1e-5f) << "flat: both edges run along the floor";
    EXPECT_NEAR(q.yAxis.y, 0.0f, 1e-5f);
    // A turn of 30 degrees about y gives the edge of length 1 a z part of sin 30 = 0.5 in size;
    // unturned it would be 0.
    EXPECT_GT(std::abs(q.xAxis.z), 0.1f) << "turned with the object";
    // The quad's corners span exactly the box the renderer reports.
    const Bounds b = icon.bounds();
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) {
            // The axes are full edges, so half of each either way from the centre reaches a
            // corner. Along x the box is then cos 30 * 1 + sin 30 * 0.5, about 1.116 wide.
            const glm::vec3 p = q.center + q.xAxis * x + q.yAxis * y;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR((lo + hi)[k] * 0.5f, b.center[k], 1e-4f);
        EXPECT_NEAR((hi - lo)[k], b.size[k], 1e-4f);
    }
}

class ParticleColours : public ::testing::Test {
protected:
    // The order of the members matters: scene is made by app, so app must be declared first.
    Application app;
    Scene& scene = app.CreateScene("t");
    ParticleSimulator sim;

    ParticleEffect& NewEffect(const char* name) {
        SceneObject& o = *scene.CreateObject(name);
        return *o.AddComponentWith<ParticleEffect>([](ParticleEffect& p) { p.looping = true; });
    }
    // Collects into a fresh vector, because AppendQuads adds to what it is given.
    std::vector<FacingQuad> Quads() const {
        std::vector<FacingQuad> q;
        sim.AppendQuads(q);
        return q;
    }
};

TEST_F(ParticleColours, StartColourIsTakenAtBirthAndTintedByTheRenderer) {
    ParticleEffect& fx = NewEffect("UnlockFx");
    fx.startColor = {1, 0, 0, 1};
    ParticleRenderer& renderer = *fx.sceneObject().AddComponent<ParticleRenderer>();
    renderer.material.color = {0.5f, 1, 1, 1};
    for (int i = 0; i < 3; ++i) sim.Step(app, 0.05f);
    std::vector<FacingQuad> quads = Quads();
    ASSERT_FALSE(quads.empty());
    for (const FacingQuad& q : quads) {
        // Start colour times renderer colour: 1 * 0.5 for red, 0 * 1 for green.
        EXPECT_FLOAT_EQ(q.color.x, 0.5f);
        EXPECT_FLOAT_EQ(q.color.y, 0.0f);
        EXPECT_LE(q.color.w, 1.0f);
    }
    // The later comparison needs all of these to outlive one more step, so the steps are kept
    // short: the oldest is about 0.2 seconds old by then.
    const std::size_t red = quads.size();

    fx.startColor = {0, 1, 0, 1};
    sim.Step(app, 0.05f);
    quads = Quads();
    // The tint leaves green at 1, so new particles have y above 0 while those born red stay at
    // exactly 0.
    const auto green = std::count_if(quads.begin(), quads.end(),
                                     [](const FacingQuad& q) { return q.color.y > 0.0f; });
    EXPECT_GT(green, 0) << "new particles take the new start colour";
    EXPECT_EQ(quads.size() - static_cast<std::size_t>(green), red) << "living ones keep theirs";

    renderer.visible = false;
    // Hiding affects the quads and not the simulation: the particles are still counted as live.
    sim.Step(app, 0.01f);
    EXPECT_TRUE(Quads().empty()) << "a hidden renderer shows nothing";
    EXPECT_GT(sim.liveCount(), 0u);
}

TEST_F(ParticleColours, WhiteStartTakesTheStylesColour) {
    NewEffect("StoveSmoke");
    // Any start colour other than white overrides the style, so this coin effect must show blue
    // rather than the colour of its style.
    NewEffect("CoinBurst").startColor = {0.2f, 0.4f, 1, 1};
    sim.Step(app, 0.2f);
    const std::vector<FacingQuad> quads = Quads();
    ASSERT_FALSE(quads.empty());
    bool grey = false, blue = false;
    for (const FacingQuad& q : quads) {
        // Grey needs equal red and blue, while the set colour has 0.2 and 1, so no quad can count
        // for both effects.
        grey |= q.color.x < 1.0f && q.color.x == q.color.z && q.color.w <= 0.6f;
        blue |= q.color.z == 1.0f && q.color.x == 0.2f;
        EXPECT_NE(q.color, glm::vec4(1.0f));
    }
    EXPECT_TRUE(grey) << "smoke left white is the style's grey";
    EXPECT_TRUE(blue) << "a set start colour is used as it is";
}

TEST_F(ParticleColours, ColourOverLifetimeMultipliesAndOwnsTheAlpha) {
    ParticleEffect& fx = NewEffect("Sparks");
    fx.startColor = {0.8f, 0.8f, 0.8f, 1};
    ParticleEffect& plain = NewEffect("Plain");
    // Blue is 0.6 here and 0.8 on the other effect. Both keep their blue, as the gradient's is 1
    // throughout, so a limit of 0.7 tells whose quad is whose.
    plain.startColor = {0.8f, 0.8f, 0.6f, 1};
    fx.colorOverLifetime.enabled = true;
    fx.colorOverLifetime.mode = ParticleColorMode::Gradient;
    fx.colorOverLifetime.gradient.colorKeys = {{{1, 1, 1, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}};
    for (int i = 0; i < 8; ++i) sim.Step(app, 0.05f);

    // The lowest values start at 1 so that the closing checks fail if either effect drew nothing.
    float reddest = 0.0f, palest = 1.0f, plainLowestAlpha = 1.0f;
    for (const FacingQuad& q : Quads()) {
        if (q.color.z < 0.7f) {  // the plain effect's: faded, not blued
            EXPECT_FLOAT_EQ(q.color.x, 0.8f);
            plainLowestAlpha = std::min(plainLowestAlpha, q.color.w);
            continue;
        }
        EXPECT_FLOAT_EQ(q.color.z, 0.8f);
        EXPECT_FLOAT_EQ(q.color.w, 1.0f) << "no built-in fade: no alpha keys read as opaque";
        reddest = std::max(reddest, q.color.x);
        palest = std::min(palest, q.color.x);
    }
    EXPECT_LE(reddest, 0.8f);
    // Red starts at 0.8 and falls to 0 over a lifetime. On an even blend, 0.8 * (1 - t) drops
    // below 0.6 once a particle has passed a quarter of its life.
    EXPECT_LT(palest, 0.6f) << "older particles have turned blue";
    EXPECT_LT(plainLowestAlpha, 0.8f) << "without it, particles fade with age";
}

}  // namespace render_colours_test
