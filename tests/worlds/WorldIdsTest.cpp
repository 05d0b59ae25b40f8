// What a world scene stores when it starts, for a later reset of that world: its unlockable
// ids, its register's cash manager id and its saved holders' ids, under the world number,
// in the stored forms ({"list":[...]} and the bare id), inactive pieces included.
#include <gtest/gtest.h>

#include "customers/Register.h"
#include "economy/ResourceManager.h"
#include "frame/store/IDProvider_String.h"
#include "items/TypedItemHolder.h"
#include "items/TypedItemHolderSaveManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "progression/Unlockable.h"
#include "worlds/WorldRegisterIdSaver.h"
#include "worlds/WorldResetManager.h"

namespace world_ids_test {

using namespace bistro;
using namespace bistro::platform;
using worlds::WorldRegisterIdSaver;
using worlds::WorldResetManager;

namespace {

// Builds a small scene by hand, runs the reset manager in it and compares what lands in the prefs
// with exact strings. Each helper adds one kind of piece, and the ids are given in full, so a
// stored id must match the helper's argument letter for letter. A test puts its pieces in place
// first, then calls StartWorld, and only then reads the prefs or the static readers. The
// damaged-text test skips the scene and writes the prefs itself.
struct WorldIdsTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("restaurant");

    frame::IDProvider* Id(SceneObject* o, const std::string& id) {
        return o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
    }
    // Pieces built on such an object are found only by a search that takes in inactive objects.
    SceneObject* Off(const std::string& name) {
        SceneObject* o = scene.CreateObject(name);
        o->SetActive(false);
        return o;
    }
    void Pad(const std::string& id, bool active) {
        SceneObject* o = active ? scene.CreateObject(id) : Off(id);
        frame::IDProvider* idp = Id(o, id);
        o->AddComponentWith<progression::Unlockable>(
            [&](progression::Unlockable& u) { u.idProvider = Ref<frame::IDProvider>(idp); });
    }
    void Register(const std::string& cashId) {
        SceneObject* cash = Off("RegisterCash");
        // With an empty id the cash manager exists but has no provider, so its register points at
        // a manager that cannot be named.
        frame::IDProvider* idp = cashId.empty() ? nullptr : Id(cash, cashId);
        auto* m = cash->AddComponentWith<economy::ResourceManager>(
            [&](economy::ResourceManager& r) { r.idProvider = Ref<frame::IDProvider>(idp); });
        // The register sits on a different object from its cash manager, so the id can be reached
        // only through resourceManager.
        Off("Register")->AddComponentWith<customers::Register>([&](customers::Register& r) {
            r.resourceManager = Ref<economy::ResourceManager>(m);
        });
    }
    void Holder(const std::string& id) {
        SceneObject* o = Off(id);
        frame::IDProvider* idp = Id(o, id);
        auto* h = o->AddComponent<items::TypedItemHolder>();
        o->AddComponentWith<items::TypedItemHolderSaveManager>(
            [&](items::TypedItemHolderSaveManager& s) {
                s.itemHolder = Ref<items::TypedItemHolder>(h);
                s.idProvider = Ref<frame::IDProvider>(idp);
            });
    }
    void StartWorld() {
        scene.CreateObject("WorldResetManager")->AddComponent<WorldResetManager>();
        // The tests read the prefs only after this frame, which gives the new manager its chance
        // to start.
        app.Frame(0.02f);
    }
};

TEST_F(WorldIdsTest, AStartingWorldStoresItsThreeListsUnderItsNumber) {
    // The pref counts worlds from 0 and the keys count from 1, so index 1 is stored under "w2_".
    app.prefs().SetInt("CurrentWorldIndex", 1);
    Pad("w2_unlock_oven", true);
    Pad("w2_unlock_travel", false);
    Register("w2_register");
    Holder("w2_doughShelf");
    StartWorld();
    EXPECT_EQ(app.prefs().GetString("w2_unlockableIds"),
              R"({"list":["w2_unlock_oven","w2_unlock_travel"]})");
    EXPECT_EQ(app.prefs().GetString("w2_registerId"), "w2_register");
    EXPECT_EQ(app.prefs().GetString("w2_itemHolderIds"), R"({"list":["w2_doughShelf"]})");
    // Shows that the number in the key follows the current index and is not fixed at the first
    // world.
    EXPECT_FALSE(app.prefs().HasKey("w1_unlockableIds"));

    // The readers take the world number used in the keys, 2 here, not the index 1 set above.
    EXPECT_EQ(WorldResetManager::GetWorldUnlockableIds(2),
              (std::vector<std::string>{"w2_unlock_oven", "w2_unlock_travel"}));
    EXPECT_TRUE(WorldResetManager::HasUnlockableIdsSavedForWorld(2));
    EXPECT_EQ(WorldRegisterIdSaver::GetWorldRegisterId(2), "w2_register");
    EXPECT_TRUE(WorldRegisterIdSaver::HasRegisterIdSavedForWorld(2));
    EXPECT_EQ(WorldRegisterIdSaver::GetWorldRegisterId(1), "");
    EXPECT_FALSE(WorldRegisterIdSaver::HasRegisterIdSavedForWorld(1));
}

TEST_F(WorldIdsTest, IdsNeverSavedOrDamagedReadAsEmpty) {
    EXPECT_TRUE(WorldResetManager::GetWorldUnlockableIds(3).empty());
    EXPECT_FALSE(WorldResetManager::HasUnlockableIdsSavedForWorld(3));
    // In turn: a bare array with no object round it, a list that is a string, text cut off in the
    // middle, and a list holding a number instead of a string.
    for (const char* damaged : {R"(["a"])", R"({"list":"a"})", "{\"list\":[", R"({"list":[1]})"}) {
        SCOPED_TRACE(damaged);
        app.prefs().SetString("w3_unlockableIds", damaged);
        // Declared inside the loop, so the count starts again for each damaged text and one
        // warning is expected per read.
        ScopedLogCapture log;
        EXPECT_TRUE(WorldResetManager::GetWorldUnlockableIds(3).empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(WorldIdsTest, ARegisterWithoutACashIdStoresNothingAndSaysSo) {
    Register("");
    ScopedLogCapture log;
    StartWorld();
    // No world index was set in this test, so the keys are those of world 1.
    EXPECT_FALSE(app.prefs().HasKey("w1_registerId"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no cash manager id"));
    // An empty pad list is still written, unlike the register id above, which leaves no key at
    // all.
    EXPECT_EQ(app.prefs().GetString("w1_unlockableIds"), R"({"list":[]})") << "no pads";
}

}  // namespace

}  // namespace world_ids_test
