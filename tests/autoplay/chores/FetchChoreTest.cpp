// Fetching buns for a stove that cannot run without them: chosen for a missing kind not in
// hand yet; done with enough in hand, given up on when the shelf gave nothing in time.
#include <gtest/gtest.h>

#include <algorithm>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/FetchChore.h"

namespace fetch_chore_test {

using namespace bistro;
using autoplay::FetchChore;

namespace {

using FetchChoreTest = test::KitchenChoreFixture;

TEST_F(FetchChoreTest, GoesToTheShelfForAMissingKindNotInHand) {
    {
        autoplay::ChoreContext ctx = look.Now();
        std::unique_ptr<autoplay::Chore> c = FetchChore::ChooseAt(ctx, StoveNeed(ctx));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Target(), shelf);
    }
    test::Put(bun, Hands(), 1);
    autoplay::ChoreContext ctx = look.Now();
    EXPECT_EQ(FetchChore::ChooseAt(ctx, StoveNeed(ctx)), nullptr) << "a bun is in hand already";
}

TEST_F(FetchChoreTest, DoneWithEnoughInHandGivenUpWhenTheShelfGaveNothing) {
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = FetchChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    c->Arrive(look.At(t));
    // The shelf makes a bun every 0.5 s; three fit the hands: 2 s of waiting.
    const double patience = std::max(FetchChore::kShortestWaitSeconds,
                                     shelf->spawnInterval * 3 + FetchChore::kWaitMarginSeconds);
    EXPECT_FALSE(c->Over(look.At(t + patience - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + patience + 0.1)));
    EXPECT_TRUE(c->gaveUp);

    std::unique_ptr<autoplay::Chore> filled = FetchChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(filled, nullptr);
    test::Put(bun, Hands(), Hands()->Capacity());
    EXPECT_TRUE(filled->Over(look.At(t)));
    EXPECT_FALSE(filled->gaveUp);
}

}  // namespace

}  // namespace fetch_chore_test
