// The offer column of the shipped world 1, headless, over the house ad network: an offer
// tapped as a player taps it, paid for with a rewarded ad or a ticket; and the refill offer's
// choice of table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "characters/cameras/CameraFocusManager.h"
#include "characters/player/PlayerSpeedBoost.h"
#include "customers/DishTable.h"
#include "customers/DishTableRefiller.h"
#include "frenzy/FrenzyManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/RectTransform.h"
#include "progression/Unlockable.h"
#include "rewarded/FreeTicketScreen.h"
#include "rewarded/TicketHelper.h"
#include "rewarded/UIRewardedBoosts.h"
#include "rewarded/UIRewardedImpl_DishTableRefill.h"
#include "rewarded/UIRewardedManager.h"
#include "staff/Humanoid_Shelver.h"
#include "support/StepUntil.h"
#include "support/World1Boot.h"

namespace bistro::rewarded {
namespace offers_end_to_end_test {
namespace {

using platform::AdFormat;
using platform::HouseAdNetwork;

constexpr float kDt = 0.02f;

class OffersEndToEnd : public ::testing::Test {
protected:
    // The house network goes in before world 1 boots, so the boot already finds it in place. The
    // raw pointer is taken before the move gives ownership away; from then on it is how the tests
    // count and close ads. The tap past the start panel comes last, since it needs the booted
    // scene.
    void SetUp() override {
        auto network =
            std::make_unique<HouseAdNetwork>(app, platform::HouseAdSettings::Parse("fill"), false);
        house = network.get();
        platform::AdNetwork::Set(app, std::move(network));
        ASSERT_TRUE(test::BootWorld1(app));
        // Applied() is a static event, so offers of any manager are reported here. The list keeps
        // repeats, which lets a test tell one reward from two.
        applied = UIRewardedManager::Applied().Connect(
            [this](UIRewardedManager* m) { appliedOffers.push_back(m); });
        Tap(platform::Screen::Of(app).size() * 0.5f);  // past the start panel
        Step(0.5f);
    }

    // Hidden offers are searched too, because an offer spends its waiting time off screen. A
    // manager whose Impl is null is passed over, as dynamic_cast of null gives null.
    template <class Kind>
    UIRewardedManager* OfferOf() {
        for (UIRewardedManager* m : app.FindObjectsOfType<UIRewardedManager>(true))
            if (dynamic_cast<Kind*>(m->Impl())) return m;
        return nullptr;
    }
    // Press and release fall in separate frames, so one tap also moves the game on by two frames,
    // 0.04 seconds.
    void Tap(glm::vec2 at) {
        platform::Pointer::Of(app).PointerDown(1, at);
        app.Frame(kDt);
        platform::Pointer::Of(app).PointerUp(1, at);
        app.Frame(kDt);
    }
    void TapButton(UIRewardedManager* m) { TapButton(m->adButton.Get()); }
    // The button is pressed through the pointer and not by calling its handler, so the tap takes
    // the same path as a player's. An ASSERT that fails in here leaves just this helper; the
    // calling test goes on to its own checks.
    void TapButton(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto rect = button->sceneObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        Tap(rect->ScreenRect()->center());
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return test::StepUntil(app, done, seconds, kDt);
    }
    void Step(float seconds) {
        // The condition never holds, so the full time passes.
        StepUntil([] { return false; }, seconds);
    }
    // The speed-boost offer on screen, with a rewarded ad ready to pay for it.
    UIRewardedManager* ShownSpeedBoost() {
        UIRewardedManager* m = OfferOf<UIRewardedImpl_PlayerSpeedBoost>();
        if (!m) return nullptr;
        // An interval of 2 brings the offer on well inside the 10 seconds allowed below, and a
        // duration of 0 puts no limit on its time on screen.
        m->remote->remoteObject.playerSpeedBoostInterval = 2;
        m->remote->remoteObject.playerSpeedBoostAvailableDuration = 0;
        // The offer and the ad get ready independently, so both are awaited. On a timeout the
        // caller gets null and stops at its own ASSERT.
        const bool ready = StepUntil(
            [m] {
                return m->IsAvailableAndShown() && ads::AdsManager::Instance()->IsRewardedAdReady();
            },
            10);
        return ready ? m : nullptr;
    }
    bool Boosted() {
        auto boosts = app.FindObjectsOfType<characters::PlayerSpeedBoost>();
        return !boosts.empty() && boosts.front()->IsEnabled();
    }

