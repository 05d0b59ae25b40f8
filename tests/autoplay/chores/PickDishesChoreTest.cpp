// Taking finished dishes from the stove: only with somewhere to serve them and a free hand;
// done when the stove is empty or after standing there a while, given up on when the hands
// filled with something else on the way.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/PickDishesChore.h"

namespace pick_dishes_chore_test {

using namespace bistro;
using autoplay::PickDishesChore;

namespace {

using PickDishesChoreTest = test::KitchenChoreFixture;

TEST_F(PickDishesChoreTest, TakesReadyDishesOnlyWithServingRoomAndAFreeHand) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(PickDishesChore::ChooseAt(ctx, StoveNeed(ctx)), nullptr) << "no dish is ready";
    }
    test::Put(*burger, stove->DishHolder(), 2);
    {
        autoplay::ChoreContext ctx = look.Now();
        std::unique_ptr<autoplay::Chore> c = PickDishesChore::ChooseAt(ctx, StoveNeed(ctx));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Target(), stove);
        EXPECT_STREQ(c->Name(), PickDishesChore::kName);
    }
    test::Put(*burger, serving->itemHolder.Get(), serving->itemHolder->Capacity());
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(PickDishesChore::ChooseAt(ctx, StoveNeed(ctx)), nullptr)
            << "the serving table is full";
    }
}

TEST_F(PickDishesChoreTest, EndsAfterStandingAWhileAndGivesUpWhenHandsFilledFirst) {
    test::Put(*burger, stove->DishHolder(), 2);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = PickDishesChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + PickDishesChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + PickDishesChore::kStandSeconds + 0.1)));
    EXPECT_FALSE(c->gaveUp) << "the stove simply gave nothing in time";

    std::unique_ptr<autoplay::Chore> again = PickDishesChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(again, nullptr);
    test::Put(bun, Hands(), Hands()->Capacity());
    EXPECT_TRUE(again->Over(look.At(t)));
    EXPECT_TRUE(again->gaveUp) << "full of buns, not one dish taken";
}

}  // namespace

}  // namespace pick_dishes_chore_test
