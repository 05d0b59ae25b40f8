// Boarding at the travel point: taken up once every pad is unlocked, for a target world that
// still has pads to unlock (or was never visited), or after a visit that unlocked a pad; a
// return to a finished world with a finished target stays put. Given up on when standing on
// the point brings no vehicle.
#include <gtest/gtest.h>

#include "../AutoplayFixture.h"
#include "../AutoplayRoom.h"
#include "../Wiring.h"
#include "ChoreLook.h"
#include "autoplay/chores/BoardChore.h"
#include "frame/loading/WorldData.h"
#include "testkit/Wiring.h"
#include "worlds/WorldTrigger.h"
#include "worlds/WorldsClasses.h"

namespace board_chore_test {

using namespace bistro;
using autoplay::BoardChore;

namespace {

// Sets up a room with an empty purse, one locked pad priced at 20 and a travel point leading to a
// second world, then calls BoardChore::Choose directly instead of letting the player run. The
// choice depends on three inputs: the pad here, the saved unlock state of the target world, and
// the unlockedThisVisit flag that Choose passes in through the context. The tests set each of
// these by hand. A chosen chore is then driven by Arrive and Over with made-up times.
struct BoardChoreTest : test::AutoplayFixture {
    test::ChoreLook look{app};
    progression::Unlockable* pad = nullptr;
    worlds::WorldTrigger* point = nullptr;
    frame::WorldData* next = &app.assets().Create<frame::WorldData>("Next");

    BoardChoreTest() {
        worlds::RegisterWorldsClasses();
        // Index 1 goes with the w2_ keys that the table of cases writes to the prefs.
        next->index = 1;
        test::BuildCounterRoom(*this, {-4.5f, 0, -4.5f});
        Purse(0);
        pad = Pad("oven", {0, 0, 4}, 20);
        platform::SceneObject* o = scene.CreateObject("TravelPoint");
        o->transform().SetPosition({4, 0, -4});
        test::AddTriggerBox(*o, {1.6f, 1.6f});
        auto* trigger = o->AddComponent<characters::PlayerTrigger>();
        point = o->AddComponentWith<worlds::WorldTrigger>([&](worlds::WorldTrigger& w) {
            w.targetWorld = next;
            // One scene object stands in for the vehicle and both ends of its route, as no ride is
            // played here.
            w.vehicle = w.vehicleFrom = w.vehicleTo = platform::Ref<platform::SceneObject>(o);
        });
        EXPECT_TRUE(testkit::Wire(trigger->onStay, point, "WorldTrigger", "OnPlayerStay"));
        Step();
    }

    std::unique_ptr<autoplay::Chore> Choose(bool unlockedThisVisit) {
        autoplay::ChoreContext ctx = look.Now();
        ctx.unlockedThisVisit = unlockedThisVisit;
        return BoardChore::Choose(ctx);
    }
};

TEST_F(BoardChoreTest, BoardsOnceTheWorldIsFinishedAndTheNextStillHasPadsToUnlock) {
    EXPECT_EQ(Choose(true), nullptr) << "a pad is still locked";
    // The purse is empty, so the pad is opened directly rather than paid for.
    pad->ForceUnlock();
    struct Case {
        const char* name;
        std::string nextIds;  // "" : never visited
        bool nextFinished;
        bool unlockedThisVisit;
        bool boards;
    };
    const Case cases[] = {
        {"next never visited", "", false, false, true},
        {"next has a locked pad", R"({"list":["w2_a"]})", false, false, true},
        {"both finished, a return", R"({"list":["w2_a"]})", true, false, false},
        {"both finished, this one just now", R"({"list":["w2_a"]})", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the id list and the w2_a flag are set again for each row, so nothing saved by an
        // earlier row decides a later one.
        if (c.nextIds.empty())
            app.prefs().DeleteKey("w2_unlockableIds");
        else
            app.prefs().SetString("w2_unlockableIds", c.nextIds);
        progression::Unlockable::SetIsUnlocked("w2_a", c.nextFinished);
        std::unique_ptr<autoplay::Chore> chore = Choose(c.unlockedThisVisit);
        // Rows three and four share the same saved state, so only unlockedThisVisit turns the
        // refusal into boarding.
        ASSERT_EQ(chore != nullptr, c.boards);
        if (chore) {
            EXPECT_EQ(chore->Target(), point);
            EXPECT_TRUE(chore->spot.hasVolume) << "stands in the step's trigger volume";
        }
    }
}

TEST_F(BoardChoreTest, GivenUpWhenStandingOnThePointBringsNoVehicle) {
    pad->ForceUnlock();
    std::unique_ptr<autoplay::Chore> c = Choose(false);
    ASSERT_NE(c, nullptr);
    const double t = app.time().time;
    c->Arrive(look.At(t));
    // Only the time in the context moves; no frame runs between these looks, so no vehicle can
    // turn up.
    EXPECT_FALSE(c->Over(look.At(t + BoardChore::kBoardWaitSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + BoardChore::kBoardWaitSeconds + 0.1)));
    EXPECT_TRUE(c->gaveUp);
}

}  // namespace

}  // namespace board_chore_test
