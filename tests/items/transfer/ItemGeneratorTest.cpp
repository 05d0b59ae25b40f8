/*
 * Runs a generator against a two-slot shelf and counts steps of 0.02 s, so that 50 of them make
 * the 1 s spawn interval. The step counts stop one short of an interval and then take that last
 * step, which pins the moment of a spawn. Destroying the generator must also take its listener off
 * the shelf.
 */
#include <gtest/gtest.h>

#include "items/ItemGenerator.h"
#include "items/transfer/TransferFixture.h"

namespace item_generator_test {

using namespace bistro;
using namespace bistro::items;
using platform::Ref;

namespace {

struct ItemGeneratorTest : test::TransferFixture {
    ItemInfo& bread = MakeKind("Bread", "bread");
    ItemInfo& cheese = MakeKind("Cheese", "cheese");
};

TEST_F(ItemGeneratorTest, FillsOneSlotPerIntervalAndATakeRestartsTheWait) {
    auto* shelf = MakeHolder<TypedItemHolder>("shelf", 2);
    // Starts with another kind, so the check below proves that the generator replaced the list.
    shelf->SetAllowedItems(&cheese);
    auto* oven = scene.CreateObject("oven")->AddComponentWith<ItemGenerator>([&](ItemGenerator& g) {
        g.itemHolder = Ref<TypedItemHolder>(shelf);
        g.itemInfo = &bread;
        g.spawnInterval = 1.0f;
    });
    EXPECT_EQ(oven->ItemInfo(), &bread);
    ASSERT_EQ(shelf->AllowedItems().size(), 1u);
    EXPECT_EQ(shelf->AllowedItems()[0], &bread) << "the shelf takes what the oven makes";

    Frames(49);
    EXPECT_EQ(shelf->TotalItemCount(), 0) << "the first one after a full interval";
    Frames(1);
    EXPECT_EQ(shelf->TotalItemCount(), 1);
    Frames(49);
    EXPECT_EQ(shelf->TotalItemCount(), 1);
    Frames(1);
    EXPECT_EQ(shelf->TotalItemCount(), 2);
    Frames(100);  // full: nothing more, and the wait does not build up
    EXPECT_EQ(shelf->GetUsableItemCount(&bread), 2);

    ASSERT_NE(shelf->ReleaseUsableItem(), nullptr);  // taken at 4 s
    // Had the two idle seconds counted, the freed slot would be filled at once.
    Frames(49);
    EXPECT_EQ(shelf->TotalItemCount(), 1) << "a take restarts the wait";
    Frames(1);
    EXPECT_EQ(shelf->TotalItemCount(), 2);

    app.Destroy(&oven->sceneObject());
    EXPECT_EQ(shelf->ItemReleased.ListenerCount(), 0u);
}

}  // namespace

}  // namespace item_generator_test
