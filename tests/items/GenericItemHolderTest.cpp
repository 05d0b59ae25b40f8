/*
 * Exercises a holder's bookkeeping: what counts as pending or usable, when its events fire, which
 * item a release picks and what limits a new one. Items go in through ItemHelper, which flies them
 * or places them at once, or by a direct TryAddItem. The holder's moveFirst setting decides
 * whether a flown item is usable on acceptance or only on landing. The counters record events once
 * Watch has been called for a holder, and tests step time with Frames or let flights finish with
 * Land.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "items/ItemHolderExtensions.h"
#include "items/ItemsFixture.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Log.h"

namespace generic_item_holder_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::items;

namespace {

struct GenericItemHolderTest : test::ItemsFixture {
    int added = 0;
    int released = 0;
    // Call this before adding items, since earlier events are not counted. Holders watched in one
    // test share the same two counters.
    void Watch(GenericItemHolder* h) {
        connections.push_back(h->ItemAdded.Connect([this] { ++added; }));
        connections.push_back(h->ItemReleased.Connect([this] { ++released; }));
    }
    // Declared after the counters and so destroyed before them: members go in reverse order, and
    // the callbacks write to those counters.
    std::vector<EventConnection> connections;
    // These initialisers may call MakeKind because the base fixture is complete before derived
    // members are set up.
    ItemInfo& burger = MakeKind("Burger", "burger");
    ItemInfo& fries = MakeKind("Fries", "fries");
};

TEST_F(GenericItemHolderTest, MoveFirstKeepsItemsPendingUntilEachLands) {
    GenericItemHolder* h = MakeHolder("tray", 3, /*moveFirst=*/true, {0, 0, 5});
    Watch(h);
    IItem* items[3] = {Make(burger), Make(burger), Make(fries)};
    for (IItem* it : items) ASSERT_TRUE(ItemHelper::AddItem(it, h));
    EXPECT_FALSE(ItemHelper::AddItem(Make(fries), h)) << "pending items count against capacity";
    EXPECT_EQ(h->UsableItemCount(), 0);
    EXPECT_EQ(h->TotalItemCount(), 3);
    EXPECT_FALSE(ItemHolderExtensions::HasCapacity(*h));
    EXPECT_FALSE(ItemHolderExtensions::HasUsableItem(*h));
    EXPECT_TRUE(ItemHolderExtensions::HasItem(*h));
    EXPECT_TRUE(h->HasItem(&fries)) << "pending kinds count for HasItem";
    EXPECT_FALSE(h->HasUsableItem(&fries));
    // A pending item already has an index, the order in which it was accepted, and it keeps that
    // slot when it lands.
    EXPECT_EQ(h->GetItemIndex(items[2]), 2);
    EXPECT_EQ(added, 0);

    Land();
    EXPECT_EQ(added, 3) << "one ItemAdded per landing";
    EXPECT_EQ(h->UsableItemCount(), 3);
    EXPECT_TRUE(h->PendingItems().empty());
    for (int i = 0; i < 3; ++i) {
        // Landing keeps the order of acceptance, makes the item a child of the holder's item
        // transform and puts it at the slot of its index.
        EXPECT_EQ(h->Items()[static_cast<std::size_t>(i)].Get(), items[i]);
        EXPECT_EQ(items[i]->transform().parent(), &h->ItemHolder());
        const glm::vec3 p = items[i]->transform().position();
        EXPECT_NEAR(glm::distance(p, h->GetWorldPosition(i)), 0.0f, 1e-4f) << i;
    }
}

