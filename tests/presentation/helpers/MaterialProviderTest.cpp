/*
 * Checks that tinted materials are shared between renderers and that two setters put the right
 * ones in place. MaterialProvider keeps one tinted copy per base material and colour.
 * RendererColorSetter gives renderers with the same base the same tint but keeps the material's
 * alpha, while RendererMaterialSetter swaps in the list that a database holds for a colour asset.
 * Most checks compare pointers, because only identity shows that no second copy was made.
 */
#include <gtest/gtest.h>

#include "frame/events/ScriptableColor.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Renderer.h"
#include "presentation/helpers/MaterialProvider.h"
#include "presentation/helpers/RendererColorSetter.h"
#include "presentation/helpers/RendererMaterialSetter.h"

namespace material_provider_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct MaterialProviderTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    MaterialAsset& wood = app.assets().Create<MaterialAsset>("Wood");
    MaterialAsset& glass = app.assets().Create<MaterialAsset>("Glass");

    // Glass gets an alpha unlike wood's 1.0, so a result shows whether its alpha came from the
    // material or from the requested colour.
    void SetUp() override { glass.color.a = 0.4f; }
    // An empty list gives a renderer that has no shared material and draws with its own.
    MeshRenderer& NewRenderer(const std::string& name, const std::vector<MaterialAsset*>& shared) {
        auto* r = scene.CreateObject(name)->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(shared);
        return *r;
    }
};

TEST_F(MaterialProviderTest, OneMaterialPerBaseAndColour) {
    // Nothing in the fixture adds a provider; the first call to Instance creates it together with
    // its object.
    MaterialProvider& provider = MaterialProvider::Instance();
    EXPECT_EQ(provider.sceneObject().name(), "_MaterialProvider");
    MaterialAsset* red = provider.GetMaterial(&wood, kRed);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->color, kRed);
    EXPECT_EQ(wood.color, Color{}) << "the base was tinted instead of a copy";
    EXPECT_EQ(provider.GetMaterial(&wood, kRed), red);

    EXPECT_NE(provider.GetMaterial(&wood, kBlue), red);
    EXPECT_NE(provider.GetMaterial(&glass, kRed), red);
    EXPECT_NE(provider.GetMaterial(&wood, Color{1, 0, 0, 0.5f}), red)
        << "alpha is part of the colour";
    // A tinted copy asked for again resolves to its own base, so recolouring never stacks copies.
    EXPECT_EQ(provider.GetMaterial(provider.GetMaterial(&wood, kBlue), kRed), red);
    // Without a base there is nothing to copy, so the result is null and no material is made.
    EXPECT_EQ(provider.GetMaterial(nullptr, kRed), nullptr);
}

TEST_F(MaterialProviderTest, ProviderSurvivesSceneLoadsAndKeepsItsMaterials) {
    app.RegisterScene("Next", [](Scene&) { return Status::Ok(); });
    MaterialAsset* red = MaterialProvider::Instance().GetMaterial(&wood, kRed);
    MaterialProvider* provider = &MaterialProvider::Instance();
    ASSERT_TRUE(app.LoadScene("Next"));
    // Ends the test on a mismatch, because the old pointer is used on the next line and would
    // dangle if the load had replaced the provider.
    ASSERT_EQ(&MaterialProvider::Instance(), provider);
    EXPECT_EQ(provider->GetMaterial(&wood, kRed), red);
}

TEST_F(MaterialProviderTest, ColourSetterKeepsEachMaterialsAlphaAndSharesTints) {
    MeshRenderer& a = NewRenderer("a", {&wood, &glass});
    MeshRenderer& b = NewRenderer("b", {&wood});
    auto* setter = scene.CreateObject("setter")->AddComponentWith<RendererColorSetter>(
        [&](RendererColorSetter& s) {
            s.renderers = {Ref<Renderer>(&a), Ref<Renderer>(&b)};
        });

    // The requested alpha of 0.9 is ignored: wood keeps 1.0 and glass 0.4. Both renderers start
    // from wood, so they must end up with the same blue material.
    setter->SetColorAll(Color{0, 0, 1, 0.9f});
    const auto mats = a.sharedMaterials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0]->color, (Color{0, 0, 1, 1.0f}));
    EXPECT_EQ(mats[1]->color, (Color{0, 0, 1, 0.4f}));
    EXPECT_EQ(b.sharedMaterial(), mats[0]);

    // Back to red and to blue again: the same two materials, not new copies.
    setter->SetColorAll(kRed);
    // The renderer held a blue copy when red was requested, so red had to be looked up from wood
    // and not from that copy. Remembering the pointer lets the last check prove that a second
    // request for red finds it again.
    MaterialAsset* red = a.sharedMaterial();
    setter->SetColorAll(kBlue);
    EXPECT_EQ(a.sharedMaterial(), mats[0]);
    setter->SetColorAll(kRed);
    EXPECT_EQ(a.sharedMaterial(), red);
}

TEST_F(MaterialProviderTest, ColourSetterTintsTheOwnMaterialOfARendererWithoutSharedOnes) {
    MeshRenderer& r = NewRenderer("r", {});
    r.material.color = {1, 1, 1, 0.3f};
    // With no shared material to copy, the tint goes straight into the renderer's own one. Red
    // brings an alpha of 1, but the 0.3 set above stays.
    RendererColorSetter::SetColor(r, kRed);
    EXPECT_EQ(r.material.color, (Color{1, 0, 0, 0.3f}));
    EXPECT_EQ(r.drawnColor(), (Color{1, 0, 0, 0.3f}));
}

TEST_F(MaterialProviderTest, MaterialSetterUsesTheDatabaseMaterialsOfAColour) {
    auto& team = app.assets().Create<frame::ScriptableColor>("Team");
    auto& other = app.assets().Create<frame::ScriptableColor>("Other");
    auto& db = app.assets().Create<ColorToMaterialDatabase>("Skins");
    // Two materials for a renderer that has one, and in the order glass, wood: the setter must
    // replace the whole list, its length included, and keep the database's order.
    db.colorMaterialPairs = {{&team, {&glass, &wood}}};
    MeshRenderer& r = NewRenderer("r", {&wood});
    auto* setter = scene.CreateObject("setter")->AddComponentWith<RendererMaterialSetter>(
        [&](RendererMaterialSetter& s) {
            s.renderers = {Ref<Renderer>(&r)};
            s.colorToMaterialDatabase = &db;
        });

    setter->SetMaterials(&team);
    EXPECT_EQ(r.sharedMaterials(), (std::vector<MaterialAsset*>{&glass, &wood}));

    // Back to wood alone, so the check below can show that a colour without a pair leaves the
    // renderer as it was and only logs a warning with the colour's name.
    r.SetSharedMaterials({&wood});
    ScopedLogCapture log;
    setter->SetMaterials(&other);
    EXPECT_EQ(r.sharedMaterials(), (std::vector<MaterialAsset*>{&wood}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Other"));
    EXPECT_EQ(db.GetMaterials(nullptr), nullptr);
}

}  // namespace

}  // namespace material_provider_test
