// Seats and tables: finding free and dirty seats, serving-table lookup, dirty-plate
// collection and the plate and hand holders' release order.
#include <gtest/gtest.h>

#include <vector>

#include "characters/player/PlayerItemHolder.h"
#include "customers/DiningFixture.h"

namespace dining_seat_test {

using namespace bistro;
using namespace bistro::customers;
using namespace bistro::customers::test;

namespace {

// Adds two shortcuts to the restaurant: seats made dirty without a customer having eaten, and a
// pair of hands with a chosen capacity that stands in for the player.
struct DiningSeatTest : DiningFixture {
    void Plates(DiningSeat* seat, int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(*plate), seat->ItemHolder()));
        }
    }
    characters::PlayerItemHolder* Hands(int capacity) {
        platform::SceneObject* o = scene.CreateObject("Hands");
        auto* grid = Grid(Child(o, "Stack"), 1, 1);
        return o->AddComponentWith<characters::PlayerItemHolder>(
            [&](characters::PlayerItemHolder& h) {
                // The capacity sets how many items the hands accept, whatever the size of the 1 x
                // 1 grid that positions them.
                h.capacity = capacity;
                h.formation = platform::Ref<items::Formation>(grid);
            });
    }
};

TEST_F(DiningSeatTest, SeatSearchSkipsLockedTablesAndDirtyOrTakenSeats) {
    DiningSeat* locked[2];
    DiningTable* lockedTable = Table("Locked", {0, 0, 3}, locked);
    DiningSeat* spare[2];
    DiningTable* spareTable = Table("Spare", {0, 0, -4}, spare);
    lockedTable->sceneObject().SetActive(false);
    // Listed with the locked table first, so a search that ignored activity would return one of
    // its seats and fail.
    seatProvider->tables = {platform::Ref<DiningTable>(lockedTable),
                            platform::Ref<DiningTable>(diningTable),
                            platform::Ref<DiningTable>(spareTable)};
    // Every reason for skipping a seat is now present: a locked table, plates left on seats[0] and
    // a customer at seats[1]. The first seat that passes is spare[0].
    Plates(locked[0], 1);
    Plates(seats[0], 2);
    // The template serves merely as a non-null occupant; it never walks or eats here.
    seats[1]->SetCustomer(regularTemplate);

    EXPECT_EQ(seatProvider->GetUnlockedTableCount(), 2);
    DiningSeat* found = nullptr;
    ASSERT_TRUE(seatProvider->TryGetEmptySeat(found));
    EXPECT_EQ(found, spare[0]);
    ASSERT_TRUE(seatProvider->TryGetDirtySeat(found));
    EXPECT_EQ(found, seats[0]) << "an occupied seat is not dirty, a locked table's is not offered";
    EXPECT_EQ(seatProvider->GetDirtySeats(), std::vector<DiningSeat*>{seats[0]});
    // This form searches only the list it is given. The spare table is clean, so it fails and must
    // also clear the seat left in the variable by the previous search.
    EXPECT_FALSE(
        DiningSeatProvider::TryGetDirtySeat({platform::Ref<DiningTable>(spareTable)}, found));
    EXPECT_EQ(found, nullptr);

    spare[0]->sceneObject().SetActive(false);
    ASSERT_TRUE(seatProvider->TryGetEmptySeat(found));
    EXPECT_EQ(found, spare[1]) << "a switched-off seat is not available";
    spare[1]->SetCustomer(regularTemplate);
    EXPECT_FALSE(seatProvider->TryGetEmptySeat(found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(DiningSeatTest, DishTableLookupTakesTheFirstActiveTableForTheDish) {
    DishTable* second = ServingTable("SecondBurgers", *burger, {-5, 0, 5});
    // Appended after the first burger table, so it can be found only when that one is inactive.
    dishTables->tables.emplace_back(second);
    DishTable* found = nullptr;
    EXPECT_TRUE(dishTables->TryGetTableForDish(burger, found));
    EXPECT_EQ(found, burgerTable);
    // A locked first table for the dish must not strand the customers of an open second.
    burgerTable->sceneObject().SetActive(false);
    EXPECT_TRUE(dishTables->TryGetTableForDish(burger, found));
    EXPECT_EQ(found, second);
    second->sceneObject().SetActive(false);
    EXPECT_FALSE(dishTables->TryGetTableForDish(burger, found));
    // A failed lookup resets the output, so a caller cannot go on using the table from an earlier
    // success.
    EXPECT_EQ(found, nullptr);
    burgerTable->sceneObject().SetActive(true);
    second->sceneObject().SetActive(true);
    EXPECT_TRUE(dishTables->TryGetTableForDish(fries, found));
    EXPECT_EQ(found, friesTable);

    // A provider given no list collects every table of the scene, locked ones too.
    auto* collected = scene.CreateObject("Collected")->AddComponent<DishTableProvider>();
    EXPECT_EQ(collected->Tables().size(), 3u);
    // Each table takes only its own dish and shows its icon.
    EXPECT_FALSE(
        items::ItemHelper::AddItemImmediate(fries->Template()->Create(), second->itemHolder.Get()));
    EXPECT_EQ(second->dishIcon->sprite, "BurgerIcon");
}

TEST_F(DiningSeatTest, DirtyPlatesGoToWhoeverStandsByOnePerInterval) {
    Plates(seats[0], 3);
    Plates(seats[1], 1);
    characters::PlayerItemHolder* hands = Hands(3);
    Step();
    // Stay notifications arrive at every physics step; calls within the interval do nothing.
    diningTable->OffloadDirtyDishesCallback(hands);
    diningTable->OffloadDirtyDishesCallback(hands);
    // The first call takes one plate from each seat, 1 + 1 = 2. The repeated call falls inside the
    // interval and adds nothing.
    EXPECT_EQ(hands->TotalItemCount(), 2) << "one from each seat";
    int frames = 0;
    // The hands have room for one more plate, and seats[0] still holds two, so this seat never
    // empties and the frame limit is what ends the loop.
    while (seats[0]->ItemHolder()->HasItem() && frames < 100) {
        Step();
        ++frames;
        diningTable->OffloadDirtyDishesCallback(hands);
    }
    EXPECT_EQ(hands->TotalItemCount(), 3) << "up to the hands' capacity";
    EXPECT_EQ(seats[0]->ItemHolder()->UsableItemCount(), 1);
    EXPECT_EQ(frames, 100) << "full hands take nothing more";
    // Its single plate left with the first hand-over, which makes the seat free for a new
    // customer.
    EXPECT_TRUE(seats[1]->IsAvailable());

    // Hands that refuse plates (carrying switched off) leave them on the table.
    characters::PlayerItemHolder* off = Hands(3);
    off->SetIsActive(false);
    // Ten frames are 0.2 s, longer than the interval, so the plate staying put can only come from
    // the refusal and not from the waiting time.
    Step(10);
    seats[0]->OffloadDirtyDishesCallback(off);
    EXPECT_EQ(seats[0]->ItemHolder()->UsableItemCount(), 1);
    EXPECT_FALSE(off->HasItem());
}

TEST_F(DiningSeatTest, OneHandOverPerOffloadInterval) {
    Plates(seats[0], 5);
    // Room for ten and only five plates to take, so capacity cannot be what limits the pace.
    characters::PlayerItemHolder* hands = Hands(10);
    std::vector<int> handOverFrames;
    // Fifteen frames hold exactly three hand-overs whichever spacing occurs: 0, 5, 10 at the
    // shortest and 0, 6, 12 at the longest.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        const int before = hands->TotalItemCount();
        seats[0]->OffloadDirtyDishesCallback(hands);
        // The second call in the same frame must do nothing, or the count would rise by two.
        seats[0]->OffloadDirtyDishesCallback(hands);
        if (hands->TotalItemCount() > before) handOverFrames.push_back(frame);
        EXPECT_LE(hands->TotalItemCount() - before, 1) << "two plates in one step";
    }
    // 0.1 s between hand-overs at 0.02 s frames: every fifth frame (a sixth when the clock's
    // rounding falls just short).
    ASSERT_EQ(handOverFrames.size(), 3u);
    EXPECT_EQ(handOverFrames[0], 0);
    for (std::size_t i = 1; i < handOverFrames.size(); ++i) {
        EXPECT_GE(handOverFrames[i] - handOverFrames[i - 1], 5);
        EXPECT_LE(handOverFrames[i] - handOverFrames[i - 1], 6);
    }
}

TEST_F(DiningSeatTest, HandsGiveTheOldestDishFirstAndPlatesTheLastThatIsNotDirty) {
    // The customer is spawned just for its hands; the order plays no part in what is put into
    // them.
    CustomerItemHolder* hands = Spawn(regularTemplate, Order({{burger, 1}}))->ItemHolder();
    items::IItem* first = burger->Template()->Create();
    items::IItem* second = fries->Template()->Create();
    items::IItem* third = burger->Template()->Create();
    for (items::IItem* i : {first, second, third})
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(i, hands));
    // The hands now hold burger, fries, burger. Releasing without a kind takes the front one, and
    // the fries become index 0.
    EXPECT_EQ(hands->ReleaseUsableItem(), first);
    EXPECT_EQ(hands->GetItemIndex(second), 0) << "the rest move up";
    // Asking for a burger passes over the fries in front and finds the third item. The next
    // request returns null even though the fries are still held.
    EXPECT_EQ(hands->TryReleaseUsableItem(burger), third);
    EXPECT_EQ(hands->TryReleaseUsableItem(burger), nullptr);

    DiningSeatItemHolder* plates = seats[0]->ItemHolder();
    items::IItem* dish1 = burger->Template()->Create();
    items::IItem* dish2 = fries->Template()->Create();
    items::IItem* dirty = Make(*plate);
    for (items::IItem* i : {dish1, dish2, dirty})
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(i, plates));
    // The search runs from the last item backwards and skips the dirty plate on the end, so the
    // fries come out before the burger.
    EXPECT_EQ(plates->TryReleaseItemThatIsNot(plate), dish2);
    EXPECT_EQ(plates->TryReleaseItemThatIsNot(plate), dish1);
    EXPECT_FALSE(plates->HasItemThatIsNot(plate));
    EXPECT_EQ(plates->TryReleaseItemThatIsNot(plate), nullptr);
    // The dirty plate is what remains, and it still counts as a usable item; that is how the seat
    // can later hand it over.
    EXPECT_EQ(plates->UsableItemCount(), 1);
}

}  // namespace

}  // namespace dining_seat_test
