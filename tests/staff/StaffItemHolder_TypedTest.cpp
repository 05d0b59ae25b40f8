/*
 * Checks when a worker's typed hands accept an item: its kind must be on the allowed list, and the
 * number held must be below both the task limit and the holder's capacity. The table covers one
 * refusal at a time, and the last test clears the list while an item is held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/ItemsFixture.h"
#include "staff/StaffItemHolder_Typed.h"

namespace staff_item_holder_typed_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct StaffItemHolder_TypedTest : ItemsFixture {};

TEST_F(StaffItemHolder_TypedTest, TakesAllowedKindsUpToTheTaskLimitAndItsCapacity) {
    items::ItemInfo& bun = MakeKind("Bun", "bun");
    // A separate object with the same id, so a match by pointer would wrongly refuse it.
    items::ItemInfo& sameId = MakeKind("BunCopy", "bun");
    items::ItemInfo& patty = MakeKind("Patty", "patty");
    struct Case {
        const char* name;
        items::ItemInfo* offered;
        int capacity;
        int taskCapacity;
        int held;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"allowed kind, room on both counts", &bun, 5, 3, 2, true},
        {"a kind with the same id counts as allowed", &sameId, 5, 3, 0, true},
        {"kind not allowed", &patty, 5, 3, 0, false},
        {"task limit reached", &bun, 5, 3, 3, false},
        {"capacity reached below the task limit", &bun, 2, 3, 2, false},
        {"no task set", &bun, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hands = MakeHolder<staff::StaffItemHolder_Typed>("Hands", c.capacity);
        hands->SetAllowedItems(&bun);
        // Raised out of the way so that the starting items go in whatever limit the row sets; the
        // real limit follows once they are held.
        hands->SetCurrentTaskCapacity(1000);
        for (int i = 0; i < c.held; ++i)
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(bun), hands));
        hands->SetCurrentTaskCapacity(c.taskCapacity);
        // This asks about room only, not kind: for the patty row it is true (0 held, limit 3,
        // capacity 5) although the item is then refused.
        EXPECT_EQ(hands->HasCapacityForCurrentTask(),
                  c.held < c.taskCapacity && c.held < c.capacity);
        EXPECT_EQ(hands->TryAddItem(Make(*c.offered)), c.accepted);
    }
}

TEST_F(StaffItemHolder_TypedTest, AnEmptiedListTakesNothing) {
    items::ItemInfo& bun = MakeKind("Bun", "bun");
    auto* hands = MakeHolder<staff::StaffItemHolder_Typed>("Hands", 5);
    hands->SetCurrentTaskCapacity(5);
    hands->SetAllowedItems(std::vector<items::ItemInfoBase*>{&bun});
    EXPECT_TRUE(hands->TryAddItem(Make(bun)));
    hands->ResetAllowedItems();
    // One item held against a limit and capacity of 5 leaves room, so only the empty list can
    // refuse. An empty list means nothing is allowed, not everything.
    EXPECT_FALSE(hands->TryAddItem(Make(bun)));
    EXPECT_EQ(hands->TotalItemCount(), 1);
}

}  // namespace

}  // namespace staff_item_holder_typed_test
