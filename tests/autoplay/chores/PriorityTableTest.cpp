// The brain takes up the first chore its priority table finds: with a burger in hand and
// a pad it can pay for, it serves first; with nothing in hand, it pays.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/chores/PayPadChore.h"
#include "autoplay/chores/ServeChore.h"

namespace priority_table_test {

using namespace bistro;

namespace {

using PriorityTableTest = test::KitchenChoreFixture;

TEST_F(PriorityTableTest, TheEarlierChoreInTheTableWins) {
    Purse(50);
    Pad("stove2", {0, 0, 4}, 20);
    test::Put(*burger, Hands(), 1);
    autoplay::AutoPlayer& player = autoplay::AutoPlayer::Install(app);
    const autoplay::PlayerBrain& brain = player.Brain();
    Step();
    EXPECT_NE(brain.CurrentChoreAs<autoplay::ServeChore>(), nullptr) << brain.CurrentChoreName();

    // Served: the next look pays the pad.
    ASSERT_GT(
        StepUntil([&] { return brain.CurrentChoreAs<autoplay::PayPadChore>() != nullptr; }, 1500),
        0)
        << brain.CurrentChoreName();
    EXPECT_EQ(serving->itemHolder->UsableItemCount(), 1);
}

}  // namespace

}  // namespace priority_table_test
