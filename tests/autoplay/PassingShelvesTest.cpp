// A shelf hands its items to anyone standing in its zone, walking past included. The cook's
// way to the shelf it wants ran through the zone of another: its hands filled with items
// nobody asked for, the trip for the wanted kind failed, the cook threw the lot away and set
// off the same way again, for ever, earning nothing. A player walks round a shelf whose
// items they do not want; so does the autoplayer.
#include <gtest/gtest.h>

#include "AutoplayKitchen.h"

namespace passing_shelves_test {

using namespace bistro;
using namespace bistro::platform;
using autoplay::AutoPlayer;

namespace {

struct PassingShelvesTest : test::AutoplayKitchenFixture {
    items::ItemInfo& potato = Kind("Potato");

    // A shelf of potatoes: the kitchen's shelf, made to hand out another kind.
    items::ItemGenerator* PotatoShelf(glm::vec3 at) {
        items::ItemGenerator* g = Shelf(at);
        g->itemInfo = &potato;
        g->itemHolder->SetAllowedItems(&potato);
        return g;
    }
};

TEST_F(PassingShelvesTest, TheCookWalksRoundTheZoneOfAShelfItDoesNotWant) {
    Floor(14, 12);
    // The cook starts at the row's left end; the bun shelf is at its right end, the potato
    // shelf between them: the straight way to the buns runs through the potatoes' zone.
    Shelf({4, 0, -4});
    PotatoShelf({0, 0, -4});
    Stove({3, 0, 3});
    customers::DishTable* serving = ServingTable({-3, 0, 4});
    Surface();
    Joystick();
    characters::Humanoid_Player* cook = Player({-4, 0, -3}, 4.0f);
    AutoPlayer& player = AutoPlayer::Install(app);

    // Back and forth between the row and the stove, burgers are served, and not one potato
    // is ever picked up on the way.
    int potatoesCarried = 0;
    const int served = StepUntil(
        [&] {
            potatoesCarried =
                std::max(potatoesCarried, cook->GetItemHolder()->GetUsableItemCount(&potato));
            return serving->itemHolder->UsableItemCount() >= 2;
        },
        4000);
    EXPECT_GT(served, 0) << "chore: " << player.Brain().CurrentChoreName() << ", carrying "
                         << cook->GetItemHolder()->TotalItemCount();
    EXPECT_EQ(potatoesCarried, 0) << "the cook walked through the potatoes' zone";
}

}  // namespace

}  // namespace passing_shelves_test
