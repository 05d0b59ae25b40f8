// Collecting cash: the worth-a-trip rule walks only to a good handful, or to any pile once
// the cash lying about pays for a pad; the any-pile rule takes the nearest. Done when the
// pile is gone or after standing there a while.
#include <gtest/gtest.h>

#include "../AutoplayFixture.h"
#include "../AutoplayRoom.h"
#include "ChoreLook.h"
#include "autoplay/chores/CollectCashChore.h"

namespace collect_cash_chore_test {

using namespace bistro;
using autoplay::CollectCashChore;

namespace {

struct CollectCashChoreTest : test::AutoplayFixture {
    test::ChoreLook look{app};
    economy::ResourceStack* near = nullptr;
    economy::ResourceStack* far = nullptr;

    CollectCashChoreTest() {
        test::BuildCounterRoom(*this, {-4.5f, 0, -4.5f});
        Purse(10);
        near = CashPile("Tip", {-3, 0, -3}, 10);
        far = CashPile("Till", {4, 0, 4}, CollectCashChore::kWorthATripCash);
        Step();
    }
};

TEST_F(CollectCashChoreTest, AGoodHandfulIsWorthATripAnyPileOnceAPadIsInReach) {
    {
        autoplay::ChoreContext ctx = look.Now();
        std::unique_ptr<autoplay::Chore> worth = CollectCashChore::ChooseWorthATrip(ctx);
        ASSERT_NE(worth, nullptr);
        EXPECT_EQ(worth->Target(), far) << "the near pile is too small for a trip";
        std::unique_ptr<autoplay::Chore> any = CollectCashChore::ChooseAny(ctx);
        ASSERT_NE(any, nullptr);
        EXPECT_EQ(any->Target(), near);
    }
    // Purse and piles together pay for this pad: the nearest pile will do.
    Pad("stove2", {0, 0, 4}, 10 + 10 + CollectCashChore::kWorthATripCash);
    Step();
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> worth = CollectCashChore::ChooseWorthATrip(ctx);
    ASSERT_NE(worth, nullptr);
    EXPECT_EQ(worth->Target(), near);
}

TEST_F(CollectCashChoreTest, OverWhenThePileIsGoneOrAfterStandingAWhile) {
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = CollectCashChore::ChooseAny(ctx);
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + CollectCashChore::kStandSeconds - 0.1)));
    EXPECT_TRUE(c->Over(look.At(t + CollectCashChore::kStandSeconds + 0.1)));

    std::unique_ptr<autoplay::Chore> emptied = CollectCashChore::ChooseAny(ctx);
    ASSERT_NE(emptied, nullptr);
    near->resourceManager->RemoveResource(cash, 10);
    EXPECT_TRUE(emptied->Over(look.At(t)));
    EXPECT_FALSE(emptied->gaveUp);
}

}  // namespace

}  // namespace collect_cash_chore_test
