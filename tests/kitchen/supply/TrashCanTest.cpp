/*
 * Feeds a trash can from a staff member's hands and checks the pace of taking, what is refused and
 * how the bin empties itself. Each Stay offers the hands to the can once and then advances 0.02 s,
 * so frame counts translate directly into time. An accepted item flies to the bin, takes up
 * capacity on the way and is discarded on landing, while a dirty plate stays with the hands.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "characters/StaffItemHolder.h"
#include "items/ItemsFixture.h"
#include "kitchen/supply/TrashCan.h"
#include "platform/anim/Animator.h"

namespace trash_can_test {

using namespace bistro;
using namespace bistro::test;

namespace {

// The can's volume is replaced by calling the stay handler once per frame, as physics does.
struct TrashCanTest : ItemsFixture {
    items::ItemInfo& bun = MakeKind("Bun", "bun");
    items::ItemInfo& plate = MakeKind("Plate", "plate");
    characters::StaffItemHolder* hands = MakeHolder<characters::StaffItemHolder>("Hands", 4);
    kitchen::TrashCanItemholder* bin = MakeHolder<kitchen::TrashCanItemholder>("Bin", 5);
    platform::Animator* lid = nullptr;
    kitchen::TrashCan* can = nullptr;

    TrashCanTest() {
        bin->dirtyDish = &plate;
        platform::SceneObject& o = bin->sceneObject();
        lid = o.AddComponent<platform::Animator>();
        can = o.AddComponentWith<kitchen::TrashCan>([&](kitchen::TrashCan& c) {
            c.itemHolder = platform::Ref<kitchen::TrashCanItemholder>(bin);
            c.animator = platform::Ref<platform::Animator>(lid);
        });
    }

    // Fills the hands in the order given, so the last kind ends up on top. The returned pointers
    // let a test examine the items after they have left the hands.
    std::vector<items::IItem*> Carry(const std::vector<items::ItemInfo*>& kinds) {
        std::vector<items::IItem*> carried;
        for (items::ItemInfo* k : kinds) {
            carried.push_back(Make(*k));
            EXPECT_TRUE(items::ItemHelper::AddItemImmediate(carried.back(), hands));
        }
        return carried;
    }

    void Stay() {
        can->StayCallback(hands);
        app.Frame(0.02f);
    }
};

TEST_F(TrashCanTest, TakesOneItemPerIntervalAndDiscardsWhatLands) {
    std::vector<items::IItem*> carried = Carry({&bun, &bun, &bun});
    std::vector<int> takenAt;
    int held = 3;
    for (int frame = 0; frame < 30; ++frame) {
        Stay();
        if (hands->TotalItemCount() < held) {
            held = hands->TotalItemCount();
            takenAt.push_back(frame);
        }
    }
    // 0.1 s is 5 frames of 0.02 s, hence the steps of 5. The last item leaves at frame 10, and the
    // remaining 19 frames give it time to land and be discarded.
    EXPECT_EQ(takenAt, (std::vector<int>{0, 5, 10})) << "one every 0.1 s, the first at once";
    EXPECT_TRUE(lid->IsTriggerSet("Animate"));
    EXPECT_EQ(bin->TotalItemCount(), 0);
    for (items::IItem* item : carried) EXPECT_FALSE(item->sceneObject().activeSelf());
}

TEST_F(TrashCanTest, HandsADirtyPlateStraightBackAndSoDiscardsNothing) {
    std::vector<items::IItem*> carried = Carry({&bun, &plate});
    // The plate lies on top of the bun, so it is what the can meets on each of the 10 calls, and
    // the bun below is never reached.
    for (int frame = 0; frame < 10; ++frame) Stay();
    EXPECT_EQ(hands->UsableItemCount(), 2);
    EXPECT_EQ(hands->Items().back().Get(), carried[1]) << "the plate is back on top";
    EXPECT_EQ(bin->TotalItemCount(), 0);
    // The field still holds its lowest value, so the next acceptable item would be taken at once.
    EXPECT_EQ(can->lastTime, std::numeric_limits<float>::lowest()) << "a refusal costs no interval";
    EXPECT_FALSE(lid->IsTriggerSet("Animate"));
}

TEST_F(TrashCanTest, AFullBinTakesNothingUntilItHasEmptiedItself) {
    bin->capacity = 1;
    Carry({&bun, &bun});
    Stay();
    ASSERT_EQ(hands->UsableItemCount(), 1);
    // 10 frames are 0.2 s, twice the taking interval, so only the full bin can be holding the
    // second bun back.
    for (int frame = 0; frame < 10; ++frame) Stay();  // the first is still flying in
    EXPECT_EQ(hands->UsableItemCount(), 1);
    for (int frame = 0; frame < 10; ++frame) Stay();  // landed and thrown away: room again
    EXPECT_EQ(hands->UsableItemCount(), 0);
}

TEST_F(TrashCanTest, TheBinRefusesDirtyPlatesAndTellsWhenAnItemLanded) {
    int moved = 0;
    auto c = bin->ItemMoved.Connect([&] { ++moved; });
    EXPECT_FALSE(bin->TryAddItem(Make(plate)));
    // AddItem sends the bun on a flight, unlike AddItemImmediate, so ItemMoved must stay silent
    // until Land.
    EXPECT_TRUE(items::ItemHelper::AddItem(Make(bun), bin));
    EXPECT_EQ(moved, 0);
    Land();
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(bin->TotalItemCount(), 0) << "the can empties itself on every landing";
}

}  // namespace

}  // namespace trash_can_test
