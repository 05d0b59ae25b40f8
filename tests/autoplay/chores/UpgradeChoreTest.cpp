// Buying an upgrade on the shipped world 1's screen by taps, as the autoplayer does: when it
// takes the chore up, and the taps that open the screen, buy the cheapest level and close it.
#include <gtest/gtest.h>

#include <memory>

#include "ChoreLook.h"
#include "autoplay/chores/UpgradeChore.h"
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/upgrades/UpgradeInfo.h"
#include "platform/core/Application.h"
#include "presentation/StartPanel.h"
#include "shop/ShowUpgradeScreenButton.h"
#include "shop/UpgradePanel.h"
#include "support/World1Boot.h"

namespace upgrade_chore_test {

using namespace bistro;
using autoplay::UpgradeChore;

namespace {

constexpr float kDt = 0.02f;

class UpgradeChoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::BootWorld1(app));
        app.FindObjectOfType<presentation::StartPanel>()->TapToStart();
        app.Frame(kDt);
        cash = app.assets().Load<economy::ResourceInfo>("WorldCash");
        purse = app.assets()
                    .Load<economy::ScriptableResourceManager>("PlayerResourceManager")
                    ->Manager();
        panel = app.FindObjectOfType<shop::UpgradePanel>(true);
        ASSERT_TRUE(cash && purse && panel);
    }
    void SetCash(std::int64_t amount) {
        const std::int64_t held = purse->GetResourceCount(cash);
        if (held > amount) purse->RemoveResource(cash, held - amount);
        if (held < amount) purse->AddResource(cash, amount - held);
    }
    // Carries the chore out as the brain does, frame by frame; false when it ran too long.
    bool Carry(autoplay::Chore& chore) {
        chore.Arrive(look.Now());
        for (int i = 0; i < 1000; ++i) {
            app.Frame(kDt);
            if (chore.Over(look.Now())) return true;
        }
        return false;
    }
    static int StoveLevels() {
        int sum = 0;
        for (const char* key :
             {"w1_stoveDuration", "w1_burgerTableCapacity", "w1_stoveShelfCapacity"})
            sum += platform::Application::Current().prefs().GetInt(key, 0);
        return sum;
    }

    platform::Application app{test::ShippedDataConfig()};
    test::ChoreLook look{app};
    economy::ResourceInfo* cash = nullptr;
    economy::ResourceManager* purse = nullptr;
    shop::UpgradePanel* panel = nullptr;
};

TEST_F(UpgradeChoreTest, ItIsTakenUpOnlyWhenTheCheapestLevelIsASmallShareOfTheCash) {
    // The stove's levels cost 30: 15% of 200.
    for (const auto& [held, taken] : {std::pair{29, false}, {199, false}, {201, true}}) {
        SetCash(held);
        auto ctx = look.Now();
        EXPECT_EQ(UpgradeChore::Choose(ctx) != nullptr, taken) << held;
    }
    look.leftAlone.Remember(app.FindObjectOfType<shop::ShowUpgradeScreenButton>(), app.time().time);
    auto ctx = look.Now();
    EXPECT_EQ(UpgradeChore::Choose(ctx), nullptr);  // given up on lately
}

TEST_F(UpgradeChoreTest, TapsOpenTheScreenBuyTheCheapestLevelAndCloseIt) {
    SetCash(300);
    auto ctx = look.Now();
    std::unique_ptr<autoplay::Chore> chore = UpgradeChore::Choose(ctx);
    ASSERT_NE(chore, nullptr);
    ASSERT_TRUE(Carry(*chore));
    EXPECT_FALSE(chore->gaveUp);
    EXPECT_EQ(StoveLevels(), 1);  // one level of 30, the cheapest
    EXPECT_EQ(purse->GetResourceCount(cash), 270);
    EXPECT_FALSE(panel->IsActive());
}

// A screen left open (an advertisement row pressed with no advertisement to show, say) blocks
// every walk, so closing it comes before any other chore.
TEST_F(UpgradeChoreTest, AScreenLeftOpenIsClosedBeforeAnythingElse) {
    auto closed = look.Now();
    EXPECT_EQ(UpgradeChore::ChooseToCloseAnOpenScreen(closed), nullptr);  // nothing is open
    panel->Show();
    app.Frame(kDt);
    ASSERT_TRUE(panel->IsActive());
    auto open = look.Now();
    std::unique_ptr<autoplay::Chore> chore = UpgradeChore::ChooseToCloseAnOpenScreen(open);
    ASSERT_NE(chore, nullptr);
    ASSERT_TRUE(Carry(*chore));
    EXPECT_FALSE(chore->gaveUp);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(StoveLevels(), 0);  // closed, nothing bought
}

}  // namespace
}  // namespace upgrade_chore_test
