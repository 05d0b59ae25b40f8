// The advertisement offer on pads, in the shipped world 1 with the house ad network: the
// session allowance of ordinary pads, the advertisement-only pads that fill while the cook
// stands on them, and what a completed or a failed advertisement does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "characters/player/Humanoid_Player.h"
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Application.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewarded/TicketHelper.h"
#include "services/remote/RewardedRemote.h"
#include "shop/TimeAwayClock.h"
#include "shop/UnlockablePopup.h"
#include "support/Pads.h"
#include "support/StepUntil.h"
#include "support/World1Boot.h"
#include "testkit/RecordingAnalytics.h"

namespace unlockable_popup_test {

using namespace bistro;
using namespace bistro::platform;
using shop::UnlockablePopup;

namespace {

constexpr float kDt = 0.02f;
constexpr double kMinute = 60.0;

// `Boot` starts the shipped world with a chosen absence, allowance and ad mode, `Pad` adds pads
// with a popup to it, and the helpers below change the purse, run time or play the cook's part.
// `Boot` must come first, because the other helpers use the pointers it fills in.
class UnlockablePopupTest : public ::testing::Test {
protected:
    // World 1 after the player was away `awaySeconds`, with `perSession` ad unlocks for
    // ordinary pads when that was long enough.
    void Boot(double awaySeconds, int perSession, const char* adMode = "fill") {
        // The recorder, the ad network and the clock are all put in before the world boots, so
        // that the boot already runs with them.
        analytics.Install(app);
        AdNetwork::Set(
            app, std::make_unique<HouseAdNetwork>(app, HouseAdSettings::Parse(adMode), false));
        // The lambda stays with the application after `Boot` has returned, so it holds its own
        // copy of the number.
        shop::TimeAwayClock::Set(app, [awaySeconds] { return awaySeconds; });
        ASSERT_TRUE(test::BootWorld1(app));
        remote = app.assets().Load<services::RewardedRemote>("RewardedRemote");
        cash = app.assets().Load<economy::ResourceInfo>("WorldCash");
        purse = app.assets().Load<economy::ScriptableResourceManager>("PlayerResourceManager");
        cook = app.FindObjectOfType<characters::Humanoid_Player>();
        ASSERT_TRUE(remote && cash && purse && cook);
        // Set here, before a test builds its pads, so that the popups meet the allowance the test
        // asked for.
        remote->remoteObject.unlockableCountPerSession = perSession;
        // An empty purse cannot pay for a pad at the default price of 100, which is the state in
        // which ordinary pads offer the advertisement.
        SetCash(0);
        Step(1.5f);  // the first advertisement loads
    }

    // Builds a pad with the popup object below it, and the two buttons and the fill image below
    // the popup. It returns the popup; the tests reach the pad through `Unlockable()`.
    UnlockablePopup* Pad(const std::string& id, bool adOnly, int price = 100) {
        Scene& scene = *app.activeScene();
        progression::Unlockable* pad = test::MakePad(scene, {id, price, adOnly, cash, purse});
        SceneObject* popupObject = scene.CreateObject(id + "-popup");
        // None of the fields set below names the pad, so this parent link is what ties the popup
        // to it.
        popupObject->transform().SetParent(&pad->transform());
        SceneObject* adObject = scene.CreateObject(id + "-ad");
        adObject->transform().SetParent(&popupObject->transform());
        adObject->AddComponent<Image>();
        auto* adButton = adObject->AddComponent<Button>();
        SceneObject* ticketObject = scene.CreateObject(id + "-ticket");
        ticketObject->transform().SetParent(&popupObject->transform());
        ticketObject->AddComponent<Image>();
        auto* ticketButton = ticketObject->AddComponent<Button>();
        SceneObject* fillObject = scene.CreateObject(id + "-fill");
        fillObject->transform().SetParent(&popupObject->transform());
        auto* fill = fillObject->AddComponent<Image>();
        // The component is added last, when the pad, buttons and image it works with all exist.
        return popupObject->AddComponentWith<UnlockablePopup>([&](UnlockablePopup& p) {
            p.adButton = adButton;
            p.ticketButton = ticketButton;
            p.fillImage = fill;
            p.scriptableResourceManager = purse;
            p.remote = remote;
        });
    }

