// The ring and the need sign over a station: the ring fills while a run cooks, the sign
// names the missing ingredient while part of a set waits, and an empty station shows neither.
#include <gtest/gtest.h>

#include "kitchen/KitchenFixture.h"
#include "kitchen/StationStatusDisplay.h"
#include "platform/ui/Image.h"

namespace station_status_display_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

struct StationStatusDisplayTest : test::KitchenFixture {
    kitchen::StationStatusDisplay* display = nullptr;
    Image* fill = nullptr;

    // A burger table that runs without a cook, with the display under it.
    Built& Station() {
        // The display hands out icons as strings, so each kind needs a distinct one for the sign
        // to be told apart.
        bun.icon = "icon_bun";
        patty.icon = "icon_patty";
        // Without the need for a chef, the run starts as soon as both trays hold an item; no
        // player or staff chef is set.
        Built& b = Table({&bun, &patty}, 4, [](test::TestStation& s) { s.requiresChef = false; });
        SceneObject* root = &b.table->sceneObject();
        SceneObject* status = testkit::Child(scene, root, "Status");
        SceneObject* ring = testkit::Child(scene, status, "Ring");
        SceneObject* need = testkit::Child(scene, status, "Need");
        fill =
            ring->AddComponentWith<Image>([](Image& i) { i.fillMethod = FillMethod::Radial360; });
        auto* icon = need->AddComponent<Image>();
        display = status->AddComponentWith<kitchen::StationStatusDisplay>(
            [&](kitchen::StationStatusDisplay& d) {
                // The display's table reference is left unset, so it has to find the CookingTable
                // above it by itself.
                d.ring = Ref<SceneObject>(ring);
                d.ringFill = Ref<Image>(fill);
                d.needSign = Ref<SceneObject>(need);
                d.needIcon = Ref<Image>(icon);
            });
        return b;
    }
};

TEST_F(StationStatusDisplayTest, TheSignNamesWhatAPartSetLacksAndTheRingFillsWhileItCooks) {
    Built& t = Station();
    Step();
    EXPECT_EQ(display->table.Get(), t.table) << "the table above it, when none is named";
    EXPECT_FALSE(display->RingShown());
    EXPECT_EQ(display->NeedIcon(), "") << "an empty station waits for nobody in particular";

    // One bun and no patty is a partial set: the run cannot start, and the sign must show the kind
    // that is absent, not the one present.
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(bun), t.holders[0]));
    Step();
    EXPECT_TRUE(t.table->HoldsPartialSet());
    EXPECT_EQ(display->NeedIcon(), "icon_patty");
    EXPECT_FALSE(display->RingShown());

    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(patty), t.holders[1]));
    Step();
    ASSERT_TRUE(t.manager->IsBusy());
    EXPECT_EQ(display->NeedIcon(), "") << "a cooking station lacks nothing";
    EXPECT_TRUE(display->RingShown());
    // Two readings are compared instead of exact amounts: one just after the run starts, one ten
    // frames into the main phase. The fill must grow between them and stay below 1 while the run
    // is unfinished.
    const float early = fill->fillAmount();
    ASSERT_TRUE(StepTo([&] { return t.station->mainStarts == 1; }));
    Step(10);
    const float later = fill->fillAmount();
    EXPECT_GT(later, early);
    EXPECT_LT(later, 1.0f);

    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    Step(2);
    EXPECT_FALSE(display->RingShown()) << "the ring goes with the run";
    EXPECT_EQ(display->NeedIcon(), "");
}

TEST_F(StationStatusDisplayTest, APartSetListsItsMissingKindsInTrayOrder) {
    items::ItemInfo& cheese = Kind("Cheese");
    cheese.icon = "icon_cheese";
    bun.icon = "icon_bun";
    patty.icon = "icon_patty";
    Built& t = Table({&bun, &patty, &cheese}, 4);
    // Placed by hand because Feed() makes a patty for any kind other than the bun. Filling the
    // last tray leaves the first two open, so {bun, patty, cheese} without cheese must give bun,
    // then patty, in the order the kinds were passed to Table().
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(Make(cheese), t.holders[2]));
    Step();
    EXPECT_TRUE(t.table->HoldsPartialSet());
    const auto missing = t.table->MissingIngredients();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], &bun);
    EXPECT_EQ(missing[1], &patty);
}

}  // namespace
}  // namespace station_status_display_test
