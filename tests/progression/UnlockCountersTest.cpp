// The per-world unlock counters and id lists, whose keys and stored form other worlds, idle
// income and a world reset read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/loading/WorldData.h"
#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "progression/UnlockableClasses.h"
#include "progression/UnlockableProgressionSaver.h"
#include "progression/WorldUnlockableIdSaver.h"
#include "support/Pads.h"

namespace bistro::progression {
namespace unlock_counters_test {
namespace {

using Saver = UnlockableProgressionSaver;

class UnlockCountersTest : public ::testing::Test {
protected:
    // Registers the unlockable classes before any test body creates a pad.
    UnlockCountersTest() { RegisterUnlockableClasses(); }

    // Plays world `number` of a list of three (no scene is loaded for it).
    void PlayWorld(int number) {
        auto* list = &app.assets().Create<frame::ScriptableWorldDataList>("worlds");
        for (int i = 0; i < 3; ++i)
            list->value.push_back(&app.assets().Create<frame::WorldData>("w" + std::to_string(i)));
        // The preference holds an index from zero while the counter keys use the world's number:
        // PlayWorld(2) stores 1, and the test then reads keys starting with "w2_".
        app.prefs().SetInt(frame::WorldIndexManager::kCurrentWorldIndexKey, number - 1);
        auto* m = scene.CreateObject("worlds")->AddComponentWith<frame::WorldIndexManager>(
            [&](frame::WorldIndexManager& w) { w.worldDataList = list; });
        m->SetEnabled(false);  // it would load the world's scene
    }

    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
};

TEST_F(UnlockCountersTest, TheSceneCountsItsPadsInactiveOnesTooAndRecountsOnEveryUnlock) {
    PlayWorld(2);
    Unlockable* a = test::MakePad(scene, {"a"});
    Unlockable* b = test::MakePad(scene, {"b"});
    test::MakePad(scene, {"hidden", 100, false, nullptr, nullptr, false});
    scene.CreateObject("counters")->AddComponent<Saver>();
    // The total is written by the end of the first frame, while the unlocked key stays missing
    // until a pad has been unlocked.
    app.Frame(0.02f);
    EXPECT_EQ(app.prefs().GetInt("w2_totalUnlockable", -1), 3);
    EXPECT_FALSE(app.prefs().HasKey("w2_unlockedUnlockable"));
    EXPECT_FALSE(app.prefs().HasKey("w1_totalUnlockable"));

    a->ForceUnlock();  // counted when the appear animation has ended
    EXPECT_FALSE(app.prefs().HasKey("w2_unlockedUnlockable"));
    // Stands in for the end of the appear animation, so the test does not have to play it; this is
    // the moment at which the count goes up.
    a->InvokeUnlocked();
    EXPECT_EQ(app.prefs().GetInt("w2_unlockedUnlockable", -1), 1);
    test::UnlockFully(*b);
    EXPECT_EQ(Saver::GetUnlockedUnlockableCount(2), 2);
    // Resetting removes the key instead of storing zero, and it leaves the total of 3 alone.
    Saver::ResetUnlockedUnlockableCount(2);
    EXPECT_FALSE(app.prefs().HasKey("w2_unlockedUnlockable"));
    EXPECT_EQ(Saver::GetTotalUnlockableCount(2), 3);
}

TEST_F(UnlockCountersTest, TheIdsOfAWorldAreStoredAsAListHolderAndReadBack) {
    PlayWorld(3);
    test::MakePad(scene, {"w3_first"});
    test::MakePad(scene, {"w3_hidden", 100, false, nullptr, nullptr, false});
    test::MakePad(scene, {"w3_last"});
    EXPECT_FALSE(WorldUnlockableIdSaver::HasUnlockableIdsSavedForWorld(3));
    // Needs no component in the scene: the static call gathers the ids of the pads present, the
    // inactive one included.
    WorldUnlockableIdSaver::SaveCurrentWorldUnlockableIds();
    EXPECT_EQ(app.prefs().GetString("w3_unlockableIds", ""),
              R"({"list":["w3_first","w3_hidden","w3_last"]})");
    EXPECT_TRUE(WorldUnlockableIdSaver::HasUnlockableIdsSavedForWorld(3));
    EXPECT_EQ(WorldUnlockableIdSaver::GetWorldUnlockableIds(3),
              (std::vector<std::string>{"w3_first", "w3_hidden", "w3_last"}));
}

TEST_F(UnlockCountersTest, IdsNeverSavedOrDamagedReadAsNone) {
    EXPECT_TRUE(WorldUnlockableIdSaver::GetWorldUnlockableIds(1).empty());
    // In turn: a list with a number in it, a bare array without the holder, a holder without the
    // list, text that breaks off, and a plain number. One wrong element voids the whole list, so
    // "a" is not returned from the first.
    for (const char* stored :
         {"{\"list\":[\"a\",7]}", "[\"a\"]", "{\"other\":[]}", "{\"list\":", "12"}) {
        app.prefs().SetString("w1_unlockableIds", stored);
        // Made anew for each case, so that the single line expected below belongs to this stored
        // text alone.
        platform::ScopedLogCapture log;
        EXPECT_TRUE(WorldUnlockableIdSaver::GetWorldUnlockableIds(1).empty()) << stored;
        ASSERT_EQ(log.lines().size(), 1u) << stored;
        // The message has to name the key, so that a log reader can tell which world's list was
        // damaged.
        EXPECT_NE(log.lines()[0].text.find("w1_unlockableIds"), std::string::npos);
    }
}

}  // namespace
}  // namespace unlock_counters_test
}  // namespace bistro::progression
