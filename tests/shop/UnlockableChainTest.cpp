// The chain of pads that leads to a world's final pad: the order the analytics number and
// the tutorial follows, and the design event each unlock along it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/loading/WorldData.h"
#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "progression/UnlockableClasses.h"
#include "progression/UnlockableProgressionManager.h"
#include "shop/UnlockableAnalytics.h"
#include "shop/UnlockableSequenceFinder.h"
#include "support/Pads.h"
#include "testkit/RecordingAnalytics.h"

namespace bistro::shop {
namespace unlockable_chain_test {
namespace {

using progression::Unlockable;
using Manager = progression::UnlockableProgressionManager;

// `Build` lays out a small world by hand, and the tests then ask for the chain in it, or unlock
// pads and read back the recorded events. It is a separate call so that each test decides when the
// world comes into being.
class UnlockableChainTest : public ::testing::Test {
protected:
    UnlockableChainTest() {
        progression::RegisterUnlockableClasses();
        analytics.Install(app);
    }

    // world 2 of two; five pads in the order p1 p2 p3 p4 p5, with `side` opened by p2 beside
    // the chain.
    void Build() {
        auto* list = &app.assets().Create<frame::ScriptableWorldDataList>("worlds");
        list->value = {&app.assets().Create<frame::WorldData>("one"),
                       &app.assets().Create<frame::WorldData>("two")};
        // The stored index counts from zero, so 1 selects the second world, which the events call
        // World2.
        app.prefs().SetInt(frame::WorldIndexManager::kCurrentWorldIndexKey, 1);
        scene.CreateObject("worlds")
            ->AddComponentWith<frame::WorldIndexManager>(
                [&](frame::WorldIndexManager& w) { w.worldDataList = list; })
            ->SetEnabled(false);  // it would load the world's scene
        // `pads[0]` is p1 and `pads[4]` is p5: an index is one less than the number in the id.
        for (int i = 1; i <= 5; ++i)
            pads.push_back(test::MakePad(scene, {"p" + std::to_string(i)}));
        side = test::MakePad(scene, {"side"});
        manager = scene.CreateObject("progression")->AddComponentWith<Manager>([&](Manager& m) {
            // The entries are out of order on purpose, with p4's first, so the chain has to come
            // from the links and not from the order of the list. Under p2, `side` stands before
            // p3, so following just the first link of each pad would miss the final pad.
            m.progressionDatas = {{pads[3], {}, {{pads[4], false, 1.0f}}},
                                  {pads[0], {}, {{pads[1], false, 1.0f}}},
                                  {pads[1], {}, {{side, false, 1.0f}, {pads[2], false, 1.0f}}},
                                  {pads[2], {}, {{pads[3], false, 1.0f}}}};
        });
    }

    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> out;
        const std::string prefix = "GameAnalytics.DesignEvent ";
        // `rfind` with position 0 matches only at the start of the call, and the prefix is then
        // cut off. "GameAnalytics.DesignEvent Unlocked:World2:2_p2" becomes
        // "Unlocked:World2:2_p2"; other calls are skipped.
        for (const std::string& c : analytics.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
    static std::vector<std::string> Ids(const std::vector<Unlockable*>& chain) {
        std::vector<std::string> ids;
        ids.reserve(chain.size());
        for (const Unlockable* u : chain) ids.push_back(u->ID());
        return ids;
    }

    // Declared before `app` so that it is destroyed after it and can still take calls made while
    // the application shuts down.
    test::RecordingAnalytics analytics;
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    std::vector<Unlockable*> pads;
    Unlockable* side = nullptr;
    Manager* manager = nullptr;
};

TEST_F(UnlockableChainTest, TheChainRunsFromTheFirstPadToTheFinalOneAndTheBlacklistIsLeftOut) {
    Build();
    EXPECT_EQ(Ids(FindFinalChain(manager, pads[4])),
              (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5"}));
    // The same links give another chain for another final pad: p3 to p5 are not on the way to
    // `side`.
    EXPECT_EQ(Ids(FindFinalChain(manager, side)), (std::vector<std::string>{"p1", "p2", "side"}));
    EXPECT_TRUE(FindFinalChain(manager, nullptr).empty());

    auto* finder = scene.CreateObject("finder")->AddComponentWith<UnlockableSequenceFinder>(
        [&](UnlockableSequenceFinder& f) {
            f.finalUnlockable = pads[4];
            f.blacklist = {pads[0], pads[3]};
        });
    app.Frame(0.02f);
    // Taking p1 and p4 out of the five leaves p2, p3 and p5 in their old order.
    EXPECT_EQ(Ids(finder->FindSequence()), (std::vector<std::string>{"p2", "p3", "p5"}));
    EXPECT_EQ(finder->NextTarget(), nullptr);  // p2 waits for p1, which is left out
    // The blacklist only hides p1 from the sequence. Unlocking it still opens p2, which then
    // becomes the target without a frame in between.
    test::UnlockFully(*pads[0]);
    EXPECT_EQ(finder->NextTarget(), pads[1]);
    test::UnlockFully(*pads[1]);
    EXPECT_EQ(finder->NextTarget(), pads[2]);  // available now that p2 is unlocked
    // With p3 out of the world the search moves on to p5, but p5 is opened by p4, which is still
    // locked and is left out of the sequence.
    pads[2]->sceneObject().SetActive(false);
    EXPECT_EQ(finder->NextTarget(), nullptr);  // p5 still waits for p4
}

TEST_F(UnlockableChainTest, AChainThatLoopsEndsBeforeItRepeatsAPad) {
    Build();
    // p5 now opens p1, so every pad of the chain has one that opens it and none stands out as the
    // start. The result must still name each pad once, and the search must end.
    manager->progressionDatas.push_back({pads[4], {}, {{pads[0], false, 1.0f}}});
    EXPECT_EQ(Ids(FindFinalChain(manager, pads[4])),
              (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5"}));
}

TEST_F(UnlockableChainTest, EachUnlockAlongTheChainIsReportedWithItsWorldPositionAndId) {
    Build();
    // p1 is position 1 of the chain, so although it is not reported it sets the highest number
    // that is read below.
    test::UnlockFully(*pads[0]);  // before the analytics started: not reported again
    auto* a = scene.CreateObject("analytics")
                  ->AddComponentWith<UnlockableAnalytics>(
                      [&](UnlockableAnalytics& u) { u.finalUnlockable = pads[4]; });
    app.Frame(0.02f);
    EXPECT_EQ(UnlockableAnalytics::GetCurrentHighestUnlockableNumber(), 1);
    // Drops what was recorded up to here, so the comparison below sees only events from the
    // unlocks that follow.
    analytics.calls.clear();

    // `side` must neither send an event nor take up a number: p2 is reported as 2 and p3 as 3,
    // their places in the chain.
    test::UnlockFully(*side);  // off the chain
    test::UnlockFully(*pads[1]);
    test::UnlockFully(*pads[2]);
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Unlocked:World2:2_p2", "Unlocked:World2:3_p3"}));
    EXPECT_EQ(UnlockableAnalytics::GetCurrentHighestUnlockableNumber(), 3);
    // The number is asked for through a static call, which must still find the analytics on an
    // inactive object.
    a->sceneObject().SetActive(false);
    app.Frame(0.02f);
    EXPECT_EQ(UnlockableAnalytics::GetCurrentHighestUnlockableNumber(),
              3);  // inactive still counts
}

TEST_F(UnlockableChainTest, WithoutAnalyticsInTheSceneNoPositionIsKnown) {
    Build();
    test::UnlockFully(*pads[0]);
    // Positions count from 1, so 0 stands for no position. p1 is unlocked first to show that the
    // zero comes from the absent analytics and not from a world without unlocks.
    EXPECT_EQ(UnlockableAnalytics::GetCurrentHighestUnlockableNumber(), 0);
}

}  // namespace
}  // namespace unlockable_chain_test
}  // namespace bistro::shop
