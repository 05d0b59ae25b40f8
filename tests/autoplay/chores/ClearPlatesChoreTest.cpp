// Clearing plates: the first rule clears only while no seat is free (customers wait for
// one), the second whenever plates are left and the washer has room; done when the seats
// are clear or the hands full.
#include <gtest/gtest.h>

#include "DiningChoreFixture.h"
#include "autoplay/chores/ClearPlatesChore.h"

namespace clear_plates_chore_test {

using namespace bistro;
using autoplay::ClearPlatesChore;

namespace {

using ClearPlatesChoreTest = test::DiningChoreFixture;

// Drives both plate-clearing rules by laying plates straight onto seats, into the washer and into
// the cook's hands, then looking at the scene again. The first test fills the seats one at a time
// to separate the two rules. The second takes three chores in turn and ends each for a different
// reason: time, full hands, cleared seats.
TEST_F(ClearPlatesChoreTest, ClearsLeftPlatesFirstOnlyWhenNoSeatIsFree) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(ClearPlatesChore::Choose(ctx), nullptr) << "nothing left on the seats";
    }
    test::Put(*plate, seats[0]->ItemHolder(), 1);
    {
        autoplay::ChoreContext ctx = look.Now();
        std::unique_ptr<autoplay::Chore> c = ClearPlatesChore::Choose(ctx);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Target(), diningTable);
        EXPECT_EQ(ClearPlatesChore::ChooseWhenNoSeatIsFree(ctx), nullptr) << "a seat is free";
    }
    // This takes the last free seat, which is what the stricter rule waits for.
    test::Put(*plate, seats[1]->ItemHolder(), 1);
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_NE(ClearPlatesChore::ChooseWhenNoSeatIsFree(ctx), nullptr);
    }
    // Plates still lie on both seats, so only the full washer can explain the refusal.
    test::Put(*plate, washer->ItemHolder(), washer->ItemHolder()->Capacity());
    autoplay::ChoreContext ctx = look.Now();
    EXPECT_EQ(ClearPlatesChore::Choose(ctx), nullptr) << "the washer has no room";
}

TEST_F(ClearPlatesChoreTest, DoneWhenTheSeatsAreClearOrTheHandsFull) {
    test::Put(*plate, seats[0]->ItemHolder(), 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = ClearPlatesChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + ClearPlatesChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + ClearPlatesChore::kStandSeconds + 0.1)));

    // The first chore ended on time alone and its plate is still on the seat, so there is work to
    // choose again.
    std::unique_ptr<autoplay::Chore> full = ClearPlatesChore::Choose(ctx);
    ASSERT_NE(full, nullptr);
    test::Put(*plate, Hands(), Hands()->Capacity());
    // This chore never arrived, so full hands end it without any standing time.
    EXPECT_TRUE(full->Over(look.At(t)));

    // Empty the hands first, or they could end the next chore before the cleared seat does.
    Hands()->ForceReleaseAllItems();
    std::unique_ptr<autoplay::Chore> cleared = ClearPlatesChore::Choose(ctx);
    ASSERT_NE(cleared, nullptr);
    seats[0]->ItemHolder()->ForceReleaseAllItems();
    EXPECT_TRUE(cleared->Over(look.At(t)));
    EXPECT_FALSE(cleared->gaveUp);
}

}  // namespace

}  // namespace clear_plates_chore_test
