// The autoplayer keeps a one-dish kitchen going on its own: takes buns from the shelf,
// brings them to the stove, stands at the stove while it cooks, and carries the burgers to
// the serving table, all by walking and standing still.
#include <gtest/gtest.h>

#include "AutoplayKitchen.h"

namespace kitchen_chain_test {

using namespace bistro;
using namespace bistro::platform;
using autoplay::AutoPlayer;

namespace {

using KitchenChainTest = test::AutoplayKitchenFixture;

TEST_F(KitchenChainTest, FetchesCooksAtTheStoveAndStocksTheServingTable) {
    Floor(12, 12);
    Shelf({-4, 0, -4});
    kitchen::CookingTable* stove = Stove({3, 0, 0});
    customers::DishTable* serving = ServingTable({-3, 0, 4});
    Surface();
    characters::DragInput* joystick = Joystick();
    characters::Humanoid_Player* cook = Player({0, 0, -4}, 4.0f);
    AutoPlayer& player = AutoPlayer::Install(app);

    auto* station = dynamic_cast<test::TestStation*>(stove->ChefManager()->Impl());
    ASSERT_NE(station, nullptr);
    int chefModeFrames = 0;
    bool dragged = false;
    const int served = StepUntil(
        [&] {
            chefModeFrames += cook->ChefMode() ? 1 : 0;
            dragged = dragged || joystick->IsDragging();
            return serving->itemHolder->UsableItemCount() >= 2;
        },
        3000);
    ASSERT_GT(served, 0) << "chore: " << player.Brain().CurrentChoreName() << ", serving "
                         << serving->itemHolder->UsableItemCount() << ", dishes "
                         << stove->DishHolder()->UsableItemCount() << ", tray "
                         << stove->IngredientHolders()[0]->UsableItemCount();
    EXPECT_TRUE(dragged) << "it walks by the joystick";
    EXPECT_GT(chefModeFrames, 0) << "the cook stood at the stove while it ran";
    EXPECT_GE(station->finishStarts, 2);
    EXPECT_EQ(station->mainCancels, 0) << "it stood still: no drag cancelled a run";

    // Burgers stand ready and nobody waits for more: what is cooked gets served, then the
    // cook rests with empty hands instead of cooking on.
    Step(600);
    const int ready = serving->itemHolder->UsableItemCount();
    EXPECT_GE(ready, 2);
    EXPECT_FALSE(cook->ChefMode());
    EXPECT_EQ(cook->GetItemHolder()->TotalItemCount(), 0);
    EXPECT_EQ(stove->DishHolder()->UsableItemCount(), 0);
    EXPECT_EQ(player.Brain().CurrentChore(), nullptr);
    Step(100);
    EXPECT_EQ(serving->itemHolder->UsableItemCount(), ready);
}

}  // namespace

}  // namespace kitchen_chain_test
