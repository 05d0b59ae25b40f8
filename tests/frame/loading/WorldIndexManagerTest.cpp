/*
 * Tests how the game picks, stores and changes worlds, and how a world's stars decide its prestige
 * reward. At startup the index manager reads the stored index and loads that world, falling back
 * to the first one; LoadWorld later checks its target, stores the current and highest index and
 * switches the scene. The stars are kept in the preferences under a key per world. The last tests
 * cover the separate mapping from level numbers to scene indices.
 */
#include <gtest/gtest.h>

#include "frame/loading/LevelManager.h"
#include "frame/loading/LoadingManager.h"
#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace world_index_manager_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::frame;

namespace {

struct WorldIndexManagerTest : ::testing::Test {
    Application app;
    ScriptableWorldDataList* list = nullptr;
    WorldData* w1 = nullptr;
    WorldData* w2 = nullptr;

    void SetUp() override {
        list = &app.assets().Create<ScriptableWorldDataList>("Worlds");
        w1 = &app.assets().Create<WorldData>("W1");
        w1->scene = "World1";
        w1->index = 0;
        // Two amounts mean two upgrades: the first is paid at one star, the second at two.
        w1->prestigeRewardAmounts = {100, 300};
        w2 = &app.assets().Create<WorldData>("W2");
        w2->scene = "World2";
        w2->index = 1;
        list->value = {w1, w2};
        app.RegisterScene("Boot", [this](Scene& s) {
            s.CreateObject("wim")->AddComponent<WorldIndexManager>()->worldDataList = list;
            return Status::Ok();
        });
        app.RegisterScene("World1", [](Scene&) { return Status::Ok(); });
        app.RegisterScene("World2", [](Scene&) { return Status::Ok(); });
    }
};

TEST_F(WorldIndexManagerTest, FreshInstallLoadsWorldOneAndTravelStoresBothIndices) {
    ASSERT_TRUE(app.LoadScene("Boot"));
    app.Frame(0.02f);  // no loading manager: the switch is direct, at the end of the frame
    EXPECT_EQ(app.activeScene()->name(), "World1");
    WorldIndexManager* m = WorldIndexManager::Instance();
    ASSERT_NE(m, nullptr);  // survived the switch
    EXPECT_TRUE(m->CanMoveToNext());
    EXPECT_EQ(m->TryGetNextWorldData(), w2);
    m->LoadWorld(w2);
    app.Frame(0.02f);
    EXPECT_EQ(app.activeScene()->name(), "World2");
    // The default of -1 tells a missing key from a stored index 0.
    EXPECT_EQ(app.prefs().GetInt("CurrentWorldIndex", -1), 1);
    EXPECT_EQ(app.prefs().GetInt("HighestWorldIndex", -1), 1);
    // World 2 has index 1 in a list of two, so nothing follows it and the next world is null.
    EXPECT_FALSE(m->CanMoveToNext());
    EXPECT_EQ(m->TryGetNextWorldData(), nullptr);
    // Back to world 1: the highest index never goes down.
    m->LoadWorld(0);
    EXPECT_EQ(m->HighestWorldIndex(), 1);
    // Current and highest are kept apart: going back lowers the first to 0 and leaves the second
    // at 1.
    EXPECT_EQ(m->CurrentWorldIndex(), 0);
}

TEST_F(WorldIndexManagerTest, InvalidWorldsAreIgnored) {
    ASSERT_TRUE(app.LoadScene("Boot"));
    WorldIndexManager* m = WorldIndexManager::Instance();
    WorldData& stranger = app.assets().Create<WorldData>("Stranger");
    // Valid indices are 0 and 1, so -1 and 2 test both edges and 99 a value far outside.
    for (int bad : {-1, 2, 99}) {
        m->LoadWorld(bad);
        // Asks for the key itself, because a refused world must leave no trace in the store, not
        // even a default.
        EXPECT_FALSE(app.prefs().HasKey("CurrentWorldIndex")) << bad;
    }
    m->LoadWorld(&stranger);
    // The cast picks the overload that takes a world, not the one that takes an index.
    m->LoadWorld(static_cast<WorldData*>(nullptr));
    EXPECT_FALSE(app.prefs().HasKey("CurrentWorldIndex"));
    EXPECT_EQ(m->GetWorldIndex(&stranger), -1);
}

TEST_F(WorldIndexManagerTest, StoredIndexOutsideTheListFallsBackToWorldOne) {
    // Stored before the boot scene loads, because the manager reads it while starting up.
    app.prefs().SetInt("CurrentWorldIndex", 7);  // a list that shrank in an update
    ScopedLogCapture log;
    ASSERT_TRUE(app.LoadScene("Boot"));
    app.Frame(0.02f);
    EXPECT_EQ(app.activeScene()->name(), "World1");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stored world index 7"));
    EXPECT_EQ(app.prefs().GetInt("CurrentWorldIndex", 0), 7) << "only LoadWorld writes the index";
}

TEST_F(WorldIndexManagerTest, StarsAndPrestigeRewards) {
    struct Case {
        int stars;
        int reward;
        bool hasUpgrade;
    };
    // The reward for n stars is entry n - 1: one star gives 100, two give 300. Three stars run
    // past the list, which means a reward of 0 and no further upgrade.
    for (Case c : {Case{1, 100, true}, Case{2, 300, true}, Case{3, 0, false}}) {
        app.prefs().SetInt("w1_starCount", c.stars);
        EXPECT_EQ(w1->PrestigeRewardAmount(), c.reward) << c.stars;
        EXPECT_EQ(w1->HasPrestigeUpgrade(), c.hasUpgrade) << c.stars;
    }
    app.prefs().DeleteKey("w1_starCount");
    // Without a stored count a world has one star, not zero.
    EXPECT_EQ(w1->StarCount(), 1);
    for (int i = 0; i < 5; ++i) w1->UpgradePrestige();
    // Five upgrades stop at 3: the count goes from 1 to 2 to 3, and from there no upgrade is left.
    EXPECT_EQ(app.prefs().GetInt("w1_starCount", 0), 3);
    // The key uses the index plus one, so the world with index 1 gets "w2".
    EXPECT_EQ(w2->StarCountKey(), "w2_starCount");
}

TEST(LevelManagerTest, SceneIndexWrapsAndRefusesBadInput) {
    struct Case {
        int level;
        std::size_t count;
        int expected;
    };
    // Levels count from 1 and scene indices from 0, wrapping at the end: level 4 of 3 is (4 - 1) %
    // 3 = 0. A level below 1 or an empty scene list gives -1, which also keeps the remainder from
    // dividing by zero.
    for (Case c : {Case{1, 3, 0}, Case{3, 3, 2}, Case{4, 3, 0}, Case{0, 3, -1}, Case{-2, 3, -1},
                   Case{1, 0, -1}}) {
        EXPECT_EQ(LevelManager::SceneIndexFor(c.level, c.count), c.expected)
            << c.level << " of " << c.count;
    }
}

TEST(LevelManagerTest, LoadLevelWithoutManagerLogsInsteadOfCrashing) {
    Application app;
    ScopedLogCapture log;
    // A static call, so it can be made before any manager exists; it must then log an error and
    // return.
    LevelManager::LoadLevel();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no LevelManager"));
}

}  // namespace

}  // namespace world_index_manager_test
