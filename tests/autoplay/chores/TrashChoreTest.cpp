// Throwing away: only hands with no room left go to the can; done once they are empty, or
// after standing there a while.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/TrashChore.h"

namespace trash_chore_test {

using namespace bistro;
using autoplay::TrashChore;

namespace {

using TrashChoreTest = test::KitchenChoreFixture;

TEST_F(TrashChoreTest, FullHandsGoToTheCanUntilEmpty) {
    test::Put(bun, Hands(), 1);
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(TrashChore::Choose(ctx), nullptr) << "a hand is still free";
    }
    test::Put(bun, Hands(), Hands()->Capacity() - 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = TrashChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    auto* chore = dynamic_cast<TrashChore*>(c.get());
    ASSERT_NE(chore, nullptr);
    EXPECT_EQ(chore->Can(), can);

    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + TrashChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + TrashChore::kStandSeconds + 0.1)));

    std::unique_ptr<autoplay::Chore> emptied = TrashChore::Choose(ctx);
    ASSERT_NE(emptied, nullptr);
    Hands()->ForceReleaseAllItems();
    ASSERT_EQ(Hands()->TotalItemCount(), 0);
    EXPECT_TRUE(emptied->Over(look.At(t)));
}

}  // namespace

}  // namespace trash_chore_test
