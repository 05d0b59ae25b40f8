// Standing at the stove as its chef: chosen when the stove could run and wants a chef; done
// once the station has had the cook; given up on when the station ignores step after step
// into its zone.
#include <gtest/gtest.h>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/CookChore.h"

namespace cook_chore_test {

using namespace bistro;
using autoplay::CookChore;

namespace {

using CookChoreTest = test::KitchenChoreFixture;

TEST_F(CookChoreTest, ChosenWhenTheStoveCouldRunAndWantsAChef) {
    {
        autoplay::ChoreContext ctx = look.Now();
        EXPECT_EQ(CookChore::ChooseAt(ctx, StoveNeed(ctx)), nullptr) << "no buns on the tray";
    }
    test::Put(bun, stove->IngredientHolders()[0].Get(), 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> c = CookChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Target(), stove);

    // Enough burgers stand ready: no need to cook.
    test::Put(*burger, serving->itemHolder.Get(), 2);
    autoplay::ChoreContext stocked = look.Now();
    EXPECT_LE(StoveNeed(stocked).score, 0);
    EXPECT_EQ(CookChore::ChooseAt(stocked, StoveNeed(stocked)), nullptr);
}

TEST_F(CookChoreTest, DoneOnceTheStationTookTheCookGivenUpAfterIgnoredStepIns) {
    test::Put(bun, stove->IngredientHolders()[0].Get(), 1);
    autoplay::ChoreContext ctx = look.Now();
    std::unique_ptr<autoplay::Chore> taken = CookChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(taken, nullptr);
    taken->OnChefMode();
    EXPECT_TRUE(taken->Over(ctx));
    EXPECT_FALSE(taken->gaveUp);

    std::unique_ptr<autoplay::Chore> c = CookChore::ChooseAt(ctx, StoveNeed(ctx));
    ASSERT_NE(c, nullptr);
    double t = ctx.now;
    for (int i = 0; i <= CookChore::kIgnoredStepIns; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(c->Over(look.At(t)));
        c->Arrive(look.At(t));
        EXPECT_FALSE(c->StepOutAndIn(t + CookChore::kStepInSeconds - 0.1)) << "settling in";
        t += CookChore::kStepInSeconds + 0.1;
        EXPECT_TRUE(c->StepOutAndIn(t));
    }
    EXPECT_TRUE(c->Over(look.At(t)));
    EXPECT_TRUE(c->gaveUp);
}

}  // namespace

}  // namespace cook_chore_test
