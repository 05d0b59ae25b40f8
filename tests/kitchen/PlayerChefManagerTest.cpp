/*
 * Takes a player through a turn at a cooking table: entering the station, walking to the cook
 * spot, cooking, and being let go. The tests build tables with Table(), lay ingredients in with
 * Feed(), call PlayerEntered directly or through a trigger's call list, then step frames until the
 * manager's player chef, the station's phase or the finished counter changes. Entry and arrival
 * are separate moments, and several tests act in the gap between them. A release may leave a
 * pending exit, which blocks the next entry until PlayerLeft is called.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/Movement_DirectionalNavMesh.h"
#include "characters/player/PlayerTrigger.h"
#include "kitchen/KitchenFixture.h"
#include "platform/core/Reflection.h"
#include "platform/input/Pointer.h"

namespace player_chef_manager_test {

using namespace bistro;
using namespace bistro::platform;
using bistro::test::TestStation;
using Mode = characters::Movement_DirectionalNavMesh::ModeEnum;

namespace {

// The base fixture lays the floor before these members are created. The player starts at x = -2
// and the cook spot lies at x = 1, which leaves a walk of three units.
struct PlayerChefManagerTest : test::KitchenFixture {
    characters::DragInput* joystick = Joystick();
    characters::Humanoid_Player* player = Player({-2, 0, 0});
    Pointer& pointer = Pointer::Of(app);

    PlayerChefManagerTest() { Step(); }

    // Enters the station and walks to the cook spot; true once the player cooks there.
    bool CookAt(Built& t) {
        // PlayerEntered only starts the walk; the manager gets its player chef on arrival, hence
        // the wait of up to 500 frames, StepTo's default.
        t.playerChef->PlayerEntered(player);
        return StepTo([&] { return t.manager->PlayerChef() == player; });
    }
    // A frame runs between press and move, so the press is handled first. The move of 80 along x
    // is left to the caller's next Step, and the pointer stays down until the caller lifts it.
    void StartDrag() {
        pointer.PointerDown(Pointer::kMouse, {500, 500});
        Step();
        pointer.PointerMove(Pointer::kMouse, {580, 500});
    }
    // Fits only the first release at a table: onFinish is counted per table and not reset, so a
    // second release would make it 2.
    void ExpectReleased(Built& t, bool pendingExit) {
        EXPECT_FALSE(player->ChefMode());
        EXPECT_EQ(player->GetMovement()->Mode(), Mode::directional);
        EXPECT_FALSE(t.manager->HasPlayerChef());
        EXPECT_EQ(t.playerChef->PlayerAsChef(), nullptr);
        EXPECT_EQ(t.playerChef->PendingExit(), pendingExit);
        EXPECT_EQ(t.onFinish, 1);
    }
};

TEST_F(PlayerChefManagerTest, ThePlayerCooksBackToBackAndMustLeaveAfterTheLastRun) {
    Built& t = Table({&bun}, 4);
    Feed(t);
    t.playerChef->PlayerEntered(player);
    // onStart and chef mode come with the entry itself, before any frame has run.
    EXPECT_EQ(t.onStart, 1);
    EXPECT_TRUE(player->ChefMode());
    EXPECT_FALSE(t.manager->IsBusy()) << "not cook before reaching the spot";
    ASSERT_TRUE(StepTo([&] { return t.manager->PlayerChef() == player; }));
    EXPECT_LT(glm::distance(Pos(player), t.spot->transform().position()), 0.3f);
    EXPECT_TRUE(t.manager->IsBusy());
    EXPECT_EQ(t.manager->CurrentChef(), player);

    Feed(t);  // arrives mid-run: the player stays for the next one
    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    // onFinish marks the player's release, not the end of a run, which `finished` counts. With a
    // second set waiting in the tray it must still be 0 here.
    EXPECT_TRUE(player->ChefMode());
    EXPECT_EQ(t.onFinish, 0);
    ASSERT_TRUE(StepTo([&] { return t.finished == 2; }));
    ExpectReleased(t, /*pendingExit=*/true);
    Step(30);
    EXPECT_EQ(t.dishes->TotalItemCount(), 2);

    // The tray is full again, so only the pending exit can refuse this entry.
    Feed(t);
    t.playerChef->PlayerEntered(player);
    EXPECT_FALSE(player->ChefMode()) << "ignored until the player has left the volume";
    EXPECT_EQ(t.onStart, 1);
    t.playerChef->PlayerLeft(player);
    EXPECT_FALSE(t.playerChef->PendingExit());
    t.playerChef->PlayerEntered(player);
    EXPECT_TRUE(player->ChefMode());
    EXPECT_EQ(t.onStart, 2);
}

