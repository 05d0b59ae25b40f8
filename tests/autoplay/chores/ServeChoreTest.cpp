// Serving the burgers in hand: chosen with a dish in hand and room on its serving table;
// done when the table is full or after standing there a while.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/ServeChore.h"

namespace serve_chore_test {

using namespace bistro;
using autoplay::ServeChore;

namespace {

using ServeChoreTest = test::KitchenChoreFixture;

TEST_F(ServeChoreTest, ServesADishInHandWhereThereIsRoom) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(ServeChore::Choose(ctx), nullptr) << "no dish in hand";
    }
    test::Put(*burger, Hands(), 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = ServeChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Target(), serving);

    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + ServeChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + ServeChore::kStandSeconds + 0.1)));

    std::unique_ptr<autoplay::Chore> full = ServeChore::Choose(ctx);
    ASSERT_NE(full, nullptr);
    test::Put(*burger, serving->itemHolder.Get(), serving->itemHolder->Capacity());
    EXPECT_TRUE(full->Over(look.At(t)));
    EXPECT_EQ(ServeChore::Choose(ctx), nullptr) << "no room left";
}

}  // namespace

}  // namespace serve_chore_test
