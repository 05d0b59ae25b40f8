// The upgrade screen of the shipped world 1: what a row shows for the purse and the level,
// what each way of paying does, and the lit button on the play panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Application.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "presentation/StartPanel.h"
#include "shop/ShowUpgradeScreenButton.h"
#include "shop/UpgradeInfoDisplayer.h"
#include "shop/UpgradePanel.h"
#include "support/StepUntil.h"
#include "support/World1Boot.h"
#include "testkit/RecordingAnalytics.h"

namespace upgrade_screen_test {

using namespace bistro;
using namespace bistro::platform;
using shop::UpgradeInfoDisplayer;

namespace {

constexpr float kDt = 0.02f;
constexpr const char* kStoveSpeed = "w1_stoveDuration";  // 30 coins for level 2

// `Boot` brings the game to the open upgrade screen and picks the stove speed row; the tests then
// change the purse or the level and look at that row. The purse helpers go through `row`, so they
// work only after `Boot` has found it.
class UpgradeScreenTest : public ::testing::Test {
protected:
    void Boot(const char* adMode) {
        // The recorder and the ad network go in before the world boots, so that the boot already
        // runs with them.
        analytics.Install(app);
        AdNetwork::Set(
            app, std::make_unique<HouseAdNetwork>(app, HouseAdSettings::Parse(adMode), false));
        ASSERT_TRUE(test::BootWorld1(app));
        auto* start = app.FindObjectOfType<presentation::StartPanel>();
        ASSERT_NE(start, nullptr);
        start->TapToStart();  // the play panel with the upgrade button opens
        app.Frame(kDt);
        panel = app.FindObjectOfType<shop::UpgradePanel>(true);
        ASSERT_NE(panel, nullptr);
        // The row is looked up after the panel has been shown, and `upgrade` is taken from the
        // row, so this order must be kept.
        panel->Show();
        row = Row(kStoveSpeed);
        ASSERT_NE(row, nullptr);
        upgrade = row->UpgradeInfo();
    }

    // Finds a row by the key of its upgrade, passing over rows that have none yet, and returns
    // null when no row matches.
    UpgradeInfoDisplayer* Row(const std::string& key) const {
        for (UpgradeInfoDisplayer* r : app.FindObjectsOfType<UpgradeInfoDisplayer>(true))
            if (r->UpgradeInfo() && r->UpgradeInfo()->key == key) return r;
        return nullptr;
    }
    economy::ResourceManager& Purse() const { return *row->scriptableResourceManager->Manager(); }
    std::int64_t Cash() const { return Purse().GetResourceCount(row->currency); }
    // Adds or removes just the difference to what is held, in the currency of the row, and does
    // nothing when the amount is already right.
    void SetCash(std::int64_t cash) {
        const std::int64_t held = Cash();
        if (held > cash) Purse().RemoveResource(row->currency, held - cash);
        if (held < cash) Purse().AddResource(row->currency, cash - held);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return test::StepUntil(app, done, seconds, kDt);
    }
    long Recorded(const std::string& line) const {
        return std::count(analytics.calls.begin(), analytics.calls.end(), line);
    }

    // How the row's button looks now.
    struct Look {
        bool shown, interactable, cash, ad, maxed;
        Color color;
    };
    // This is a snapshot, so it has to be taken again after each change. The three groups are read
    // separately so that a test can tell when more than one shows.
    Look RowLook() const {
        Button* b = row->button.Get();
        return {b->sceneObject().activeSelf(),       b->interactable,
                row->buttonCashGroup->activeSelf(),  row->buttonAdGroup->activeSelf(),
                row->buttonMaxedGroup->activeSelf(), b->GetComponent<Image>()->color};
    }

    // Declared before `app`, so it outlives the application that reports to it.
    test::RecordingAnalytics analytics;
    Application app{test::ShippedDataConfig()};
    shop::UpgradePanel* panel = nullptr;
    UpgradeInfoDisplayer* row = nullptr;
    frame::UpgradeInfo* upgrade = nullptr;
};

TEST_F(UpgradeScreenTest,
       ARowShowsCashWhenThePurseCoversTheLevelAnAdWhenItFallsShortAndMaxAtTheEnd) {
    Boot("fill");
    // The amounts below depend on this price: 29 is one coin short and 30 is exactly enough.
    ASSERT_EQ(upgrade->UpgradePrice(), 30);
    SetCash(29);  // the open screen follows the purse
    Look look = RowLook();
    EXPECT_TRUE(look.shown && look.interactable && look.ad);
    EXPECT_FALSE(look.cash || look.maxed);
    EXPECT_EQ(look.color, row->buttonAdColor);

    // The row is not refreshed by hand here, so the change of cash alone has to bring it from the
    // ad look to the cash look.
    SetCash(30);
    look = RowLook();
    EXPECT_TRUE(look.shown && look.interactable && look.cash);
    EXPECT_FALSE(look.ad || look.maxed);
    EXPECT_EQ(look.color, row->buttonCashColor);
    EXPECT_EQ(row->priceText->text, "30");
    EXPECT_EQ(row->titleText->text, "Stove speed - Lvl.1");

    upgrade->FullUpgrade();
    // The level was raised with no change of cash, so the row is told to refresh.
    row->Refresh();
    look = RowLook();
    EXPECT_TRUE(look.shown && look.maxed);
    EXPECT_FALSE(look.interactable || look.cash || look.ad);
    EXPECT_EQ(look.color, row->buttonDisabledColor);
    // The level shown is the index plus one: index 3 reads as Lvl.4.
    EXPECT_EQ(row->titleText->text, "Stove speed - Lvl.4");
    // The button is not interactable now, so the handler is called directly to show that it
    // refuses by itself.
    row->OnClick();  // a maxed row buys nothing, with cash or otherwise
    EXPECT_EQ(upgrade->Index(), 3);
    EXPECT_EQ(Cash(), 30);
}

TEST_F(UpgradeScreenTest, ARowOfAPackNotYetInTheWorldHidesItsButtonAndName) {
    Boot("fill");
    UpgradeInfoDisplayer* frier = Row("w1_frierDuration");
    // The row exists even though its pack is locked; only its button and its name are held back.
    ASSERT_NE(frier, nullptr);
    EXPECT_FALSE(frier->IsUnlocked());
    EXPECT_FALSE(frier->button->sceneObject().activeSelf());
    EXPECT_EQ(frier->titleText->text, "???");
}

TEST_F(UpgradeScreenTest, CashBuysTheLevelReportsItAndTheScreenReturnsAfterTheCameraVisit) {
    Boot("fill");
    SetCash(100);
    row->button->Click();
    EXPECT_EQ(upgrade->Index(), 1);
    // Level 2 costs 30, so 70 of the 100 coins remain, and the purchase is done before any frame
    // runs.
    EXPECT_EQ(Cash(), 70);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent Upgrade:w1_stoveDuration"), 1);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Upgrade:Requested"), 0);
    EXPECT_FALSE(panel->IsActive());  // hidden while the effect plays on the stove
    // The panel comes back by itself, so the test only waits, for 5 seconds at most.
    EXPECT_TRUE(StepUntil([&] { return panel->IsActive(); }, 5.0f));
    EXPECT_EQ(row->titleText->text, "Stove speed - Lvl.2");

