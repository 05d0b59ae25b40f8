// The interstitial pacing timer, its countdown and the banner's conditions: in a small scene
// where the requests are seen through the promotional fallback (no ad manager answers them),
// and through the shipped game where a rewarded ad really completes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/BannerAdManager.h"
#include "ads/InterstitialCountdown.h"
#include "ads/InterstitialManager.h"
#include "ads/PromoBannerSource.h"
#include "engagement/promo/PromoSample.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "frame/scheduling/Condition.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/AssetDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Text.h"
#include "progression/Unlockable.h"
#include "services/remote/InterstitialRemote.h"
#include "support/World1Boot.h"

namespace interstitial_pacing_test {

using namespace bistro;
using namespace bistro::platform;
using ads::InterstitialCountdown;
using ads::InterstitialManager;

namespace {

// Drives an application frame by frame with fixed steps and checks when interstitials are asked
// for, what the countdown reads and when a banner is up. In the Pacing tests a failed request
// reaches PromoCounter, whose callback writes the game time into a list that is compared with
// times worked out by hand. The ShippedGame and banner tests boot World1 over a HouseAdNetwork,
// which is set on the application before the boot. Game time advances through the Frame calls, so
// the expected times are sums of the steps taken.
constexpr float kDt = 0.05f;

// A condition flipped by hand. Set stores the value before it announces the change, so a listener
// that asks ConditionMet during the call already gets the new answer.
class Switch final : public frame::Condition {
public:
    bool on = true;
    bool ConditionMet() override { return on; }
    void Set(bool value) {
        on = value;
        InvokeStateChanged();
    }
};

// Stands in for the promotional player: counts the banners asked for in place of an
// interstitial.
class PromoCounter final : public Component, public ads::PromoBannerSource {
public:
    // May be left empty: the request is then still answered as shown, just not recorded.
    std::function<void()> onShow;
    bool ShowPromoBanner() override {
        if (onShow) onShow();
        return true;
    }
    void HidePromoBanner() override {}
    bool IsPromoBannerShown() const override { return false; }
    bool ShowPromoVideo() override { return false; }
    // Handed out by reference, so the event has to live as a member; no method here raises it.
    Event<bool>& BannerStateChanged() override { return changed_; }

private:
    Event<bool> changed_;
};

// Puts the callback in place before registering, so that the first request is already recorded.
// The one component serves as both of the last two arguments of Set.
PromoCounter& InstallPromoCounter(Application& app, SceneObject& on, std::function<void()> onShow) {
    auto* promo = on.AddComponent<PromoCounter>();
    promo->onShow = std::move(onShow);
    ads::PromoBannerSource::Set(app, *promo, *promo);
    return *promo;
}

class Pacing : public ::testing::Test {
protected:
    Pacing() {
        remote = &app.assets().Create<services::InterstitialRemote>("InterstitialRemote");
        // The two lengths differ so that a request time tells which was used: 60 s from the start,
        // 120 s after a restart.
        remote->remoteObject.startDelay = 60;
        remote->remoteObject.interval = 120;
    }
    // With no ad network every request fails, so each one shows up as a promotional banner.
    InterstitialManager* Make(bool withSwitch = false) {
        SceneObject* o = app.CreateScene("t").CreateObject("Interstitials");
        InstallPromoCounter(app, *o, [this] { requests.push_back(app.time().time); });
        // The switch joins the object ahead of the manager, so the condition is already there when
        // the manager is added.
        if (withSwitch) gate = o->AddComponent<Switch>();
        return o->AddComponentWith<InterstitialManager>(
            [&](InterstitialManager& m) { m.remote = remote; });
    }
    // Rounds to whole frames, because a float division can land just below the wanted number: 301
    // s at 0.05 s has to give 6020 frames, not 6019.
    void Step(float seconds) {
        for (int i = 0; i < std::lround(seconds / kDt); ++i) app.Frame(kDt);
    }