TEST_F(GenericItemHolderTest, WithoutMoveFirstAnItemIsUsableAtOnceAndMayLeaveBeforeLanding) {
    GenericItemHolder* h = MakeHolder("hands", 2, false, {0, 0, 5});
    GenericItemHolder* other = MakeHolder("shelf", 2, false, {5, 0, 0});
    Watch(h);
    IItem* it = Make(burger);
    const Transform* pool = it->transform().parent();
    ASSERT_TRUE(ItemHelper::AddItem(it, h));
    EXPECT_EQ(added, 1) << "raised at acceptance";
    EXPECT_EQ(h->UsableItemCount(), 1);
    // Three frames leave the flight under way, so the item is released in mid-air.
    Frames(3);
    EXPECT_EQ(h->ReleaseUsableItem(), it);
    EXPECT_EQ(released, 1);
    // Placing the item at once overtakes the flight. If the old flight still landed, it would pull
    // the item off the shelf and back to h.
    ASSERT_TRUE(ItemHelper::AddItemImmediate(it, other));
    Land();
    EXPECT_EQ(it->transform().parent(), &other->ItemHolder()) << "the first flight never landed";
    EXPECT_NE(it->transform().parent(), pool);
    EXPECT_NEAR(glm::distance(it->transform().position(), glm::vec3(5, 0, 0)), 0.0f, 1e-4f);
    EXPECT_FALSE(h->HasItem(it));
}

TEST_F(GenericItemHolderTest, ReleasesAreLastInFirstOutAndForceReleaseAddsThePending) {
    GenericItemHolder* h = MakeHolder("stack", 5, true);
    Watch(h);
    IItem* a = Make(burger);
    IItem* b = Make(fries);
    IItem* c = Make(burger);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(a, h));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(b, h));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(c, h));
    // With moveFirst this one stays pending, so the holder now has three usable items and one in
    // flight.
    IItem* flying = Make(fries);
    ASSERT_TRUE(ItemHelper::AddItem(flying, h));

    EXPECT_EQ(h->ReleaseUsableItem(), c);
    EXPECT_EQ(released, 1);
    // Usable items come out from the top down, b then a, and the pending one follows. The two
    // usable ones raise ItemReleased, which takes the count from 1 to 3.
    const std::vector<IItem*> all = h->ForceReleaseAllItems();
    EXPECT_EQ(all, (std::vector<IItem*>{b, a, flying}));
    EXPECT_EQ(released, 3) << "no notification for pending items";
    EXPECT_EQ(h->TotalItemCount(), 0);
    // With nothing held, a release gives null or an empty list and raises no event.
    EXPECT_EQ(h->ReleaseUsableItem(), nullptr);
    EXPECT_EQ(h->TryReleaseUsableItem(&burger), nullptr);
    EXPECT_TRUE(h->ReleaseAllUsableItems().empty());
    EXPECT_EQ(released, 3);
    Land();
    EXPECT_EQ(h->TotalItemCount(), 0) << "a released pending item does not land later";
}

TEST_F(GenericItemHolderTest, TryReleaseTakesTheLastOfThatKindAndClosesTheGap) {
    GenericItemHolder* h = MakeHolder("shelf", 5);
    Watch(h);
    IItem* row[4] = {Make(burger), Make(fries), Make(burger), Make(fries)};
    for (IItem* it : row) ASSERT_TRUE(ItemHelper::AddItemImmediate(it, h));

    // The search starts at the top: of the burgers at 0 and 2 the one at 2 goes, and the fries at
    // 3 drop to slot 2.
    EXPECT_EQ(h->TryReleaseUsableItem(&burger), row[2]);
    EXPECT_EQ(released, 1);
    ASSERT_EQ(h->UsableItemCount(), 3);
    EXPECT_EQ(h->Items()[2].Get(), row[3]);
    EXPECT_NEAR(glm::distance(row[3]->transform().position(), h->GetWorldPosition(2)), 0.0f, 1e-4f)
        << "the item above the gap moved down at once";
    // Now the burger at 0 goes and both fries move down by one. The next request for a burger
    // finds none and leaves them alone.
    EXPECT_EQ(h->TryReleaseUsableItem(&burger), row[0]);
    EXPECT_NEAR(glm::distance(row[1]->transform().position(), h->GetWorldPosition(0)), 0.0f, 1e-4f);
    EXPECT_EQ(h->TryReleaseUsableItem(&burger), nullptr);
    EXPECT_EQ(h->UsableItemCount(), 2);
}