    upgrade->FullUpgrade();
    // The number of all calls is compared, so any report from the refused upgrade would show,
    // whatever its name.
    const auto before = analytics.calls.size();
    upgrade->Upgrade();  // at the last level: nothing, and nothing reported
    EXPECT_EQ(upgrade->Index(), 3);
    EXPECT_EQ(analytics.calls.size(), before);
}

TEST_F(UpgradeScreenTest, AHeldTicketBuysTheLevelInsteadOfAnAd) {
    Boot("fill");
    auto* ticket = app.assets().Load<economy::ResourceInfo>("Ticket");
    ASSERT_NE(ticket, nullptr);
    // One coin short, so cash cannot pay and the ticket must. The cash is still 29 afterwards.
    SetCash(29);
    Purse().AddResource(ticket, 1);
    row->button->Click();
    EXPECT_EQ(upgrade->Index(), 1);
    EXPECT_EQ(Purse().GetResourceCount(ticket), 0);
    EXPECT_EQ(Cash(), 29);
    // The ticket comes before the advertisement: with one in the purse, none is even asked for.
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Upgrade:Requested"), 0);
}

// One ad mode for `Boot`, and whether an advertisement completes in it.
struct AdCase {
    const char* mode;
    bool completes;
};

// Takes `Boot` and the helpers from the screen's fixture and adds the ad mode as a parameter, so
// the same test runs for both outcomes.
class UpgradeByAdTest : public UpgradeScreenTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(UpgradeByAdTest, AShortPurseBuysTheLevelOnlyWithACompletedAd) {
    Boot(GetParam().mode);
    SetCash(0);
    StepUntil([] { return false; }, 1.5f);  // the first advertisement loads
    row->button->Click();
    // The request is reported in both modes; only the claim and the upgrade depend on the
    // advertisement being completed.
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Upgrade:Requested"), 1);
    // Ends as soon as the level rises. In the mode without a completed ad it runs the full 20
    // seconds, so a late purchase would be noticed.
    StepUntil([&] { return upgrade->Index() > 0; }, 20.0f);
    EXPECT_EQ(upgrade->Index(), GetParam().completes ? 1 : 0);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Upgrade:Claimed"),
              GetParam().completes ? 1 : 0);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent Upgrade:w1_stoveDuration"),
              GetParam().completes ? 1 : 0);
    EXPECT_EQ(Cash(), 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, UpgradeByAdTest,
                         ::testing::Values(AdCase{"fill", true}, AdCase{"nofill", false}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(UpgradeScreenTest, TheButtonLightsOnlyWhileAnUnlockedPackHasALevelWithinThePurse) {
    Boot("fill");
    // The lit button is on the play panel, so the upgrade screen is closed first.
    panel->Hide();
    auto* button = app.FindObjectOfType<shop::ShowUpgradeScreenButton>(true);
    ASSERT_NE(button, nullptr);
    // The cheapest level within reach costs 30, so the light changes between 29 and 30 coins.
    SetCash(29);
    EXPECT_FALSE(button->indicator->activeSelf());
    SetCash(30);
    EXPECT_TRUE(button->indicator->activeSelf());
    SetCash(0);  // spent elsewhere: off at once
    EXPECT_FALSE(button->indicator->activeSelf());
    // Brings the upgrades of the unlocked packs to their last level, so the large purse below has
    // nothing left to buy and the light must stay off.
    for (const char* key : {"w1_stoveDuration", "w1_burgerTableCapacity", "w1_stoveShelfCapacity"})
        Row(key)->UpgradeInfo()->FullUpgrade();
    SetCash(100000);  // only locked packs have levels left
    EXPECT_FALSE(button->indicator->activeSelf());
}

}  // namespace
}  // namespace upgrade_screen_test