    // Members are destroyed in reverse order: the connection goes first, then the list its
    // callback writes to, and the application last.
    platform::Application app{test::ShippedDataConfig()};
    HouseAdNetwork* house = nullptr;
    std::vector<UIRewardedManager*> appliedOffers;
    platform::EventConnection applied;
};

TEST_F(OffersEndToEnd, AnOfferPaidWithACompletedAdRewardsExactlyOnce) {
    UIRewardedManager* m = ShownSpeedBoost();
    ASSERT_NE(m, nullptr);
    TapButton(m);
    TapButton(m);  // a second tap while the ad plays asks for nothing more
    EXPECT_EQ(house->showCount(AdFormat::Rewarded), 1);
    // Showing the ad grants nothing yet; the reward waits until the ad has run to its end.
    EXPECT_FALSE(m->IsRunning());
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 1);
    EXPECT_EQ(appliedOffers, std::vector<UIRewardedManager*>{m});
    EXPECT_TRUE(m->IsRunning());
    EXPECT_TRUE(Boosted());
    EXPECT_FALSE(m->IsAvailableAndShown());
    // These 3 seconds outlast the interval of 2 set by ShownSpeedBoost, which gives a stray second
    // reward time to show up.
    Step(3);
    EXPECT_EQ(appliedOffers.size(), 1u);
}

TEST_F(OffersEndToEnd, AnAdClosedEarlyRewardsNothingAndTheOfferStays) {
    UIRewardedManager* m = ShownSpeedBoost();
    ASSERT_NE(m, nullptr);
    TapButton(m);
    Step(2);
    ASSERT_TRUE(house->Close());
    // More than a whole ad's length passes after the early close, so a reward still tied to the
    // ad's clock would be caught below.
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 1);
    EXPECT_TRUE(appliedOffers.empty());
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FALSE(Boosted());
    EXPECT_TRUE(m->IsAvailableAndShown());
}

TEST_F(OffersEndToEnd, TheRefillGoesToTheLongestLineAndOnlyTheFirstFocusesTheCamera) {
    // Opens the serving tables, so that at least two of them can compete for the refill.
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true))
        u->ForceUnlock();
    Step(2);
    UIRewardedManager* m = OfferOf<UIRewardedImpl_DishTableRefill>();
    ASSERT_NE(m, nullptr);
    auto* refill = static_cast<UIRewardedImpl_DishTableRefill*>(m->Impl());
    std::vector<customers::DishTableRefiller*> tables;
    // Candidates are picked by the offer's own threshold, so the test follows the shipped value.
    for (customers::DishTableRefiller* r : app.FindObjectsOfType<customers::DishTableRefiller>()) {
        if (r->GetCurrentFillRatio() < refill->threshold) tables.push_back(r);
    }
    ASSERT_GE(tables.size(), 2u) << "every serving table is open and empty";

    // Stand-ins for customers waiting in line, read only by the choice made here.
    for (customers::DishTableRefiller* chosen : {tables[1], tables[0]}) {
        // The lines of the round before are cleared first, so that the 3 entries left at one table
        // cannot outweigh the new ones.
        for (customers::DishTableRefiller* r : tables)
            r->DishTable()->queue->PendingCustomers.clear();
        // Each of the two tables gets the line of 3 in one round and the line of 1 in the other,
        // so a choice by search order would fail one of them.
        customers::DishTableRefiller* other = chosen == tables[0] ? tables[1] : tables[0];
        // The entries point at the refiller itself, since just the length of the line matters. No
        // frame runs while they are in place.
        chosen->DishTable()->queue->PendingCustomers.assign(
            3, platform::Ref<platform::Component>(chosen));
        other->DishTable()->queue->PendingCustomers.assign(
            1, platform::Ref<platform::Component>(other));
        refill->ChooseTarget();
        EXPECT_EQ(refill->CurrentTarget(), chosen);
    }
    for (customers::DishTableRefiller* r : tables) r->DishTable()->queue->PendingCustomers.clear();
    refill->ChooseTarget();
    ASSERT_NE(refill->CurrentTarget(), nullptr);
    EXPECT_TRUE(refill->IsAvailable());

    auto* camera = app.FindObjectOfType<characters::CameraFocusManager>();
    ASSERT_NE(camera, nullptr);
    // The unlocks above queued camera visits of their own; the refill's comes after them.
    ASSERT_TRUE(StepUntil([camera] { return !camera->IsRunning(); }, 300));
    // Many frames may have passed, so the target is chosen afresh and kept for the check after
    // Apply.
    refill->ChooseTarget();
    customers::DishTableRefiller* first = refill->CurrentTarget();
    m->Apply();
    EXPECT_TRUE(camera->IsRunning());
    // The default of 1 makes a missing key fail: the first refill must have stored 0.
    EXPECT_FALSE(app.prefs().GetInt(UIRewardedImpl_DishTableRefill::kRefillIsFirstTimeKey, 1));
    EXPECT_GT(first->GetCurrentFillRatio(), 0.0f) << "dishes are on their way";
    Step(8);
    ASSERT_FALSE(camera->IsRunning());
    refill->ChooseTarget();
    ASSERT_NE(refill->CurrentTarget(), nullptr) << "the other tables are still empty";
    m->Apply();
    // Neither under way nor waiting in the queue: the second refill asks for no camera visit at
    // all.
    EXPECT_FALSE(camera->IsRunning());
    EXPECT_EQ(camera->QueuedCount(), 0u);
}

