// Bringing what is in hand to the stove's tray: chosen only when the tray takes something
// in hand; done once nothing in hand is wanted there, or after standing a while.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/DeliverChore.h"

namespace deliver_chore_test {

using namespace bistro;
using autoplay::DeliverChore;

namespace {

using DeliverChoreTest = test::KitchenChoreFixture;

TEST_F(DeliverChoreTest, BringsWhatTheTrayTakes) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(DeliverChore::ChooseAt(ctx, StoveNeed(ctx)), nullptr) << "nothing in hand";
    }
    test::Put(bun, Hands(), 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = DeliverChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Target(), stove);

    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + DeliverChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + DeliverChore::kStandSeconds + 0.1)));

    std::unique_ptr<autoplay::Chore> handed = DeliverChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(handed, nullptr);
    test::Put(bun, stove->IngredientHolders()[0].Get(), 4);  // the tray is full
    EXPECT_TRUE(handed->Over(look.At(t)));
    EXPECT_FALSE(handed->gaveUp);
}

}  // namespace

}  // namespace deliver_chore_test
