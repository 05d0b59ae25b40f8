/*
 * Checks how a porter picks a target, carries ingredients from a source to a destination, and gets
 * rid of a load nobody takes. The first two tests call the selection code directly with holders
 * that need no walking. The others step the scene, where pickup, delivery and disposal go through
 * trigger volumes: the porter takes no more than the destination has room for, waits there until
 * its patience runs out, then walks to the nearest trash can. With nothing runnable it returns to
 * its idle spot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/CookingTableIngredientHolder.h"
#include "staff/Humanoid_Porter.h"
#include "staff/StaffFixture.h"

namespace porter_test {

using namespace bistro;
using namespace bistro::test;
using Mode = items::ItemHolderTransferManager::ModeEnum;
using Porter = staff::Humanoid_Porter;

namespace {

struct PorterTest : StaffFixture {
    items::ItemInfo& tomato = Kind("Tomato");

    items::TypedItemHolder* Shelf(const std::string& name, glm::vec3 at, int stock) {
        auto* shelf = TriggerHolder<items::TypedItemHolder>(
            name, at, 8, [&](items::TypedItemHolder& h) { h.SetAllowedItems(&tomato); });
        // Without this handler the porter could stand at the shelf and never be handed a tomato.
        Transfer(shelf, Mode::toHumanoid);
        Fill(shelf, tomato, stock);
        return shelf;
    }

    // A cooking table's tomato holder; `accepts` wires its transfer from the porter's hands.
    kitchen::CookingTableIngredientHolder* Destination(glm::vec3 at, int capacity, int held,
                                                       bool accepts) {
        auto* d = TriggerHolder<kitchen::CookingTableIngredientHolder>(
            "Board", at, capacity,
            [&](kitchen::CookingTableIngredientHolder& h) { h.ingredientInfo = &tomato; });
        // Left out, the board still counts as having room, so a porter is drawn to it but can
        // never unload.
        if (accepts) Transfer(d, Mode::fromHumanoid);
        Fill(d, tomato, held);
        return d;
    }

    // The start can differ from the idle spot, which lets a test see the porter walk back to it.
    // The hands have five slots, more than the three free places the carrying tests leave on the
    // board.
    Porter* MakePorter(std::vector<Porter::PorterTarget> targets, float patience = 5.0f,
                       glm::vec3 start = glm::vec3(0, 0, -3)) {
        platform::SceneObject* idle = Spot("Idle", glm::vec3(0, 0, -3));
        return Worker<Porter>("Porter", start, 5, [&](Porter& p) {
            p.targets = std::move(targets);
            p.idlePosition = platform::Ref<platform::SceneObject>(idle);
            p.patience = patience;
        });
    }
};

// Each target has its own destination; `runnable` says which have a stocked source.
TEST_F(PorterTest, SearchesCyclicallyStartingAfterTheLastTargetRun) {
    struct Case {
        const char* name;
        // The search begins one past this index and wraps, so the target run last is tried last.
        // With 1 and A and B runnable, C (2) is tried and fails, then A (0) is taken before B (1)
        // is reached.
        int lastTargetIndex;
        std::vector<bool> runnable;  // A, B, C
        int expected;                // -1: none
    };
    const std::vector<Case> cases = {
        {"fresh: B comes first", 0, {true, true, true}, 1},
        {"fresh: C before A", 0, {true, false, true}, 2},
        {"fresh: A is tried last", 0, {true, false, false}, 0},
        {"after B: C comes first", 1, {true, true, true}, 2},
        {"after B: A before B", 1, {true, true, false}, 0},
        {"after B: B is tried last", 1, {false, true, false}, 1},
        {"nothing runnable", 1, {false, false, false}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Porter::PorterTarget> targets;
        for (std::size_t i = 0; i < c.runnable.size(); ++i) {
            Porter::PorterTarget t;
            // Source and destination can share the origin because nobody walks in this test. Each
            // destination is empty with two places, so a target's result depends on its source
            // alone.
            auto* source = TriggerHolder<items::TypedItemHolder>("Source", glm::vec3(0), 4);
            source->SetAllowedItems(&tomato);
            if (c.runnable[i]) Fill(source, tomato, 1);
            t.ingredientHolders.emplace_back(source);
            t.destinationIngredientHolder = platform::Ref<kitchen::CookingTableIngredientHolder>(
                Destination(glm::vec3(0), 2, 0, false));
            targets.push_back(t);
        }
        platform::SceneObject* o = scene.CreateObject("Searcher");
        // Kept inactive so that the direct call below does the searching and the porter's own loop
        // does not move the index first.
        o->SetActive(false);
        auto* porter = o->AddComponentWith<Porter>([&](Porter& p) {
            p.targets = targets;
            p.lastTargetIndex = c.lastTargetIndex;
        });
        const bool found = porter->TrySelectTarget();
        EXPECT_EQ(found, c.expected >= 0);
        // A failed search leaves the index alone, so the next one starts from the same place.
        EXPECT_EQ(porter->lastTargetIndex, found ? c.expected : c.lastTargetIndex);
        // The current target points into the porter's own list, so it is compared with an element
        // of porter->targets and not with the local copy. Changing that list while a target is
        // held could leave the pointer dangling.
        EXPECT_EQ(porter->CurrentTarget(), found ? &porter->targets[c.expected] : nullptr);
    }
}

TEST_F(PorterTest, RunnableNeedsAnActiveStockedSourceAndAnActiveDestinationWithRoom) {
    auto* empty = TriggerHolder<items::TypedItemHolder>("Empty", glm::vec3(0), 4);
    auto* stocked = TriggerHolder<items::TypedItemHolder>("Stocked", glm::vec3(0), 4);
    stocked->SetAllowedItems(&tomato);
    Fill(stocked, tomato, 1);
    // One of two places taken leaves room; the holder below has both taken and so has none.
    auto* room = Destination(glm::vec3(0), 2, 1, false);
    auto* full = Destination(glm::vec3(0), 2, 2, false);

    Porter::PorterTarget t;
    // The empty source is listed first to show that one stocked source is enough, wherever it
    // stands in the list.
    t.ingredientHolders = {platform::Ref<items::GenericItemHolder>(empty),
                           platform::Ref<items::GenericItemHolder>(stocked)};
    t.destinationIngredientHolder = platform::Ref<kitchen::CookingTableIngredientHolder>(room);
    EXPECT_TRUE(Porter::IsRunnable(t));

    stocked->sceneObject().SetActive(false);
    EXPECT_FALSE(Porter::IsRunnable(t)) << "an inactive source does not count";
    // Switched back on so that the next check can fail only because of the destination.
    stocked->sceneObject().SetActive(true);

    room->sceneObject().SetActive(false);
    EXPECT_FALSE(Porter::IsRunnable(t)) << "an inactive destination";
    room->sceneObject().SetActive(true);

    t.destinationIngredientHolder = platform::Ref<kitchen::CookingTableIngredientHolder>(full);
    EXPECT_FALSE(Porter::IsRunnable(t)) << "a full destination";
}

// Walking for real: the shelf hands tomatoes over, the board takes them, both through their
// trigger volumes.
TEST_F(PorterTest, CarriesNoMoreThanTheDestinationHasRoomFor) {
    auto* shelf = Shelf("Shelf", glm::vec3(-4, 0, 3), 6);
    // One of four places is taken, so three are free. Carrying three takes the shelf from 6 to 3
    // and fills the board in one trip.
    auto* board = Destination(glm::vec3(4, 0, 3), 4, 1, true);
    Porter::PorterTarget t;
    t.ingredientHolders.emplace_back(shelf);
    t.destinationIngredientHolder = platform::Ref<kitchen::CookingTableIngredientHolder>(board);
    Porter* porter = MakePorter({t});
    staff::StaffItemHolder_Typed* hands = Hands(porter);

    int most = 0;
    const int frames = StepUntil(
        [&] {
            // The peak load is sampled on each frame inside the condition, because by the time the
            // wait ends the hands are empty again.
            most = std::max(most, hands->TotalItemCount());
            return board->UsableItemCount() == 4 && !hands->HasItem();
        },
        1500);
    ASSERT_GT(frames, 0) << "board " << board->TotalItemCount() << ", hands "
                         << hands->TotalItemCount();
    EXPECT_EQ(most, 3) << "five hands, but only three free places on the board";
    EXPECT_EQ(shelf->UsableItemCount(), 3);
    EXPECT_TRUE(hands->AllowedItems().empty()) << "the task is over";

    // Nothing left to do: back to the idle spot, facing its way.
    ASSERT_GT(StepUntil(
                  [&] {
                      return Flat(Pos(porter), glm::vec3(0, 0, -3)) < 0.1f &&
                             !porter->Movement()->IsMoving();
                  },
                  500),
              0);
    // The shelf still has stock, but the full board makes the target not runnable, so the porter
    // must not set off again.
    EXPECT_EQ(porter->CurrentTarget(), nullptr);
    EXPECT_EQ(shelf->UsableItemCount(), 3);
}

TEST_F(PorterTest, ThrowsAnUnwantedLoadIntoTheNearestTrashCanAfterItsPatience) {
    auto* shelf = Shelf("Shelf", glm::vec3(-4, 0, 3), 6);
    auto* board = Destination(glm::vec3(4, 0, 3), 4, 1, false);  // never takes anything
    // Measured from the board, where the porter gives up, this can is 4 away and the other about
    // 12.
    kitchen::TrashCan* near = Can("NearCan", glm::vec3(4, 0, -1));
    kitchen::TrashCan* far = Can("FarCan", glm::vec3(-5, 0, -5));
    int nearTaken = 0;
    int farTaken = 0;
    std::vector<platform::EventConnection> c;
    // Arrivals are counted as they happen, because the can clears itself and its item count ends
    // at 0.
    c.push_back(near->itemHolder->ItemAdded.Connect([&] { ++nearTaken; }));
    c.push_back(far->itemHolder->ItemAdded.Connect([&] { ++farTaken; }));

    Porter::PorterTarget t;
    t.ingredientHolders.emplace_back(shelf);
    t.destinationIngredientHolder = platform::Ref<kitchen::CookingTableIngredientHolder>(board);
    // One second of patience is 50 steps of 0.02 s, so the 40 steps taken later stop short of it.
    Porter* porter = MakePorter({t}, 1.0f);
    ASSERT_EQ(porter->TrashCans().size(), 2u);
    staff::StaffItemHolder_Typed* hands = Hands(porter);

    // Waits for a full load and a standing porter at the board, so that the steps counted
    // afterwards are time spent waiting and not walking.
    ASSERT_GT(StepUntil(
                  [&] {
                      return hands->TotalItemCount() == 3 && Flat(Pos(porter), Pos(board)) < 0.1f &&
                             !porter->Movement()->IsMoving();
                  },
                  1000),
              0);
    Step(40);  // 0.8 s of standing, short of its patience
    EXPECT_EQ(hands->TotalItemCount(), 3);
    EXPECT_LT(Flat(Pos(porter), Pos(board)), 0.1f);

    ASSERT_GT(StepUntil([&] { return !hands->HasItem(); }, 600), 0);
    // The can takes the load through its trigger volume, so the porter may still be short of its
    // centre when the hands empty.
    EXPECT_LT(Flat(Pos(porter), Pos(near)), 1.5f);
    EXPECT_EQ(nearTaken, 3);
    EXPECT_EQ(farTaken, 0);
    EXPECT_EQ(board->TotalItemCount(), 1);
    Step(30);
    EXPECT_EQ(near->itemHolder->TotalItemCount(), 0) << "the can throws away what lands in it";
}

TEST_F(PorterTest, IdlesWithoutTargetsAndRestartsWithEmptyHandsWhenReactivated) {
    Porter* porter = MakePorter({}, 5.0f, glm::vec3(3, 0, 3));
    ASSERT_GT(StepUntil([&] { return Flat(Pos(porter), glm::vec3(0, 0, -3)) < 0.1f; }, 500), 0);

    // Leaves a kind allowed as if a task had been cut off midway. No step follows the
    // reactivation, so the list must be cleared by the switching off and on itself.
    Hands(porter)->SetAllowedItems(&tomato);
    porter->sceneObject().SetActive(false);
    porter->sceneObject().SetActive(true);
    EXPECT_TRUE(Hands(porter)->AllowedItems().empty());
}

}  // namespace

}  // namespace porter_test