// The handlers as data wires them: the trigger volume's enter and exit lists, passing the player.
TEST_F(PlayerChefManagerTest, APlayerTriggerWiredByMethodNameHandsThePlayerOver) {
    Built& t = Table({&bun}, 4);
    Feed(t);
    const ClassInfo* info = ClassRegistry::Global().Of<kitchen::PlayerChefManager>();
    ASSERT_NE(info, nullptr);
    // Looks the handler up by name in the class registry, so renaming or unregistering it fails
    // here, with the name in the message.
    auto wire = [&](const char* method) {
        WiredCall c;
        c.object = Ref<SceneObject>(&t.playerChef->sceneObject());
        c.component = Ref<Component>(t.playerChef);
        c.method = info->FindMethod(method);
        EXPECT_NE(c.method, nullptr) << method;
        return c;
    };
    auto* trigger = scene.CreateObject("Volume")->AddComponent<characters::PlayerTrigger>();
    trigger->onEnter.calls.push_back(wire("PlayerEntered"));
    trigger->onExit.calls.push_back(wire("PlayerLeft"));

    // The lists are invoked by hand: this covers the wiring, not how the volume notices a player.
    trigger->onEnter.Invoke(player);
    EXPECT_TRUE(player->ChefMode());
    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    ASSERT_TRUE(t.playerChef->PendingExit());
    trigger->onExit.Invoke(player);
    EXPECT_FALSE(t.playerChef->PendingExit());
}

TEST_F(PlayerChefManagerTest, ThePlayerIsNotTakenByATableThatCannotRunOrHasAStaffChef) {
    Built& empty = Table({&bun}, 4);
    empty.playerChef->PlayerEntered(player);
    EXPECT_FALSE(player->ChefMode());
    EXPECT_EQ(empty.onStart, 0);

    // Stands at the same position as the empty table, but has its own trays, manager and counters.
    Built& staffed = Table({&bun}, 4);
    staffed.manager->SetMainChef(StaffChef("Chef"));
    Feed(staffed);
    staffed.playerChef->PlayerEntered(player);
    EXPECT_FALSE(player->ChefMode());
    EXPECT_EQ(staffed.onStart, 0);
}

TEST_F(PlayerChefManagerTest, AStaffChefArrivingDuringTheWalkReleasesThePlayerOnArrival) {
    Built& t = Table({&bun}, 4);
    Feed(t);
    t.playerChef->PlayerEntered(player);
    // Five frames leave the player still walking. SetMainChef then makes the manager busy within
    // the call, although the chef stands at (-4, 0, 3).
    Step(5);
    characters::Humanoid* chef = StaffChef("Chef");
    t.manager->SetMainChef(chef);
    EXPECT_TRUE(t.manager->IsBusy()) << "the staff chef starts cooking";
    ASSERT_TRUE(StepTo([&] { return !player->ChefMode(); }));
    ExpectReleased(t, /*pendingExit=*/false);
    EXPECT_EQ(t.manager->CurrentChef(), chef);
}