TEST_F(OffersEndToEnd, TheFrenzyBringsInItsShelverWithEveryOtherShelversTargets) {
    frenzy::FrenzyManager* f = frenzy::FrenzyManager::Instance();
    ASSERT_NE(f, nullptr);
    platform::SceneObject* reserved = nullptr;
    // The frenzy's shelver is off until a frenzy starts, so the search includes inactive objects.
    for (staff::Humanoid_Shelver* s : app.FindObjectsOfType<staff::Humanoid_Shelver>(true))
        if (s->sceneObject().name() == "FrenzyShelver") reserved = &s->sceneObject();
    ASSERT_NE(reserved, nullptr);
    EXPECT_FALSE(reserved->activeSelf());
    f->shelver = platform::Ref<platform::SceneObject>(reserved);
    // Inactive shelvers are counted too, so the frenzy's shelver must also take over the targets
    // of those not yet at work.
    std::size_t others = 0;
    for (staff::Humanoid_Shelver* s : app.FindObjectsOfType<staff::Humanoid_Shelver>(true))
        if (&s->sceneObject() != reserved) others += s->targets.size();
    ASSERT_GT(others, 0u);
    auto* shelver = reserved->GetComponent<staff::Humanoid_Shelver>();

    // No frame runs between this call and the checks: the targets, the activation and the move to
    // the idle spot must be done when it returns.
    f->SetIsEnabled(true);
    EXPECT_EQ(shelver->targets.size(), others);
    EXPECT_TRUE(reserved->activeInHierarchy());
    const glm::vec3 idle = shelver->idlePosition->transform().position();
    EXPECT_LT(glm::distance(reserved->transform().position(), idle), 0.01f);
    Step(3);
    f->SetIsEnabled(false);
    EXPECT_FALSE(reserved->activeSelf());
}

TEST_F(OffersEndToEnd, TheFreeTicketScreenGivesItsTicketsOnceAndCloses) {
    auto* screen = app.FindObjectOfType<FreeTicketScreen>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->uiScreen);
    EXPECT_EQ(TicketHelper::GetCurrentTicketCount(), 0);
    screen->uiScreen->Show();
    Step(0.5f);
    ASSERT_TRUE(screen->uiScreen->IsShown());
    EXPECT_EQ(screen->ticketCountText->text, std::to_string(screen->ticketCount));
    TapButton(screen->button.Get());
    // The count started at 0, so a payout made twice would read double the screen's amount.
    EXPECT_EQ(TicketHelper::GetCurrentTicketCount(), screen->ticketCount);
    EXPECT_TRUE(TicketHelper::IsAvailable());
    Step(1);
    EXPECT_FALSE(screen->uiScreen->IsShown());
}

}  // namespace
}  // namespace offers_end_to_end_test
}  // namespace bistro::rewarded