    // Reads the button's own active flag, so the answer does not depend on whether the objects
    // above it are active.
    static bool Offered(const UnlockablePopup* p) {
        return p->adButton->sceneObject().activeSelf();
    }
    static bool TicketOffered(const UnlockablePopup* p) {
        return p->ticketButton->sceneObject().activeSelf();
    }
    // Moves the purse to `amount` by adding or removing the difference through the manager: from
    // 100 to 0 it removes 100, and at the right amount it does nothing. Several tests check the
    // offer straight afterwards, so the popup has to follow the change without a frame.
    void SetCash(std::int64_t amount) {
        economy::ResourceManager& m = *purse->Manager();
        const std::int64_t held = m.GetResourceCount(cash);
        if (held > amount) m.RemoveResource(cash, held - amount);
        if (held < amount) m.AddResource(cash, amount - held);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return test::StepUntil(app, done, seconds, kDt);
    }
    // The condition is never met, so the whole time runs.
    void Step(float seconds) {
        StepUntil([] { return false; }, seconds);
    }
    // Watches the offered advertisement to its end.
    bool WatchAd(UnlockablePopup* p) {
        // The engine loads one kind at a time, a few seconds apart, and world 1 also loads
        // its banner, so the next rewarded ad can take three retry periods to be ready.
        StepUntil([] { return ads::AdsManager::Instance()->IsRewardedAdReady(); }, 15.0f);
        p->adButton->Click();
        // The click only starts the advertisement. The pad unlocks frames later, and the result
        // says whether that happened within 15 seconds.
        return StepUntil([&] { return p->Unlockable()->IsUnlocked(); }, 15.0f);
    }
    // Counts calls equal to the whole line, so an event with anything added to it is not included.
    long Recorded(const std::string& line) const {
        return std::count(analytics.calls.begin(), analytics.calls.end(), line);
    }
    // The cook on an advertisement-only pad for `seconds`, one stay notice per physics step.
    void Stand(UnlockablePopup* p, float seconds) {
        characters::PlayerTrigger* area = p->Unlockable()->unlockTrigger.Get();
        // Half a second makes 25 turns of 0.02 s. The stay notices are raised by hand, so the cook
        // need not be moved onto the pad.
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            area->onStay.Invoke(cook);
            app.Frame(kDt);
        }
    }

    // Declared before `app`, so it outlives the application that reports to it.
    test::RecordingAnalytics analytics;
    Application app{test::ShippedDataConfig()};
    services::RewardedRemote* remote = nullptr;
    economy::ResourceInfo* cash = nullptr;
    economy::ScriptableResourceManager* purse = nullptr;
    characters::Humanoid_Player* cook = nullptr;
};

TEST_F(UnlockablePopupTest, AfterALongAbsenceOrdinaryPadsOfferTheAllowanceAndAdOnlyPadsAlways) {
    // These 31 minutes and the 29 of the next test lie on either side of the absence that opens
    // the allowance.
    Boot(31 * kMinute, 2);
    UnlockablePopup* first = Pad("first", false);
    UnlockablePopup* second = Pad("second", false);
    UnlockablePopup* third = Pad("third", false);
    UnlockablePopup* adOnly = Pad("adOnly", true);
    app.Frame(kDt);
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 2);
    // Three ordinary pads offer although the allowance is two: an offer costs nothing, and the
    // count drops only when an advertisement has been completed.
    for (UnlockablePopup* p : {first, second, third, adOnly}) EXPECT_TRUE(Offered(p));

    // The pads cost 100, so exactly the price is already enough to withdraw the offer from an
    // ordinary pad.
    SetCash(100);  // a player who can pay is not offered it
    EXPECT_FALSE(Offered(first));
    EXPECT_TRUE(Offered(adOnly));
    SetCash(0);

    ASSERT_TRUE(WatchAd(first));
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 1);
    ASSERT_TRUE(WatchAd(adOnly));
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 1);  // ad-only pads draw nothing on it
    ASSERT_TRUE(WatchAd(second));
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 0);
    EXPECT_FALSE(Offered(third));  // the allowance is used up
    third->adButton->Click();      // a stale press offers nothing
    // Leaves time for an advertisement to run to its end, had the press started one.
    Step(12.0f);
    EXPECT_FALSE(third->Unlockable()->IsUnlocked());
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 0);
    // One claim each for `first`, `adOnly` and `second`; the press on `third` adds none.
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Claimed"), 3);
}

