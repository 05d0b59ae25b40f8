/*
 * Runs three components that change a material's alpha, render queue and texture offset over
 * simulated frames. The main question is which material takes the change: the shared asset, a copy
 * made for one renderer, or the renderer's own material when nothing is shared. In the first two
 * tests a neighbour built the same way shows whether a change spreads.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Renderer.h"
#include "presentation/helpers/MaterialAlphaSetter.h"
#include "presentation/helpers/MaterialRenderQueueSetter.h"
#include "presentation/helpers/TextureMover.h"

namespace material_setters_test {

using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

// Writes an opaque colour every frame, as a colour animation would.
class OpaqueEveryFrame : public Component {
public:
    Ref<Renderer> renderer;
    void Update() override {
        Renderer* r = renderer.Get();
        // A shared material is written only if it is a runtime copy. Otherwise the alpha would
        // land in the asset and so in every renderer that uses it.
        if (MaterialAsset* own = r->sharedMaterial(); own && own->isRuntimeCopy()) own->color.a = 1;
        r->material.color.a = 1;
    }
};

struct MaterialSettersTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    MaterialAsset& tile = app.assets().Create<MaterialAsset>("Tile");

    MeshRenderer& NewRenderer(const std::string& name, MaterialAsset* shared) {
        auto* r = scene.CreateObject(name)->AddComponent<MeshRenderer>();
        if (shared) r->SetSharedMaterial(shared);
        return *r;
    }
};

TEST_F(MaterialSettersTest, AlphaIsSetAfterTheFramesUpdates) {
    // The cast gives both entries the same pointer type; a bare nullptr beside &tile would leave
    // the list without a single element type.
    for (MaterialAsset* shared : {static_cast<MaterialAsset*>(nullptr), &tile}) {
        MeshRenderer& r = NewRenderer("faded", shared);
        MeshRenderer& neighbour = NewRenderer("neighbour", shared);
        // Added first, so that it would lose to the writer if it ran in the same phase.
        r.sceneObject().AddComponentWith<MaterialAlphaSetter>([&](MaterialAlphaSetter& s) {
            s.alpha = 0.25f;
            s.renderer = Ref<Renderer>(&r);
        });
        r.sceneObject().AddComponentWith<OpaqueEveryFrame>(
            [&](OpaqueEveryFrame& c) { c.renderer = Ref<Renderer>(&r); });
        app.Frame(0.02f);
        // With a shared material the setter works on a runtime copy. In this second frame the
        // writer finds that copy and sets it to 1, so 0.25 must be applied anew, after the
        // updates.
        app.Frame(0.02f);
        EXPECT_EQ(r.drawnColor().a, 0.25f) << (shared ? "shared" : "own");
        // The fade is this renderer's alone.
        EXPECT_EQ(neighbour.drawnColor().a, 1.0f) << (shared ? "shared" : "own");
        EXPECT_EQ(tile.color.a, 1.0f);
    }
}

TEST_F(MaterialSettersTest, RenderQueueGoesToTheSharedOrTheOwnMaterial) {
    struct Case {
        const char* name;
        bool hasShared;
        bool useShared;
    };
    for (const Case& c : {Case{"shared", true, true}, Case{"own copy", true, false},
                          Case{"own material", false, false}}) {
        // The first case leaves 3100 in the shared asset. Unload puts back its original values, or
        // the second case would find 3100 there although it must not touch the asset.
        tile.Unload();
        MeshRenderer& r = NewRenderer(c.name, c.hasShared ? &tile : nullptr);
        MeshRenderer& neighbour = NewRenderer("neighbour", c.hasShared ? &tile : nullptr);
        r.sceneObject().AddComponentWith<MaterialRenderQueueSetter>(
            [&](MaterialRenderQueueSetter& s) {
                s.useShared = c.useShared;
                s.renderQueue = 3100;
            });
        app.Frame(0.02f);
        // Reads the material the renderer draws with. In the "own copy" case that is no longer the
        // tile but a copy, so it has 3100 while the tile keeps the geometry queue.
        const int drawn = c.hasShared ? r.sharedMaterial()->renderQueue : r.material.renderQueue;
        EXPECT_EQ(drawn, 3100) << c.name;
        EXPECT_EQ(tile.renderQueue, c.useShared ? 3100 : MaterialAsset::kGeometryQueue) << c.name;
        EXPECT_EQ(neighbour.material.renderQueue, MaterialAsset::kGeometryQueue) << c.name;
    }
}

TEST_F(MaterialSettersTest, TextureMoverScrollsTheSharedMaterialUntilDestroyed) {
    MeshRenderer& belt = NewRenderer("belt", &tile);
    auto* mover = scene.CreateObject("mover")->AddComponentWith<TextureMover>([&](TextureMover& m) {
        m.renderer = Ref<Renderer>(&belt);
        m.moveAmount = {1.0f, -0.5f};
    });
    // Five frames of 0.1 s make 0.5 s, so the offset becomes 1.0 * 0.5 = 0.5 in x and -0.5 * 0.5 =
    // -0.25 in y.
    for (int i = 0; i < 5; ++i) app.Frame(0.1f);
    EXPECT_NEAR(tile.mainTextureOffset.x, 0.5f, 1e-4f);
    EXPECT_NEAR(tile.mainTextureOffset.y, -0.25f, 1e-4f);

    // Its renderer going first does not keep the scroll in the material.
    app.Destroy(&belt.sceneObject());
    // The scroll was written into the asset, which outlives both objects. With the renderer gone,
    // the mover must still know the material itself to set the offset back to zero.
    app.Destroy(&mover->sceneObject());
    EXPECT_EQ(tile.mainTextureOffset, glm::vec2(0.0f));
}

}  // namespace

}  // namespace material_setters_test
