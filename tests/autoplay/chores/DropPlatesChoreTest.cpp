// Dropping plates at the washer: chosen with plates in hand and room in the washer; done
// once the plates are out of hand, or after standing there a while.
#include <gtest/gtest.h>

#include "DiningChoreFixture.h"
#include "autoplay/chores/DropPlatesChore.h"

namespace drop_plates_chore_test {

using namespace bistro;
using autoplay::DropPlatesChore;

namespace {

using DropPlatesChoreTest = test::DiningChoreFixture;

TEST_F(DropPlatesChoreTest, PlatesInHandGoToTheWasher) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(DropPlatesChore::Choose(ctx), nullptr) << "no plates in hand";
    }
    test::Put(*plate, Hands(), 2);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = DropPlatesChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    auto* drop = dynamic_cast<DropPlatesChore*>(c.get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->Washer(), washer);

    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + DropPlatesChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + DropPlatesChore::kStandSeconds + 0.1)));

    std::unique_ptr<autoplay::Chore> dropped = DropPlatesChore::Choose(ctx);
    ASSERT_NE(dropped, nullptr);
    Hands()->ForceReleaseAllItems();
    EXPECT_TRUE(dropped->Over(look.At(t)));
}

}  // namespace

}  // namespace drop_plates_chore_test
