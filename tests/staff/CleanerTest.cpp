/*
 * Builds one washer and one table with two seats, then checks where the cleaner heads for a given
 * load and set of dirty seats. A dirty seat comes first while the hands have room, the washer
 * follows when no dirty seat is left, and the idle spot serves when there is neither plate nor
 * dirty seat. Because nothing moves plates here, each test places or removes them itself and then
 * steps a few frames so the cleaner can choose again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningTable.h"
#include "kitchen/supply/DishWasher.h"
#include "staff/Humanoid_Cleaner.h"
#include "staff/StaffFixture.h"

namespace cleaner_test {

using namespace bistro;
using namespace bistro::test;
using Cleaner = staff::Humanoid_Cleaner;

namespace {

// The loop's choices are read from where it sends the cleaner; the plates change hands only
// in the seats' and the washer's trigger volumes, which are not built here.
struct CleanerTest : StaffFixture {
    items::ItemInfo& plate = Kind("Plate");
    kitchen::DishWasher* washer = nullptr;
    customers::DiningTable* table = nullptr;
    std::vector<customers::DiningSeat*> seats;
    // Both the cleaner's start and its idle spot, so an idling cleaner has nowhere to walk.
    glm::vec3 idle{0, 0, -4};

    // The washer is built here, before a test makes its cleaner, because the cleaner is given no
    // washer and has to find it in the scene.
    CleanerTest() {
        platform::SceneObject* w = Spot("Washer", glm::vec3(4, 0, -4));
        auto* rack = w->AddComponentWith<kitchen::DishWasherItemHolder>(
            [&](kitchen::DishWasherItemHolder& h) {
                h.capacity = 10;
                h.SetAllowedItems(&plate);
            });
        washer = w->AddComponentWith<kitchen::DishWasher>([&](kitchen::DishWasher& d) {
            d.itemHolder = platform::Ref<kitchen::DishWasherItemHolder>(rack);
        });

        platform::SceneObject* t = Spot("Table", glm::vec3(-3, 0, 3));
        table = t->AddComponent<customers::DiningTable>();
        for (float x : {-4.0f, -2.0f}) {
            platform::SceneObject* s = Spot("Seat", glm::vec3(x, 0, 3));
            s->transform().SetParent(&t->transform(), true);
            auto* plates = s->AddComponentWith<customers::DiningSeatItemHolder>(
                [](customers::DiningSeatItemHolder& h) { h.capacity = 4; });
            auto* seat = s->AddComponentWith<customers::DiningSeat>([&](customers::DiningSeat& d) {
                d.customerPosition = platform::Ref<platform::SceneObject>(s);
                d.itemHolder = platform::Ref<customers::DiningSeatItemHolder>(plates);
                d.dirtyDishInfo = &plate;
            });
            // Pushed to both lists in the same order, so seats[i] in a test is also the table's
            // seat i.
            seats.push_back(seat);
            table->seats.emplace_back(seat);
        }
    }

    Cleaner* MakeCleaner(int carrying) {
        platform::SceneObject* spot = Spot("Idle", idle);
        Cleaner* c = Worker<Cleaner>("Cleaner", idle, 4, [&](Cleaner& cl) {
            cl.tables.emplace_back(table);
            cl.idlePosition = platform::Ref<platform::SceneObject>(spot);
        });
        // Typed hands take only allowed kinds, so the plate is allowed before the hands are
        // filled. The load is in place before the first step, when the cleaner is first observed.
        Hands(c)->SetAllowedItems(&plate);
        Fill(Hands(c), plate, carrying);
        return c;
    }
};

TEST_F(CleanerTest, FindsTheSceneWasherAndIsLimitedOnlyByItsHands) {
    Cleaner* cleaner = MakeCleaner(0);
    EXPECT_EQ(cleaner->DishWasher(), washer);
    // The task limit is a constant here, not worked out from the free places at a destination as
    // it is for the shelver.
    EXPECT_EQ(Hands(cleaner)->CurrentTaskCapacity(), Cleaner::kTaskCapacity);
}

TEST_F(CleanerTest, WithAPartialLoadAndNoOtherDirtySeatGoesStraightToTheWasher) {
    Cleaner* cleaner = MakeCleaner(2);
    Step(3);
    EXPECT_LT(Flat(Destination(cleaner), Pos(washer)), 0.2f);
    ASSERT_GT(StepUntil([&] { return Flat(Pos(cleaner), Pos(washer)) < 0.1f; }, 500), 0);
    // Standing at the washer is not enough to unload: without a trigger volume both plates stay in
    // the hands.
    EXPECT_EQ(Hands(cleaner)->TotalItemCount(), 2) << "the rack takes them in its volume only";
}

TEST_F(CleanerTest, WithAPartialLoadCollectsFromTheNextDirtySeatFirst) {
    Cleaner* cleaner = MakeCleaner(1);
    Fill(seats[1]->ItemHolder(), plate, 1);
    Step(3);
    EXPECT_EQ(cleaner->TargetSeat(), seats[1]);
    EXPECT_LT(Flat(Destination(cleaner), Pos(seats[1])), 0.2f);

    // The seat is cleared (as its volume would do): on to the washer.
    seats[1]->ItemHolder()->ForceReleaseAllItems()[0]->sceneObject().SetActive(false);
    Step(2);
    // The target has to be dropped once its seat is clean, or the cleaner would keep walking to a
    // seat with nothing to collect.
    EXPECT_EQ(cleaner->TargetSeat(), nullptr);
    EXPECT_LT(Flat(Destination(cleaner), Pos(washer)), 0.2f);
}

TEST_F(CleanerTest, WithEmptyHandsIdlesUntilASeatIsLeftDirty) {
    Cleaner* cleaner = MakeCleaner(0);
    Step(60);
    EXPECT_LT(Flat(Destination(cleaner), idle), 0.2f);
    EXPECT_EQ(cleaner->TargetSeat(), nullptr);

    Fill(seats[0]->ItemHolder(), plate, 2);
    Fill(seats[1]->ItemHolder(), plate, 1);
    Step(2);
    // Distance plays no part: from the idle spot seat 0 is about 8.1 away and seat 1 about 7.3,
    // yet the farther seat 0 is taken because it is listed first.
    EXPECT_EQ(cleaner->TargetSeat(), seats[0]) << "the first dirty seat in table and seat order";
    EXPECT_LT(Flat(Destination(cleaner), Pos(seats[0])), 0.2f);
}

TEST_F(CleanerTest, SkipsSeatsOfInactiveTables) {
    Cleaner* cleaner = MakeCleaner(0);
    // The plate makes this seat a valid target, so only the inactive table can explain why it is
    // passed over.
    Fill(seats[0]->ItemHolder(), plate, 1);
    table->sceneObject().SetActive(false);
    Step(30);
    EXPECT_EQ(cleaner->TargetSeat(), nullptr);
    EXPECT_LT(Flat(Destination(cleaner), idle), 0.2f);
}

}  // namespace

}  // namespace cleaner_test
