// Checking customers out: chosen for a register whose line waits with no cashier there;
// given up on when the head of the line stays the same for the whole register wait, and a
// new head (the last one paid) starts the wait again.
#include <gtest/gtest.h>

#include "DiningChoreFixture.h"
#include "autoplay/chores/CheckOutChore.h"
#include "customers/CustomerQueue.h"

namespace check_out_chore_test {

using namespace bistro;
using autoplay::CheckOutChore;

namespace {

struct CheckOutChoreTest : test::DiningChoreFixture {
    // Someone in line: the line holds handles only, so any component stands for them.
    platform::Component* Waiting(const std::string& name) {
        platform::Component* c = scene.CreateObject(name)->AddComponent<platform::Animator>();
        reg->queue->PendingCustomers.emplace_back(c);
        return c;
    }
};

TEST_F(CheckOutChoreTest, ChosenWhileTheLineWaits) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(CheckOutChore::Choose(ctx), nullptr) << "nobody in line";
    }
    Waiting("First");
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = CheckOutChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Target(), reg);
}

TEST_F(CheckOutChoreTest, GivesUpWhenTheHeadOfTheLineNeverPays) {
    Waiting("First");
    Waiting("Second");
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = CheckOutChore::Choose(ctx);
    ASSERT_NE(c, nullptr);
    const double t = ctx.now;
    c->Arrive(look.At(t));
    EXPECT_FALSE(c->Over(look.At(t)));
    const double wait = CheckOutChore::kRegisterWaitSeconds;
    EXPECT_FALSE(c->Over(look.At(t + wait - 0.1)));
    // The first paid and left: the wait starts again for the second.
    reg->queue->PendingCustomers.erase(reg->queue->PendingCustomers.begin());
    EXPECT_FALSE(c->Over(look.At(t + wait - 0.05)));
    EXPECT_FALSE(c->Over(look.At(t + 2 * wait - 0.1)));
    EXPECT_FALSE(c->gaveUp);
    EXPECT_TRUE(c->Over(look.At(t + 2 * wait + 0.1)));
    EXPECT_TRUE(c->gaveUp);
}

}  // namespace

}  // namespace check_out_chore_test
