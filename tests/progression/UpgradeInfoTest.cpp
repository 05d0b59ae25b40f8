/*
 * Checks levelled upgrades saved in the preferences by key, and what is built on them: a
 * condition, packs tied to a scene object and world progress. The saved number is an index into a
 * table whose entries hold a value and a price. Getters consult that number, so a test can damage
 * it and see whether lookups stay inside the table. Upgrade moves one level up, saves it and
 * notifies listeners, and does nothing at the last level.
 */
#include <gtest/gtest.h>

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "progression/Condition_Upgrade.h"
#include "progression/UpgradePack.h"
#include "progression/WorldUpgradeData.h"

namespace upgrade_info_test {

using namespace bistro;
using namespace bistro::frame;
using namespace bistro::progression;

namespace {

struct UpgradeInfoTest : ::testing::Test {
    UpgradeInfo_Int& MakeInt(const std::string& key,
                             const std::vector<std::pair<int, int>>& levels) {
        auto& u = app.assets().Create<UpgradeInfo_Int>(key);
        u.key = key;
        // The price belongs to the level it buys: with {10, 0}, {12, 100} the upgrade from level 0
        // costs 100, and the first entry's 0 is not charged.
        for (auto [value, price] : levels) u.values.push_back({value, {price}});
        return u;
    }
    platform::Application app;
};

TEST_F(UpgradeInfoTest, ValuesPricesAndTextsFollowTheLevel) {
    UpgradeInfo_Int& u = MakeInt("grill", {{10, 0}, {12, 100}, {15, 250}});
    int raised = 0;
    auto c = u.Upgraded.Connect([&] { ++raised; });

    EXPECT_EQ(u.CurrentValue(), 10);
    EXPECT_EQ(u.NextValue(), 12);
    EXPECT_EQ(u.UpgradePrice(), 100);
    EXPECT_TRUE(u.HasUpgrade());
    EXPECT_EQ(u.NextValueString(), "12");
    EXPECT_FALSE(u.IsRecentlyUpgraded());

    u.Upgrade();
    u.Upgrade();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(app.prefs().GetInt("grill", -1), 2);
    EXPECT_TRUE(u.IsRecentlyUpgraded());
    EXPECT_EQ(u.CurrentValue(), 15);
    // The last level has nothing after it, so the next value repeats the current one, the price is
    // 0 and the next text is empty.
    EXPECT_EQ(u.NextValue(), 15);
    EXPECT_EQ(u.UpgradePrice(), 0);
    EXPECT_FALSE(u.HasUpgrade());
    EXPECT_EQ(u.NextValueString(), "");
    EXPECT_EQ(u.CurrentValueString(), "15");
    EXPECT_EQ(u.Index() + 1, 3);

    u.Upgrade();  // at the last level: nothing, no notification
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(u.Index(), 2);

    u.ResetAll();
    EXPECT_FALSE(app.prefs().HasKey("grill"));
    EXPECT_FALSE(app.prefs().HasKey("grill_recent"));
    EXPECT_EQ(u.CurrentValue(), 10);
}

TEST_F(UpgradeInfoTest, DamagedStoredLevelsNeverIndexOutsideTheTable) {
    UpgradeInfo_Int& u = MakeInt("shelf", {{2, 0}, {4, 50}});
    struct Case {
        int stored;
        int current, next, price;
        bool hasUpgrade;
        int storedAfter;  // a level past the table is clamped and written back; a negative one is
                          // left
    };
    // The table has levels 0 and 1. A stored 7 reads as level 1, so 4 with nothing left to buy; a
    // stored -3 reads as level 0, so 2 with the next level at 50.
    for (const Case& c :
         {Case{7, 4, 4, 0, false, 1}, Case{-3, 2, 4, 50, true, -3}, Case{1, 4, 4, 0, false, 1}}) {
        SCOPED_TRACE(c.stored);
        app.prefs().SetInt("shelf", c.stored);
        // Being read first, NextValue meets the raw stored level, before another getter could have
        // replaced it with a clamped one.
        EXPECT_EQ(u.NextValue(), c.next);
        EXPECT_EQ(u.UpgradePrice(), c.price);
        EXPECT_EQ(u.HasUpgrade(), c.hasUpgrade);
        EXPECT_EQ(u.CurrentValue(), c.current);
        EXPECT_EQ(app.prefs().GetInt("shelf", 99), c.storedAfter);
    }
    app.prefs().SetInt("shelf", -3);
    u.Upgrade();  // from a negative level the next one is level 1
    EXPECT_EQ(u.Index(), 1);
}

TEST_F(UpgradeInfoTest, FloatUpgradeShowsDecimalTextAndRatios) {
    auto& u = app.assets().Create<UpgradeInfo_Float>("cook");
    u.key = "cookTime";
    u.label = "Time";
    u.values = {{4.0f, {0}}, {3.5f, {80}}, {2.0f, {160}}};
    auto items = u.GetUpgradeItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "Time");
    EXPECT_EQ(items[0].currentValue, "4");
    EXPECT_EQ(items[0].upgradedValue, "3.5");
    // Ratios divide by the final level's value: 4 / 2 = 2 and 3.5 / 2 = 1.75.
    EXPECT_FLOAT_EQ(items[0].currentRatio, 2.0f);
    EXPECT_FLOAT_EQ(items[0].upgradedRatio, 1.75f);
    u.FullUpgrade();
    EXPECT_FLOAT_EQ(u.CurrentValue(), 2.0f);
    EXPECT_FALSE(u.HasUpgrade());
}

TEST_F(UpgradeInfoTest, ConditionIsMetAfterTheFirstUpgradeAndAnnouncesIt) {
    UpgradeInfo_Int& u = MakeInt("porterSpeed", {{1, 0}, {2, 10}, {3, 20}});
    platform::Scene& scene = app.CreateScene("t");
    auto* cond = scene.CreateObject("c")->AddComponentWith<Condition_Upgrade>(
        [&](Condition_Upgrade& c) { c.upgradeInfo = &u; });
    int changes = 0;
    auto conn = cond->StateChanged.Connect([&] { ++changes; });
    EXPECT_FALSE(cond->ConditionMet());
    u.Upgrade();
    EXPECT_TRUE(cond->ConditionMet());
    u.Upgrade();
    // The condition is already met after the first upgrade, yet the second is announced too, so a
    // notification does not imply that the result changed.
    EXPECT_EQ(changes, 2);
}

TEST_F(UpgradeInfoTest, PackIsUnlockedExactlyWhileItsObjectIsActive) {
    auto& pack = app.assets().Create<UpgradePack>("stovePack");
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* stove = scene.CreateObject("Stove");
    // Switched off before the manager is added, so the pack starts locked. Unlocking is checked
    // after a frame, but the lock has to return as soon as the object is switched off, with no
    // frame in between.
    stove->SetActive(false);
    stove->AddComponentWith<UpgradePackManager>([&](UpgradePackManager& m) { m.pack = &pack; });
    app.Frame(0.02f);
    EXPECT_FALSE(pack.IsUnlocked);
    stove->SetActive(true);
    app.Frame(0.02f);
    EXPECT_TRUE(pack.IsUnlocked);
    EXPECT_EQ(pack.Target.Get(), stove);
    stove->SetActive(false);
    EXPECT_FALSE(pack.IsUnlocked);
}

TEST_F(UpgradeInfoTest, WorldProgressSumsWorkerAndMachineLevelsButNotThePlayers) {
    UpgradeInfo_Int& a = MakeInt("a", {{1, 0}, {2, 1}, {3, 1}});
    UpgradeInfo_Int& b = MakeInt("b", {{1, 0}, {2, 1}});
    UpgradeInfo_Int& p = MakeInt("p", {{1, 0}, {2, 1}, {3, 1}, {4, 1}});
    auto& workers = app.assets().Create<UpgradePack>("workers");
    workers.upgrades = {&a};
    auto& machines = app.assets().Create<UpgradePack>("machines");
    machines.upgrades = {&b};
    auto& player = app.assets().Create<UpgradePack>("player");
    player.upgrades = {&p};
    auto& world = app.assets().Create<WorldUpgradeData>("w1");
    world.workers = {&workers};
    world.machines = {&machines};
    world.playerUpgradePack = &player;
    a.Upgrade();
    p.FullUpgrade();
    // Worker upgrade a is at 1 of 2 and machine upgrade b at 0 of 1, giving 1 of 3. Counting the
    // player's finished 3 of 3 would give 4 of 6. GetAll leaves the player's pack out too.
    EXPECT_EQ(world.GetProgressionData(), std::make_pair(1, 3));
    EXPECT_EQ(world.GetAll(), (std::vector<UpgradePack*>{&workers, &machines}));
}

}  // namespace

namespace {

TEST(UpgradeInfoStoreTest, ALevelStoredAsTextReadsAsLevelZeroWithOneWarning) {
    bistro::platform::Application app;
    auto& u = app.assets().Create<UpgradeInfo_Int>("tray");
    u.key = "tray";
    u.values = {{3, {0}}, {5, {40}}};
    app.prefs().SetString("tray", "two");
    bistro::platform::ScopedLogCapture log;
    // Both getters meet the text entry, but only one warning is allowed. Upgrade then counts from
    // level 0 and writes a whole number over the text.
    EXPECT_EQ(u.CurrentValue(), 3);
    EXPECT_EQ(u.NextValue(), 5);
    EXPECT_EQ(log.Count(bistro::platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Upgrade level 'tray' holds no whole number"));
    u.Upgrade();  // buying repairs the stored level
    EXPECT_EQ(app.prefs().GetInt("tray", -1), 1);
}

}  // namespace

}  // namespace upgrade_info_test
