/*
 * Drives a holder's fill level and capacity, and checks what two display components make of it: a
 * sign object shown when the holder is full, and an icon with a "held/capacity" label. Each test
 * builds a counter, attaches a display, steps one frame so that it starts, then adds, releases or
 * upgrades. Releases and upgrades are checked with no frame stepped after them, so the displays
 * must follow the change itself.
 */
#include <gtest/gtest.h>

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "items/ItemHolderFullIndicator.h"
#include "items/TypedItemHolderCapacityDisplayer.h"
#include "items/transfer/TransferFixture.h"

namespace holder_indicator_test {

using namespace bistro;
using namespace bistro::items;
using namespace bistro::platform;

namespace {

struct HolderIndicatorTest : test::TransferFixture {
    ItemInfo& pie = MakeKind("Pie", "pie");
    frame::UpgradeInfo_Int* capUp = &app.assets().Create<frame::UpgradeInfo_Int>("CapUp");

    HolderIndicatorTest() {
        capUp->key = "capUp";
        // The first entry is in force from the start and one Upgrade() moves to the second, so
        // capacity goes from 4 to 6.
        capUp->values = {{4, {0}}, {6, {100}}};
        pie.icon = "pie-icon";
    }
    TypedItemHolder* MakeCounter() {
        // The capacity of 0 has no effect once capacityUpgrade is set: the tests then see 4, and
        // later 6.
        auto* h = MakeHolder<TypedItemHolder>("counter", 0, false, {3, 0, 0});
        h->capacityUpgrade = capUp;
        h->SetAllowedItems(&pie);
        return h;
    }
};

TEST_F(HolderIndicatorTest, FullSignStandsInTheSlotAboveTheLastItemAndHidesWithRoom) {
    TypedItemHolder* counter = MakeCounter();
    SceneObject* sign = scene.CreateObject("full-sign");
    auto* indicator =
        counter->sceneObject().AddComponentWith<ItemHolderFullIndicator>([&](auto& i) {
            i.itemHolder = Ref<GenericItemHolder>(counter);
            i.indicator = Ref<SceneObject>(sign);
        });
    Frames(1);
    EXPECT_EQ(sign->transform().parent(), &counter->ItemHolder());
    EXPECT_FALSE(sign->activeSelf());

    Fill(counter, pie, 4);
    EXPECT_TRUE(sign->activeSelf());
    // Four items fill slots 0 to 3, so slot 4 is the first one above the stack. The position is
    // local to the holder, so the counter's own x of 3 does not appear in it.
    EXPECT_EQ(sign->transform().localPosition(), counter->GetLocalPosition(4));
    EXPECT_EQ(sign->transform().localPosition(), glm::vec3(0, 4, 0));

    ASSERT_NE(counter->ReleaseUsableItem(), nullptr);
    EXPECT_FALSE(sign->activeSelf()) << "released: room again";
    Fill(counter, pie, 1);
    EXPECT_TRUE(sign->activeSelf());
    // The switch works on top of fullness: the holder stays at 4 of 4 throughout, and only the
    // switch hides the sign and brings it back.
    indicator->SetIsActive(false);
    EXPECT_FALSE(sign->activeSelf()) << "switched off while full";
    indicator->SetIsActive(true);
    EXPECT_TRUE(sign->activeSelf());

    capUp->Upgrade();  // 4 -> 6: room at once
    EXPECT_FALSE(sign->activeSelf());

    // The indicator shares the counter's object, so both go here. A listener left on the upgrade
    // asset would be called for a destroyed component at the next upgrade.
    app.Destroy(&indicator->sceneObject());
    EXPECT_EQ(capUp->Upgraded.ListenerCount(), 0u) << "the asset outlives the scene";
}

// A carried stack's tag: "MAX" and how many are held, kept right as the capacity grows.
TEST_F(HolderIndicatorTest, FullSignSaysMaxAndTheCountWhenItHasACountText) {
    TypedItemHolder* counter = MakeCounter();
    SceneObject* sign = scene.CreateObject("max-tag");
    auto* text = scene.CreateObject("max-text")->AddComponent<Text>();
    counter->sceneObject().AddComponentWith<ItemHolderFullIndicator>([&](auto& i) {
        i.itemHolder = Ref<GenericItemHolder>(counter);
        i.indicator = Ref<SceneObject>(sign);
        i.countText = Ref<Text>(text);
    });
    Frames(1);
    Fill(counter, pie, 4);
    ASSERT_TRUE(sign->activeSelf());
    EXPECT_EQ(text->text, "MAX 4");
    capUp->Upgrade();  // 4 -> 6
    // Two more items make 6 of 6. A text written only the first time the sign appeared would still
    // say "MAX 4".
    Fill(counter, pie, 2);
    ASSERT_TRUE(sign->activeSelf());
    EXPECT_EQ(text->text, "MAX 6");
}

TEST_F(HolderIndicatorTest, CapacityDisplayShowsIconAndCountsAsTheyChange) {
    TypedItemHolder* counter = MakeCounter();
    SceneObject* ui = scene.CreateObject("ui");
    auto* icon = ui->AddComponent<Image>();
    auto* label = ui->AddComponent<Text>();
    ui->AddComponentWith<TypedItemHolderCapacityDisplayer>(
        [&](TypedItemHolderCapacityDisplayer& d) {
            d.itemHolder = Ref<TypedItemHolder>(counter);
            d.icon = Ref<Image>(icon);
            d.text = Ref<Text>(label);
        });
    Frames(1);
    EXPECT_EQ(icon->sprite, "pie-icon");
    EXPECT_EQ(label->text, "0/4");
    ASSERT_TRUE(ItemHelper::AddItem(Make(pie), counter));
    EXPECT_EQ(label->text, "1/4");
    capUp->Upgrade();
    EXPECT_EQ(label->text, "1/6");
    ASSERT_NE(counter->ReleaseUsableItem(), nullptr);
    EXPECT_EQ(label->text, "0/6");

    counter->SetAllowedItems(std::vector<ItemInfoBase*>{});
    // The refresh is asked for by hand, so this checks only what an empty list shows, not that
    // changing the list updates the icon.
    ui->GetComponent<TypedItemHolderCapacityDisplayer>()->UpdateIcon();
    EXPECT_EQ(icon->sprite, "") << "no allowed kind, no picture";
}

}  // namespace

}  // namespace holder_indicator_test