TEST_F(UnlockablePopupTest, AfterAShortAbsenceOnlyAdOnlyPadsOffer) {
    Boot(29 * kMinute, 2);
    UnlockablePopup* ordinary = Pad("ordinary", false);
    UnlockablePopup* adOnly = Pad("adOnly", true);
    app.Frame(kDt);
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 0);
    EXPECT_FALSE(Offered(ordinary));
    EXPECT_TRUE(Offered(adOnly));
}

TEST_F(UnlockablePopupTest, AnAdOnlyPadFillsWhileTheCookStandsAndOffersOncePerVisit) {
    Boot(0, 0);
    // With no allowance and no price, what happens here comes only from the pad being
    // advertisement-only.
    UnlockablePopup* pad = Pad("adOnly", true, 0);
    app.Frame(kDt);
    Stand(pad, 0.5f);
    // 25 stay notices of 0.02 s add up to 0.5 s, with one frame of tolerance.
    EXPECT_NEAR(pad->FillTimer(), 0.5f, kDt);
    // Half full after half a second means the image is full at about one second, which the 1.2
    // seconds further down go past.
    EXPECT_NEAR(pad->fillImage->fillAmount(), 0.5f, 0.03f);
    pad->Unlockable()->unlockTrigger->onExit.Invoke(cook);
    EXPECT_EQ(pad->FillTimer(), 0.0f);  // leaving empties it
    // The visit ended before the image was full, so no advertisement was asked for.
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Requested"), 0);

    Stand(pad, 1.2f);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Requested"), 1);
    Stand(pad, 3.0f);  // still standing: no second offer
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Requested"), 1);
    // No button is pressed in this test: the full image alone asked for the advertisement that
    // unlocks the pad.
    EXPECT_TRUE(StepUntil([&] { return pad->Unlockable()->IsUnlocked(); }, 15.0f));
    // The allowance was zero from the start, and the unlock must not take it below that.
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 0);
}

TEST_F(UnlockablePopupTest, TheTicketButtonShowsToAPlayerWhoSpentOneBeforeWhileOneIsHeld) {
    Boot(31 * kMinute, 2);
    auto* ticket = app.assets().Load<economy::ResourceInfo>("Ticket");
    ASSERT_NE(ticket, nullptr);
    UnlockablePopup* pad = Pad("ordinary", false);
    app.Frame(kDt);
    // One ticket is for the use that makes the player someone who spent one before, the other for
    // the pad, so none is left at the end.
    purse->Manager()->AddResource(ticket, 2);
    EXPECT_FALSE(TicketOffered(pad));  // no ticket spent yet on this installation
    ASSERT_TRUE(rewarded::TicketHelper::TryUseTicket());
    EXPECT_TRUE(TicketOffered(pad));
    pad->ticketButton->Click();
    // A ticket unlocks within the click itself, with no advertisement and no frame to wait for.
    EXPECT_TRUE(pad->Unlockable()->IsUnlocked());
    EXPECT_EQ(purse->Manager()->GetResourceCount(ticket), 0);
    // A ticket draws on the session allowance just as an advertisement does, here from 2 to 1.
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 1);
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Requested"), 0);
}

TEST_F(UnlockablePopupTest, AnAdThatDoesNotCompleteUnlocksNothingAndKeepsTheOffer) {
    Boot(31 * kMinute, 2, "nofill");
    UnlockablePopup* pad = Pad("ordinary", false);
    app.Frame(kDt);
    pad->adButton->Click();
    // As long as `WatchAd` gives an advertisement to unlock a pad, so a late unlock would still be
    // caught.
    Step(15.0f);
    EXPECT_FALSE(pad->Unlockable()->IsUnlocked());
    EXPECT_EQ(UnlockablePopup::RemainingAdCount(), 2);
    EXPECT_TRUE(Offered(pad));
    EXPECT_EQ(Recorded("GameAnalytics.DesignEvent RewardedAd:Unlockable:Claimed"), 0);
}

}  // namespace
}  // namespace unlockable_popup_test