// A staff chef still on its way stands on the cook spot: the player cannot get there, and is
// let go rather than held in chef mode for good.
TEST_F(PlayerChefManagerTest, AWalkBlockedAtTheCookSpotIsGivenUpAndThePlayerMustLeave) {
    Built& t = Table({&bun}, 4);
    Feed(t);
    // This walker is never given to the manager, so the entry is accepted and only the body on the
    // spot is in the way.
    Walker("Chef on the way", t.spot->transform().position());
    Step();
    t.playerChef->PlayerEntered(player);
    ASSERT_TRUE(player->ChefMode());
    ASSERT_TRUE(StepTo([&] { return !player->ChefMode(); }, 60 * 10));
    ExpectReleased(t, /*pendingExit=*/true);
    EXPECT_FALSE(t.manager->IsBusy()) << "nobody cooks: the player never reached the spot";
    t.playerChef->PlayerEntered(player);
    EXPECT_FALSE(player->ChefMode()) << "no second attempt until the player has left";
}

TEST_F(PlayerChefManagerTest, SwitchingTheStationOffReleasesAWalkingOrCookingPlayer) {
    for (bool arrived : {false, true}) {
        SCOPED_TRACE(arrived ? "cooking" : "walking");
        Built& t = Table({&bun}, 4);
        Feed(t);
        t.playerChef->PlayerEntered(player);
        if (arrived) {
            ASSERT_TRUE(StepTo([&] { return t.manager->PlayerChef() == player; }));
        }
        // The release must happen inside this call, with no frame in between. The 80 frames below
        // then show that a leftover walk or run does not bring the player back.
        t.playerChef->SetEnabled(false);
        EXPECT_FALSE(player->ChefMode());
        EXPECT_FALSE(t.manager->HasPlayerChef());
        EXPECT_EQ(t.onFinish, 1);
        Step(80);
        EXPECT_FALSE(player->ChefMode());
        EXPECT_FALSE(t.manager->HasPlayerChef());
    }
}

// Dragging asks to cancel: a main phase is cut short and the station keeps its phase; a
// finishing phase completes with its dish; a station that does not cancel keeps the player
// until its run has finished.
TEST_F(PlayerChefManagerTest, DraggingReleasesThePlayerAsThePhaseAllows) {
    struct Case {
        const char* name;
        State phase;
        bool cancellable;
        bool releasedAtOnce;
        State stateAfter;
        int dishes;
    };
    const Case cases[] = {
        {"main phase", State::running, true, true, State::running, 0},
        {"finishing", State::finishing, true, true, State::idle, 1},
        {"not cancellable", State::running, false, false, State::idle, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built& t = Table({&bun}, 4, [&](TestStation& s) { s.cancellable = c.cancellable; });
        Feed(t);
        ASSERT_TRUE(CookAt(t));
        ASSERT_TRUE(StepTo([&] { return t.station->CurrentState() == c.phase; }));
        // Finishing lasts only 0.2 seconds, so the drag has to follow within a few frames to land
        // in the phase under test.
        Step(2);
        StartDrag();
        Step(2);
        if (c.releasedAtOnce) {
            ExpectReleased(t, /*pendingExit=*/true);
        } else {
            EXPECT_TRUE(player->ChefMode()) << "a station that does not cancel holds the player";
            ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
            ExpectReleased(t, /*pendingExit=*/true);
        }
        // Lifted here because the next case presses the same pointer again.
        pointer.PointerUp(Pointer::kMouse, {580, 500});
        Step(100);
        EXPECT_EQ(t.station->CurrentState(), c.stateAfter);
        EXPECT_EQ(t.dishes->TotalItemCount(), c.dishes);
        // Only a cancellable main phase is cut through CancelRunMain, so the three cases expect 1,
        // 0 and 0.
        EXPECT_EQ(t.station->mainCancels, c.phase == State::running && c.cancellable ? 1 : 0);
    }
}

}  // namespace

}  // namespace player_chef_manager_test
