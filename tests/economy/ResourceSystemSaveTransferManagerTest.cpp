/*
 * Exercises the one-time move of an old single save into per-world purses and a shared purse. Each
 * test writes the old save, the session count and sometimes a stored version, runs the migration
 * component for a frame, and compares the saved text of the purses. Cash is credited to the purse
 * of every world reached so far, while the other kinds go once into the shared purse. The stored
 * version is what stops a later run from crediting the amounts again.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/ResourceSystemSaveTransferManager.h"
#include "frame/events/ScriptableString.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Log.h"

namespace bistro::economy::test {
namespace resource_system_save_transfer_manager_test {
namespace {

class ResourceSystemSaveTransferManagerTest : public EconomyTest {
protected:
    frame::ScriptableString* Id(const std::string& value) {
        auto* s = &app.assets().Create<frame::ScriptableString>("id-" + value);
        s->value = value;
        return s;
    }

    void RunMigration() {
        scene.CreateObject("migration")
            ->AddComponentWith<ResourceSystemSaveTransferManager>(
                [&](ResourceSystemSaveTransferManager& m) {
                    m.resourceInfoDatabase = database;
                    m.resourceManagerId_v1 = Id("v1");
                    m.resourceManagerId_shared = Id("shared");
                    // Position is the world index: r0 belongs to index 0, r1 to index 1.
                    m.resourceManagerId_restaurants = {Id("r0"), Id("r1"), Id("r2")};
                });
        Step();
    }

    static constexpr const char* kOld =
        R"({"list":[{"id":"cash","count":100},{"id":"tickets","count":5}]})";
};

TEST_F(ResourceSystemSaveTransferManagerTest, EveryReachedWorldGetsTheFullOldAmount) {
    frame::UserLifeTimeData::SetSessionCount(2);
    // Index 1 is the highest reached, so r0 and r1 are credited and r2 is not. The 10 already in
    // r0 shows that the amount is added to a purse: 10 + 100 = 110.
    app.prefs().SetInt(frame::WorldIndexManager::kHighestWorldIndexKey, 1);
    app.prefs().SetString("resources_v1", kOld);
    ResourceManager::SetSavedResources("r0", {{cash, 10}});

    RunMigration();

    EXPECT_EQ(Saved("r0"), R"({"list":[{"id":"cash","count":110}]})");
    EXPECT_EQ(Saved("r1"), R"({"list":[{"id":"cash","count":100}]})");
    EXPECT_EQ(Saved("r2"), "<absent>") << "a world not reached yet";
    EXPECT_EQ(Saved("shared"), R"({"list":[{"id":"tickets","count":5}]})");
    EXPECT_EQ(Saved("v1"), kOld) << "the old save is left in place";
    EXPECT_EQ(app.prefs().GetInt("ResourceSystemVersion"), 2);
}

TEST_F(ResourceSystemSaveTransferManagerTest,
       AnUnknownKindIsKeptInTheSharedPurseAndSurvivesItsSaves) {
    frame::UserLifeTimeData::SetSessionCount(2);
    app.prefs().SetString(
        "resources_v1",
        R"({"list":[{"id":"cash","count":100},{"id":"gems","count":7},{"id":"tickets","count":5}]})");
    // The database has no gems kind, so its amount is seeded by raw id in the third argument. Both
    // shared amounts are merged: tickets 1 + 5 = 6, gems 3 + 7 = 10.
    ResourceManager::SetSavedResources("shared", {{tickets, 1}}, {{"gems", 3}});
    platform::ScopedLogCapture log;

    RunMigration();

    EXPECT_EQ(Saved("shared"), R"({"list":[{"id":"tickets","count":6},{"id":"gems","count":10}]})");
    EXPECT_EQ(Saved("r0"), R"({"list":[{"id":"cash","count":100}]})");
    EXPECT_TRUE(log.Contains("gems")) << "not silent";

    // The shared purse loads, spends and saves; the kind it does not know stays as it is.
    ResourceManager* shared = MakeManager("shared");
    Step();
    EXPECT_EQ(shared->GetResourceCount(tickets), 6);
    shared->RemoveResource(tickets, 2);
    ASSERT_TRUE(shared->SaveResources());
    EXPECT_EQ(Saved("shared"), R"({"list":[{"id":"tickets","count":4},{"id":"gems","count":10}]})");
}

TEST_F(ResourceSystemSaveTransferManagerTest, AnUnreadableVersionNeverCreditsTheOldAmountsAgain) {
    frame::UserLifeTimeData::SetSessionCount(5);
    // Text where a number is expected. It must not be taken for a missing version, which would let
    // the migration run: nothing moves and a single warning is logged.
    app.prefs().SetString("ResourceSystemVersion", "two");
    app.prefs().SetString("resources_v1", kOld);
    platform::ScopedLogCapture log;
    RunMigration();
    EXPECT_EQ(Saved("r0"), "<absent>");
    EXPECT_EQ(Saved("shared"), "<absent>");
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

TEST_F(ResourceSystemSaveTransferManagerTest, RunsOnceAndNotOnAFirstLaunch) {
    app.prefs().SetString("resources_v1", kOld);
    frame::UserLifeTimeData::SetSessionCount(1);
    RunMigration();
    EXPECT_EQ(app.prefs().GetInt("ResourceSystemVersion"), 2)
        << "a first launch only sets the version";
    EXPECT_EQ(Saved("r0"), "<absent>");
    EXPECT_EQ(Saved("shared"), "<absent>");

    // A later session would qualify for the move, and the old save is still there, so the stored
    // version 2 alone holds it back.
    frame::UserLifeTimeData::SetSessionCount(5);
    RunMigration();
    EXPECT_EQ(Saved("shared"), "<absent>") << "version 2: nothing moves again";
}

}  // namespace
}  // namespace resource_system_save_transfer_manager_test
}  // namespace bistro::economy::test
