/*
 * Checks the life of material assets and how mesh renderers use them. A renderer has a material of
 * its own and a list of shared ones, which point at assets held by the application, so an edit to
 * a shared asset shows on each renderer that uses it. Runtime copies break that sharing: they can
 * be edited and destroyed without touching their base. The last test fills the same fields from
 * JSON, where shared materials are given by asset name.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/MaterialAsset.h"
#include "platform/visual/MaterialAssetCodec.h"
#include "platform/visual/Renderer.h"

namespace material_test {

using namespace bistro::platform;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 0.5f};
const Color kGreen{0, 1, 0, 1};

// Resolves asset names through the application's database, as the scene loader does.
class AssetsContext : public LoadContext {
public:
    explicit AssetsContext(Application& app) : app_(app) {}
    const std::string& fileName() const override { return file_; }
    SceneObject* ResolveObject(const std::string&) override { return nullptr; }
    // Find gives null for an unknown name, which the reader turns into an error that quotes the
    // name.
    Asset* ResolveAsset(const std::string& name) override { return app_.assets().Find(name); }

private:
    Application& app_;
    // A member rather than a literal in fileName(), which returns a reference and so needs a
    // string that outlives the call.
    std::string file_ = "test.json";
};

struct MaterialTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    MaterialAsset& tile = app.assets().Create<MaterialAsset>("Tile");

    MeshRenderer& NewRenderer(const std::string& name) {
        return *scene.CreateObject(name)->AddComponent<MeshRenderer>();
    }
};

TEST_F(MaterialTest, UnloadGivesBackTheLoadedValuesAndCopiesAreIndependent) {
    tile.color = kRed;
    // Makes the current values the ones that Unload restores.
    tile.OnLoaded();  // as if read from a file with this colour
    MaterialAsset& copy = tile.Copy();
    EXPECT_TRUE(copy.isRuntimeCopy());
    EXPECT_FALSE(tile.isRuntimeCopy());
    EXPECT_EQ(copy.color, kRed);

    copy.color = kBlue;
    tile.mainTextureOffset = {0.5f, 0.25f};
    tile.renderQueue = MaterialAsset::kTransparentQueue;
    EXPECT_EQ(tile.color, kRed) << "editing the copy changed its base";

    tile.Unload();
    EXPECT_EQ(tile.mainTextureOffset, glm::vec2(0.0f));
    EXPECT_EQ(tile.renderQueue, MaterialAsset::kGeometryQueue);
    // The copy was made before the tile's offset changed, so its own stored offset is still zero.
    copy.mainTextureOffset = {1, 1};
    copy.Unload();
    // A copy gives back the values it was made with.
    EXPECT_EQ(copy.color, kRed);
    EXPECT_EQ(copy.mainTextureOffset, glm::vec2(0.0f));
}

TEST_F(MaterialTest, DrawnColourIsTheFirstSharedMaterialElseTheOwnOne) {
    MeshRenderer& r = NewRenderer("r");
    r.material.color = kGreen;
    EXPECT_EQ(r.drawnColor(), kGreen);

    tile.color = kRed;
    MaterialAsset& blue = tile.Copy("Blue");
    blue.color = kBlue;
    r.AppendMaterial(&tile);
    r.AppendMaterial(&blue);
    EXPECT_EQ(r.drawnColor(), kRed);
    EXPECT_TRUE(r.RemoveMaterial(&tile));
    // The first call took out the tile's slot, so a second one finds nothing and returns false.
    EXPECT_FALSE(r.RemoveMaterial(&tile));
    EXPECT_EQ(r.drawnColor(), kBlue);

    // A destroyed copy leaves an empty slot and the own material shows again.
    MaterialAsset::Destroy(&blue);
    EXPECT_EQ(r.sharedMaterials(), (std::vector<MaterialAsset*>{nullptr}));
    EXPECT_EQ(r.drawnColor(), kGreen);

    // Replaces the whole list, the empty slot included, instead of appending to it.
    r.SetSharedMaterial(&tile);
    EXPECT_EQ(r.sharedMaterials(), (std::vector<MaterialAsset*>{&tile}));
}

TEST_F(MaterialTest, DestroyingADataMaterialOnlyUnloadsIt) {
    MeshRenderer& r = NewRenderer("r");
    r.SetSharedMaterial(&tile);
    tile.color = kBlue;
    ScopedLogCapture log;
    MaterialAsset::Destroy(&tile);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tile"));
    EXPECT_EQ(r.sharedMaterial(), &tile);
    // The colour set above was never recorded as loaded, so unloading drops it; the asset itself
    // lives on and stays in the renderer's slot.
    EXPECT_EQ(tile.color, Color{});
}

TEST_F(MaterialTest, OwnSharedMaterialIsARendererCopyFreedWithTheRenderer) {
    MeshRenderer& a = NewRenderer("a");
    MeshRenderer& b = NewRenderer("b");
    a.SetSharedMaterial(&tile);
    b.SetSharedMaterial(&tile);

    // The copy takes the tile's place in a's slot only, so b goes on drawing the untouched tile.
    MaterialAsset* own = a.OwnSharedMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &tile);
    EXPECT_EQ(a.OwnSharedMaterial(), own) << "a second call made another copy";
    own->color = kBlue;
    EXPECT_EQ(a.drawnColor(), kBlue);
    EXPECT_EQ(b.drawnColor(), Color{});

    // Taken before the destroy, because own dangles once the renderer has freed its copy; the Ref
    // turns empty instead.
    Ref<MaterialAsset> ownRef(own);
    app.Destroy(&a.sceneObject());
    EXPECT_TRUE(ownRef.IsEmpty());
    // Without a shared material there is nothing to copy, so the result is null.
    EXPECT_EQ(NewRenderer("c").OwnSharedMaterial(), nullptr);
}

TEST_F(MaterialTest, SharedMaterialsReadByNameAndSurviveInstantiate) {
    ClassRegistry::Global().AddComponent<MeshRenderer>();
    const ClassInfo* info = ClassRegistry::Global().Find(std::type_index(typeid(MeshRenderer)));
    ASSERT_NE(info, nullptr);
    MeshRenderer& r = NewRenderer("r");
    AssetsContext ok(app);
    ASSERT_TRUE(info->ReadFields(
        &r, Json::parse(R"({"material": {"color": "#00FF00"}, "sharedMaterials": ["Tile"]})"), ok,
        ""))
        << (ok.errors().empty() ? "" : ok.errors().front());
    EXPECT_EQ(r.material.color, kGreen);
    EXPECT_EQ(r.sharedMaterials(), (std::vector<MaterialAsset*>{&tile}));

    SceneObject* clone = app.Instantiate(r.sceneObject());
    // The clone points at the same asset; instantiating does not copy shared materials.
    EXPECT_EQ(clone->GetComponent<MeshRenderer>()->sharedMaterial(), &tile);

    AssetsContext missing(app);
    EXPECT_FALSE(
        info->ReadFields(&r, Json::parse(R"({"sharedMaterials": ["Nope"]})"), missing, ""));
    ASSERT_FALSE(missing.errors().empty());
    EXPECT_NE(missing.errors().front().find("Nope"), std::string::npos) << missing.errors().front();
}

}  // namespace

}  // namespace material_test
