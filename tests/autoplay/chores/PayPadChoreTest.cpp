// Paying into a pad: the whole-price rule waits until the purse holds the cheapest pad's
// price, the part-payment rule pays with any cash; done when payments stop coming.
#include <gtest/gtest.h>

#include "../AutoplayFixture.h"
#include "../AutoplayRoom.h"
#include "ChoreLook.h"
#include "autoplay/chores/PayPadChore.h"

namespace pay_pad_chore_test {

using namespace bistro;
using autoplay::PayPadChore;

namespace {

// Offers the cook two pads, priced 500 and 20, and checks which one the two payment rules pick and
// when a payment chore ends. Build is called by each test, not by a constructor, because the
// starting purse differs. Cash is then moved in and out of the purse directly, standing in for
// earnings and payments.
struct PayPadChoreTest : test::AutoplayFixture {
    test::ChoreLook look{app};
    progression::Unlockable* cheap = nullptr;
    progression::Unlockable* dear = nullptr;

    void Build(int purse) {
        test::BuildCounterRoom(*this, {-4.5f, 0, -4.5f});
        Purse(purse);
        // The dear pad is also the nearer one, about 8.5 from the cook's start against 9.6, so
        // picking by distance would fail the test.
        dear = Pad("frier", {-4, 0, 4}, 500);
        cheap = Pad("stove2", {0, 0, 4}, 20);
        Step();
    }
};

TEST_F(PayPadChoreTest, WholePriceWaitsForTheCheapestPadsPricePartPaymentDoesNot) {
    Build(0);
    struct Case {
        int purse;
        bool whole, part;
    };
    for (const Case c : {Case{0, false, false}, Case{10, false, true}, Case{20, true, true}}) {
        SCOPED_TRACE(c.purse);
        // Each row starts from an emptied purse: for the last one, 10 is taken out before 20 goes
        // in.
        if (PurseCash() > 0) purse->RemoveResource(cash, PurseCash());
        if (c.purse > 0) purse->AddResource(cash, c.purse, true);
        autoplay::ChoreContext ctx = look.Now();
        std::unique_ptr<autoplay::Chore> whole = PayPadChore::ChooseWholePrice(ctx);
        std::unique_ptr<autoplay::Chore> part = PayPadChore::ChoosePartPayment(ctx);
        ASSERT_EQ(whole != nullptr, c.whole);
        ASSERT_EQ(part != nullptr, c.part);
        if (whole) {
            EXPECT_EQ(whole->Target(), cheap);
        }
        if (part) {
            EXPECT_EQ(part->Target(), cheap) << "the cheapest first, not the nearest";
        }
    }
}

TEST_F(PayPadChoreTest, OverWhenNoPaymentCameForAWhile) {
    Build(20);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = PayPadChore::ChooseWholePrice(ctx);
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    // The wait for payments does not run before Arrive, however long the walk takes.
    EXPECT_FALSE(c->Over(look.At(t + 60))) << "still on the way";
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t + PayPadChore::kNoPaymentSeconds - 0.1)));
    purse->RemoveResource(cash, 2);  // a payment: the clock starts again
    EXPECT_FALSE(c->Over(look.At(t + PayPadChore::kNoPaymentSeconds + 0.1)));
    // Even counted from the previous look, a full wait ends at twice kNoPaymentSeconds plus 0.1,
    // so this look is just past it.
    EXPECT_TRUE(c->Over(look.At(t + 2 * PayPadChore::kNoPaymentSeconds + 0.2)));
    EXPECT_FALSE(c->gaveUp);
}

}  // namespace

}  // namespace pay_pad_chore_test