    // Declared before app and so destroyed after it, since the counter's callback writes here.
    std::vector<double> requests;
    Application app;
    services::InterstitialRemote* remote = nullptr;
    // Stays null unless Make is called with true.
    Switch* gate = nullptr;
};

TEST_F(Pacing, RequestsComeAfterTheStartDelayAndThenEveryInterval) {
    Make();
    // Runs just past the third request: 60, 60 + 120 = 180 and 180 + 120 = 300. The later two also
    // show that a request nobody filled still restarts the interval.
    Step(301);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NEAR(requests[0], 60, 0.1);
    EXPECT_NEAR(requests[1], 180, 0.1);
    EXPECT_NEAR(requests[2], 300, 0.1);
    // No manager answered, so nothing was counted.
    EXPECT_EQ(InterstitialManager::Count(), 0);
}

TEST_F(Pacing, ACompletedRewardedAdPushesTheRequestBackAndAnUnfinishedOneDoesNot) {
    Make();
    Step(40);
    ads::AdsManager::RewardedAdCompleted().Raise(false);
    Step(10);
    // At 50 s the timer goes back to the full interval, so the request that was due at 60 s moves
    // to 50 + 120 = 170 s, inside the 175 s that the test runs.
    ads::AdsManager::RewardedAdCompleted().Raise(true);
    Step(125);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NEAR(requests[0], 170, 0.1);
}

TEST_F(Pacing, TheTimerStandsStillWhileAConditionIsNotMet) {
    InterstitialManager* m = Make(true);
    // Leaves 3 s of the start delay. They survive the 30 s pause, so the request falls at 57 + 30
    // + 3 = 90 s.
    Step(57);
    gate->Set(false);
    const float frozen = m->Timer;
    Step(30);
    // Compared exactly: not even one frame of 0.05 s may be taken off while the switch is off.
    EXPECT_EQ(m->Timer, frozen);
    EXPECT_TRUE(requests.empty());
    gate->Set(true);
    Step(3.5f);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NEAR(requests[0], 90, 0.2);
}

TEST(InterstitialCountdownText, ReadsSecondsAndThenMinutesWithPaddedSeconds) {
    // 59 and 60 lie on either side of the change of form, 65 needs the padding zero, and 600 has
    // minutes of two digits.
    const std::pair<int, const char*> cases[] = {
        {0, "Ad in 0"},     {1, "Ad in 1"},      {59, "Ad in 59"},    {60, "Ad in 1:00"},
        {65, "Ad in 1:05"}, {125, "Ad in 2:05"}, {600, "Ad in 10:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(InterstitialCountdown::TextFor(seconds), text) << seconds;
}

TEST_F(Pacing, TheCountdownShowsTheLastSecondsRoundedUp) {
    InterstitialManager* m = Make();
    SceneObject* o = app.CreateScene("ui").CreateObject("Countdown");
    auto* text = o->AddComponent<Text>();
    auto* countdown = o->AddComponentWith<InterstitialCountdown>([&](InterstitialCountdown& c) {
        c.showDuration = 5;
        c.text = Ref<Text>(text);
    });
    // Leaves 10 s, more than the 5 s of showDuration, so nothing is shown yet.
    Step(50);
    EXPECT_FALSE(countdown->IsVisible());
    Step(5.8f);  // 4.2 s left
    ASSERT_TRUE(countdown->IsVisible());
    EXPECT_EQ(text->text, "Ad in 5");
    // Rounding up means that 0.3 s still reads 1; the text does not reach 0 while time remains.
    Step(3.9f);  // 0.3 s left
    EXPECT_NEAR(m->Timer, 0.3f, 0.01f);
    EXPECT_EQ(text->text, "Ad in 1");
    // Passes the request at 60 s. The timer starts again at 120 s, far outside the last 5, so the
    // countdown hides, and its text rests at 0 instead of jumping to the new time.
    Step(0.5f);
    EXPECT_FALSE(countdown->IsVisible());
    EXPECT_EQ(text->text, "Ad in 0");
}

class ShippedGame : public ::testing::Test {
protected:
    // The network goes in before the world boots, and the timer is written last, so the tests
    // count from 30 s whatever the boot itself used up. The function returns void because the
    // ASSERT macros need that.
    void Boot(const char* mode) {
        AdNetwork::Set(app,
                       std::make_unique<HouseAdNetwork>(app, HouseAdSettings::Parse(mode), false));
        ASSERT_TRUE(test::BootWorld1(app));
        remote = app.assets().Load<services::InterstitialRemote>("InterstitialRemote");
        ASSERT_NE(remote, nullptr);
        remote->remoteObject.startDelay = 30;
        remote->remoteObject.interval = 100;
        // The shipped manager, brought to a known point of its timer.
        manager = InterstitialManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->Timer = 30;
        // Connected after the boot, so only interstitials shown from here on are counted.
        showed = InterstitialManager::Showed().Connect([this] { ++showedCount; });
    }
    void Step(float seconds) {
        for (int i = 0; i < std::lround(seconds / 0.02f); ++i) app.Frame(0.02f);
    }

    int showedCount = 0;
    Application app{test::ShippedDataConfig()};
    services::InterstitialRemote* remote = nullptr;
    InterstitialManager* manager = nullptr;
    // The last member, so it is destroyed before the application and before the counter its
    // callback writes to.
    EventConnection showed;
};

TEST_F(ShippedGame, TheCountdownRestartsAfterACompletedRewardedAd) {
    Boot("fill");
    // Gives the network time to get a rewarded ad ready; 25 s are then left on the request timer.
    Step(5);
    ASSERT_TRUE(ads::AdsManager::Instance()->IsRewardedAdReady());
    ads::AdsManager::ShowRewardedAd(nullptr);
    // The ad completes after kRewardedSeconds and sets the timer to 100; the extra second brings
    // it down to 99.
    Step(static_cast<float>(HouseAdNetwork::kRewardedSeconds) + 1);
    ASSERT_EQ(ads::AdsManager::ViewedRewardedAdCount(), 1);
    // 30 s of start delay would have left about 14 s; the rewarded ad restarted the interval.
    EXPECT_NEAR(manager->Timer, 100 - 1, 0.1);
    auto* countdown = app.FindObjectOfType<InterstitialCountdown>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->IsVisible());
    // The shipped countdown warns in the last seconds before the request.
    Step(95.5f);
    EXPECT_TRUE(countdown->IsVisible());
    ASSERT_TRUE(countdown->text);
    // 99 - 95.5 leaves 3.5 s, which rounds up to 4.
    EXPECT_EQ(countdown->text->text, "Ad in 4");
    EXPECT_TRUE(countdown->text->sceneObject().activeInHierarchy());
}

TEST_F(ShippedGame, AShownInterstitialIsCountedAndAFailedOneIsNot) {
    Boot("fill");
    // The request is due at 30 s, so 31 leaves a second for it to go out. The ad then runs its
    // unattended length, and the last second lets the result arrive.
    Step(31 + static_cast<float>(HouseAdNetwork::kUnattendedInterstitialSeconds) + 1);
    EXPECT_EQ(InterstitialManager::Count(), 1);
    EXPECT_EQ(app.prefs().GetInt("interstitialCount"), 1);
    EXPECT_EQ(showedCount, 1);
}

TEST_F(ShippedGame, AnInterstitialThatFailsToShowIsNotCountedAndThePromoBannerShows) {
    int promos = 0;
    Boot("showfail");
    // Installed after the boot, so that this counter is the source in force when the request
    // fails.
    InstallPromoCounter(app, *app.activeScene()->CreateObject("Promo"), [&promos] { ++promos; });
    // Only the request at 30 s falls in this time, as the next comes 100 s later, hence exactly
    // one promotional banner.
    Step(32);
    EXPECT_EQ(InterstitialManager::Count(), 0);
    EXPECT_EQ(showedCount, 0);
    EXPECT_EQ(promos, 1);
}

TEST(BannerAdManagerTest, TheBannerFollowsItsConditionsWithinTheFrame) {
    Application app{test::ShippedDataConfig()};
    auto network = std::make_unique<HouseAdNetwork>(app, HouseAdSettings{}, false);
    // Ownership moves to the application on the next line, so a plain pointer is kept for looking
    // at the banner.
    HouseAdNetwork* house = network.get();
    AdNetwork::Set(app, std::move(network));
    ASSERT_TRUE(test::BootWorld1(app));
    // The shipped manager makes way for one on a switch.
    ASSERT_NE(ads::BannerAdManager::Instance(), nullptr);
    app.Destroy(&ads::BannerAdManager::Instance()->sceneObject());
    SceneObject* o = app.activeScene()->CreateObject("Banner");
    auto* gate = o->AddComponent<Switch>();
    // Written directly, since no manager is listening yet.
    gate->on = false;
    o->AddComponent<ads::BannerAdManager>();
    // 12 s give a banner time to load, so that its absence can be put down to the switch.
    for (int i = 0; i < 600; ++i) app.Frame(0.02f);
    EXPECT_FALSE(house->Banner().has_value());
    gate->Set(true);
    app.Frame(0.02f);
    app.Frame(0.02f);
    ASSERT_TRUE(house->Banner().has_value());
    // No frame runs before the check: hiding has to happen within the Set call, while showing is
    // given frames to take effect.
    gate->Set(false);
    EXPECT_FALSE(house->Banner().has_value());
    gate->Set(true);
    app.Frame(0.02f);
    EXPECT_TRUE(house->Banner().has_value());
}

// World 1's banner is gentle: none until the side room has been opened once, and none over
// the promotional banner.
TEST(BannerAdManagerTest, TheShippedBannerWaitsForTheSideRoomAndMakesWayForThePromoBanner) {
    // Declared before app, so the save directory object outlives the application that uses it.
    test::TempDir save;
    ASSERT_TRUE(engagement::WritePromoSample(save.path()).ok());
    AppConfig config = test::ShippedDataConfig();
    config.saveDir = save.path();
    Application app(std::move(config));
    auto network = std::make_unique<HouseAdNetwork>(app, HouseAdSettings{}, false);
    HouseAdNetwork* house = network.get();
    AdNetwork::Set(app, std::move(network));
    ASSERT_TRUE(test::BootWorld1(app));
    const auto step = [&app](float seconds) {
        for (int i = 0; i < std::lround(seconds / 0.02f); ++i) app.Frame(0.02f);
    };
    step(15);
    // The ad is loaded and still not shown, so it is the condition that holds it back and not a
    // slow load.
    ASSERT_TRUE(house->loaded(AdFormat::Banner));
    EXPECT_FALSE(house->Banner().has_value());
    progression::Unlockable* sideRoom = nullptr;
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true))
        if (u->ID() == "w1_unlock_sideRoom") sideRoom = u;
    ASSERT_NE(sideRoom, nullptr);
    sideRoom->ForceUnlock();
    step(0.1f);
    EXPECT_TRUE(house->Banner().has_value());
    engagement::PromoVideoPlayer* promo = engagement::PromoVideoPlayer::Instance();
    ASSERT_NE(promo, nullptr);
    // The ad has to be gone as soon as this call returns, as no frame follows; its return below is
    // given 0.1 s, or five frames.
    ASSERT_TRUE(promo->ShowBanner());
    EXPECT_FALSE(house->Banner().has_value());
    promo->HideBanner();
    step(0.1f);
    EXPECT_TRUE(house->Banner().has_value());
}

}  // namespace
}  // namespace interstitial_pacing_test
