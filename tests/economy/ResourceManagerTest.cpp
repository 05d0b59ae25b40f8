/*
 * Exercises the live resource list of a manager and its life in the preference store. Contents are
 * loaded on the first frame, from the save or else from the defaults; they change through
 * AddResource and RemoveResource, which raise events, and are written back on pause, on quit, on
 * destruction and at intervals. CarrierLog counts the events, while Saved shows the stored text.
 * The static functions at the end work on that text alone, without a manager. Order matters
 * throughout: a manager that has not had its first Step has loaded nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "EconomyFixture.h"
#include "economy/ResourceManager.h"
#include "platform/core/Log.h"

namespace bistro::economy::test {
namespace resource_manager_test {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

class ResourceManagerTest : public EconomyTest {};

// Added carries the new total of the entry, not the amount: 10 after the first call, then 15 after
// adding 5.
TEST_F(ResourceManagerTest, AddingRaisesUpdatedAndAddedAsTheEntryGrows) {
    ResourceManager* m = MakeManager("player", {}, false, {1, 2, 3});
    Step();
    CarrierLog log;
    log.Watch(*m);

    m->AddResource(cash, 10);  // a new kind: appended (one update), then counted (another)
    EXPECT_EQ(log.updated, 2);
    EXPECT_EQ(log.added, 1);
    EXPECT_EQ(log.lastAdded.resourceInfo, cash);
    EXPECT_EQ(log.lastAdded.count, 10) << "the entry as it is after the addition";
    EXPECT_EQ(log.lastPosition, glm::vec3(1, 2, 3)) << "visibly from the manager's own position";

    log.Reset();
    // The last argument is the discreet flag; false keeps the addition visible, now from the given
    // position.
    m->AddResource(cash, 5, glm::vec3(7, 0, 0), false);
    EXPECT_EQ(log.updated, 1);
    EXPECT_EQ(log.added, 1);
    EXPECT_EQ(log.lastAdded.count, 15);
    EXPECT_EQ(log.lastPosition, glm::vec3(7, 0, 0));

    log.Reset();
    m->AddResource(tickets, 3, true);  // discreet: no visible addition
    EXPECT_EQ(log.updated, 2);
    EXPECT_EQ(log.added, 0);

    m->AddResource(cash, -4);  // no bounds: a negative amount lowers the count
    EXPECT_EQ(m->GetResourceCount(cash), 11);
    ASSERT_EQ(m->resources.size(), 2u);
    EXPECT_EQ(m->resources[0].resourceInfo, cash) << "entries keep the order of first addition";
    EXPECT_EQ(m->resources[1].resourceInfo, tickets);
}

TEST_F(ResourceManagerTest, RemovingEmptiesTheEntryAndSkipsAbsentKinds) {
    ResourceManager* m = MakeManager("player", {}, false);
    Step();
    m->AddResource(cash, 10);
    m->AddResource(tickets, 2);
    CarrierLog log;
    log.Watch(*m);

    // The count starts at -1 so that the 0 expected below can only come from the event.
    ResourcePack removedPack(cash, -1);
    auto c = m->ResourceRemoved.Connect([&](const ResourcePack& p) { removedPack = p; });
    m->RemoveResource(cash, 4);
    EXPECT_EQ(m->GetResourceCount(cash), 6);
    EXPECT_EQ(log.removed, 1);
    EXPECT_EQ(log.updated, 1);
    EXPECT_EQ(removedPack.resourceInfo, cash);
    EXPECT_EQ(removedPack.count, 0) << "the removal names the kind only";

    // 10 - 4 - 6 leaves nothing, so the entry is erased and tickets moves up to index 0. Indices
    // into the list do not survive a removal.
    m->RemoveResource(cash, 6);  // exactly what is there
    EXPECT_EQ(m->GetResourceCount(cash), 0);
    ASSERT_EQ(m->resources.size(), 1u);
    EXPECT_EQ(m->resources[0].resourceInfo, tickets);

    m->RemoveResource(tickets, 50);  // more than present: emptied, never negative
    EXPECT_TRUE(m->resources.empty());

    log.Reset();
    m->RemoveResource(cash, 1);
    EXPECT_EQ(log.removed + log.updated, 0) << "an absent kind raises nothing";
    // An absent kind counts as 0, so asking for 0 of it succeeds.
    EXPECT_TRUE(m->HasResource(cash, 0));
    EXPECT_FALSE(m->HasResource(cash, 1));
}

TEST_F(ResourceManagerTest, NeverSavedLoadsDefaultsDiscreetly) {
    ResourceManager* m = MakeManager("player", {{cash, 50}, {tickets, 2}});
    // Watching begins before the first Step because the defaults are loaded during it. Two new
    // kinds raise two updates each, which makes 4.
    CarrierLog log;
    log.Watch(*m);
    Step();
    EXPECT_EQ(m->GetResourceCount(cash), 50);
    EXPECT_EQ(m->GetResourceCount(tickets), 2);
    EXPECT_EQ(log.added, 0);
    EXPECT_EQ(log.updated, 4) << "two per new kind, nothing more";
}

// A save replaces the defaults as a whole: 120 cash, not 120 + 50, in the order of the saved list.
// The one extra update at the end sets this path apart from loading defaults, 2 * 2 + 1 = 5.
TEST_F(ResourceManagerTest, SavedContentsReplaceTheDefaults) {
    app.prefs().SetString("resources_player",
                          R"({"list":[{"id":"tickets","count":7},{"id":"cash","count":120}]})");
    app.prefs().SetString("resources_empty", R"({"list":[]})");
    ResourceManager* m = MakeManager("player", {{cash, 50}});
    ResourceManager* empty = MakeManager("empty", {{cash, 50}});
    CarrierLog log;
    log.Watch(*m);
    Step();
    ASSERT_EQ(m->resources.size(), 2u);
    EXPECT_EQ(m->resources[0].resourceInfo, tickets);
    EXPECT_EQ(m->resources[0].count, 7);
    EXPECT_EQ(m->resources[1].count, 120);
    EXPECT_EQ(log.updated, 5) << "two per kind, then one more";
    EXPECT_TRUE(empty->resources.empty()) << "a saved empty list is not 'never saved'";
}

// Each text fails at a different point: the syntax, the root, the list, a missing or mistyped
// field, a fraction, a number too large for 64 signed bits, or an entry that is no object. One bad
// entry voids the whole list, so the valid 3 cash in the last text are not returned either.
TEST_F(ResourceManagerTest, UnreadableSavesCountAsNeverSavedWithOneWarning) {
    const char* texts[] = {
        "not json",
        "{\"list\":",
        "[]",
        "{}",
        "{\"list\":{}}",
        "{\"list\":[{\"id\":\"cash\"}]}",
        "{\"list\":[{\"id\":5,\"count\":1}]}",
        "{\"list\":[{\"id\":\"cash\",\"count\":\"12\"}]}",
        "{\"list\":[{\"id\":\"cash\",\"count\":1.5}]}",
        "{\"list\":[{\"id\":\"cash\",\"count\":18446744073709551615}]}",
        "{\"list\":[{\"id\":\"cash\",\"count\":3},7]}",
    };
    for (const char* text : texts) {
        app.prefs().SetString("resources_player", text);
        // A fresh capture for each text keeps the warnings of the previous one out of the count.
        ScopedLogCapture capture;
        auto saved = ResourceManager::GetSavedResources("player", database);
        EXPECT_FALSE(saved.has_value()) << text;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "resources_player")) << text;
    }

    // The key exists here but holds a number, which is treated like unreadable text and not as an
    // amount of 120.
    for (bool asFloat : {false, true}) {
        if (asFloat)
            app.prefs().SetFloat("resources_player", 1.5f);
        else
            app.prefs().SetInt("resources_player", 120);
        ScopedLogCapture capture;
        EXPECT_FALSE(ResourceManager::GetSavedResources("player", database).has_value());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << "a number where the text belongs";
    }

    app.prefs().SetString("resources_player", "garbage");
    ScopedLogCapture capture;
    ResourceManager* m = MakeManager("player", {{cash, 50}});
    Step();
    EXPECT_EQ(m->GetResourceCount(cash), 50) << "the defaults apply";
}

TEST_F(ResourceManagerTest, UnknownIdsAreKeptInTheSaveAndSharedKindsWin) {
    // A world-specific kind that shares its id with the shared one.
    ResourceInfo_Generic* twin = MakeKind("TicketsTwin", "tickets");
    // Both kinds now answer to the id tickets, so the order in which the database searches its
    // lists decides which one is loaded.
    database->worldSpecificResourceInfos.push_back(twin);
    app.prefs().SetString(
        "resources_player",
        R"({"list":[{"id":"gems","count":4},{"id":"tickets","count":3},{"id":"cash","count":1}]})");
    ScopedLogCapture capture;
    ResourceManager* m = MakeManager("player");
    Step();
    ASSERT_EQ(m->resources.size(), 2u);
    EXPECT_EQ(m->resources[0].resourceInfo, tickets) << "the shared kind, not its twin";
    EXPECT_EQ(m->resources[0].count, 3);
    EXPECT_EQ(m->resources[1].resourceInfo, cash);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "gems"));

    // A kind renamed in data, or one of a later build: the save keeps it as it was.
    m->AddResource(cash, 2);
    // The entry for gems has no kind to stand for it in the live list, yet it must survive the
    // round trip. It is written after the known kinds, although it was first in the loaded text.
    ASSERT_TRUE(m->SaveResources());
    EXPECT_EQ(
        Saved("player"),
        R"({"list":[{"id":"tickets","count":3},{"id":"cash","count":3},{"id":"gems","count":4}]})");
}

TEST_F(ResourceManagerTest, AmountsPastTwoToTheThirtyOneAddUpAndSaturate) {
    // Two entries of one kind are summed on load; as ints they wrapped to -294967296.
    app.prefs().SetString(
        "resources_player",
        R"({"list":[{"id":"cash","count":2000000000},{"id":"cash","count":2000000000}]})");
    ResourceManager* m = MakeManager("player");
    Step();
    EXPECT_EQ(m->GetResourceCount(cash), 4'000'000'000LL);
    // 4,000,000,000 + 2,147,483,647 = 6,147,483,647, which needs 64 bits both in memory and in the
    // save. The two loaded entries are written back as one.
    m->AddResource(cash, 2'147'483'647);
    EXPECT_EQ(m->GetResourceCount(cash), 6'147'483'647LL);
    ASSERT_TRUE(m->SaveResources());
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":6147483647}]})");

    m->AddResource(cash, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(m->GetResourceCount(cash), std::numeric_limits<std::int64_t>::max())
        << "stops at the top instead of wrapping";
    // The smallest 64-bit value has no positive counterpart, so a removal cannot simply flip its
    // sign. Taking away a negative amount raises the count, which is already at the top.
    m->RemoveResource(cash, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(m->GetResourceCount(cash), std::numeric_limits<std::int64_t>::max());
}

// A negative count is milder than malformed text: only that entry drops to 0, and the 2 tickets
// beside it still load.
TEST_F(ResourceManagerTest, NegativeSavedCountIsReadAsNoneWithAWarning) {
    app.prefs().SetString("resources_player",
                          R"({"list":[{"id":"cash","count":-5},{"id":"tickets","count":2}]})");
    ScopedLogCapture capture;
    ResourceManager* m = MakeManager("player");
    Step();
    EXPECT_EQ(m->GetResourceCount(cash), 0);
    EXPECT_EQ(m->GetResourceCount(tickets), 2);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "-5"));
}

TEST_F(ResourceManagerTest, SavesCompactJsonIdThenCountIncludingZeroCounts) {
    ResourceManager* m = MakeManager("player");
    Step();
    m->AddResource(cash, 120);
    // Adding 0 still creates an entry, and it is saved. An entry emptied by RemoveResource is
    // erased instead.
    m->AddResource(tickets, 0);
    ASSERT_TRUE(m->SaveResources());
    EXPECT_EQ(Saved("player"),
              R"({"list":[{"id":"cash","count":120},{"id":"tickets","count":0}]})");
}

TEST_F(ResourceManagerTest, AMissingKindBlocksTheWholeSave) {
    app.prefs().SetString("resources_player", R"({"list":[{"id":"cash","count":5}]})");
    ResourceManager* m = MakeManager("player");
    Step();
    m->AddResource(cash, 10);
    // The list is public, so an entry without a kind can be put in directly. It has no id to
    // write, and saving only the rest would lose its count without notice.
    m->resources.emplace_back(nullptr, 3);
    ScopedLogCapture capture;
    EXPECT_FALSE(m->SaveResources());
    // The store still says 5, not 15: the valid 10 cash are held back along with the broken entry.
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":5}]})")
        << "the previous save stays";
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(ResourceManagerTest, SavesOnPauseAndDestroyButNotOnResume) {
    ResourceManager* m = MakeManager("player");
    Step();
    m->AddResource(cash, 5);
    EXPECT_EQ(Saved("player"), "<absent>") << "adding writes nothing";

    app.SetPaused(true);
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":5}]})");
    // These 3 are added while paused and remain only in memory until destruction writes 5 + 3 = 8.
    m->AddResource(cash, 3);
    app.SetPaused(false);
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":5}]})") << "resuming saves nothing";

    app.Destroy(&m->sceneObject());
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":8}]})");
}

TEST_F(ResourceManagerTest, AutosaveWritesTheContentsWithoutAPause) {
    ResourceManager* m = MakeManager("player");
    Step();
    m->AddResource(cash, 7);
    // The default autosave interval is 5 s of real time; a killed process keeps what it wrote.
    Step(static_cast<int>(6.0f / kFrame));
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":7}]})");
}

TEST_F(ResourceManagerTest, SavesOnQuit) {
    ResourceManager* m = MakeManager("player");
    Step();
    m->AddResource(tickets, 9);
    app.Quit();
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"tickets","count":9}]})");
}

TEST_F(ResourceManagerTest, ManagersThatNeverLoadedNeverWrite) {
    app.prefs().SetString("resources_player", R"({"list":[{"id":"cash","count":5}]})");
    ResourceManager* early = MakeManager("player");
    // Its list is still empty because no Step has run. Writing it now would replace the player's 5
    // cash with nothing.
    app.Destroy(&early->sceneObject());  // before its first activation
    EXPECT_EQ(Saved("player"), R"({"list":[{"id":"cash","count":5}]})");

    // The third argument turns saving off, and with it loading, so not even the 50 cash of the
    // defaults appear.
    ResourceManager* unsaved = MakeManager("unsaved", {{cash, 50}}, false);
    Step();
    EXPECT_TRUE(unsaved->resources.empty()) << "no load, no defaults";
    unsaved->AddResource(cash, 1);
    app.SetPaused(true);
    app.Destroy(&unsaved->sceneObject());
    EXPECT_FALSE(app.prefs().HasKey("resources_unsaved"));
}

TEST_F(ResourceManagerTest, ClassWideOperationsWorkOnTheStoreOnly) {
    ResourceManager* live = MakeManager("other");
    Step();
    CarrierLog log;
    log.Watch(*live);

    // No value means never saved, which is different from a saved list that is empty.
    EXPECT_FALSE(ResourceManager::GetSavedResources("w2", database).has_value());
    ASSERT_TRUE(ResourceManager::SetSavedResources("w2", {{cash, 3}}));
    EXPECT_EQ(ResourceManager::GetSavedResourcesString("w2"),
              R"({"list":[{"id":"cash","count":3}]})");
    auto saved = ResourceManager::GetSavedResources("w2", database);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ((*saved)[0].resourceInfo, cash);
    EXPECT_EQ((*saved)[0].count, 3);

    // Resetting removes the key rather than storing an empty list, so the id counts as never saved
    // again.
    ResourceManager::ResetSavedResources("w2");
    EXPECT_FALSE(app.prefs().HasKey("resources_w2"));
    EXPECT_EQ(log.updated + log.added, 0) << "no live manager hears of it";
}

}  // namespace
}  // namespace resource_manager_test
}  // namespace bistro::economy::test