TEST_F(GenericItemHolderTest, KindsCompareByIdentityForPresenceAndByIdForCountsAndFilters) {
    ItemInfo& burgerTwin = MakeKind("BurgerTwin", "burger");  // another asset, same id
    auto* typed = MakeHolder<TypedItemHolder>("table", 4);
    typed->SetAllowedItems(&burger);

    IItem* twin = Make(burgerTwin);
    IItem* own = Make(burger);
    EXPECT_FALSE(typed->TryAddItem(Make(fries))) << "fries are not allowed";
    ASSERT_TRUE(typed->TryAddItem(twin)) << "an equal id is allowed";
    ASSERT_TRUE(typed->TryAddItem(own));

    // Counts match by id, so either asset sees both items.
    EXPECT_EQ(typed->GetUsableItemCount(&burger), 2);
    EXPECT_EQ(typed->GetUsableItemCount(&burgerTwin), 2);
    EXPECT_TRUE(typed->HasUsableItem(&burgerTwin));
    EXPECT_TRUE(typed->HasItem(&burgerTwin));
    // Release matches by asset: own lies on top and has the same id, yet the twin below it is the
    // one taken.
    EXPECT_EQ(typed->TryReleaseUsableItem(&burgerTwin), twin) << "only the twin asset's item";
    EXPECT_FALSE(typed->HasUsableItem(&burgerTwin));
    EXPECT_FALSE(typed->HasItem(&burgerTwin));
    EXPECT_EQ(typed->TryReleaseUsableItem(&burgerTwin), nullptr);
    // The one counted here is own, by its id, although no item of the twin asset is left.
    EXPECT_EQ(typed->GetUsableItemCount(&burgerTwin), 1);

    typed->SetAllowedItems(std::vector<ItemInfoBase*>{&fries, &burgerTwin});
    EXPECT_EQ(typed->AllowedItems().size(), 2u);
    EXPECT_TRUE(typed->TryAddItem(Make(fries)));
    typed->SetAllowedItems(std::vector<ItemInfoBase*>{});
    EXPECT_FALSE(typed->TryAddItem(Make(burger))) << "an empty list allows nothing";
}

TEST_F(GenericItemHolderTest, RaisingTheCapacityUpgradeLetsAFullHolderAcceptAtOnce) {
    auto& up = app.assets().Create<frame::UpgradeInfo_Int>("TrayCapacity");
    up.key = "trayCapacity";
    // The first number of each entry is what the holder reads as its capacity: 1 at the start, 3
    // after one Upgrade.
    up.values = {{1, {0}}, {3, {100}}};
    GenericItemHolder* h = MakeHolder("tray", 99);
    // Once set, the upgrade wins over the 99 given above, and a later change of level shows in
    // Capacity without setting it again.
    h->capacityUpgrade = &up;
    EXPECT_EQ(h->Capacity(), 1) << "the upgrade, not the plain capacity";
    ASSERT_TRUE(h->TryAddItem(Make(burger)));
    EXPECT_FALSE(h->TryAddItem(Make(burger)));
    up.Upgrade();
    EXPECT_EQ(h->Capacity(), 3);
    EXPECT_TRUE(h->TryAddItem(Make(burger)));
    EXPECT_TRUE(h->TryAddItem(Make(burger)));
    EXPECT_FALSE(h->TryAddItem(Make(burger)));

    up.ResetAll();  // lowering it keeps what is held
    EXPECT_EQ(h->Capacity(), 1);
    EXPECT_EQ(h->UsableItemCount(), 3);
    // Three held against a limit of 1 may stand, but nothing new gets in.
    EXPECT_FALSE(h->TryAddItem(Make(burger)));
}

TEST_F(GenericItemHolderTest, PrintItemsWritesOneLinePerUsableSlot) {
    GenericItemHolder* h = MakeHolder("shelf", 3, true);
    IItem* a = Make(burger);
    IItem* b = Make(fries);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(a, h));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(b, h));
    ASSERT_TRUE(ItemHelper::AddItem(Make(fries), h));  // pending: not printed
    // Capture starts after the setup, so the lines counted are those of PrintItems alone.
    ScopedLogCapture log;
    h->PrintItems();
    // Slot numbers start at 0, and the name printed is the scene object's, not the kind's.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "Item $0 is " + a->sceneObject().name());
    EXPECT_EQ(log.lines()[1].text, "Item $1 is " + b->sceneObject().name());
    EXPECT_EQ(log.lines()[1].level, LogLevel::Info);
}

}  // namespace

}  // namespace generic_item_holder_test
